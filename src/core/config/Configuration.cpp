/*
 * Holds a configuration as a tree of named values (texts, sections and lists) that is read from
 * XML and written back to it. `LoadXml` picks the element to start from and `LoadElement` fills
 * the map, while `ReadItem` starts the same load for a nested section. The typed getters all rest
 * on `GetValue`, which follows a dotted key down the tree. Sections are shared through `Ref`, so
 * `Override` stores copies to keep two configurations independent.
 */
#include "core/config/Configuration.h"

#include "core/config/XmlExtension.h"
#include "platform/base/Numbers.h"
#include "platform/base/TypeName.h"

namespace Taleon {
namespace {

ConfigValue DeepCopy(const ConfigValue& value) {
    // Copying the value alone would copy only the `Ref`, and a later change to the section would
    // show in both trees. Overriding an empty configuration copies it at every depth, since
    // `Override` calls back here.
    if (const Ref<Configuration> tree = value.AsTree()) {
        auto copy = New<Configuration>();
        copy->Override(*tree);
        return copy;
    }
    if (const ConfigValue::List* items = value.AsList()) {
        ConfigValue::List copies;
        std::ranges::transform(*items, std::back_inserter(copies), DeepCopy);
        return ConfigValue(std::move(copies));
    }
    return value;
}

ConfigValue ReadItem(const pugi::xml_node& element) {
    // Only an element with neither attributes nor child elements becomes a plain text. `<a>5</a>`
    // gives "5", while `<a x="1">5</a>` gives a section with "x" = "1" and the text "5" under the
    // empty key.
    if (!element.first_attribute() && !Configuration::IsComplexContent(element)) {
        return XmlExtension::InnerText(element);
    }
    auto tree = New<Configuration>();
    tree->LoadXml(element);
    return tree;
}

} // namespace

Ref<Configuration> ConfigValue::AsTree() const {
    const auto* tree = std::get_if<Ref<Configuration>>(&_value);
    return tree ? *tree : nullptr;
}

Ref<Configuration> Configuration::Parse(const QByteArray& xml) {
    auto config = New<Configuration>();
    config->LoadXml(XmlExtension::Parse(xml));
    return config;
}

Ref<Configuration> Configuration::Parse(const QString& xml) {
    return Parse(xml.toUtf8());
}

bool Configuration::IsComplexContent(const pugi::xml_node& element) {
    // Only child elements count: an element with nothing but text or comments is not complex.
    return !element.find_child([](pugi::xml_node child) { return child.type() == pugi::node_element; }).empty();
}

void Configuration::LoadXml(const pugi::xml_node& node) {
    const bool isDocument = node.type() == pugi::node_document;
    // A document is entered through its root element; any other node is itself the section to
    // load, as when `ReadItem` passes a child.
    const pugi::xml_node element = isDocument ? XmlExtension::GetChildNodeByName(node, ROOT_ELEMENT) : node;
    if (!element) {
        throw NullReferenceException("The document has no 'config' element");
    }
    LoadElement(element);
}

void Configuration::LoadElement(const pugi::xml_node& element) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        _values[attribute.name()] = QString::fromUtf8(attribute.value());
    }
    if (QString text = XmlExtension::InnerText(element); !text.isEmpty()) {
        _values[""] = std::move(text);
    }

    // Children are grouped by name first, because only the full count shows whether a name holds
    // one value or a list. For `<a/><b/><a/>` the map gets "a" with two items, then "b" with one.
    OrderedMap<QString, ConfigValue::List> itemsByName;
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) {
            itemsByName[child.name()].push_back(ReadItem(child));
        }
    }
    for (auto& [name, items] : itemsByName) {
        // `Add` does not replace as the attributes' assignment does: a name that is already taken,
        // for instance by an attribute, is an error.
        _values.Add(name, items.size() == 1 ? std::move(items.front()) : ConfigValue(std::move(items)));
    }
}

const ConfigValue& Configuration::GetValue(const QString& key) const {
    // Static because a reference to it is returned and must outlive the call.
    static const ConfigValue NOTHING;
    const qsizetype dot = key.indexOf(u'.');
    // For "a.b.c" this looks up "a" and the recursion below gets "b.c". Without a dot the index is
    // -1, for which `left` returns the whole key.
    const ConfigValue* value = _values.Find(key.left(dot));
    if (!value) {
        return NOTHING;
    }
    if (dot < 0) {
        return *value;
    }
    const Ref<Configuration> tree = value->AsTree();
    // A path that goes on below a text or a list finds nothing, since only sections can be
    // entered.
    return tree ? tree->GetValue(key.mid(dot + 1)) : NOTHING;
}

std::optional<QString> Configuration::FindString(const QString& key) const {
    const QString* text = GetValue(key).AsText();
    // Empty for a missing key and also for a section or a list, so the getters built on this give
    // their default there too.
    return text ? std::optional(*text) : std::nullopt;
}

QString Configuration::GetString(const QString& key, const QString& defaultValue) const {
    return FindString(key).value_or(defaultValue);
}

bool Configuration::GetBoolean(const QString& key, bool defaultValue) const {
    const auto text = FindString(key);
    // The default stands in only for a missing text; one that is present, even empty, goes to the
    // parser.
    return text ? Numbers::ParseBool(*text) : defaultValue;
}

