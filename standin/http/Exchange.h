#pragma once

#include <functional>
#include <string>

namespace Taleon::Standin {

/// An HTTP request, without the library that received it.
struct Request {
    std::string Method;
    /// Decoded, and without its leading slash.
    std::string Path;
    /// The body of a POST, else the query; still encoded.
    std::string Form;
    std::string Authorization;
    std::string Version;
    /// The same on every resend of one request, where the client sends it.
    std::string RequestId;
};

struct Answer {
    int Status = 200;
    std::string ContentType = "application/json";
    std::string Body;
    /// The connection is to be closed in place of sending the body.
    bool Dropped = false;
    /// For the request log: the API's error code, and the player whose request it was.
    int Code = 0;
    int PlayerId = 0;
};

using Responder = std::function<Answer(const Request&)>;

} // namespace Taleon::Standin
