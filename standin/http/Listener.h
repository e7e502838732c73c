#pragma once

#include "http/Exchange.h"

#include <memory>

namespace Taleon::Standin {

/// Speaks HTTP on a loopback port. A held request blocks only its own connection, and idle connections, slow clients
/// and clients that do not read hold no thread.
class Listener {
public:
    /// Port 0 takes a free one. Throws when the port is taken.
    explicit Listener(int port);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    /// Such as "http://127.0.0.1:8470".
    const std::string& BaseUrl() const { return _baseUrl; }

    /// Serves until the process ends. `admit` sees each request before its body is read.
    void Serve(const Admitter& admit, const Responder& respond);

private:
    int _socket;
    std::string _baseUrl;
};

} // namespace Taleon::Standin
