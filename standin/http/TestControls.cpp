#include "http/TestControls.h"

#include "base/Database.h"
#include "base/Text.h"
#include "game/World.h"
#include "http/AnswerFile.h"

namespace Taleon::Standin {
namespace {

constexpr std::string_view CONTROL_PREFIX = "test/";

/// Calls below "test/api/" are made for the test itself: no fault hits them, and they are not logged.
constexpr std::string_view DIRECT_CALL_PREFIX = "test/api/";
/// The controls that touch only the log and the faults, answered without a handler: a test heals its hung requests
/// however many of them hold the handlers' threads.
const std::set<std::string> QUICK_CONTROLS = {"fault",         "heal",           "requests",
                                              "clearRequests", "bookListsBuilt", "filesKept"};

/// An override may replace the largest bundle.
constexpr std::size_t CONTROL_BODY_BYTES = std::size_t{32} << 20;

Json IssueToken(Call& call, const Player* player) {
    return call.Accounts.IssueSecret(SecretKind::ACCESS_TOKEN, {Require(player, "player").Id, INT32_MAX});
}

/// A form that the site refuses is still logged, without its fields.
Json LoggedFields(const std::string& form) {
    try {
        return Form(form).Fields();
    } catch (const ApiError&) {
        return Json::object();
    }
}

const char* NameOf(Permission needs) {
    switch (needs) {
    case Permission::OPEN: return "OPEN";
    case Permission::USER: return "USER";
    case Permission::ADMIN_TOOLS: return "ADMIN_TOOLS";
    case Permission::REVIEW: return "REVIEW";
    case Permission::ADMIN: return "ADMIN";
    case Permission::CHANGE_BOOK: return "CHANGE_BOOK";
    case Permission::CHANGE_CHARACTERS: return "CHANGE_CHARACTERS";
    }
    return "";
}

/// Every path of the editor's API with the permission it asks, so that a test can walk them all.
Json EditorRouteTable() {
    Json table = Json::object();
    for (const auto& [path, route] : AllEditorRoutes()) {
        table[path] = NameOf(route.Needs);
    }
    return table;
}

/// Every path of the game's API, and whether it may change a player's record, so that a client's tests can tell which
/// of its requests must be sent to act once.
Json GameRouteTable() {
    Json table = Json::object();
    for (const auto& [path, route] : AllRoutes()) {
        table[path] = {{"changesRecord", route.ChangesRecord}};
    }
    return table;
}

} // namespace

Admission TestControls::Admit(const Request& request) const {
    return request.Path.starts_with(CONTROL_PREFIX) ? TakingUpTo(CONTROL_BODY_BYTES) : _site.BodyLimit(request);
}

TestControls::TestControls(World& world, Site& site, Listener& listener)
    : _world(world), _site(site), _listener(listener) {
    // A full disk outlives a restart for the answers' file too.
    AnswerFile::SimulateFullDisk(_world.SimulatesFullDisk());
}

Answer TestControls::Respond(Request request) {
    if (!request.Path.starts_with(CONTROL_PREFIX)) {
        const std::string name = Site::NameOf(request);
        return RespondAndLog(request,
                             [&] { return _faults.Apply(name, [&] { return _site.Respond(std::move(request)); }); });
    }
    return Guarded([&] {
        const Form params(request.Form);
        if (!request.Path.starts_with(DIRECT_CALL_PREFIX)) {
            return Answer{.Body = ToText(Control(request.Path.substr(CONTROL_PREFIX.size()), params))};
        }
        Request direct = std::move(request);
        direct.Path.erase(0, CONTROL_PREFIX.size());
        direct.Authorization =
            "Bearer " +
            _world.Transact(params, [this](Call& call) { return IssueToken(call, Subject(call)); }).get<std::string>();
        return _site.Respond(std::move(direct));
    });
}

std::optional<Answer> TestControls::AnswerAtOnce(const Request& request) {
    if (request.Path.starts_with(CONTROL_PREFIX)) {
        const std::string name = request.Path.substr(CONTROL_PREFIX.size());
        if (!QUICK_CONTROLS.contains(name)) {
            return std::nullopt;
        }
        return Guarded([&] { return Answer{.Body = ToText(Control(name, Form(request.Form)))}; });
    }
    if (!_site.AnswersAtOnce(request) || _faults.Hits(Site::NameOf(request))) {
        return std::nullopt;
    }
    return RespondAndLog(request, [&] { return _site.AnswerAtOnce(request).value(); });
}

/// A request is in the log from its arrival, with status 0 until it has been answered.
Answer TestControls::RespondAndLog(const Request& request, const std::function<Answer()>& act) {
    const std::string name = Site::NameOf(request);
    std::unique_lock lock(_logMutex);
    const std::uint64_t number = ++_requestCount;
    _log[number] = {{"path", name},
                    {"method", request.Method},
                    {"params", LoggedFields(request.Form)},
                    {"version", request.Version},
                    {"status", 0}};
    lock.unlock();

    Answer answer = act();
    if (answer.PlayerId != 0) {
        _lastPlayerId = answer.PlayerId;
    }

    lock.lock();
    if (const auto entry = _log.find(number); entry != _log.end()) {
        entry->second.update({{"status", answer.Status}, {"code", answer.Code}, {"playerId", answer.PlayerId}});
    }
    return answer;
}

Json TestControls::Control(const std::string& name, const Form& params) {
    if (name == "requests") {
        return ReadLog(params.Has("path") ? params.Text("path") : "*");
    }
    if (name == "bookListsBuilt") {
        return _world.BookListsBuilt();
    }
    if (name == "filesKept") {
        return _site.FilesKept();
    }
    if (name == "playerBytesRead") {
        return PlayerTable::BytesRead();
    }
    if (name == "statesParsed") {
        return StoredState::Parsed();
    }
    if (name == "databaseSteps") {
        return Database::Steps();
    }
    if (name == "answersHeld") {
        const Listener::Held held = _listener.AnswersHeld();
        return {{"memory", held.Memory}, {"inFile", held.InFile}, {"disk", held.Disk}};
    }
    if (name == "editorRoutes") {
        return EditorRouteTable();
    }
    if (name == "gameRoutes") {
        return GameRouteTable();
    }
    if (name == "clock") {
        return SetClock(params);
    }
    if (name == "override") {
        return Override(params);
    }
    if (name == "player") {
        return ChangePlayer(params);
    }
    if (name == "createPlayer") {
        return _world.Transact(params, [this](Call& call) { return CreatePlayer(call); });
    }
    if (name == "clearRequests") {
        const std::lock_guard lock(_logMutex);
        _log.clear();
    } else if (name == "fault") {
        _faults.Add(params.As<Fault>("fault"));
    } else if (name == "disk") {
        _world.SimulateFullDisk(params.Bool("full"));
        AnswerFile::SimulateFullDisk(params.Bool("full"));
    } else if (name == "shutDownListener") {
        _listener.ShutDownListening();
    } else if (name == "heal") {
        _faults.Heal(params.Has("path") ? params.Text("path") : "*");
    } else {
        throw ApiError(ErrorCode::NOT_FOUND, "no such control: " + name);
    }
    return true;
}

Json TestControls::ReadLog(const std::string& pattern) {
    const std::lock_guard lock(_logMutex);
    Json entries = Json::array();
    for (const auto& [number, entry] : _log) {
        if (MatchesPattern(pattern, entry.at("path").get<std::string>())) {
            entries.push_back(entry);
        }
    }
    return entries;
}

Json TestControls::SetClock(const Form& params) {
    Seconds now = 0;
    _world.Stage([&](Staging& staging) {
        const bool frozen = params.Has("frozen") ? params.Bool("frozen") : staging.FrozenAt != 0;
        const Seconds before = staging.Now();
        now = (params.Has("now") ? params.Int("now") : before) + (params.Has("advance") ? params.Int("advance") : 0);
        staging.ClockOffset = staging.FrozenAt != 0 ? now - std::time(nullptr) : staging.ClockOffset + now - before;
        staging.FrozenAt = frozen ? now : 0;
    });
    return now;
}

Json TestControls::Override(const Form& params) {
    _world.Stage([&](Staging& staging) {
        ContentOverrides& overrides = staging.Overrides;
        if (params.Has("rules")) {
            overrides.Rules.push_back(params.Object("rules"));
        } else if (params.Has("books")) {
            std::ranges::copy(params.Array("books"), std::back_inserter(overrides.Books));
        } else if (params.Has("script")) {
            overrides.Scripts[params.Text("script")] = params.Text("value");
        } else if (params.Has("config")) {
            overrides.Config[params.Text("config")] = params.Text("value");
        } else if (params.Has("hex")) {
            if (!FromHex(params.Text("hex"))) {
                throw ApiError(ErrorCode::INVALID_REQUEST_PARAMS, "hex: not pairs of hex digits");
            }
            overrides.HexFiles[params.Text("file")] = params.Text("hex");
        } else {
            overrides.Files[params.Text("file")] = params.Text("value");
        }
    });
    return true;
}

Json TestControls::CreatePlayer(Call& call) {
    const Player& player = call.Players.Create(call.Rules().NewPlayer, call.Now);
    call.Accounts.Bind(player.Id,
                       {static_cast<AccountType>(call.Params.Int("accountType")), call.Params.Text("accountId")});
    return player.Id;
}

/// Before anyone has registered, the patch is for every player who will.
Json TestControls::ChangePlayer(const Form& params) {
    const Json patch = params.Has("patch") ? params.Object("patch") : Json::object();
    bool registered = true;
    Json record = _world.Transact(params, [&](Call& call) {
        Player future;
        Player* player = Subject(call);
        registered = player != nullptr;
        if (!registered) {
            PlayerTable::Patch(future, call.Rules().NewPlayer);
        }
        PlayerTable::Patch(registered ? *player : future, patch);
        return PlayerTable::ToJson(registered ? *player : future);
    });
    if (!registered && !patch.empty()) {
        _world.Stage([&](Staging& staging) { staging.Overrides.Rules.push_back({{"newPlayer", patch}}); });
    }
    return record;
}

Player* TestControls::Subject(Call& call) const {
    if (call.Params.Has("asPlayer")) {
        return &Require(call.Players.Find(call.Params.Int("asPlayer")), "player");
    }
    return call.Players.Find(_lastPlayerId != 0 ? _lastPlayerId.load() : call.Players.NewestId());
}

} // namespace Taleon::Standin
