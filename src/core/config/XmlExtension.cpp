/*
 * Reads and writes XML through pugixml, with Qt strings on the outside and UTF-8 bytes on the
 * inside. Text enters through Parse, which rejects malformed or too deep input before the
 * recursive helpers see the tree. The typed attribute writers all end in the `const char*`
 * overload, and the typed readers all start from FindAttribute, so replacing and missing values
 * are handled in one place each. Nodes are handles into a document and hold no data of their own,
 * so the document must outlive them.
 */
#include "core/config/XmlExtension.h"

#include "platform/base/Numbers.h"

#include <sstream>

namespace Taleon::XmlExtension {
namespace {

/// Readers of a tree recurse, so a hostile document must not choose the depth of the stack.
constexpr int MAX_DEPTH = 200;

// The root element has depth 0, so nodes down to depth 199 pass and one at 200 ends the walk. Text
// nodes count as a level too. pugixml walks the tree by links instead of recursion, so the check
// itself does not use up the stack.
struct DepthLimit : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& /*node*/) override { return depth() < MAX_DEPTH; }
};

void AppendText(pugi::xml_node node, QByteArray& text) {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
        text += node.value();
    }
    // Children follow in document order, so `<a>x<b>y</b>z</a>` gives "xyz".
    for (const pugi::xml_node child : node.children()) {
        AppendText(child, text);
    }
}

QString Print(pugi::xml_node node, unsigned int format) {
    std::ostringstream stream;
    node.print(stream, "  ", format, pugi::encoding_utf8);
    return QString::fromStdString(stream.str());
}

// pugixml writes a name as it is given, so a bad one would yield text that cannot be read back.
// "item-1" passes, while "1item", "a b", "a:b" and an empty name throw. The pattern ends in \z
// because $ would also accept a trailing line break.
void RequireElementName(const QString& name) {
    static const QRegularExpression NAME(R"(^[\p{L}_][\w.\-]*\z)", QRegularExpression::UseUnicodePropertiesOption);
    if (!NAME.match(name).hasMatch()) {
        throw FormatException("Not a valid XML element name: '" + name + "'");
    }
}

} // namespace

