#pragma once

#include "core/config/EnumUtils.h"
#include "platform/base/OrderedMap.h"

#include <pugixml.hpp>

/// Typed attributes and child look-ups over pugixml. A value that does not parse throws `FormatException`.
namespace Taleon::XmlExtension {

/// Parses UTF-8 text. Throws `FormatException` when it is malformed or nested unreasonably deep.
pugi::xml_document Parse(const QByteArray& xml);
pugi::xml_document Parse(const QString& xml);

/// The node as XML text, without declaration, indentation or line breaks.
QString OuterXml(pugi::xml_node node);
/// All text and CDATA beneath the node, in document order.
QString InnerText(pugi::xml_node node);

void AddAttribute(pugi::xml_node node, const QString& key, const QString& value);
void AddAttribute(pugi::xml_node node, const QString& key, const char* value);
void AddAttribute(pugi::xml_node node, const QString& key, int value);
void AddAttribute(pugi::xml_node node, const QString& key, qint64 value);
void AddAttribute(pugi::xml_node node, const QString& key, float value);
void AddAttribute(pugi::xml_node node, const QString& key, bool value);
void AddAttribute(pugi::xml_node node, const QString& key, const QByteArray& value);
void AddAttribute(pugi::xml_node node, const QString& key, const OrderedMap<QString, QString>& value);

std::optional<QString> FindAttribute(pugi::xml_node node, const QString& attributeName);
QString GetStringAttribute(pugi::xml_node node, const QString& attributeName, const QString& defaultValue = {});
int GetIntAttribute(pugi::xml_node node, const QString& attributeName, int defaultValue = 0);
qint64 GetLongAttribute(pugi::xml_node node, const QString& attributeName, qint64 defaultValue = 0);
float GetFloatAttribute(pugi::xml_node node, const QString& attributeName, float defaultValue = 0);
/// Only the exact text "true" is true.
bool GetBoolAttribute(pugi::xml_node node, const QString& attributeName, bool defaultValue = false);
QByteArray GetByteArrayAttribute(pugi::xml_node node, const QString& attributeName);
OrderedMap<QString, QString> GetDictionaryAttribute(pugi::xml_node node, const QString& attributeName);

template <class T>
T GetEnumAttribute(pugi::xml_node node, const QString& attributeName) {
    const QString text = GetStringAttribute(node, attributeName);
    if (const std::optional<T> value = EnumUtils::TryParseEnum<T>(text, false)) {
        return *value;
    }
    throw FormatException("Requested value '" + text + "' was not found.");
}

template <class T>
T GetEnumAttribute(pugi::xml_node node, const QString& attributeName, T defaultValue) {
    return GetStringAttribute(node, attributeName).isEmpty() ? defaultValue : GetEnumAttribute<T>(node, attributeName);
}

/// The node itself or its first descendant of that name; an empty node when there is none.
pugi::xml_node GetChildNodeByName(pugi::xml_node node, const QString& nodeName);
std::vector<pugi::xml_node> GetNodesByName(pugi::xml_node node, const QString& name);
QStringList GetNodesInnerTextByName(pugi::xml_node node, const QString& name);
pugi::xml_node FindFirstXmlElement(const pugi::xml_document& document);
void NewXmlWithRootItem(pugi::xml_document& document, const QString& rootId);

} // namespace Taleon::XmlExtension
