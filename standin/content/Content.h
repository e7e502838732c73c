#pragma once

#include "content/Book.h"
#include "content/Descriptors.h"
#include "content/Rules.h"

#include <filesystem>
#include <memory>
#include <mutex>

namespace Taleon::Standin {

/// What a test has laid over the packed content.
struct ContentOverrides {
    /// JSON merge patches, applied in order.
    std::vector<Json> Rules;
    /// Book records; one with a known id is a merge patch for that book.
    std::vector<Json> Books;
    /// Script texts by chapter id.
    std::map<std::string, std::string> Scripts;
    /// Values of the remote configuration by dotted key.
    std::map<std::string, std::string> Config;
    /// File contents by path in the content folder.
    std::map<std::string, std::string> Files;
    /// The same for files that are not text, such as bundles, in hex digits.
    std::map<std::string, std::string> HexFiles;

    STANDIN_RECORD(Rules, Books, Scripts, Config, Files, HexFiles)
};

/// Where the packed content lies, and the address under which it is served.
struct ContentSource {
    std::filesystem::path Folder;
    std::string BaseUrl;
};

/// The books, rules and files of the packed content. It never changes; construction throws when a source is unreadable.
class Content {
public:
    Content(ContentSource source, ContentOverrides overrides);

    const GameRules& Rules() const { return _rules; }
    const GameDescriptors& Descriptors() const { return _descriptors; }

    /// The books of the content folder and the editor's seed books, in the order of their ids. The game reads the
    /// store, which they seed.
    const std::vector<Book>& Books() const { return _books; }

    /// The game's remote configuration, with the test's values laid over it and the server's address filled in; made
    /// at the first request and shared by every answer after it.
    std::shared_ptr<const std::string> ConfigXml() const;
    /// The editor's remote configuration, with the server's address filled in; shared in the same way.
    std::shared_ptr<const std::string> EditorConfigXml() const;
    std::string DeviceSecret() const;

    /// A file below the content folder; nothing when it is missing or the path would lead elsewhere.
    std::optional<std::string> File(const std::string& path) const;

private:
    std::string RequireFile(const std::string& path) const;
    std::string WithAddress(std::string text) const;
    void LoadRules();
    void LoadBooks();
    void PrepareChapters(Book& book, const std::string& folder) const;

    ContentSource _source;
    ContentOverrides _overrides;
    GameRules _rules;
    GameDescriptors _descriptors;
    std::vector<Book> _books;

    mutable std::mutex _configMutex;
    mutable std::shared_ptr<const std::string> _configXml;
    mutable std::shared_ptr<const std::string> _editorConfigXml;
};

} // namespace Taleon::Standin
