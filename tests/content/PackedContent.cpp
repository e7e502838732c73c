/*
 * Loads the built bundles' indexes, the XML catalogues and the book files into memory on first
 * use, and answers whether a resource is packed. Bundle entries become keys of the form
 * path@bundle:type, catalogues map ids to a path and a bundle, and CanLoad joins the two. Scripts
 * are not kept but read from disk when asked for.
 */
#include "content/PackedContent.h"

#include "support/Paths.h"

#include <QDirIterator>
#include <archive.h>
#include <archive_entry.h>
#include <pugixml.hpp>

namespace Taleon {
namespace {

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read " + path.toStdString());
    }
    return file.readAll();
}

QStringList FilesBelow(const QString& folder, const QString& pattern) {
    QStringList files;
    // A folder that does not exist gives an empty list, not an error.
    for (QDirIterator it(BuildPath(folder), {pattern}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        files << it.next();
    }
    return files;
}

nlohmann::json ReadIndex(const QString& bundleFile) {
    const std::unique_ptr<archive, decltype(&archive_read_free)> zip(archive_read_new(), archive_read_free);
    archive_read_support_format_zip(zip.get());
    // A bundle that cannot be opened yields no entries, and so ends in the exception below.
    archive_read_open_filename(zip.get(), qPrintable(bundleFile), 4096);
    for (archive_entry* entry = nullptr; archive_read_next_header(zip.get(), &entry) == ARCHIVE_OK;) {
        if (std::string_view(archive_entry_pathname(entry)) != "index.json") {
            continue;
        }
        std::string text(archive_entry_size(entry), '\0');
        archive_read_data(zip.get(), text.data(), text.size());
        return nlohmann::json::parse(text);
    }
    throw std::runtime_error("no index in " + bundleFile.toStdString());
}

// A kind that no rule names counts as a sprite. "MUSIC" needs audio, and "UNIBACK" a template.
QString TypeNeededBy(const QString& kind) {
    if (QStringList{"MUSIC", "AMBIENT", "SOUND"}.contains(kind)) {
        return "audio";
    }
    return kind.endsWith("ANIM") || kind == "UNIBACK" || kind == "EFFECT" ? "template" : "sprite";
}

} // namespace

const PackedContent& PackedContent::Get() {
    // Built on the first call. If the constructor throws, the next call tries again.
    static const PackedContent CONTENT;
    return CONTENT;
}

PackedContent::PackedContent() {
    for (const QString& file : FilesBelow("content/bundles", "*.bundle")) {
        ReadBundle(file);
    }
    for (const QString& file : FilesBelow("content/meta", "*.xml")) {
        ReadCatalogue(file);
    }
    for (const QString& file : FilesBelow("content/books", "book.json")) {
        // The folder names the book: content/books/lighthouse/book.json is kept as "lighthouse".
        Books[QFileInfo(file).dir().dirName()] = nlohmann::json::parse(ReadFile(file).toStdString());
    }
}

void PackedContent::ReadBundle(const QString& file) {
    const nlohmann::json index = ReadIndex(file);
    for (const auto& asset : index["assets"]) {
        // Kept as the index spells it, while Holds lowers the case of what it looks up, so paths
        // and bundle names have to be lower case in the index to be found.
        _resources << TextOf(asset["path"]) + "@" + TextOf(index["name"]) + ":" + TextOf(asset["type"]);
    }
}

void PackedContent::ReadCatalogue(const QString& file) {
    pugi::xml_document document;
    if (!document.load_file(qPrintable(file))) {
        throw std::runtime_error("bad XML in " + file.toStdString());
    }
    for (const pugi::xpath_node& found : document.select_nodes("/config/*/*[@id]")) {
        const auto attribute = [&](const char* name) { return QString(found.node().attribute(name).value()); };
        if (!file.contains("/meta/character/")) {
            // A missing attribute reads as an empty text, and a later entry with the same id
            // replaces this one.
            Assets[attribute("id")] = {attribute("type"), attribute("path"), attribute("bundles")};
            continue;
        }
        // An entry may name its templates in its own attribute, in child elements or in both. One
        // that names none gets no key in CharacterItems, and so counts as not catalogued.
        for (const pugi::xpath_node& resource : found.node().select_nodes("@resource | resource/@path")) {
            CharacterItems[attribute("id")] << resource.attribute().value();
        }
    }
}

QString PackedContent::Script(const QString& book, const nlohmann::json& chapter) {
    return ReadFile(BuildPath("content/books/" + book + "/" + TextOf(chapter["script"])));
}

// For "AbcSmall@Abcextraen" and "sprite", the key looked up is "abcsmall@abcextraen:sprite".
bool PackedContent::Holds(const QString& resource, const QString& type) const {
    return _resources.contains(resource.toLower() + ":" + type);
}

bool PackedContent::CanLoad(const QString& id) const {
    // An id that is not catalogued gives an empty asset, which is looked up as "@:sprite".
    const Asset asset = Assets.value(id);
    // Videos are files beside the bundles, so no index lists them.
    if (asset.Type == "VIDBACK") {
        return QFile::exists(BuildPath("content/bundles/" + asset.Path));
    }
    return Holds(asset.Path + "@" + asset.Bundle, TypeNeededBy(asset.Type));
}

} // namespace Taleon
