#include "base/Record.h"

#include "platform/json/JsonBuilder.h"

#include <algorithm>
#include <cstring>

namespace Taleon::Standin {
namespace {

/// The binary subtypes that mark a carried JSON text: one carried as a copy, and one carried by reference, by its
/// place among the thread's CarriedTexts. Nothing that the server reads makes a binary value: neither JSON nor a form
/// has one.
constexpr std::uint8_t JSON_TEXT = 0x4A;
constexpr std::uint8_t SHARED_JSON_TEXT = 0x4B;

thread_local CarriedTexts* carriedTexts = nullptr;

bool HasSubtype(const Json& value, std::uint8_t subtype) {
    return value.is_binary() && value.get_binary().has_subtype() && value.get_binary().subtype() == subtype;
}

bool IsJsonText(const Json& value) {
    return HasSubtype(value, JSON_TEXT) || HasSubtype(value, SHARED_JSON_TEXT);
}

bool CarriesJsonText(const Json& value) {
    return IsJsonText(value) || (value.is_structured() &&
                                 std::ranges::any_of(value, [](const Json& item) { return CarriesJsonText(item); }));
}

std::string Plain(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::uint64_t PlaceOf(const Json::binary_t& carried) {
    std::uint64_t place = 0;
    if (carried.size() != sizeof place) {
        throw std::logic_error("a carried text without its place");
    }
    std::memcpy(&place, carried.data(), sizeof place);
    return place;
}

/// Writes a value that carries texts as a plain write would, but for the carried texts, which are put in at their
/// places once the whole length is known: the text is made in one block of its size, a few megabytes copied once.
class SplicingWriter {
public:
    void Write(const Json& value) {
        if (HasSubtype(value, JSON_TEXT)) {
            _holes.push_back({_frame.size(), &value.get_binary(), nullptr});
            _carried += value.get_binary().size();
        } else if (HasSubtype(value, SHARED_JSON_TEXT)) {
            const SharedText& text = CarriedTexts::At(PlaceOf(value.get_binary()));
            _holes.push_back({_frame.size(), nullptr, text});
            _carried += text->Length();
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
        for (const Hole& hole : _holes) {
            text.append(_frame, from, hole.At - from);
            if (hole.Copy || !hole.Shared->InFile()) {
                text.append(hole.Bytes());
            } else {
                text.append(hole.Shared->Copy());
            }
            from = hole.At;
        }
        text.append(_frame, from);
        return text;
    }

    /// The copied texts written into the frame, the shared ones named at their places.
    SplicedText Spliced() && {
        SplicedText spliced;
        std::size_t copied = 0;
        for (const Hole& hole : _holes) {
            copied += hole.Copy ? hole.Copy->size() : 0;
        }
        spliced.Frame.reserve(_frame.size() + copied);
        std::size_t from = 0;
        for (const Hole& hole : _holes) {
            spliced.Frame.append(_frame, from, hole.At - from);
            from = hole.At;
            if (hole.Copy) {
                spliced.Frame.append(hole.Bytes());
            } else {
                spliced.Texts.push_back({.At = spliced.Frame.size(), .Text = hole.Shared});
            }
        }
        spliced.Frame.append(_frame, from);
        return spliced;
    }

private:
    struct Hole {
        std::size_t At = 0;
        const Json::binary_t* Copy = nullptr;
        SharedText Shared;

        /// The bytes of a copy, or of a shared text held in memory.
        std::string_view Bytes() const {
            return Copy ? std::string_view(reinterpret_cast<const char*>(Copy->data()), Copy->size())
                        : std::string_view(Shared->Bytes);
        }
    };

    /// The text without the carried texts, and where each goes.
    std::string _frame;
    std::vector<Hole> _holes;
    std::size_t _carried = 0;
};

TextHolder& Holder() {
    static TextHolder holder;
    return holder;
}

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

Json JsonText(SharedText text) {
    const std::optional<std::uint64_t> place = CarriedTexts::Carry(text);
    if (!place) {
        return text->InFile() ? JsonText(std::string_view(text->Copy())) : JsonText(std::string_view(text->Bytes));
    }
    std::vector<std::uint8_t> bytes(sizeof *place);
    std::memcpy(bytes.data(), &*place, sizeof *place);
    return Json::binary(std::move(bytes), SHARED_JSON_TEXT);
}

CarriedTexts::CarriedTexts() : _outer(carriedTexts) {
    carriedTexts = this;
}

CarriedTexts::~CarriedTexts() {
    carriedTexts = _outer;
}

std::optional<std::uint64_t> CarriedTexts::Carry(SharedText text) {
    if (!carriedTexts) {
        return std::nullopt;
    }
    carriedTexts->_texts.push_back(std::move(text));
    return carriedTexts->_texts.size() - 1;
}

const SharedText& CarriedTexts::At(std::uint64_t place) {
    if (!carriedTexts || place >= carriedTexts->_texts.size()) {
        throw std::logic_error("a carried text written outside the answer that carries it");
    }
    return carriedTexts->_texts[place];
}

SplicedText ToSpliced(const Json& json) {
    if (!CarriesJsonText(json)) {
        return {.Frame = Plain(json), .Texts = {}};
    }
    SplicingWriter writer;
    writer.Write(json);
    return std::move(writer).Spliced();
}

void HoldCarriedTextsWith(TextHolder holder) {
    Holder() = std::move(holder);
}

SharedText HeldText(const std::string& name, const TextOpener& open) {
    if (Holder()) {
        return Holder()(name, open);
    }
    const TextSource source = open();
    std::string bytes;
    bytes.reserve(source.Length);
    source.Read([&](std::string_view piece) { bytes.append(piece); });
    return TextInMemory(std::move(bytes));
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
