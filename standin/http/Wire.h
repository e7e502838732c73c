#pragma once

#include "http/Exchange.h"

#include <optional>
#include <string_view>

namespace Taleon::Standin {

/// How a request's body is framed. A request that could be read in two ways is malformed, never guessed at.
enum class Framing { NONE, LENGTH, CHUNKED };

/// A request's line and headers, read before its body.
struct RequestHead {
    /// Set when the head is malformed: the request is answered with it and its connection closed.
    int ErrorStatus = 0;
    /// Without the form, which is the body of a POST and else the query.
    Request Fields;
    /// Still encoded.
    std::string Query;
    Framing Body = Framing::NONE;
    std::size_t Length = 0;
    bool KeepAlive = true;
    bool ExpectsContinue = false;
    /// A multipart body is read and passed over: no client sends one, and the forms are all URL-encoded.
    bool IsMultipart = false;
    std::string Range;
};

/// Reads a head that ends with its blank line.
RequestHead ParseHead(std::string_view head);

/// Decodes a chunked body as its bytes come. Extensions and trailers are skipped; sizes and lines are checked, so that
/// a body either ends where the sender meant it to or is refused.
class ChunkedDecoder {
public:
    enum class Progress { MORE, DONE, MALFORMED };

    /// Takes bytes from the front of `raw` into `body` and says where the body stands. Leaves in `raw` what follows
    /// the body, and a line that has not come whole.
    Progress Feed(std::string& raw, std::string& body);

private:
    enum class Part { SIZE, DATA, DATA_END, TRAILER };

    Progress TakeLine(std::string_view raw, std::size_t& used, std::string_view& line) const;

    Part _part = Part::SIZE;
    std::size_t _left = 0;
};

/// The bytes that go out before an answer's body, and the part of the body that follows them. A range is served as
/// HTTP says: one satisfiable range as 206, one past the end as 416, anything else as the whole answer.
struct Reply {
    std::string Head;
    std::size_t From = 0;
    std::size_t Count = 0;
};

Reply ReplyTo(const RequestHead& request, const Answer& answer, bool keepAlive);

/// An answer that the server gives before it reads a request's body, and then hangs up.
Reply BadRequest(int status);

} // namespace Taleon::Standin
