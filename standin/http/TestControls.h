#pragma once

#include "http/Faults.h"
#include "http/Listener.h"
#include "http/Site.h"

#include <atomic>

namespace Taleon::Standin {

/// Stands in front of the site under --test-controls: logs requests, applies faults and answers the paths below
/// "test/".
class TestControls {
public:
    TestControls(World& world, Site& site, Listener& listener);

    /// Reads every request that its path would take, so that the log holds each as it was sent, a refused token's
    /// too; the controls take the largest overrides.
    Admission Admit(const Request& request) const;

    Answer Respond(Request request);
    /// What the site answers at once, logged, unless a fault is to hit the request (a hang or a hold waits on a
    /// handler's thread); and the controls of the log and the faults.
    std::optional<Answer> AnswerAtOnce(const Request& request);

private:
    Answer RespondAndLog(const Request& request, const std::function<Answer()>& act);
    Json Control(const std::string& name, const Form& params);
    Json ReadLog(const std::string& pattern);
    Json SetClock(const Form& params);
    Json Override(const Form& params);
    Json CreatePlayer(Call& call);
    Json ChangePlayer(const Form& params);

    /// The player that "asPlayer" names, else the one who called last, else the newest; null before anyone has
    /// registered.
    Player* Subject(Call& call) const;

    World& _world;
    Site& _site;
    Listener& _listener;
    Faults _faults;
    std::atomic<int> _lastPlayerId = 0;

    std::mutex _logMutex;
    std::map<std::uint64_t, Json> _log;
    std::uint64_t _requestCount = 0;
};

} // namespace Taleon::Standin
