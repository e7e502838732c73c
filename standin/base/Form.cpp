#include "base/Form.h"

#include "base/ApiError.h"
#include "base/MemoryReserve.h"
#include "base/Text.h"

#include <algorithm>
#include <charconv>

namespace Taleon::Standin {
namespace {

/// Copying and writing JSON recurse, so deeper input could overflow the stack.
constexpr int MAX_JSON_DEPTH = 64;
/// No path takes more than a few dozen fields. Within the limit, the ordered fields' linear look-up stays cheap.
constexpr std::ptrdiff_t MAX_FIELDS = 256;

/// Written into room for the whole encoded text, which is never shorter, and given back what the escapes saved: a
/// text grown a byte at a time could hold nearly twice its length for as long as its request is served.
std::string Decode(std::string_view encoded) {
    std::string text;
    text.reserve(encoded.size());
    for (std::size_t at = 0; at < encoded.size();) {
        const std::size_t special = std::min(encoded.find_first_of("%+", at), encoded.size());
        text.append(encoded.substr(at, special - at));
        at = special;
        if (at == encoded.size()) {
            break;
        }
        const std::string_view digits = encoded.substr(at + 1, 2);
        unsigned char byte = 0;
        if (encoded[at] == '+') {
            text += ' ';
            ++at;
        } else if (digits.size() == 2 && std::from_chars(digits.begin(), digits.end(), byte, 16).ptr == digits.end()) {
            text += static_cast<char>(byte);
            at += 3;
        } else {
            text += '%';
            ++at;
        }
    }
    if (text.size() < encoded.size()) {
        text.shrink_to_fit();
    }
    return text;
}

} // namespace

Form::Form(std::string_view encoded) {
    if (std::ranges::count(encoded, '&') >= MAX_FIELDS) {
        throw ApiError(ErrorCode::INVALID_REQUEST_PARAMS, "the form has more fields than any path takes");
    }
    while (!encoded.empty()) {
        const std::string_view pair = encoded.substr(0, encoded.find('&'));
        encoded.remove_prefix(std::min(encoded.size(), pair.size() + 1));
        if (const auto equals = pair.find('='); equals != std::string_view::npos) {
            _fields[Decode(pair.substr(0, equals))] = Decode(pair.substr(equals + 1));
            MemoryReserve::MayFailAt("form");
        }
    }
}

std::string Form::Text(const std::string& name) const {
    if (!Has(name)) {
        Refuse(name);
    }
    return TextOrEmpty(name);
}

std::string Form::TextOrEmpty(const std::string& name) const {
    std::string text = _fields.value(name, "");
    if (!IsUtf8(text)) {
        // Stored, the bytes would turn into replacement characters when the text is written out: refused, nothing is
        // lost.
        throw ApiError(ErrorCode::INVALID_REQUEST_PARAMS, "\"" + name + "\" is not valid UTF-8");
    }
    return text;
}

int Form::Int(const std::string& name) const {
    const std::optional<int> number = ParseInt(Text(name));
    if (!number) {
        Refuse(name);
    }
    return *number;
}

int Form::IntBetween(const std::string& name, int lowest, int highest) const {
    const int number = Int(name);
    if (number < lowest || number > highest) {
        Refuse(name);
    }
    return number;
}

bool Form::Bool(const std::string& name) const {
    const std::string text = Lower(Text(name));
    if (text != "true" && text != "false") {
        Refuse(name);
    }
    return text == "true";
}

void Form::Refuse(const std::string& name) {
    throw ApiError(ErrorCode::INVALID_REQUEST_PARAMS, "missing or malformed parameter: " + name);
}

Json Form::Parsed(const std::string& name, Json::value_t type) const {
    const Json value = ParseWithin(Text(name), {.Depth = MAX_JSON_DEPTH, .Bytes = std::string::npos});
    if (value.type() != type) {
        Refuse(name);
    }
    return value;
}

} // namespace Taleon::Standin
