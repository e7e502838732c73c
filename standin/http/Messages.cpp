#include "http/Messages.h"

#include <algorithm>
#include <charconv>

namespace Taleon::Standin {
namespace {

constexpr int BAD_REQUEST = 400;
constexpr int NOT_IMPLEMENTED = 501;
constexpr int OK = 200;
constexpr int PARTIAL_CONTENT = 206;
constexpr int RANGE_NOT_SATISFIABLE = 416;
constexpr std::string_view KEEP_ALIVE = "timeout=120, max=18446744073709551615";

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

/// Digits alone, as HTTP writes a number: no sign, no blanks, no overflow.
std::optional<std::size_t> Number(std::string_view text) {
    std::size_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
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
        if (path[i] == '%' && i + 2 < path.size() && HexDigit(path[i + 1]) >= 0 && HexDigit(path[i + 2]) >= 0) {
            decoded += static_cast<char>(HexDigit(path[i + 1]) * 16 + HexDigit(path[i + 2]));
            i += 2;
        } else {
            decoded += path[i];
        }
    }
    return decoded;
}

/// The path and query of an origin-form target, or of an absolute-form one, which a server takes as well; nothing
/// for any other form.
std::optional<std::string_view> OriginOf(std::string_view target) {
    if (target.starts_with('/')) {
        return target;
    }
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (target.size() > scheme.size() && SameLetters(target.substr(0, scheme.size()), scheme)) {
            const std::string_view rest = target.substr(scheme.size());
            const std::size_t path = rest.find_first_of("/?");
            if (path == 0 || rest.substr(0, path).find_first_of("@ ") != std::string_view::npos) {
                return std::nullopt;
            }
            if (path == std::string_view::npos) {
                return "/";
            }
            return rest[path] == '/' ? std::optional(rest.substr(path)) : std::nullopt;
        }
    }
    return std::nullopt;
}

/// A host and port, a name or an address in brackets: no blanks, no userinfo, no path.
bool IsHost(std::string_view host) {
    return std::ranges::all_of(host, [](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) != 0 ||
               std::string_view("-._~%!$&'()*+,;=:[]").find(letter) != std::string_view::npos;
    });
}

/// Whether a field value holds a byte that no field may: a NUL, a bare CR or LF, or another control but a tab.
bool HasControl(std::string_view value) {
    return std::ranges::any_of(value, [](char letter) {
        const auto byte = static_cast<unsigned char>(letter);
        return (byte < 0x20 && byte != '\t') || byte == 0x7f;
    });
}

/// A request's head is framed one way: one Host in HTTP/1.1 (at most one in 1.0), chunks only in HTTP/1.1 and only
/// as the one coding, never beside a length.
int FramingRefusal(const http::request_header<>& head, bool chunked) {
    const auto hosts = head.count(http::field::host);
    if (head.version() == 11 ? hosts != 1 : hosts > 1) {
        return BAD_REQUEST;
    }
    if (hosts == 1 && !IsHost(head[http::field::host])) {
        return BAD_REQUEST;
    }
    const auto encodings = head.count(http::field::transfer_encoding);
    if (encodings == 0) {
        return head.count(http::field::content_length) > 1 ? BAD_REQUEST : 0;
    }
    if (head.version() != 11 || encodings > 1 || head.count(http::field::content_length) > 0) {
        return BAD_REQUEST;
    }
    return chunked && SameLetters(Trimmed(head[http::field::transfer_encoding]), "chunked") ? 0 : NOT_IMPLEMENTED;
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
        const std::size_t count = std::min(*suffix, size);
        return ByteRange{.From = size - count, .Count = count};
    }
    const std::optional<std::size_t> from = Number(first);
    const std::optional<std::size_t> to = last.empty() ? std::optional(SIZE_MAX) : Number(last);
    if (!from || !to || *to < *from) {
        return std::nullopt;
    }
    if (*from >= size) {
        return ByteRange{.From = size, .Count = 0};
    }
    return ByteRange{.From = *from, .Count = std::min(*to, size - 1) - *from + 1};
}

} // namespace

