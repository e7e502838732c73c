/*
 * Turns the text of an HTTP/1 request head into a RequestHead, unpacks chunked bodies and writes
 * the head of a reply. ParseHead reads the request line, then the headers, and settles last how
 * the body is framed, since that takes all of them together. ChunkedDecoder keeps its place
 * between calls and is not set back after DONE, so each body needs a decoder of its own. ReplyTo
 * copies no body bytes: it gives the caller an offset and a count into the answer's bytes.
 */
#include "http/Wire.h"

#include <algorithm>
#include <charconv>

namespace Taleon::Standin {
namespace {

constexpr std::string_view CRLF = "\r\n";
constexpr int BAD_REQUEST = 400;
constexpr int NOT_IMPLEMENTED = 501;
constexpr int OK = 200;
constexpr int PARTIAL_CONTENT = 206;
constexpr int RANGE_NOT_SATISFIABLE = 416;
/// A chunk's size line, extensions included, and a trailer line are short in every client.
constexpr std::size_t MAX_LINE_BYTES = 4096;
constexpr std::string_view KEEP_ALIVE = "Keep-Alive: timeout=120, max=18446744073709551615\r\n";

// std::tolower is undefined for negative values other than EOF, and a char above 0x7F may be
// negative, hence the inner cast.
char Lower(char letter) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
}

bool SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

/// Digits alone, as HTTP writes a length: no sign, no blanks, no overflow.
std::optional<std::size_t> Number(std::string_view text, int base = 10) {
    std::size_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    // from_chars stops at the first character that is no digit, so stop has to reach the end:
    // "12a" gives nothing, and so does "0x1F" in base 16, while "1F" gives 31. The test for an
    // empty text comes first, as front() needs a character.
    if (text.empty() || error != std::errc{} || stop != end || text.front() == '-' || text.front() == '+') {
        return std::nullopt;
    }
    return value;
}

int HexDigit(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    const char lower = Lower(digit);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

/// Percent escapes decoded; a stray "%" stays as it is, and "+" stays a plus, as in a path.
std::string DecodedPath(std::string_view path) {
    std::string decoded;
    decoded.reserve(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        // "%41" gives 4 * 16 + 1 = 65, the letter A, while "%4" at the end of the path stays as it
        // is. Decoding runs once: "%2541" becomes "%41" and no further.
        if (path[i] == '%' && i + 2 < path.size() && HexDigit(path[i + 1]) >= 0 && HexDigit(path[i + 2]) >= 0) {
            decoded += static_cast<char>(HexDigit(path[i + 1]) * 16 + HexDigit(path[i + 2]));
            i += 2;
        } else {
            decoded += path[i];
        }
    }
    return decoded;
}

// Takes the method up to the first space and the version after the last one. "GET /a%20b?x=1
// HTTP/1.1" gives the method GET, the path "a b" without its leading slash, and the query "x=1",
// still encoded.
bool ReadRequestLine(std::string_view line, RequestHead& head) {
    const std::size_t methodEnd = line.find(' ');
    const std::size_t targetEnd = line.rfind(' ');
    if (methodEnd == std::string_view::npos || targetEnd <= methodEnd + 1) {
        return false;
    }
    const std::string_view version = line.substr(targetEnd + 1);
    const std::string_view target = line.substr(methodEnd + 1, targetEnd - methodEnd - 1);
    if ((version != "HTTP/1.1" && version != "HTTP/1.0") || !target.starts_with('/') ||
        target.find(' ') != std::string_view::npos) {
        return false;
    }
    head.Fields.Method = line.substr(0, methodEnd);
    head.KeepAlive = version == "HTTP/1.1";
    // The query is cut off before the path is decoded, so an escaped "%3F" stays part of the path.
    const std::size_t query = target.find('?');
    head.Fields.Path = DecodedPath(target.substr(1, query == std::string_view::npos ? query : query - 1));
    if (query != std::string_view::npos) {
        head.Query = target.substr(query + 1);
    }
    return true;
}

/// The framing headers, each counted, so that a request is read one way or refused.
struct Framings {
    int Lengths = 0;
    int Encodings = 0;
    std::string_view Length;
    std::string_view Encoding;
};

// Names not listed here are passed over. Repeats of the two framing headers are counted and left
// for SettleFraming to judge.
bool ReadHeader(std::string_view line, RequestHead& head, Framings& framings) {
    const std::size_t colon = line.find(':');
    if (colon == 0 || colon == std::string_view::npos) {
        return false;
    }
    const std::string_view name = line.substr(0, colon);
    // Refuses "Content-Length : 5", which would else pass as an unknown header and leave the body
    // to be read as the next request.
    if (name.find_first_of(" \t") != std::string_view::npos) {
        return false;
    }
    const std::string_view value = Trimmed(line.substr(colon + 1));
    const auto is = [&](std::string_view known) { return SameLetters(name, known); };
    if (is("Content-Length")) {
        ++framings.Lengths;
        framings.Length = value;
    } else if (is("Transfer-Encoding")) {
        ++framings.Encodings;
        framings.Encoding = value;
    } else if (is("Connection")) {
        if (SameLetters(value, "close")) {
            head.KeepAlive = false;
        } else if (SameLetters(value, "keep-alive")) {
            head.KeepAlive = true;
        }
    } else if (is("Expect")) {
        head.ExpectsContinue = SameLetters(value, "100-continue");
    } else if (is("Content-Type")) {
        // Compares just the first 19 characters, the length of "multipart/form-data", since a
        // boundary parameter usually follows them.
        head.IsMultipart = value.size() >= 19 && SameLetters(value.substr(0, 19), "multipart/form-data");
    } else if (is("Authorization")) {
        head.Fields.Authorization = value;
    } else if (is("Version")) {
        head.Fields.Version = value;
    } else if (is("Request-Id")) {
        head.Fields.RequestId = value;
    } else if (is("Range")) {
        head.Range = value;
    }
    return true;
}

/// A body is framed by one length or by chunks, never both and never twice.
int SettleFraming(const Framings& framings, RequestHead& head) {
    // Two lengths are refused even when they agree, and so is a length beside an encoding: were
    // one picked, another reader of the same bytes might pick the other and end the body
    // elsewhere.
    if (framings.Lengths + framings.Encodings > 1) {
        return BAD_REQUEST;
    }
    if (framings.Encodings == 1) {
        head.Body = Framing::CHUNKED;
        return SameLetters(framings.Encoding, "chunked") ? 0 : NOT_IMPLEMENTED;
    }
    if (framings.Lengths == 1) {
        const std::optional<std::size_t> length = Number(framings.Length);
        if (!length) {
            return BAD_REQUEST;
        }
        // A length of 0 counts as no body, so LENGTH promises at least one byte to read.
        head.Body = *length == 0 ? Framing::NONE : Framing::LENGTH;
        head.Length = *length;
    }
    return 0;
}

// An unlisted status gets an empty reason, which HTTP allows as long as the space after the number
// stays, as StatusLine keeps it.
const char* Reason(int status) {
    switch (status) {
    case 100: return "Continue";
    case OK: return "OK";
    case PARTIAL_CONTENT: return "Partial Content";
    case 302: return "Found";
    case BAD_REQUEST: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 409: return "Conflict";
    case 413: return "Payload Too Large";
    case RANGE_NOT_SATISFIABLE: return "Range Not Satisfiable";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case NOT_IMPLEMENTED: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "";
    }
}

struct ByteRange {
    std::size_t From = 0;
    std::size_t Count = 0;
};

/// One range of "bytes=first-last", "bytes=first-" or "bytes=-suffix" over a body of `size` bytes. Nothing for a
/// header that is no single byte range, which is then passed over; a range that starts past the end is empty.
std::optional<ByteRange> RangeOf(std::string_view header, std::size_t size) {
    constexpr std::string_view UNIT = "bytes=";
    if (!header.starts_with(UNIT) || header.find(',') != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view spec = Trimmed(header.substr(UNIT.size()));
    const std::size_t dash = spec.find('-');
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view first = spec.substr(0, dash);
    const std::string_view last = spec.substr(dash + 1);
    if (first.empty()) {
        const std::optional<std::size_t> suffix = Number(last);
        if (!suffix) {
            return std::nullopt;
        }
        // A suffix longer than the body takes the whole of it: over 10 bytes, "-3" gives From 7
        // and Count 3, and "-20" gives From 0 and Count 10.
        const std::size_t count = std::min(*suffix, size);
        return ByteRange{.From = size - count, .Count = count};
    }
    const std::optional<std::size_t> from = Number(first);
    // An open end is read as SIZE_MAX, which std::min below cuts to the last byte: "8-" over 10
    // bytes gives 9 - 8 + 1 = 2 bytes.
    const std::optional<std::size_t> to = last.empty() ? std::optional(SIZE_MAX) : Number(last);
    if (!from || !to || *to < *from) {
        return std::nullopt;
    }
    // Has to come before the last return: an empty body ends here, so size - 1 there cannot wrap
    // round.
    if (*from >= size) {
        return ByteRange{.From = size, .Count = 0};
    }
    return ByteRange{.From = *from, .Count = std::min(*to, size - 1) - *from + 1};
}

std::string StatusLine(int status) {
    return "HTTP/1.1 " + std::to_string(status) + ' ' + Reason(status) + "\r\n";
}

} // namespace

RequestHead ParseHead(std::string_view text) {
    RequestHead head;
    Framings framings;
    std::size_t end = text.find(CRLF);
    if (end == std::string_view::npos || !ReadRequestLine(text.substr(0, end), head)) {
        head.ErrorStatus = BAD_REQUEST;
        return head;
    }
    for (std::size_t start = end + CRLF.size(); start < text.size(); start = end + CRLF.size()) {
        end = text.find(CRLF, start);
        if (end == std::string_view::npos || end == start) {
            break;
        }
        if (!ReadHeader(text.substr(start, end - start), head, framings)) {
            head.ErrorStatus = BAD_REQUEST;
            return head;
        }
    }
    head.ErrorStatus = SettleFraming(framings, head);
    return head;
}

// On DONE, line holds the text without its CRLF and used has moved past it. Otherwise neither is
// touched, so Feed leaves an unfinished line in raw and reads it from its start next time.
ChunkedDecoder::Progress ChunkedDecoder::TakeLine(std::string_view raw, std::size_t& used,
                                                  std::string_view& line) const {
    const std::size_t end = raw.find(CRLF, used);
    if (end == std::string_view::npos) {
        return raw.size() - used > MAX_LINE_BYTES ? Progress::MALFORMED : Progress::MORE;
    }
    if (end - used > MAX_LINE_BYTES) {
        return Progress::MALFORMED;
    }
    line = raw.substr(used, end - used);
    used = end + CRLF.size();
    return Progress::DONE;
}

// Goes through SIZE, DATA and DATA_END for each chunk, and from a size of 0 into TRAILER. For
// "3\r\nabc\r\n0\r\n\r\n", _left becomes 3, "abc" goes to the body, the empty line closes the
// chunk, 0 leads to TRAILER and the last empty line gives DONE.
ChunkedDecoder::Progress ChunkedDecoder::Feed(std::string& raw, std::string& body) {
    std::size_t used = 0;
    Progress progress = Progress::MORE;
    while (progress == Progress::MORE) {
        std::string_view line;
        if (_part == Part::DATA) {
            const std::size_t taken = std::min(_left, raw.size() - used);
            body.append(raw, used, taken);
            used += taken;
            _left -= taken;
            if (_left > 0) {
                break;
            }
            _part = Part::DATA_END;
            continue;
        }
        const Progress read = TakeLine(raw, used, line);
        if (read != Progress::DONE) {
            progress = read;
            break;
        }
        if (_part == Part::DATA_END) {
            // Data must be followed by CRLF at once; a chunk longer than its stated size shows
            // here as a line that is not empty.
            progress = line.empty() ? Progress::MORE : Progress::MALFORMED;
            _part = Part::SIZE;
        } else if (_part == Part::SIZE) {
            const std::optional<std::size_t> size = Number(Trimmed(line.substr(0, line.find(';'))), 16);
            if (!size) {
                progress = Progress::MALFORMED;
            }
            _left = size.value_or(0);
            _part = _left > 0 ? Part::DATA : Part::TRAILER;
        } else if (line.empty()) {
            progress = Progress::DONE;
        }
    }
    // Runs on every way out of the loop, so that bytes already moved to the body are not taken
    // again.
    raw.erase(0, used);
    return progress;
}

Reply ReplyTo(const RequestHead& request, const Answer& answer, bool keepAlive) {
    const std::size_t size = answer.Bytes().size();
    int status = answer.Status;
    Reply reply{.Count = size};
    std::string contentRange;
    // A range cuts an answer of 200 alone; an error or a redirect goes out whole.
    if (const auto range = status == OK && !request.Range.empty() ? RangeOf(request.Range, size) : std::nullopt) {
        const bool satisfiable = range->Count > 0;
        status = satisfiable ? PARTIAL_CONTENT : RANGE_NOT_SATISFIABLE;
        reply.From = range->From;
        reply.Count = range->Count;
        contentRange = satisfiable ? "bytes " + std::to_string(range->From) + '-' +
                                         std::to_string(range->From + range->Count - 1) + '/' + std::to_string(size)
                                   : "bytes */" + std::to_string(size);
    }
    reply.Head = StatusLine(status);
    if (size > 0) {
        reply.Head += "Accept-Ranges: bytes\r\n";
    }
    if (!keepAlive) {
        reply.Head += "Connection: close\r\n";
    }
    reply.Head += "Content-Length: " + std::to_string(reply.Count) + "\r\n";
    if (!contentRange.empty()) {
        reply.Head += "Content-Range: " + contentRange + "\r\n";
    }
    if (reply.Count > 0) {
        reply.Head += "Content-Type: " + answer.ContentType + "\r\n";
    }
    if (keepAlive) {
        reply.Head += KEEP_ALIVE;
    }
    reply.Head += CRLF;
    // Comes after the headers are written, so that HEAD announces the length that a GET would have
    // and sends no body.
    if (request.Fields.Method == "HEAD") {
        reply.Count = 0;
    }
    return reply;
}

Reply BadRequest(int status) {
    return {.Head = StatusLine(status) + "Connection: close\r\nContent-Length: 0\r\n\r\n"};
}

} // namespace Taleon::Standin
