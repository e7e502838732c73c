#pragma once

#include "http/Exchange.h"

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/span_body.hpp>

namespace Taleon::Standin {

namespace http = boost::beast::http;

/// A request's head as the handlers and the answer need it.
struct RequestHead {
    /// Without the form, which is the body of a POST and else the query.
    Request Fields;
    /// Still encoded.
    std::string Query;
    bool ExpectsContinue = false;
    /// A multipart body is read and passed over: no client sends one, and the forms are all URL-encoded.
    bool IsMultipart = false;
    std::string Range;
};

/// Reads a head that the parser took, strictly: anything that HTTP leaves in doubt is refused, never guessed at.
/// Sets the status of the refusal (400, 501), or leaves it 0 for a head to be served.
RequestHead ReadHead(const http::request_header<>& head, bool chunked, int& refusal);

/// An answer as it goes out: its head, and the part of its bytes that follows it. A range is served as HTTP says, on
/// a GET: one satisfiable range as 206, one past the end as 416, anything else as the whole answer.
struct Reply {
    /// The head alone: the body is written from the answer's pieces.
    http::response<http::span_body<const char>> Message;
    /// Whether the body follows the head, which a HEAD and a dropped answer leave out.
    bool WithBody = true;
    /// The part of the answer's body that is sent.
    std::size_t From = 0;
    std::size_t Count = 0;
};

Reply ReplyTo(const RequestHead& request, const Answer& answer, bool keepAlive);

/// An answer without a body, for a request that is refused before it is understood.
Answer BareAnswer(int status);

} // namespace Taleon::Standin