RequestHead ReadHead(const http::request_header<>& head, bool chunked, int& refusal) {
    RequestHead read;
    refusal = 0;
    // Only what the paths serve; any other method, known to HTTP or not, is one that this server does not implement.
    const http::verb method = head.method();
    if (method != http::verb::get && method != http::verb::head && method != http::verb::post) {
        refusal = NOT_IMPLEMENTED;
        return read;
    }
    const std::optional<std::string_view> target = OriginOf(head.target());
    if ((head.version() != 11 && head.version() != 10) || !target) {
        refusal = BAD_REQUEST;
        return read;
    }
    for (const auto& field : head) {
        if (HasControl(field.value())) {
            refusal = BAD_REQUEST;
            return read;
        }
    }
    if ((refusal = FramingRefusal(head, chunked)) != 0) {
        return read;
    }
    read.Fields.Method = head.method_string();
    const std::size_t query = target->find('?');
    read.Fields.Path = DecodedPath(target->substr(1, query == std::string_view::npos ? query : query - 1));
    if (query != std::string_view::npos) {
        read.Query = target->substr(query + 1);
    }
    read.Fields.Authorization = Trimmed(head[http::field::authorization]);
    read.Fields.Version = Trimmed(head["Version"]);
    read.Fields.RequestId = Trimmed(head["Request-Id"]);
    // HTTP/1.0 knows no interim answer: its client is not waiting for one.
    read.ExpectsContinue = head.version() == 11 && SameLetters(Trimmed(head[http::field::expect]), "100-continue");
    const std::string_view type = Trimmed(head[http::field::content_type]);
    read.IsMultipart = type.size() >= 19 && SameLetters(type.substr(0, 19), "multipart/form-data");
    // Ranges are defined for GET alone: on any other method the header is passed over.
    if (method == http::verb::get) {
        read.Range = Trimmed(head[http::field::range]);
    }
    return read;
}

Reply ReplyTo(const RequestHead& request, const Answer& answer, bool keepAlive) {
    const std::size_t size = answer.Size();
    int status = answer.Status;
    std::size_t from = 0;
    std::size_t count = size;
    std::string contentRange;
    // Ranges are of files: an answer with inserts is made for a POST.
    if (const auto range = status == OK && !request.Range.empty() && answer.Inserts.empty()
                               ? RangeOf(request.Range, size)
                               : std::nullopt) {
        const bool satisfiable = range->Count > 0;
        status = satisfiable ? PARTIAL_CONTENT : RANGE_NOT_SATISFIABLE;
        from = range->From;
        count = range->Count;
        contentRange = satisfiable ? "bytes " + std::to_string(from) + '-' + std::to_string(from + count - 1) + '/' +
                                         std::to_string(size)
                                   : "bytes */" + std::to_string(size);
    }
    Reply reply;
    auto& message = reply.Message;
    message.version(11);
    message.result(static_cast<unsigned>(status));
    if (size > 0) {
        message.set(http::field::accept_ranges, "bytes");
    }
    if (!keepAlive) {
        message.set(http::field::connection, "close");
    }
    message.set(http::field::content_length, std::to_string(count));
    if (!contentRange.empty()) {
        message.set(http::field::content_range, contentRange);
    }
    if (count > 0) {
        message.set(http::field::content_type, answer.ContentType);
    }
    if (answer.RetryAfterSeconds > 0) {
        message.set(http::field::retry_after, std::to_string(answer.RetryAfterSeconds));
    }
    if (keepAlive) {
        message.set(http::field::keep_alive, KEEP_ALIVE);
    }
    reply.WithBody = request.Fields.Method != "HEAD" && !answer.Dropped;
    if (reply.WithBody) {
        reply.From = from;
        reply.Count = count;
    }
    return reply;
}

Answer BareAnswer(int status) {
    return {.Status = status, .ContentType = ""};
}

} // namespace Taleon::Standin
