/*
 * Holds the conversion rules for single JSON values that the templates in Json.h build on. Reading
 * goes from Parse to ReadInto, which picks a Read overload, ReadInteger or ReadEnum by the wanted
 * type; several of these call FromValue again to go by the value's text. Writing collects the
 * results of Write through SetMember, SetEntry and Append, and Dump turns the tree into text. A
 * value of another kind is converted where a rule here allows it, and otherwise ends in
 * ThrowMismatch. No state is kept between calls.
 */
#include "platform/json/Json.h"

#include "platform/json/JsonBuilder.h"
#include "platform/json/JsonText.h"

namespace Taleon {

namespace JsonRules {
namespace {

// Copying and writing a value recurse, so depth from outside must be bounded.
constexpr std::size_t MAX_DEPTH = 128;

[[noreturn]] void ThrowMismatch(const JsonValue& json, const QString& wanted) {
    throw JsonException(QString("Cannot read %1 from a JSON %2").arg(wanted, json.type_name()));
}

template <class T>
T Require(const std::optional<T>& value, const JsonValue& json, const QString& wanted) {
    if (!value) {
        ThrowMismatch(json, wanted);
    }
    return *value;
}

} // namespace

JsonValue Parse(const QByteArray& utf8) {
    // The builder lets a value have up to 128 open containers around it, so the 129th container
    // may open, but anything inside it stops the reading.
    JsonBuilder builder(MAX_DEPTH);
    if (!JsonValue::sax_parse(utf8.begin(), utf8.end(), &builder)) {
        throw JsonException(QString::fromStdString(builder.Failure()));
    }
    return std::move(builder).Result();
}

QString TextOf(const JsonValue& string) {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    const std::string& utf8 = string.get_ref<const std::string&>();
    QString text = QString::fromStdString(utf8);
    if (utf8.starts_with(BYTE_ORDER_MARK)) {
        text.prepend(QChar(0xFEFF));
    }
    return text;
}

QString Dump(const JsonValue& json) {
    // The -1 leaves out line breaks, and invalid UTF-8 becomes the replacement character instead
    // of an exception.
    return QString::fromStdString(json.dump(-1, ' ', false, JsonValue::error_handler_t::replace));
}

QString CamelCase(const QString& name) {
    QString result = name;
    for (qsizetype i = 0; i < name.size() && name[i].isUpper(); ++i) {
        // In "URLValue" the V is followed by a small letter and starts a word, so the loop stops
        // there with "urlValue". The first letter is lowered regardless, and a capital before a
        // space is too: "IO Port" becomes "io Port".
        const bool startsWord = i > 0 && i + 1 < name.size() && !name[i + 1].isUpper();
        if (startsWord && !name[i + 1].isSpace()) {
            break;
        }
        result[i] = name[i].toLower();
    }
    return result;
}

JsonValue Detail::Write(const QString& value) {
    return value.toStdString();
}

JsonValue Detail::Write(float value) {
    // Goes by the text, since widening 0.1F directly would write 0.10000000149011612.
    return Numbers::ToText(value).toDouble();
}

JsonValue Detail::Write(const Decimal& value) {
    return value.ToDouble();
}

JsonValue Detail::Write(const QDateTime& value) {
    // An invalid time becomes null, which SetMember leaves out. Milliseconds are written only when
    // they are not 0, and the reader's format takes both forms.
    return value.isValid() ? Write(value.toString(value.time().msec() ? Qt::ISODateWithMs : Qt::ISODate)) : JsonValue();
}

void Detail::Read(const JsonValue& json, bool& value) {
    if (json.is_boolean()) {
        value = json.get<bool>();
    } else if (json.is_number()) {
        value = json.get<double>() != 0;
    } else {
        value = Require(json.is_string() ? Numbers::TryParseBool(TextOf(json)) : std::nullopt, json, "a boolean");
    }
}

void Detail::Read(const JsonValue& json, double& value) {
    value = json.is_number()
                ? json.get<double>()
                : Require(json.is_string() ? Numbers::TryParseDouble(TextOf(json)) : std::nullopt, json, "a number");
}

void Detail::Read(const JsonValue& json, float& value) {
    constexpr double LIMIT = std::numeric_limits<float>::max();
    // Converting a double beyond the range of float is undefined, so 1e300 is first brought down
    // to the largest float.
    value = float(std::clamp(FromValue<double>(json), -LIMIT, LIMIT));
}

void Detail::Read(const JsonValue& json, QString& value) {
    if (json.is_structured()) {
        ThrowMismatch(json, "a text");
    }
    // Numbers and booleans are taken as their JSON text: 12 reads as "12", true as "true".
    value = json.is_string() ? TextOf(json) : Dump(json);
}

void Detail::Read(const JsonValue& json, Decimal& value) {
    value = Require(Decimal::TryParse(FromValue<QString>(json)), json, "a decimal");
}

void Detail::Read(const JsonValue& json, QDateTime& value) {
    value = QDateTime::fromString(FromValue<QString>(json), Qt::ISODateWithMs);
    if (!value.isValid()) {
        ThrowMismatch(json, "a date");
    }
}

// Gives an integer within both limits or throws, so the caller's cast to a narrower type cannot
// wrap: 300 for an 8-bit unsigned member is refused. A fraction is rounded and printed without an
// exponent, while a whole number goes by its own text and keeps digits that a double would lose.
qint64 Detail::ReadInteger(const JsonValue& json, qint64 min, qint64 max) {
    const QString text =
        json.is_number_float() ? QString::number(Numbers::Round(json.get<double>()), 'f', 0) : FromValue<QString>(json);
    const auto value = Numbers::TryParseLong(text);
    if (!value || *value < min || *value > max) {
        ThrowMismatch(json, "an integer in range");
    }
    return *value;
}

qint64 Detail::ReadEnum(const JsonValue& json, const EnumTable* table) {
    // Names are tried first; a string that is no name, such as "3", still goes on to be read as a
    // number. The number is checked against the 32-bit range, not against the table.
    const auto named = table && json.is_string() ? table->Parse(TextOf(json), Qt::CaseInsensitive) : std::nullopt;
    return named ? *named : ReadInteger(json, INT32_MIN, INT32_MAX);
}

JsonValue Detail::NewObject() {
    return JsonValue::object();
}

JsonValue Detail::NewArray() {
    return JsonValue::array();
}

void Detail::Append(JsonValue& array, JsonValue element) {
    array.push_back(std::move(element));
}

void Detail::SetMember(JsonValue& object, const char* name, bool verbatim, JsonValue value) {
    // A null is not written, so a reader keeps the member's default.
    if (!value.is_null()) {
        object[verbatim ? name : CamelCase(name).toStdString()] = std::move(value);
    }
}

void Detail::SetEntry(JsonValue& object, const QString& key, JsonValue value) {
    // Unlike a member, a null entry is kept. Keys that become equal in camel case share one entry,
    // and the later value wins.
    object[CamelCase(key).toStdString()] = std::move(value);
}

const JsonValue* Detail::FindMember(const JsonValue& object, const char* name) {
    if (!object.is_object()) {
        ThrowMismatch(object, "a record");
    }
    for (const auto& [key, value] : object.get_ref<const JsonValue::object_t&>()) {
        // The first match that is not null wins, so a null under one spelling does not hide a
        // value under another. The pointer is good only while the object lives unchanged.
        if (qstricmp(key.c_str(), name) == 0 && !value.is_null()) {
            return &value;
        }
    }
    return nullptr;
}

std::vector<const JsonValue*> Detail::Elements(const JsonValue& array) {
    if (!array.is_array()) {
        ThrowMismatch(array, "a list");
    }
    // Pointers spare a copy of each nested tree, and must not outlive the array.
    std::vector<const JsonValue*> elements;
    for (const JsonValue& element : array) {
        elements.push_back(&element);
    }
    return elements;
}

std::vector<std::pair<JsonValue, const JsonValue*>> Detail::Entries(const JsonValue& object) {
    if (!object.is_object()) {
        ThrowMismatch(object, "a map");
    }
    std::vector<std::pair<JsonValue, const JsonValue*>> entries;
    for (const auto& [key, value] : object.get_ref<const JsonValue::object_t&>()) {
        // The key is wrapped as a JSON string so that FromValue can convert it like any value: "7"
        // to an integer, a name to an enumeration.
        entries.emplace_back(JsonValue(key), &value);
    }
    return entries;
}

} // namespace JsonRules

} // namespace Taleon
