/*
 * Checks how XML becomes a configuration read by dotted keys, which conversions and documents are
 * refused, how one configuration overrides another, and how the XML helpers write and read
 * attributes. The tests parse small literal documents and share no state; Shop serves both the
 * configuration and the attribute tests.
 */
#include "core/config/Configuration.h"

#include "core/config/XmlExtension.h"

namespace Taleon {
namespace {

using testing::ElementsAre;

enum class Shop { GOOGLE_PLAY, WEB };
ENUM_TABLE(Shop, {GOOGLE_PLAY, "play"}, WEB)

TEST(Configuration, ReadsAttributesChildrenAndListsByDottedKeys) {
    const auto config = Configuration::Parse(R"(<wrap><config on=" TRUE ">
        <a>1</a> <b x="1.5">t<![CDATA[<u>]]></b> <a>2</a> <empty/> <!-- no --> <csv> ru, ,en </csv>
    </config></wrap>)");

    // The repeated a is listed once, at its first place, and its values are read through GetList.
    EXPECT_THAT(config->GetNames(), ElementsAre("on", "", "a", "b", "empty", "csv"));
    EXPECT_TRUE(config->GetBoolean("on"));
    EXPECT_THAT(config->GetList<QString>("a"), ElementsAre("1", "2"));
    EXPECT_EQ(config->GetFloat("b.x"), 1.5F);
    // An empty last part of the key reads the element's own text, with plain text and CDATA
    // joined.
    EXPECT_EQ(config->GetString("b."), "t<u>");
    EXPECT_EQ(config->GetString("empty", "default"), "");
    EXPECT_THAT(config->GetStringAsList("csv"), ElementsAre("ru", "", "en"));
    // A list, a section with attributes, and paths that lead through a list, a plain value or
    // nothing have no single string, so the default is returned. The empty element above is
    // present and gives "" instead.
    for (const char* key : {"a", "b", "a.x", "csv.x", "missing.x"}) {
        EXPECT_EQ(config->GetString(key, "default"), "default") << key;
    }
    EXPECT_EQ(config->GetList("missing").size(), 1U);
    EXPECT_TRUE(config->GetList<Ref<Configuration>>("missing").empty());
}

TEST(Configuration, RefusesValuesThatDoNotConvert) {
    const auto config = Configuration::Parse("<config flag='yes' big='3000000000' shop='PLAY'/>");

    EXPECT_THROW(config->GetBoolean("flag"), FormatException);
    // 3000000000 is above the 32-bit limit of 2147483647; GetLong reads the same text.
    EXPECT_ANY_THROW(config->GetInt("big"));
    EXPECT_EQ(config->GetLong("big"), 3000000000);
    EXPECT_THROW(config->GetList<Ref<Configuration>>("flag"), InvalidCastException);
    EXPECT_THROW(config->RequireString("missing"), NullReferenceException);
    // PLAY matches the table's text "play" because case is ignored by default; passing false below
    // makes the match exact, and nothing is found.
    EXPECT_EQ(config->GetEnum<Shop>("shop"), Shop::GOOGLE_PLAY);
    EXPECT_EQ(config->TryGetEnum<Shop>("shop", false), std::nullopt);
    EXPECT_THROW(config->GetEnum<Shop>("flag"), ArgumentException);
    EXPECT_THROW(config->GetEnum<Shop>("missing"), ArgumentNullException);
}

TEST(Configuration, MalformedDocumentsThrow) {
    EXPECT_THROW(Configuration::Parse("<config><a></config>"), FormatException);
    EXPECT_THROW(Configuration::Parse(""), FormatException);
    // This document is well formed; its 50,000 nested levels are what gets it refused.
    EXPECT_THROW(Configuration::Parse(QByteArray("<config>").repeated(50000) + QByteArray("</config>").repeated(50000)),
                 FormatException);
    EXPECT_THROW(Configuration::Parse("<other/>"), NullReferenceException);
    // An attribute and a child may not share a name, although repeated children form a list.
    EXPECT_THROW(Configuration::Parse("<config a='1'><a/></config>"), ArgumentException);
}

TEST(Configuration, OverrideReplacesWholeSectionsByCopies) {
    const auto local = Configuration::Parse("<config><s u='1' i='2'/><kept>k&amp;</kept></config>");
    const auto remote = Configuration::Parse("<config><added>1</added><added>2</added><s u='3'/></config>");

    // Section s is replaced as a whole, so i disappears instead of being merged, and it keeps its
    // place while new names go to the end. The change made to remote afterwards must not show in
    // local.
    local->Override(*remote);
    remote->GetConfiguration("s")->SetValue("u", QString("changed"));

    EXPECT_EQ(local->ToString(), "<config><s><u>3</u></s><kept>k&amp;</kept><added>1</added><added>2</added></config>");
}

TEST(XmlExtension, AttributesSurviveTheRoundTrip) {
    using namespace XmlExtension;
    const OrderedMap<QString, QString> map{{"b", "<1>"}, {"a", "Ёж"}};
    pugi::xml_document written;
    NewXmlWithRootItem(written, "root");
    const pugi::xml_node root = FindFirstXmlElement(written);
    AddAttribute(root, "n", 1);
    AddAttribute(root, "half", 0.5F);
    // Writing n again removes the old attribute and appends the new one, so n ends up after half.
    AddAttribute(root, "n", -7);
    EXPECT_EQ(OuterXml(root), R"(<root half="0.5" n="-7"/>)");
    // The length is given because the data starts with a zero byte, where a plain C string would
    // end.
    AddAttribute(root, "bytes", QByteArray("\0\xFF", 2));
    AddAttribute(root, "map", map);
    AddAttribute(root, "loud", "True");
    AddAttribute(root, "shop", "WEB");

    const pugi::xml_document read = Parse(OuterXml(written));
    const pugi::xml_node node = GetChildNodeByName(read, "root");
    EXPECT_EQ(GetIntAttribute(node, "n"), -7);
    EXPECT_EQ(GetByteArrayAttribute(node, "bytes"), QByteArray("\0\xFF", 2));
    EXPECT_EQ(GetDictionaryAttribute(node, "map"), map);
    // The text "True" reads as false even though the default passed is true: the default does not
    // stand in for a value that is present.
    EXPECT_FALSE(GetBoolAttribute(node, "loud", true));
    EXPECT_EQ(GetEnumAttribute<Shop>(node, "shop"), Shop::WEB);
    EXPECT_EQ(GetEnumAttribute(node, "missing", Shop::WEB), Shop::WEB);
    EXPECT_THROW(GetIntAttribute(node, "half"), FormatException);
    EXPECT_THROW(GetByteArrayAttribute(node, "half"), FormatException);
    EXPECT_THROW(GetDictionaryAttribute(node, "missing"), FormatException);
}

} // namespace
} // namespace Taleon
