#pragma once

#include "http/Exchange.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace Taleon::Standin {

/// Speaks HTTP on a loopback port. A few threads wait on every socket, and handlers run on threads of their own: no
/// idle connection, slow client or client that does not read holds a thread, and no handler holds up a socket.
class Listener {
public:
    /// What the connections share: the sockets' threads, the handlers, the budget for bodies, the open connections.
    struct Front;

    /// Port 0 takes a free one; what answers do not hold in memory they keep in a file of `folder`. Throws when the
    /// port is taken.
    Listener(int port, const std::filesystem::path& folder);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    /// Such as "http://127.0.0.1:8470".
    const std::string& BaseUrl() const { return _baseUrl; }

    /// Serves until the process ends; a failure that stops serving ends it, with a line that says why and a status
    /// that is not zero. `admit` sees each request before its body is read; what `answerAtOnce` answers never waits
    /// for a handler, and the rest `respond` answers on a handler's thread.
    /// `writes` tells which requests are likely to write, so that writers, who wait for their turns, leave threads to
    /// the readers.
    [[noreturn]] void Serve(const Admitter& admit, const Responder& respond, const QuickResponder& answerAtOnce,
                            const WritesOf& writes);

    /// Shuts the listening socket down, as the system may: accepting fails for good, and the server ends. Any thread.
    void ShutDownListening();

    /// What the answers in flight hold: bytes in memory, bytes of the texts in their file, and the disk that it takes.
    struct Held {
        std::uint64_t Memory = 0;
        std::uint64_t InFile = 0;
        std::uint64_t Disk = 0;
    };
    Held AnswersHeld() const;

private:
    std::unique_ptr<Front> _front;
    std::string _baseUrl;
};

} // namespace Taleon::Standin
