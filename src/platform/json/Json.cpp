#include "platform/json/Json.h"

#include "platform/json/JsonText.h"

#include <unordered_map>

namespace Taleon {

namespace JsonRules {
namespace {

// Copying and writing a value recurse, so depth from outside must be bounded.
constexpr int MAX_DEPTH = 128;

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

/// Builds the value of a JSON text as it is read. An object's repeated key is found through a table of its keys, not by
/// a search of the keys so far, so that reading an object of n keys takes time in proportion to n; as ever, a repeated
/// key's later value replaces the earlier one in its place.
class ValueBuilder {
public:
    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(JsonValue::number_integer_t value) { return Put(value); }
    bool number_unsigned(JsonValue::number_unsigned_t value) { return Put(value); }
    bool number_float(JsonValue::number_float_t value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(JsonValue::binary_t& value) { return Put(JsonValue::binary(std::move(value))); }

    bool start_object(std::size_t) { return Open(JsonValue::object()); }
    bool start_array(std::size_t) { return Open(JsonValue::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& name) {
        if (TooDeep()) {
            return false;
        }
        Level& level = _open.back();
        auto& entries = static_cast<Entries&>(level.Value->get_ref<JsonValue::object_t&>());
        if (const std::optional<std::size_t> position = level.Find(name, entries)) {
            _slot = &entries[*position].second;
            *_slot = nullptr;
        } else {
            level.Add(name, entries);
            _slot = &entries.emplace_back(std::move(name), nullptr).second;
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        // What follows "last read" quotes the input, which may hold a secret.
        _failure = QString::fromUtf8(error.what()).section("; last read", 0, 0);
        return false;
    }

    QString Failure() const { return _failure; }
    JsonValue Result() && { return std::move(_root); }

private:
    using Entries = JsonValue::object_t::Container;

    /// An open object or array. Small objects are searched, larger ones keep a table of their keys' positions.
    struct Level {
        static constexpr std::size_t SEARCHED_KEYS = 8;

        JsonValue* Value = nullptr;
        std::unordered_map<std::string, std::size_t> Positions;

        std::optional<std::size_t> Find(const std::string& name, const Entries& entries) const {
            if (entries.size() <= SEARCHED_KEYS) {
                const auto found = std::ranges::find(entries, name, &Entries::value_type::first);
                return found == entries.end() ? std::nullopt : std::optional(std::size_t(found - entries.begin()));
            }
            const auto found = Positions.find(name);
            return found == Positions.end() ? std::nullopt : std::optional(found->second);
        }

        /// Before the entry is appended.
        void Add(const std::string& name, const Entries& entries) {
            if (entries.size() < SEARCHED_KEYS) {
                return;
            }
            if (Positions.empty()) {
                for (std::size_t i = 0; i < entries.size(); ++i) {
                    Positions.emplace(entries[i].first, i);
                }
            }
            Positions.emplace(name, entries.size());
        }
    };

    /// As the library's own reader counts depth: the containers open around a value.
    bool TooDeep() {
        if (_open.size() <= std::size_t(MAX_DEPTH)) {
            return false;
        }
        _failure = "The JSON is nested too deeply";
        return true;
    }

    JsonValue* Place(JsonValue value) {
        if (_open.empty()) {
            _root = std::move(value);
            return &_root;
        }
        JsonValue& container = *_open.back().Value;
        if (container.is_array()) {
            auto& elements = container.get_ref<JsonValue::array_t&>();
            elements.push_back(std::move(value));
            return &elements.back();
        }
        *_slot = std::move(value);
        return _slot;
    }

    bool Put(JsonValue value) {
        if (TooDeep()) {
            return false;
        }
        Place(std::move(value));
        return true;
    }

    bool Open(JsonValue container) {
        if (TooDeep()) {
            return false;
        }
        _open.push_back({.Value = Place(std::move(container))});
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    JsonValue _root;
    std::vector<Level> _open;
    JsonValue* _slot = nullptr;
    QString _failure;
};

} // namespace

JsonValue Parse(const QByteArray& utf8) {
    ValueBuilder builder;
    if (!JsonValue::sax_parse(utf8.begin(), utf8.end(), &builder)) {
        throw JsonException(builder.Failure());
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
    return QString::fromStdString(json.dump(-1, ' ', false, JsonValue::error_handler_t::replace));
}

QString CamelCase(const QString& name) {
    QString result = name;
    for (qsizetype i = 0; i < name.size() && name[i].isUpper(); ++i) {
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
    return Numbers::ToText(value).toDouble();
}

JsonValue Detail::Write(const Decimal& value) {
    return value.ToDouble();
}

JsonValue Detail::Write(const QDateTime& value) {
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
    value = float(std::clamp(FromValue<double>(json), -LIMIT, LIMIT));
}

void Detail::Read(const JsonValue& json, QString& value) {
    if (json.is_structured()) {
        ThrowMismatch(json, "a text");
    }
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
    if (!value.is_null()) {
        object[verbatim ? name : CamelCase(name).toStdString()] = std::move(value);
    }
}

void Detail::SetEntry(JsonValue& object, const QString& key, JsonValue value) {
    object[CamelCase(key).toStdString()] = std::move(value);
}

const JsonValue* Detail::FindMember(const JsonValue& object, const char* name) {
    if (!object.is_object()) {
        ThrowMismatch(object, "a record");
    }
    for (const auto& [key, value] : object.get_ref<const JsonValue::object_t&>()) {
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
        entries.emplace_back(JsonValue(key), &value);
    }
    return entries;
}

} // namespace JsonRules

} // namespace Taleon
