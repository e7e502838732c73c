#pragma once

#include "base/HeldText.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// An int is read from JSON as it is written: a number that an int cannot hold, such as an id past 2^31, is refused as
/// out of range, never wrapped into another id.
template <>
struct nlohmann::adl_serializer<int, void> {
    template <class BasicJson>
    static void to_json(BasicJson& json, int value) {
        json = static_cast<typename BasicJson::number_integer_t>(value);
    }

    template <class BasicJson>
    static void from_json(const BasicJson& json, int& value) {
        using Limits = std::numeric_limits<int>;
        const bool fits = json.is_number_unsigned()  ? json.template get<std::uint64_t>() <= Limits::max()
                          : json.is_number_integer() ? json.template get<std::int64_t>() >= Limits::min() &&
                                                           json.template get<std::int64_t>() <= Limits::max()
                          : json.is_number_float() ? json.template get<double>() >= Limits::min() &&
                                                         json.template get<double>() <= Limits::max()
                                                   : true;
        if (!fits) {
            throw nlohmann::detail::out_of_range::create(406, "number out of range: " + json.dump(), &json);
        }
        ::nlohmann::from_json(json, value);
    }
};

/// Lists the fields of a record, which then converts to and from JSON under their lower-camel-case names.
#define STANDIN_RECORD(...) STANDIN_DERIVED_RECORD(NoFields, __VA_ARGS__)

/// As STANDIN_RECORD, after the fields of Base. A base is usually the part of a record that the client is sent.
#define STANDIN_DERIVED_RECORD(Base, ...)                                                                              \
    using IsRecord = void;                                                                                             \
    static void EachField(auto& self, auto visit) {                                                                    \
        Base::EachField(self, visit);                                                                                  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(STANDIN_VISIT_FIELD, __VA_ARGS__))                                    \
    }

#define STANDIN_VISIT_FIELD(name) visit(WireName(#name), self.name);

namespace Taleon::Standin {

/// Ordered, because the client reads the maps of a story state in the order in which it wrote them.
using Json = nlohmann::ordered_json;

/// A Unix time or a duration.
using Seconds = std::int64_t;

constexpr Seconds DAY = 86400;

struct NoFields {
    static void EachField(auto&, auto) {}
};

template <class T>
concept Record = requires { typename T::IsRecord; };

inline std::string WireName(std::string field) {
    field.front() = static_cast<char>(std::tolower(field.front()));
    return field;
}

/// The JSON text of a value, with the texts that it carries (JsonText) written as they stand. Bytes that are not
/// UTF-8, which a client can send, are replaced.
std::string ToText(const Json& json);

/// A value that ToText writes as `text`: a JSON text that the server wrote itself (with ToText), carried inside
/// another value unread. So a stored story state of megabytes is passed on to its client as stored, never parsed into
/// a value only to be written out again, which would send the same bytes.
Json JsonText(std::string_view text);

/// A value that carries `text` by reference while a CarriedTexts lives on this thread, and a copy of it otherwise:
/// the answer that is made of it sends the text's own bytes, never a copy.
Json JsonText(SharedText text);

/// While it lives, the values that this thread makes with JsonText of a shared text carry it by reference: for one
/// answer, which takes its texts with ToSpliced before this ends.
class CarriedTexts {
public:
    CarriedTexts();
    ~CarriedTexts();
    CarriedTexts(const CarriedTexts&) = delete;
    CarriedTexts& operator=(const CarriedTexts&) = delete;

    /// Where a value carries this text, or nothing when none lives on this thread.
    static std::optional<std::uint64_t> Carry(SharedText text);
    /// The text carried at `place`; throws for a place of none.
    static const SharedText& At(std::uint64_t place);

private:
    std::vector<SharedText> _texts;
    CarriedTexts* _outer;
};

/// A value's JSON text as ToText writes it, with the shared texts that it carries left out of the frame and named
/// with the places where they go, so that they are sent from where they are held.
struct SplicedText {
    struct Carried {
        std::size_t At = 0;
        SharedText Text;
    };

    std::string Frame;
    std::vector<Carried> Texts;
};

SplicedText ToSpliced(const Json& json);

/// Holds a text that answers carry in place (JsonText), which the source that `open` gives reads, under a name that
/// tells its bytes, such as the stored record and the count of writes that it was read after: where the server holds
/// what its answers send, a text held already under the name is shared and not opened again. An empty name is never
/// shared.
using TextOpener = std::function<TextSource()>;
using TextHolder = std::function<SharedText(const std::string& name, const TextOpener& open)>;
void HoldCarriedTextsWith(TextHolder holder);
SharedText HeldText(const std::string& name, const TextOpener& open);

/// How deep and how long a JSON text may be. Reading is iterative, but copying, comparing and writing a value recurse,
/// so every JSON from outside is held to what its use needs before anything else touches it.
struct JsonLimits {
    int Depth = 0;
    std::size_t Bytes = 0;
};

/// The records that the server keeps under their ids: far deeper than any record that it writes, and far shallower
/// than what would overflow a stack.
constexpr JsonLimits STORED_RECORD_LIMITS{.Depth = 128, .Bytes = std::size_t{256} << 20};

/// The value of a JSON text, or a discarded value when the text is no JSON, or is deeper or longer than the limits.
/// Parsing stops at the first level too deep. Reading takes time in proportion to the text, however many keys an
/// object has.
Json ParseWithin(std::string_view text, JsonLimits limits);

/// The value as an int, where it is an integer that an int holds: an id as it was written, never wrapped.
inline std::optional<int> IntOf(const Json& value) {
    if (!value.is_number_integer()) {
        return std::nullopt;
    }
    using Limits = std::numeric_limits<int>;
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number <= Limits::max() ? std::optional(static_cast<int>(number)) : std::nullopt;
    }
    const auto number = value.get<std::int64_t>();
    return number >= Limits::min() && number <= Limits::max() ? std::optional(static_cast<int>(number)) : std::nullopt;
}

/// Whether each of the named fields that the object holds, and that is not null, is an integer that an int holds.
inline bool IdsFit(const Json& object, std::initializer_list<const char*> fields) {
    for (const char* field : fields) {
        if (const auto value = object.find(field); value != object.end() && !value->is_null() && !IntOf(*value)) {
            return false;
        }
    }
    return true;
}

/// A record as the server stored it. Throws, never overflows, for a record that some earlier version let through.
inline Json ParseStored(std::string_view text) {
    Json record = ParseWithin(text, STORED_RECORD_LIMITS);
    if (record.is_discarded()) {
        throw std::runtime_error("a stored record is unreadable or nested too deeply");
    }
    return record;
}

/// The first record of a list whose field has the given value, or null.
template <class List, class Field, class Value>
auto FindBy(List& list, Field field, const Value& value) -> decltype(&*list.begin()) {
    for (auto& item : list) {
        if (item.*field == value) {
            return &item;
        }
    }
    return nullptr;
}

} // namespace Taleon::Standin

template <Taleon::Standin::Record T>
struct nlohmann::adl_serializer<T, void> {
    static void to_json(ordered_json& json, const T& record) {
        json = ordered_json::object();
        T::EachField(record, [&](const std::string& name, const auto& field) { json[name] = field; });
    }

    /// A missing key leaves its field as it was.
    static void from_json(const ordered_json& json, T& record) {
        T::EachField(record, [&]<class Field>(const std::string& name, Field& field) {
            if (const auto value = json.find(name); value != json.end() && !value->is_null()) {
                field = value->get<Field>();
            }
        });
    }
};
