#pragma once

#include "api/Routes.h"
#include "editor/EditorRoutes.h"
#include "http/Exchange.h"

#include <mutex>

namespace Taleon::Standin {

class World;

/// The API's error body with the HTTP status that goes with the code.
Answer ErrorAnswer(ErrorCode code, const std::string& message);

/// What a client that the server has no room for is told to wait, unless it knows better: on loopback, room comes
/// back in well under that.
constexpr int RETRY_AFTER_SECONDS = 1;

/// The answer to a request that the server has no room for now (memory for its body, a descriptor for its file):
/// 503, with the seconds after which to send it again, and a message but no API code, so that the client sends it
/// again.
Answer Unavailable(int seconds = RETRY_AFTER_SECONDS);

/// Runs `answer`, and turns whatever it throws into an error answer.
Answer Guarded(const std::function<Answer()>& answer);

/// Admits a body of up to `bytes`, and refuses a longer one with 413 and a word.
Admission TakingUpTo(std::size_t bytes);

/// Everything that the game asks for: the API, the web store, the configuration, descriptors and assets.
class Site {
public:
    explicit Site(World& world);

    /// Refuses a request to an unknown path, or without a token that opens its path, before its body is read.
    Admission Admit(const Request& request);
    /// The body that the request's path takes, without looking at its token.
    Admission BodyLimit(const Request& request) const;

    /// Takes the request, and lets its form go once read.
    Answer Respond(Request request);
    /// The answer to a request that needs neither the database nor a wait, such as `GET /config`, given on the
    /// thread that read it; nothing for any other, which a handler answers.
    std::optional<Answer> AnswerAtOnce(const Request& request);
    bool AnswersAtOnce(const Request& request) const;
    /// When the path's requests last wrote, for a path of the API; none for another.
    const PathWrites* Writes(const Request& request) const;

    /// The name of a request's target in routes, faults and the log: "progress/read", "pyx/pay", "config",
    /// "assets/meta/...".
    static std::string NameOf(const Request& request);

    /// The files that the file cache has an entry for, for tests.
    std::size_t FilesKept();

private:
    static std::string WritesKey(const Request& request);
    Answer CallRoute(Request& request, const std::string& name);
    Answer CallEditorRoute(Request& request, const std::string& name);
    Answer Download(const Request& request);
    /// Refuses the request, or says whether its token opened its path.
    void Check(const Request& request, Admission& admission);
    /// A file of the content, shared by the answers that are sending it at the time.
    std::shared_ptr<const std::string> SharedFile(const std::shared_ptr<const Content>& content,
                                                  const std::string& path);

    World& _world;
    const Routes _routes = AllRoutes();
    const EditorRoutes _editorRoutes = AllEditorRoutes();
    /// By the key of each path of both APIs; made once, and only the times change.
    std::map<std::string, PathWrites> _writes;

    struct SharedBytes {
        std::weak_ptr<const Content> Source;
        std::weak_ptr<const std::string> Bytes;
    };
    std::mutex _filesMutex;
    std::map<std::string, SharedBytes> _files;
};

} // namespace Taleon::Standin
