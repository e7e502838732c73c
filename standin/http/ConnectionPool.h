#pragma once

#include "http/Exchange.h"
#include "http/WaitingAside.h"

#include <chrono>
#include <memory>

namespace Taleon::Standin {

/// Serves open connections with a fixed number of threads, which only ever decide and answer: one watcher does all
/// the waiting. It reads every request's head as its bytes come, hands it to a worker to be admitted or refused, reads
/// the body of an admitted one (no body is read before its path and token are known), hands the whole request to a
/// worker, and writes out what the worker could not send at once. So no slow or idle client, and no client that does
/// not read its answer, holds a thread. Owns the sockets it is given and closes them.
class ConnectionPool {
    struct State;

public:
    struct Limits {
        /// Threads enough for the requests that wait aside at once, as a test's hung ones do.
        std::size_t Workers = 0;
        /// How many workers answer at once: about as many as the processor runs, so that a crowd of readers does not
        /// slow down the one request that holds the writers' lock, and every writer behind it.
        std::size_t Answering = 0;
        /// How long a connection may wait for its next request.
        std::chrono::seconds Idle{0};
        /// How long a request may take to arrive whole, body and all, counted from its first byte.
        std::chrono::milliseconds Arrival{0};
        /// How long a client may take to read an answer.
        std::chrono::milliseconds Answer{0};
        /// The bytes of all the bodies that are being read or served at once. A body waits for room, within its
        /// request's time to arrive.
        std::size_t BodiesInFlight = 0;
    };

    ConnectionPool(Limits limits, Admitter admit, Responder respond);
    ~ConnectionPool();
    ConnectionPool(const ConnectionPool&) = delete;
    ConnectionPool& operator=(const ConnectionPool&) = delete;

    void Add(int socket);

    friend class WaitingAside;

private:
    std::shared_ptr<State> _state;
};

} // namespace Taleon::Standin
