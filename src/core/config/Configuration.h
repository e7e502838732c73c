#pragma once

#include "core/config/EnumUtils.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Ref.h"

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace Taleon {

class Configuration;

/// One value of a configuration tree: nothing, a text, a sub-tree or a list of such values.
class ConfigValue {
public:
    using List = std::vector<ConfigValue>;

    ConfigValue() = default;
    ConfigValue(QString text) : _value(std::move(text)) {}
    ConfigValue(Ref<Configuration> tree) : _value(std::move(tree)) {}
    explicit ConfigValue(List items) : _value(std::move(items)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    /// Each of these gives null when the value is of another kind.
    const QString* AsText() const { return std::get_if<QString>(&_value); }
    const List* AsList() const { return std::get_if<List>(&_value); }
    Ref<Configuration> AsTree() const;

private:
    std::variant<std::monostate, QString, Ref<Configuration>, List> _value;
};

/// A tree of named values read from XML and queried by dotted keys ("auth.activeAccounts").
/// Getters give their default for a missing key and throw only for a text that does not convert.
/// An element's own text is found under the empty key.
class Configuration {
public:
    static constexpr auto ROOT_ELEMENT = "config";

    /// Reads the "config" element of an XML text. Throws `FormatException` when the text is malformed.
    static Ref<Configuration> Parse(const QByteArray& xml);
    static Ref<Configuration> Parse(const QString& xml);
    static Ref<Configuration> Parse(const char* xml) { return Parse(QByteArray(xml)); }
    static bool IsComplexContent(const pugi::xml_node& element);

    /// Reads an element, or the first "config" element of a document.
    void LoadXml(const pugi::xml_node& node);

    const ConfigValue& GetValue(const QString& key) const;
    std::optional<QString> FindString(const QString& key) const;
    QString GetString(const QString& key, const QString& defaultValue = {}) const;
    bool GetBoolean(const QString& key, bool defaultValue = false) const;
    int GetInt(const QString& key, int defaultValue = 0) const;
    qint64 GetLong(const QString& key, qint64 defaultValue = 0) const;
    float GetFloat(const QString& key, float defaultValue = 0) const;
    Ref<Configuration> GetConfiguration(const QString& key) const;
    QStringList GetNames() const;

    /// The stored list, or the single value as a list: a missing key gives one null item.
    ConfigValue::List GetList(const QString& key) const;
    /// `T` is `QString` or `Ref<Configuration>`. Empty for a missing key; an item of another kind throws.
    template <class T>
    std::vector<T> GetList(const QString& key) const;

    QStringList GetStringAsList(const QString& key, QChar separator = u',') const;
    QString RequireString(const QString& key, const std::optional<QString>& defaultValue = std::nullopt) const;

    template <class T>
    std::optional<T> TryGetEnum(const QString& key, bool ignoreCase = true) const {
        return EnumUtils::TryParseEnum<T>(GetString(key), ignoreCase);
    }

    template <class T>
    T GetEnum(const QString& key, bool ignoreCase = true) const {
        if (const std::optional<T> value = TryGetEnum<T>(key, ignoreCase)) {
            return *value;
        }
        FailEnum(key, typeid(T));
    }

    /// Stores under the key as it stands, without descending at dots.
    void SetValue(const QString& key, const ConfigValue& value);
    /// Replaces whole top-level entries by copies of the other tree's; sections are not merged.
    void Override(const Configuration& newConfig);

    /// Everything is written as child elements, also what was read from attributes.
    pugi::xml_document ToXml() const;
    QString ToString() const;

private:
    void LoadElement(const pugi::xml_node& element);
    void WriteInto(pugi::xml_node element) const;
    static void WriteEntry(pugi::xml_node parent, const QString& key, const ConfigValue& value);
    [[noreturn]] void FailEnum(const QString& key, const std::type_info& type) const;

    OrderedMap<QString, ConfigValue> _values;
};

template <>
std::vector<QString> Configuration::GetList<QString>(const QString& key) const;
template <>
std::vector<Ref<Configuration>> Configuration::GetList<Ref<Configuration>>(const QString& key) const;

} // namespace Taleon
