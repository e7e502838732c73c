#pragma once

#include "http/Exchange.h"

#include <memory>

namespace Taleon::Standin {

/// Speaks HTTP on a loopback port. A held request blocks only its own connection, and idle connections hold no thread.
class Listener {
public:
    /// Port 0 takes a free one. Throws when the port is taken.
    explicit Listener(int port);
    ~Listener();

    /// Such as "http://127.0.0.1:8470".
    const std::string& BaseUrl() const { return _baseUrl; }

    /// Serves until the process ends.
    void Serve(const Responder& respond);

private:
    class Server;

    std::unique_ptr<Server> _server;
    std::string _baseUrl;
};

} // namespace Taleon::Standin