int Configuration::GetInt(const QString& key, int defaultValue) const {
    const auto text = FindString(key);
    return text ? Numbers::ParseInt(*text) : defaultValue;
}

qint64 Configuration::GetLong(const QString& key, qint64 defaultValue) const {
    const auto text = FindString(key);
    return text ? Numbers::ParseLong(*text) : defaultValue;
}

float Configuration::GetFloat(const QString& key, float defaultValue) const {
    const auto text = FindString(key);
    return text ? Numbers::ParseFloat(*text) : defaultValue;
}

Ref<Configuration> Configuration::GetConfiguration(const QString& key) const {
    return GetValue(key).AsTree();
}

QStringList Configuration::GetNames() const {
    QStringList names;
    for (const auto& [name, value] : _values) {
        names << name;
    }
    return names;
}

ConfigValue::List Configuration::GetList(const QString& key) const {
    const ConfigValue& value = GetValue(key);
    // A single value becomes a list of one, because loading keeps a lone element outside a list. A
    // missing key gives a list with one null, which the typed versions below skip, so they return
    // an empty vector.
    return value.AsList() ? *value.AsList() : ConfigValue::List{value};
}

template <>
std::vector<QString> Configuration::GetList<QString>(const QString& key) const {
    std::vector<QString> texts;
    for (const ConfigValue& item : GetList(key)) {
        if (const QString* text = item.AsText()) {
            texts.push_back(*text);
        } else if (!item.IsNull()) {
            // One item of the wrong kind fails the whole call instead of being dropped.
            throw InvalidCastException("An item of '" + key + "' is not a text");
        }
    }
    return texts;
}

template <>
std::vector<Ref<Configuration>> Configuration::GetList<Ref<Configuration>>(const QString& key) const {
    std::vector<Ref<Configuration>> trees;
    for (const ConfigValue& item : GetList(key)) {
        if (Ref<Configuration> tree = item.AsTree()) {
            trees.push_back(std::move(tree));
        } else if (!item.IsNull()) {
            throw InvalidCastException("An item of '" + key + "' is not a section");
        }
    }
    return trees;
}

QStringList Configuration::GetStringAsList(const QString& key, QChar separator) const {
    const auto text = FindString(key);
    // "a, b" gives "a" and "b", an empty text gives one empty piece, and a missing key gives none.
    QStringList pieces = text ? text->split(separator) : QStringList();
    for (QString& piece : pieces) {
        piece = piece.trimmed();
    }
    return pieces;
}

QString Configuration::RequireString(const QString& key, const std::optional<QString>& defaultValue) const {
    if (const auto text = FindString(key)) {
        return *text;
    }
    if (!defaultValue) {
        throw NullReferenceException("The configuration has no text '" + key + "'");
    }
    return *defaultValue;
}

void Configuration::FailEnum(const QString& key, const std::type_info& type) const {
    // Both paths throw, so this never returns: a missing text is reported by its key, an unknown
    // one with the whole configuration.
    const auto text = FindString(key);
    if (!text) {
        throw ArgumentNullException(key);
    }
    throw ArgumentException(
        QString("Cannot parse enum, value=%1, type=%2, config = %3").arg(*text, TypeNameOf(type), ToString()));
}

void Configuration::SetValue(const QString& key, const ConfigValue& value) {
    // The key is one name on this level and is not split at dots. Null is stored as an empty text,
    // so the getters then find a text and do not use their default. A section is stored as the
    // same shared object, not a copy.
    _values[key] = value.IsNull() ? ConfigValue(QString("")) : value;
}

void Configuration::Override(const Configuration& newConfig) {
    for (const auto& [key, value] : newConfig._values) {
        // Replaces whole entries and does not merge sections: if "a" holds x and y and the new "a"
        // holds only x, then y is gone. Keys that the new configuration lacks stay.
        _values[key] = DeepCopy(value);
    }
}

pugi::xml_document Configuration::ToXml() const {
    pugi::xml_document document;
    // A node is a light handle into the document, so writing through the copy passed here fills
    // `document`.
    WriteInto(document.append_child(ROOT_ELEMENT));
    return document;
}

QString Configuration::ToString() const {
    return XmlExtension::OuterXml(ToXml());
}

void Configuration::WriteInto(pugi::xml_node element) const {
    for (const auto& [key, value] : _values) {
        // The empty key mostly repeats the texts of the children, and no element could carry its name.
        if (!key.isEmpty()) {
            WriteEntry(element, key, value);
        }
    }
}

void Configuration::WriteEntry(pugi::xml_node parent, const QString& key, const ConfigValue& value) {
    if (const ConfigValue::List* items = value.AsList()) {
        // Each item becomes an element of the same name, which `LoadElement` gathers into a list
        // again; an empty list writes nothing.
        for (const ConfigValue& item : *items) {
            WriteEntry(parent, key, item);
        }
        return;
    }
    pugi::xml_node element = parent.append_child(qUtf8Printable(key));
    if (const Ref<Configuration> tree = value.AsTree()) {
        // Values that were read from attributes are written as child elements, since the map does
        // not record where they came from.
        tree->WriteInto(element);
    } else {
        element.text().set(value.AsText() ? qUtf8Printable(*value.AsText()) : "");
    }
}

} // namespace Taleon