pugi::xml_document Parse(const QByteArray& xml) {
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(xml.constData(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    // Empty input fails here as well, because a document without a root element is a parse error.
    if (!result) {
        throw FormatException(QString("Malformed XML at byte %1: %2").arg(result.offset).arg(result.description()));
    }
    if (DepthLimit limit; !document.traverse(limit)) {
        throw FormatException("XML is nested too deeply");
    }
    return document;
}

pugi::xml_document Parse(const QString& xml) {
    return Parse(xml.toUtf8());
}

QString OuterXml(pugi::xml_node node) {
    return Print(node, pugi::format_raw);
}

QString InnerText(pugi::xml_node node) {
    QByteArray text = "";
    AppendText(node, text);
    return QString::fromUtf8(text);
}

// Removing first keeps a repeated call from leaving two attributes of one name; the new one goes
// to the end. The old value is freed before the new one is read, so `value` must not point into
// it. Without this overload a string literal would pick the bool one, since a pointer converts to
// bool more readily than to QString.
void AddAttribute(pugi::xml_node node, const QString& key, const char* value) {
    node.remove_attribute(qUtf8Printable(key));
    node.append_attribute(qUtf8Printable(key)).set_value(value);
}

void AddAttribute(pugi::xml_node node, const QString& key, const QString& value) {
    AddAttribute(node, key, qUtf8Printable(value));
}

void AddAttribute(pugi::xml_node node, const QString& key, int value) {
    AddAttribute(node, key, QString::number(value));
}

void AddAttribute(pugi::xml_node node, const QString& key, qint64 value) {
    AddAttribute(node, key, QString::number(value));
}

void AddAttribute(pugi::xml_node node, const QString& key, float value) {
    AddAttribute(node, key, Numbers::ToText(value));
}

void AddAttribute(pugi::xml_node node, const QString& key, bool value) {
    AddAttribute(node, key, value ? "true" : "false");
}

void AddAttribute(pugi::xml_node node, const QString& key, const QByteArray& value) {
    AddAttribute(node, key, value.toBase64().constData());
}

// The map becomes a small XML text inside the attribute, one child of "root" for each entry, which
// GetDictionaryAttribute reads back. The attribute is written last, so a bad name throws before
// the node is touched.
void AddAttribute(pugi::xml_node node, const QString& key, const OrderedMap<QString, QString>& value) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("root");
    for (const auto& [name, text] : value) {
        RequireElementName(name);
        root.append_child(qUtf8Printable(name)).text().set(qUtf8Printable(text));
    }
    AddAttribute(node, key, Print(root, pugi::format_indent).trimmed());
}

// An attribute that is present but empty gives an empty text, not nullopt. The numeric readers
// therefore use their default only when the attribute is missing and pass an empty one to the
// parser.
std::optional<QString> FindAttribute(pugi::xml_node node, const QString& attributeName) {
    if (const pugi::xml_attribute attribute = node.attribute(qUtf8Printable(attributeName))) {
        return QString::fromUtf8(attribute.value());
    }
    return std::nullopt;
}

QString GetStringAttribute(pugi::xml_node node, const QString& attributeName, const QString& defaultValue) {
    return FindAttribute(node, attributeName).value_or(defaultValue);
}

int GetIntAttribute(pugi::xml_node node, const QString& attributeName, int defaultValue) {
    const auto text = FindAttribute(node, attributeName);
    return text ? Numbers::ParseInt(*text) : defaultValue;
}

qint64 GetLongAttribute(pugi::xml_node node, const QString& attributeName, qint64 defaultValue) {
    const auto text = FindAttribute(node, attributeName);
    return text ? Numbers::ParseLong(*text) : defaultValue;
}

float GetFloatAttribute(pugi::xml_node node, const QString& attributeName, float defaultValue) {
    const auto text = FindAttribute(node, attributeName);
    return text ? Numbers::ParseFloat(*text) : defaultValue;
}

bool GetBoolAttribute(pugi::xml_node node, const QString& attributeName, bool defaultValue) {
    const auto text = FindAttribute(node, attributeName);
    return text ? *text == "true" : defaultValue;
}

QByteArray GetByteArrayAttribute(pugi::xml_node node, const QString& attributeName) {
    // White space is dropped first, so Base64 broken over lines still decodes: "QUJD", a line
    // break and "REVG" give "ABCDEF". A missing attribute gives empty bytes.
    const QByteArray text = GetStringAttribute(node, attributeName).simplified().remove(u' ').toLatin1();
    const auto result = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!result) {
        throw FormatException("The attribute '" + attributeName + "' is not Base64");
    }
    return *result;
}

OrderedMap<QString, QString> GetDictionaryAttribute(pugi::xml_node node, const QString& attributeName) {
    // A missing attribute reads as empty text, so this throws instead of giving an empty map.
    const pugi::xml_document document = Parse(GetStringAttribute(node, attributeName));
    OrderedMap<QString, QString> entries;
    for (const pugi::xml_node child : document.document_element().children()) {
        if (child.type() == pugi::node_element) {
            // Only the part after the last colon becomes the key, so "ns:item" is stored as
            // "item".
            entries.Add(QString::fromUtf8(child.name()).section(u':', -1), InnerText(child));
        }
    }
    return entries;
}

pugi::xml_node GetChildNodeByName(pugi::xml_node node, const QString& nodeName) {
    const auto isWanted = [name = nodeName.toUtf8()](pugi::xml_node other) { return name == other.name(); };
    // find_node looks only at descendants, so the node itself is tested first. The search goes
    // depth first: a match inside the first child wins over a later direct child.
    return isWanted(node) ? node : node.find_node(isWanted);
}

// Unlike GetChildNodeByName, this looks at direct children only.
std::vector<pugi::xml_node> GetNodesByName(pugi::xml_node node, const QString& name) {
    const QByteArray utf8Name = name.toUtf8();
    const auto children = node.children(utf8Name.constData());
    return {children.begin(), children.end()};
}

QStringList GetNodesInnerTextByName(pugi::xml_node node, const QString& name) {
    QStringList texts;
    for (const pugi::xml_node child : GetNodesByName(node, name)) {
        texts << InnerText(child);
    }
    return texts;
}

pugi::xml_node FindFirstXmlElement(const pugi::xml_document& document) {
    return document.document_element();
}

void NewXmlWithRootItem(pugi::xml_document& document, const QString& rootId) {
    // Checked before the reset, so a bad name leaves the document as it was.
    RequireElementName(rootId);
    document.reset();
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    document.append_child(qUtf8Printable(rootId));
}

} // namespace Taleon::XmlExtension
