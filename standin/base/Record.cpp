#include "base/Record.h"

#include "platform/json/JsonBuilder.h"

#include <algorithm>

namespace Taleon::Standin {
namespace {

/// The binary subtype that marks a carried JSON text. Nothing that the server reads makes a binary value: neither JSON
/// nor a form has one.
constexpr std::uint8_t JSON_TEXT = 0x4A;

bool IsJsonText(const Json& value) {
    return value.is_binary() && value.get_binary().has_subtype() && value.get_binary().subtype() == JSON_TEXT;
}

bool CarriesJsonText(const Json& value) {
    return IsJsonText(value) || (value.is_structured() &&
                                 std::ranges::any_of(value, [](const Json& item) { return CarriesJsonText(item); }));
}

std::string Plain(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Writes a value that carries texts as a plain write would, but for the carried texts, which are put in at their
/// places once the whole length is known: the text is made in one block of its size, a few megabytes copied once.
class SplicingWriter {
public:
    void Write(const Json& value) {
        if (IsJsonText(value)) {
            _holes.push_back({_frame.size(), &value.get_binary()});
            _carried += value.get_binary().size();
        } else if (!CarriesJsonText(value)) {
            _frame += Plain(value);
        } else if (value.is_object()) {
            _frame += '{';
            for (auto item = value.begin(); item != value.end(); ++item) {
                _frame += item == value.begin() ? "" : ",";
                _frame += Plain(item.key());
                _frame += ':';
                Write(item.value());
            }
            _frame += '}';
        } else {
            _frame += '[';
            for (auto item = value.begin(); item != value.end(); ++item) {
                _frame += item == value.begin() ? "" : ",";
                Write(*item);
            }
            _frame += ']';
        }
    }

    std::string Text() && {
        std::string text;
        text.reserve(_frame.size() + _carried);
        std::size_t from = 0;
        for (const auto& [at, carried] : _holes) {
            text.append(_frame, from, at - from);
            text.append(reinterpret_cast<const char*>(carried->data()), carried->size());
            from = at;
        }
        text.append(_frame, from);
        return text;
    }

private:
    struct Hole {
        std::size_t At = 0;
        const Json::binary_t* Carried = nullptr;
    };

    /// The text without the carried texts, and where each goes.
    std::string _frame;
    std::vector<Hole> _holes;
    std::size_t _carried = 0;
};

} // namespace

std::string ToText(const Json& json) {
    if (!CarriesJsonText(json)) {
        return Plain(json);
    }
    SplicingWriter writer;
    writer.Write(json);
    return std::move(writer).Text();
}

Json JsonText(std::string_view text) {
    return Json::binary(std::vector<std::uint8_t>(text.begin(), text.end()), JSON_TEXT);
}

Json ParseWithin(std::string_view text, JsonLimits limits) {
    if (text.size() > limits.Bytes) {
        return Json(Json::value_t::discarded);
    }
    JsonBuilder builder(static_cast<std::size_t>(limits.Depth));
    if (!Json::sax_parse(text, &builder)) {
        return Json(Json::value_t::discarded);
    }
    return std::move(builder).Result();
}

} // namespace Taleon::Standin
