#include "http/Site.h"

#include "base/Text.h"
#include "editor/GlossaryLookups.h"
#include "game/World.h"
#include "http/PaymentPage.h"
#include "http/Replays.h"

#include <iostream>
#include <regex>

namespace Taleon::Standin {
namespace {

constexpr std::string_view API_PREFIX = "api/";
/// The editor's API has a base of its own, over the same store.
constexpr std::string_view EDITOR_API_PREFIX = "editor-api/";
constexpr std::string_view BEARER = "Bearer ";

/// A handler that changes a player's record on a path that its route does not mark is refused, and nothing of it is
/// kept: a client that sends the request without a key could have it carried out twice.
void RequireDeclaredChange(const PlayerTable& players, const std::string& path, const Route& route) {
    if (players.Wrote() && !route.ChangesRecord) {
        std::cerr << "taleon-standin: " << path << " changed a player's record, and its route does not say so\n";
        throw ApiError(ErrorCode::INTERNAL, path + " changed a player's record, and its route does not say so");
    }
}
constexpr const char* XML = "application/xml";
constexpr const char* HTML = "text/html; charset=utf-8";
/// The body of a download is read and dropped: no such path reads one, and no client sends more than a few bytes.
constexpr std::size_t DROPPED_BODY_BYTES = 64 * 1024;
constexpr std::size_t KB = 1024;
constexpr int PAYLOAD_TOO_LARGE = 413;
constexpr int SERVICE_UNAVAILABLE = 503;

int HttpStatus(ErrorCode code) {
    switch (code) {
    case ErrorCode::ACCESS_DENIED: return 403;
    case ErrorCode::NOT_FOUND: return 404;
    case ErrorCode::NEWER_SNAPSHOT: return 409;
    case ErrorCode::INTERNAL: return 500;
    default:
        // Token errors too: a 401 would make HTTP clients look for a challenge.
        return 400;
    }
}

void AdmitPlayer(Call& call, Access needs, const std::string& authorization) {
    if (needs == Access::OPEN) {
        return;
    }
    const auto owner = authorization.starts_with(BEARER)
                           ? call.Accounts.FindSecret(SecretKind::ACCESS_TOKEN, authorization.substr(BEARER.size()))
                           : std::nullopt;
    if (!owner) {
        throw ApiError(ErrorCode::INVALID_ACCESS_TOKEN, "invalid access token");
    }
    if (owner->Expires < call.Now) {
        throw ApiError(ErrorCode::ACCESS_TOKEN_EXPIRED, "access token expired");
    }
    call.Caller = call.Players.Find(owner->PlayerId);
    if (needs == Access::ADMIN && !call.Me().Admin) {
        throw ApiError(ErrorCode::ACCESS_DENIED, "for administrators only");
    }
}

/// Only the editor's own tokens open its paths: a player's are refused, as the editor's are by the game's API.
void AdmitEditorUser(EditorCall& call, const std::string& authorization) {
    const auto owner =
        authorization.starts_with(BEARER)
            ? call.Base.Accounts.FindSecret(SecretKind::EDITOR_ACCESS_TOKEN, authorization.substr(BEARER.size()))
            : std::nullopt;
    if (!owner) {
        throw ApiError(ErrorCode::INVALID_ACCESS_TOKEN, "invalid access token");
    }
    if (owner->Expires < call.Base.Now) {
        throw ApiError(ErrorCode::ACCESS_TOKEN_EXPIRED, "access token expired");
    }
    call.Caller = call.Users.Find(owner->PlayerId);
}

void AdmitEditor(EditorCall& call, const EditorRoute& route, const std::string& authorization) {
    if (route.Needs == Permission::OPEN) {
        return;
    }
    AdmitEditorUser(call, authorization);
    RequirePermission(call, route);
}

std::string SizeText(std::size_t bytes) {
    return bytes >= KB * KB ? std::to_string(bytes / (KB * KB)) + " MB" : std::to_string(bytes / KB) + " KB";
}

/// The one name of a file of the content, however a URL spells it: empty and "." steps go, so that every alias of a
/// file is served from one entry of the cache. A name with a ".." step, which could climb out of the folder that its
/// URL serves, has none. A final slash stays, as it names a folder.
std::optional<std::string> CanonicalPath(std::string_view path) {
    std::string canonical;
    canonical.reserve(path.size());
    for (std::size_t begin = 0; begin <= path.size();) {
        const std::size_t end = std::min(path.find('/', begin), path.size());
        const std::string_view step = path.substr(begin, end - begin);
        if (step == "..") {
            return std::nullopt;
        }
        if (!step.empty() && step != ".") {
            canonical.append(canonical.empty() ? "" : "/").append(step);
        }
        begin = end + 1;
    }
    if (path.ends_with('/') && !canonical.empty()) {
        canonical += '/';
    }
    return canonical;
}

/// The file of the content folder that a URL stands for, by its one name. Scripts and rules have no URL.
std::optional<std::string> ContentPath(const std::string& urlPath) {
    // Production builds put their runtime's version into the URL, and all builds their platform; the files are the
    // same.
    // The editor's bundles are below "editor/", after the editor's version in production.
    static const std::regex ASSET(
        "(?:assets|mirror)/(?:current-[^/]*/|[0-9][^/]*/)?(?:((?:editor/)?bundles)/[^/]*|(meta))/(.+)");
    constexpr std::size_t MAX_PATH_LENGTH = 512;
    if (std::smatch parts; urlPath.size() <= MAX_PATH_LENGTH && std::regex_match(urlPath, parts, ASSET)) {
        const std::optional<std::string> file = CanonicalPath(parts.str(3));
        return file && !file->empty() ? std::optional(parts.str(1) + parts.str(2) + "/" + *file) : std::nullopt;
    }
    if (!urlPath.starts_with("descriptors/") && !urlPath.starts_with("pages/")) {
        return std::nullopt;
    }
    const std::optional<std::string> file = CanonicalPath(urlPath.substr(urlPath.find('/') + 1));
    return file && !file->empty() ? std::optional("server/" + urlPath.substr(0, urlPath.find('/') + 1) + *file)
                                  : std::nullopt;
}

const char* ContentTypeOf(const std::string& path) {
    return path.ends_with(".xml")    ? XML
           : path.ends_with(".html") ? HTML
           : path.ends_with(".mp4")  ? "video/mp4"
                                     : "application/octet-stream";
}

/// The form of a request, read once: the text as sent is let go as it is read, so that a request that waits for its
/// turn to write holds its body once, within the room that the body took from the budget.
Form TakeForm(Request& request) {
    const std::string encoded = std::move(request.Form);
    return Form(encoded);
}

} // namespace

Answer ErrorAnswer(ErrorCode code, const std::string& message) {
    return {.Status = HttpStatus(code),
            .Body = ToText({{"code", code}, {"message", message}}),
            .Code = static_cast<int>(code)};
}

Answer Guarded(const std::function<Answer()>& answer) {
    try {
        return answer();
    } catch (const ApiError& error) {
        return ErrorAnswer(error.Code(), error.what());
    } catch (const NoRoomNow& full) {
        return Unavailable(full.Seconds());
    } catch (const OutOfDescriptors&) {
        return Unavailable();
    } catch (const std::bad_alloc&) {
        // Memory ran short for this request, whose transaction is undone: it may be sent again.
        return Unavailable();
    } catch (const std::filesystem::filesystem_error& error) {
        // Its message names a path of the machine, which stays in the server's log.
        std::cerr << "taleon-standin: " << error.what() << '\n';
        return ErrorAnswer(ErrorCode::INTERNAL, "a file of the server cannot be read");
    } catch (const std::exception& error) {
        return ErrorAnswer(ErrorCode::INTERNAL, error.what());
    }
}

Answer Unavailable(int seconds) {
    // No API code: a client takes an answer with one as final, and this one asks to be sent again, when its
    // Retry-After says.
    return {.Status = SERVICE_UNAVAILABLE,
            .Body = ToText({{"message", "the server has no room for the request now: send it again in " +
                                            std::to_string(seconds) + " s"}}),
            .RetryAfterSeconds = seconds};
}

Admission TakingUpTo(std::size_t bytes) {
    // A body that never fits is told so by its status, so that the client does not send it again.
    Answer oversize = ErrorAnswer(ErrorCode::INVALID_REQUEST_PARAMS,
                                  "the request is longer than its path takes: at most " + SizeText(bytes));
    oversize.Status = PAYLOAD_TOO_LARGE;
    return {.BodyBytes = bytes, .Oversize = std::move(oversize)};
}

Site::Site(World& world) : _world(world) {
    for (const auto& [name, route] : _routes) {
        _writes.try_emplace(name);
    }
    for (const auto& [name, route] : _editorRoutes) {
        _writes.try_emplace(std::string(EDITOR_API_PREFIX) + name);
    }
    try {
        _world.Transact(Form(""), [](Call& call) {
            Replays::CreateTable(call.Db);
            return Json();
        });
    } catch (const Database::DiskFull&) {
        // The answers that an earlier version kept are moved to the new table at a start that can write.
    }
}

std::string Site::NameOf(const Request& request) {
    return request.Path.substr(request.Path.starts_with(API_PREFIX) ? API_PREFIX.size() : 0);
}

std::string Site::WritesKey(const Request& request) {
    return request.Path.starts_with(EDITOR_API_PREFIX) ? request.Path : NameOf(request);
}

const PathWrites* Site::Writes(const Request& request) const {
    const auto found = request.Method == "POST" ? _writes.find(WritesKey(request)) : _writes.end();
    return found != _writes.end() ? &found->second : nullptr;
}

Admission Site::BodyLimit(const Request& request) const {
    if (request.Method != "POST") {
        return TakingUpTo(DROPPED_BODY_BYTES);
    }
    if (request.Path.starts_with(EDITOR_API_PREFIX)) {
        const auto route = _editorRoutes.find(request.Path.substr(EDITOR_API_PREFIX.size()));
        return TakingUpTo(route == _editorRoutes.end() ? FORM_BYTES : route->second.BodyBytes);
    }
    const auto route = _routes.find(NameOf(request));
    return TakingUpTo(route == _routes.end() ? FORM_BYTES : route->second.BodyBytes);
}

Admission Site::Admit(const Request& request) {
    Admission admission = BodyLimit(request);
    if (request.Method == "POST") {
        Check(request, admission);
    }
    return admission;
}

/// The same checks as the call itself makes first, on a reading transaction of their own.
void Site::Check(const Request& request, Admission& admission) {
    std::function<Json(Call&)> check;
    if (request.Path.starts_with(EDITOR_API_PREFIX)) {
        const std::string name = request.Path.substr(EDITOR_API_PREFIX.size());
        const auto route = _editorRoutes.find(name);
        if (route == _editorRoutes.end()) {
            admission.Refusal = ErrorAnswer(ErrorCode::NOT_FOUND, "no such path: " + name);
            return;
        }
        if (route->second.Needs == Permission::OPEN) {
            return;
        }
        // Which book the call concerns, and so the caller's rights, the body tells.
        check = [&](Call& base) {
            EditorCall call{.Base = base};
            AdmitEditorUser(call, request.Authorization);
            return Json();
        };
    } else {
        const std::string name = NameOf(request);
        const auto route = _routes.find(name);
        if (route == _routes.end()) {
            admission.Refusal = ErrorAnswer(ErrorCode::NOT_FOUND, "no such path: " + name);
            return;
        }
        if (route->second.Needs == Access::OPEN) {
            return;
        }
        check = [&, needs = route->second.Needs](Call& call) {
            AdmitPlayer(call, needs, request.Authorization);
            return Json();
        };
    }
    Answer checked = Guarded([&] {
        _world.Transact(Form(""), check);
        return Answer{};
    });
    if (checked.Code != 0) {
        admission.Refusal = std::move(checked);
    }
}

Answer Site::Respond(Request request) {
    if (request.Method != "POST") {
        return Guarded([&] { return Download(request); });
    }
    return request.Path.starts_with(EDITOR_API_PREFIX)
               ? CallEditorRoute(request, request.Path.substr(EDITOR_API_PREFIX.size()))
               : CallRoute(request, NameOf(request));
}

bool Site::AnswersAtOnce(const Request& request) const {
    // Neither reads the database nor waits for anything: the configuration is made once, the lookups are small tables.
    return request.Method != "POST" && (request.Path == "config" || IsGlossaryLookup(request.Path));
}

std::optional<Answer> Site::AnswerAtOnce(const Request& request) {
    return AnswersAtOnce(request) ? std::optional(Guarded([&] { return Download(request); })) : std::nullopt;
}

Answer Site::CallEditorRoute(Request& request, const std::string& name) {
    const auto route = _editorRoutes.find(name);
    if (route == _editorRoutes.end()) {
        return ErrorAnswer(ErrorCode::NOT_FOUND, "no such path: " + name);
    }
    // A resend is told from another request by its body, of which only the hash is kept.
    const std::string bodyHash = request.RequestId.empty() ? std::string() : Replays::BodyHash(request.Form);
    const auto handle = [&](Call& base) {
        EditorCall call{.Base = base};
        AdmitEditor(call, route->second, request.Authorization);
        if (request.RequestId.empty() || !call.Caller) {
            // A resent login makes another token pair, which is harmless, and no answer with tokens is stored.
            return route->second.Handle(call);
        }
        // A resend of a request that was served gets the same answer: a lost answer makes no second book or revision.
        // The key is the caller's, so that nobody replays another's answer, and it outlives a renewed token.
        const std::string key = std::to_string(call.Caller->Id) + '\n' + name + '\n' + request.RequestId;
        return Replays::Serve(base, Replays::EditorOwner(call.Caller->Id), key, bodyHash,
                              [&] { return route->second.Handle(call); });
    };
    PathWrites* writes = &_writes.at(std::string(EDITOR_API_PREFIX) + name);
    return Guarded([&] { return Answer{.Body = ToText(_world.Transact(TakeForm(request), handle, writes))}; });
}

Answer Site::CallRoute(Request& request, const std::string& name) {
    const auto route = _routes.find(name);
    if (route == _routes.end()) {
        return ErrorAnswer(ErrorCode::NOT_FOUND, "no such path: " + name);
    }
    int playerId = 0;
    std::shared_ptr<const std::string> text;
    const std::string bodyHash = request.RequestId.empty() ? std::string() : Replays::BodyHash(request.Form);
    const auto handle = [&](Call& call) {
        call.CheckSaved = [&](const PlayerTable& players) { RequireDeclaredChange(players, name, route->second); };
        AdmitPlayer(call, route->second.Needs, request.Authorization);
        playerId = call.Caller ? call.Caller->Id : 0;
        const auto act = [&] { return route->second.Handle(call); };
        // A resend of a request that acted and lost its answer gets the first answer, and nothing is done twice: a
        // promo code, a gift or an award is not spent again, and is told as taken. A sign-in is served afresh.
        const std::string key = "player\n" + std::to_string(playerId) + '\n' + name + '\n' + request.RequestId;
        Json result = request.RequestId.empty() || !call.Caller
                          ? act()
                          : Replays::Serve(call, Replays::PlayerOwner(playerId), key, bodyHash, act);
        // A sign-in knows its player only now.
        playerId = call.Caller ? call.Caller->Id : 0;
        text = call.AnswerText;
        return result;
    };
    Answer answer = Guarded([&] {
        // The stored texts that the answer passes on are sent from where they are held, never copied into it.
        const CarriedTexts carried;
        Json result = _world.Transact(TakeForm(request), handle, &_writes.at(name));
        if (text) {
            return Answer{.File = text};
        }
        SplicedText spliced = ToSpliced(result);
        Answer made{.Body = std::move(spliced.Frame)};
        for (SplicedText::Carried& inserted : spliced.Texts) {
            made.Inserts.push_back({.At = inserted.At, .Text = std::move(inserted.Text)});
        }
        return made;
    });
    answer.PlayerId = playerId;
    return answer;
}

Answer Site::Download(const Request& request) {
    const std::shared_ptr<const Content> content = _world.CurrentContent();
    if (request.Path == "config") {
        const bool forEditor = Form(request.Form).TextOrEmpty("profile") == "editor";
        return {.ContentType = XML, .File = forEditor ? content->EditorConfigXml() : content->ConfigXml()};
    }
    if (const std::optional<std::string> lookup = GlossaryLookup(request.Path, Form(request.Form))) {
        return {.Body = *lookup};
    }
    if (request.Path.starts_with("pyx/purchase")) {
        const Form query(request.Form);
        const auto page = [&](Call& call) -> Json { return PaymentPage(call, _routes.at("pyx/pay").Handle); };
        return {.ContentType = HTML, .Body = _world.Transact(query, page).get<std::string>()};
    }
    const std::optional<std::string> path = ContentPath(request.Path);
    std::shared_ptr<const std::string> bytes = path ? SharedFile(content, *path) : nullptr;
    if (!bytes) {
        throw ApiError(ErrorCode::NOT_FOUND, "no such file");
    }
    return {.ContentType = ContentTypeOf(*path), .File = std::move(bytes)};
}

std::size_t Site::FilesKept() {
    const std::lock_guard lock(_filesMutex);
    return _files.size();
}

std::shared_ptr<const std::string> Site::SharedFile(const std::shared_ptr<const Content>& content,
                                                    const std::string& path) {
    const std::lock_guard lock(_filesMutex);
    SharedBytes& shared = _files[path];
    if (auto bytes = shared.Bytes.lock(); bytes && shared.Source.lock() == content) {
        return bytes;
    }
    std::optional<std::string> read = content->File(path);
    if (!read) {
        _files.erase(path);
        return nullptr;
    }
    auto bytes = std::make_shared<const std::string>(std::move(*read));
    shared = {.Source = content, .Bytes = bytes};
    return bytes;
}

} // namespace Taleon::Standin
