#include "http/Listener.h"

#include "http/ConnectionPool.h"

#include <httplib.h>

namespace Taleon::Standin {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr std::size_t MAX_BODY_BYTES = std::size_t{32} << 20;
constexpr std::chrono::seconds IDLE_CONNECTION_LIMIT{120};
/// Loopback carries the largest body in well under a second; a client that takes longer is holding the server.
constexpr std::chrono::seconds REQUEST_ARRIVAL_LIMIT{10};
/// Enough for the requests that tests hold open and the game's parallel downloads, with room to spare.
constexpr std::size_t SERVING_THREADS = 64;
constexpr int OK = 200;

/// The accepting thread only hands each new socket to the pool, which is quick.
class HandOver : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> handOver) override { handOver(); }
    void shutdown() override {}
};

Request ToRequest(const httplib::Request& request, std::string form) {
    return {.Method = request.method,
            .Path = request.path.substr(1),
            .Form = std::move(form),
            .Authorization = request.get_header_value("Authorization"),
            .Version = request.get_header_value("Version"),
            .RequestId = request.get_header_value("Request-Id")};
}

/// A provider, because the library compresses a plain body, which only costs time on loopback.
void Send(Answer answer, httplib::Response& response) {
    // Left unset, the status becomes 200, or 206 for a range.
    if (answer.Status != OK) {
        response.status = answer.Status;
    }
    if (answer.Body.empty()) {
        return;
    }
    const auto sent = std::make_shared<const Answer>(std::move(answer));
    response.set_header("Accept-Ranges", "bytes");
    response.set_content_provider(sent->Body.size(), sent->ContentType,
                                  [sent](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                      const std::string& body = sent->Body;
                                      return !sent->Dropped && offset < body.size() &&
                                             sink.write(body.data() + offset, std::min(length, body.size() - offset));
                                  });
}

} // namespace

/// Lets the pool, not the library, decide which thread serves a connection and when.
class Listener::Server : public httplib::Server {
public:
    /// The library's backlog of 5 makes parallel downloads wait a second for their connections.
    void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

private:
    bool process_and_close_socket(socket_t socket) override {
        _pool.Add(socket);
        return true;
    }

    bool ServeOne(httplib::Stream& stream) {
        bool closed = false;
        return process_request(stream, false, closed, [](httplib::Request& /*request*/) {}) && !closed;
    }

    ConnectionPool _pool{{.Workers = SERVING_THREADS,
                          .Idle = IDLE_CONNECTION_LIMIT,
                          .Arrival = REQUEST_ARRIVAL_LIMIT,
                          .BodyBytes = MAX_BODY_BYTES},
                         [this](httplib::Stream& stream) { return ServeOne(stream); }};
};

Listener::Listener(int port) : _server(std::make_unique<Server>()) {
    _server->new_task_queue = [] { return new HandOver; };
    _server->set_tcp_nodelay(true);
    _server->set_keep_alive_max_count(SIZE_MAX);
    _server->set_keep_alive_timeout(IDLE_CONNECTION_LIMIT.count());
    _server->set_payload_max_length(MAX_BODY_BYTES);
    // The library's default would let two servers share one port.
    _server->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    const int bound = port == 0                               ? _server->bind_to_any_port(LOOPBACK)
                      : _server->bind_to_port(LOOPBACK, port) ? port
                                                              : -1;
    if (bound < 0) {
        throw std::runtime_error("cannot listen on port " + std::to_string(port));
    }
    _server->WidenBacklog();
    _baseUrl = std::string("http://") + LOOPBACK + ":" + std::to_string(bound);
}

Listener::~Listener() = default;

void Listener::Serve(const Responder& respond) {
    _server->Get("/.*", [&](const httplib::Request& request, httplib::Response& response) {
        const auto query = request.target.find('?');
        Send(respond(ToRequest(request, query == std::string::npos ? "" : request.target.substr(query + 1))), response);
    });
    // We read the body ourselves: the library refuses forms over 8 KB, and story states are larger.
    _server->Post(
        "/.*", [&](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
            std::string body;
            const auto append = [&](const char* bytes, std::size_t size) {
                return body.append(bytes, size).size() <= MAX_BODY_BYTES;
            };
            const bool hasBody = request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
            if (!hasBody || request.is_multipart_form_data() || read(append)) {
                Send(respond(ToRequest(request, std::move(body))), response);
            }
        });
    _server->listen_after_bind();
}

} // namespace Taleon::Standin
