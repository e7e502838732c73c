#pragma once

#include "base/Record.h"
#include "http/Exchange.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

namespace Taleon::Standin {

/// Something that a test makes go wrong.
struct Fault {
    /// A request's name, with shell wildcards.
    std::string Path;
    /// "fail" answers the error Code, "answer" the Status and Body, "hang" waits to be healed, "hold" acts and waits
    /// to be healed before its write is committed, keeping the writers' turn meanwhile, "drop" acts and hangs up,
    /// "refuse" hangs up without acting, "throw" throws out of the handler without acting, "noMemory" fails the
    /// allocation at the place that Body names ("form", "dispatch") as though memory ran short.
    std::string Kind;
    /// How many more requests it hits; negative for all.
    int Times = -1;
    int Code = 0;
    int Status = 200;
    std::string Body;

    STANDIN_RECORD(Path, Kind, Times, Code, Status, Body)
};

/// The faults in force. Where several match a request, the oldest applies.
class Faults {
public:
    void Add(Fault fault);

    /// Removes the faults whose paths match the pattern, and lets the requests that match it and hang go on.
    void Heal(const std::string& pattern);

    /// Whether a fault would hit a request of that name now.
    bool Hits(const std::string& name);

    /// The answer that a request gets under the faults; `act` gives the sound one.
    Answer Apply(const std::string& name, const std::function<Answer()>& act);

private:
    struct Taken {
        Fault Hit;
        /// How many heals had come before it.
        std::ptrdiff_t Heals = 0;
    };

    std::optional<Taken> Take(const std::string& name);
    void AwaitHeal(const std::string& name, std::ptrdiff_t heals);

    std::mutex _mutex;
    std::condition_variable _healed;
    std::vector<Fault> _faults;
    std::vector<std::string> _healedPatterns;
};

bool MatchesPattern(const std::string& pattern, const std::string& name);

} // namespace Taleon::Standin
