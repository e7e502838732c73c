/*
 * Runs a request's handler under the oldest fault whose path matches the request's name. Apply has
 * Take pick the fault and spend one of its hits, then either answers in the handler's place or
 * runs the handler with a wait, a failing allocation or a dropped connection added. Requests that
 * wait sleep in AwaitHeal until Heal records a pattern that matches their name. One mutex guards
 * the faults and the recorded patterns, and it is not held while the handler runs.
 */
#include "http/Faults.h"

#include "base/Database.h"
#include "base/MemoryReserve.h"
#include "http/Site.h"
#include "http/WaitingAside.h"

#include <fnmatch.h>

namespace Taleon::Standin {

bool MatchesPattern(const std::string& pattern, const std::string& name) {
    return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

void Faults::Add(Fault fault) {
    if (!std::set<std::string>{"fail", "answer", "hang", "hold", "drop", "refuse", "throw", "noMemory"}.contains(
            fault.Kind)) {
        Form::Refuse("kind");
    }
    const std::lock_guard lock(_mutex);
    _faults.push_back(std::move(fault));
}

void Faults::Heal(const std::string& pattern) {
    const std::lock_guard lock(_mutex);
    std::erase_if(_faults, [&](const Fault& fault) { return MatchesPattern(pattern, fault.Path); });
    // Patterns are only ever appended, since waiting requests keep a position in this list.
    _healedPatterns.push_back(pattern);
    _healed.notify_all();
}

Answer Faults::Apply(const std::string& name, const std::function<Answer()>& act) {
    const std::optional<Taken> taken = Take(name);
    const std::optional<Fault> fault = taken ? std::optional(taken->Hit) : std::nullopt;
    if (fault && fault->Kind == "fail") {
        return ErrorAnswer(static_cast<ErrorCode>(fault->Code), "failed by a test");
    }
    if (fault && fault->Kind == "answer") {
        return {.Status = fault->Status,
                .ContentType = Json::accept(fault->Body) ? "application/json" : "text/html",
                .Body = fault->Body};
    }
    if (fault && fault->Kind == "throw") {
        // Past the site's own guard, as a fault of the server's that no handler foresaw would.
        throw std::runtime_error("thrown by a test");
    }
    if (fault && fault->Kind == "refuse") {
        // Headers go out, and then the connection closes: the client sees a broken connection.
        return {.Body = " ", .Dropped = true};
    }
    // Once healed, the request goes on to its handler below.
    if (fault && fault->Kind == "hang") {
        AwaitHeal(name, taken->Heals);
    }
    if (fault && fault->Kind == "hold") {
        Database::HoldNextCommit([&] { AwaitHeal(name, taken->Heals); });
    }
    std::optional<MemoryReserve::FailingAt> failing;
    if (fault && fault->Kind == "noMemory") {
        failing.emplace(fault->Body);
    }
    Answer answer = act();
    failing.reset();
    Database::HoldNextCommit(nullptr);
    // Overwrites whatever the handler set.
    answer.Dropped = fault && fault->Kind == "drop";
    return answer;
}

bool Faults::Hits(const std::string& name) {
    const std::lock_guard lock(_mutex);
    return std::ranges::any_of(
        _faults, [&](const Fault& fault) { return fault.Times != 0 && MatchesPattern(fault.Path, name); });
}

std::optional<Faults::Taken> Faults::Take(const std::string& name) {
    const std::lock_guard lock(_mutex);
    const auto found = std::ranges::find_if(
        _faults, [&](const Fault& fault) { return fault.Times != 0 && MatchesPattern(fault.Path, name); });
    if (found == _faults.end()) {
        return std::nullopt;
    }
    // Two hits count down to 1, then 0, where the fault stays listed but is passed over; a
    // negative count never changes.
    found->Times -= found->Times > 0 ? 1 : 0;
    // Counted under the same lock as the match, so a heal that comes before the wait begins is
    // still seen.
    return Taken{.Hit = *found, .Heals = std::ssize(_healedPatterns)};
}

/// Returns once a heal that matches the name has come since the given count of heals.
void Faults::AwaitHeal(const std::string& name, std::ptrdiff_t heals) {
    std::unique_lock lock(_mutex);
    const auto frees = [&](const std::string& pattern) { return MatchesPattern(pattern, name); };
    // The heal comes in another request, which must not wait for this one's turn.
    const WaitingAside aside;
    // With three heals at the start, the search begins at index 3. The iterators are made anew at
    // each check, as an append may move the vector's elements.
    _healed.wait(lock, [&] { return std::any_of(_healedPatterns.begin() + heals, _healedPatterns.end(), frees); });
}

} // namespace Taleon::Standin
