/*
 * Turns the lines of the answer options into objects and back into canonical lines. A constructor
 * lets the base class take the values that options share, then reads its own through the
 * ScriptValues helpers. Outside the text option, it also hands KeepOtherValues the names that the
 * class writes itself. ToString builds the line from the fields as they stand then, so changes
 * made after parsing reach the script. A new value therefore needs its read in the constructor,
 * its name in the OwnKeys list and its piece in ToString.
 */
#include "editor/script/model/instructions/OptionInstructions.h"

#include "editor/script/model/ComparisonOperatorType.h"
#include "editor/script/model/instructions/LineWriter.h"
#include "engine/method/CallParameters.h"
#include "game/story/choices/RelationTypeUtils.h"

namespace Taleon::Editor {

using namespace ScriptValues;

namespace {

// The values that every option but the text option writes as pieces of its own.
const QStringList COMMON_KEYS = {"price", "product", "once", "show", "ad"};

// The result has to match the names that the calling class writes in ToString, because
// KeepOtherValues uses it to tell them from the remaining values of the line.
QStringList OwnKeys(const QStringList& added) {
    return COMMON_KEYS + added;
}

/// The position of the token that holds `text`, such as the "prop" of "prop=(checkProp(...))"; none without one.
std::optional<int> TokenPosition(const CallParameters& parameters, const QString& text) {
    // The search goes by value and yields the key. An unnamed token has its number as key, so
    // "prop" under the key "4" gives 4. In "title=prop" the key is "title", which is no number,
    // and the line is refused.
    const QString key = parameters.GetKeyByValue(text);
    if (key.isEmpty()) {
        return std::nullopt;
    }
    bool ok = false;
    const int position = key.toInt(&ok);
    if (!ok) {
        throw FormatException(QStringLiteral("the value '%1' of '%2' is no condition").arg(text, key));
    }
    return position;
}

// Turns a symbol from the line, quoted or not, into the lower-cased enum name that the fields
// hold. The quotes have to go first, since the lookup takes the bare symbol.
QString OperatorName(const QString& symbol) {
    return EnumName(ComparisonOperatorTypeUtils::GetComparisonType(BlankQuotes(symbol))).toLower();
}

// The way back from OperatorName: the stored name becomes its symbol again, between the double
// quotes that the condition is written with.
QString ConditionOperator(const QString& name) {
    return u'"' + ComparisonOperatorTypeUtils::GetOperatorByString(name) + u'"';
}

} // namespace

TextOptionInstruction::TextOptionInstruction(QString itemId, const CallParameters& parameters)
    : OptionInstruction("option", std::move(itemId), parameters) {
    InitPropVariables(parameters);
    InitRelationVariables(parameters);
    // Has to come last: it chooses by PropType and RelationName, which the two calls above fill,
    // and by the product, price and ad flag of the base class.
    ParseChoiceType();
}

void TextOptionInstruction::InitPropVariables(const CallParameters& parameters) {
    const std::optional<int> at = TokenPosition(parameters, "prop");
    if (!at) {
        return;
    }
    // The offsets follow the token order of "prop=(checkProp(type, operator, value))". With "prop"
    // at 4, the function name is at 5 and is passed over, the type is at 6, the operator at 7 and
    // the value at 8.
    PropType = parameters.GetString(*at + 2);
    PropLogicOperator = OperatorName(parameters.GetString(*at + 3));
    PropValue = parameters.GetString(*at + 4);
}

void TextOptionInstruction::InitRelationVariables(const CallParameters& parameters) {
    const std::optional<int> at = TokenPosition(parameters, "relation");
    if (!at) {
        return;
    }
    RelationName = parameters.GetString(*at + 2);
    RelationLogicOperator = OperatorName(parameters.GetString(*at + 3));
    RelationValue = parameters.GetString(*at + 4);
    RelationType = NO_MATTER_RELATION;
    // The fourth argument of checkRelation is optional. A type is taken over only if it equals a
    // known name in lower case; an absent or unknown one leaves "none", which ToString does not
    // write.
    if (parameters.ContainsIndex(*at + 5)) {
        const QString type = parameters.GetString(*at + 5);
        for (const QString& name : RelationTypeUtils::GetNames()) {
            if (type == name.toLower()) {
                RelationType = type;
            }
        }
    }
}

void TextOptionInstruction::ParseChoiceType() {
    // The order of the tests is the precedence: sale, property, relation, ad, free. An option with
    // a price and a condition becomes PAYABLE, and ToString then writes the price and product but
    // not the condition.
    if (!Product.isEmpty() || Price > 0) {
        OptionType = TextOptionType::PAYABLE;
        return;
    }
    // Reached only with an empty product and a price of 0 or less, so what changes here is a
    // negative price, which becomes 0.
    Product.clear();
    Price = 0;
    if (!PropType.isEmpty()) {
        OptionType = TextOptionType::PROPERTY;
    } else if (!RelationName.isEmpty()) {
        OptionType = TextOptionType::RELATION;
    } else if (IsAd) {
        OptionType = TextOptionType::AD;
    } else {
        IsAd = false;
        OptionType = TextOptionType::FREE;
    }
}

QString TextOptionInstruction::ToString() const {
    const QString head = QStringLiteral("*option ") + BlankQuotes(ItemId);
    // The short form is allowed only if nothing would be lost. Once can read as false and still
    // hold a text that is no literal, such as a variable name; testing Written() as well sends
    // that option to the long form, which has a place for it.
    if (OptionType == TextOptionType::FREE && !Once && !Once.Written() && Show.isEmpty()) {
        return head;
    }
    LineWriter line("*option");
    line.Raw(BlankQuotes(ItemId) + QStringLiteral(" | "));
    switch (OptionType) {
    case TextOptionType::PAYABLE: line.Plain("price", Price).Quoted("product", BlankQuotes(Product)); break;
    case TextOptionType::AD: line.Raw(QStringLiteral("ad=true ")); break;
    case TextOptionType::PROPERTY:
        // The three texts go in through one arg call, which fills the markers in a single pass.
        // With chained calls, a "%2" inside PropType would be replaced by the operator.
        line.Raw(QStringLiteral("prop=(checkProp(%1, %2, %3)) ")
                     .arg(PropType, ConditionOperator(PropLogicOperator), PropValue));
        break;
    case TextOptionType::RELATION: {
        QString arguments =
            QStringLiteral("%1, %2, %3").arg(RelationName, ConditionOperator(RelationLogicOperator), RelationValue);
        // "none" stands for any relation type and is expressed by leaving the argument out.
        // Reading such a line back gives "none" again, because the token at offset 5 is then
        // missing.
        if (!RelationType.isEmpty() && RelationType != NO_MATTER_RELATION) {
            arguments += QStringLiteral(", ") + RelationType;
        }
        line.Raw(QStringLiteral("relation=(checkRelation(") + arguments + QStringLiteral(")) "));
        break;
    }
    case TextOptionType::FREE:
    // Neither type has a piece of its own; only the once and show values can follow the bar.
    // ParseChoiceType never gives PURCHASED.
    case TextOptionType::PURCHASED: break;
    }
    WriteOnce(line);
    WriteShow(line);
    return line.Text();
}

ItemOptionInstruction::ItemOptionInstruction(QString itemId, const CallParameters& parameters)
    : OptionInstruction("itemOption", std::move(itemId), parameters), Title(Unquoted(parameters, "title")) {
    KeepOtherValues(parameters, OwnKeys({"title"}));
}

QString ItemOptionInstruction::ToString() const {
    return AnswerLine({.Pieces = {{"title", Title}}});
}

HeroLookOptionInstruction::HeroLookOptionInstruction(QString type, QString itemId, const CallParameters& parameters)
    : OptionInstruction(std::move(type), std::move(itemId), parameters) {
    KeepOtherValues(parameters, COMMON_KEYS);
}

QString HeroLookOptionInstruction::ToString() const {
    return AnswerLine({});
}

ClothesOptionInstruction::ClothesOptionInstruction(QString itemId, const CallParameters& parameters)
    : OptionInstruction("clothesOption", std::move(itemId), parameters),
      Title(Unquoted(parameters, "title")),
      Description(Unquoted(parameters, "description")),
      Actor(RemoveQuotes(Text(parameters, "actor"))) {
    KeepOtherValues(parameters, OwnKeys({"title", "description", "actor"}));
}

QString ClothesOptionInstruction::ToString() const {
    // The bare command and id are enough only if the base class has nothing to add and all three
    // texts are empty.
    if (IsPlain() && Title.isEmpty() && Description.isEmpty() && Actor.isEmpty()) {
        return Command() + u' ' + ItemId;
    }
    LineWriter line(Command());
    // The order of the calls from here on is the order of the pieces in the line, with the actor
    // between the show value and the ad.
    WriteFirstText(line);
    line.QuotedUnlessEmpty("title", Title).QuotedUnlessEmpty("description", Description);
    WriteSale(line);
    WriteShow(line);
    line.QuotedUnlessEmpty("actor", Actor);
    WriteAd(line);
    WriteOtherValues(line);
    return line.Cleaned();
}

BackgroundOptionInstruction::BackgroundOptionInstruction(QString itemId, const CallParameters& parameters)
    : OptionInstruction("backOption", std::move(itemId), parameters),
      Title(Unquoted(parameters, "title")),
      Description(Unquoted(parameters, "description")),
      Pan(Int(parameters, "pan", -1)) {
    KeepOtherValues(parameters, OwnKeys({"title", "description", "pan"}));
}

QString BackgroundOptionInstruction::ToString() const {
    // -1 marks an absent pan, so a negative number is not written. A text that is no literal is
    // still kept when it reads as -1: "pan=offset" has Written() set and goes back as "offset".
    const bool hasPan = Pan >= 0 || Pan.Written();
    return AnswerLine({.Pieces = {{"title", Title}, {"description", Description}},
                       .AfterSale = {{"pan", hasPan ? Pan.ToText() : QString(), false}}});
}

ActorOptionInstruction::ActorOptionInstruction(QString itemId, const CallParameters& parameters)
    : OptionInstruction("actorOption", std::move(itemId), parameters), Actor(Text(parameters, "actor")) {
    KeepOtherValues(parameters, OwnKeys({"actor"}));
}

QString ActorOptionInstruction::ToString() const {
    // Actor was read with Text, so quotes from the line are still part of it. That is why its
    // piece passes false, unlike the titles, which are read without their quotes.
    return AnswerLine({.Pieces = {{"actor", Actor, false}}, .Bare = false});
}

AccessoriesOptionInstruction::AccessoriesOptionInstruction(QString itemId, const CallParameters& parameters)
    : OptionInstruction("accessoriesOption", std::move(itemId), parameters),
      TypeAccessories(Text(parameters, "typeAccessories")),
      Title(Unquoted(parameters, "title")),
      Description(Unquoted(parameters, "description")) {
    KeepOtherValues(parameters, OwnKeys({"typeAccessories", "title", "description"}));
}

QString AccessoriesOptionInstruction::ToString() const {
    return AnswerLine(
        {.Pieces = {{"typeAccessories", TypeAccessories, false}, {"title", Title}, {"description", Description}},
         .AlwaysPipe = true});
}

CharacterOptionInstruction::CharacterOptionInstruction(QString itemId, const CallParameters& parameters)
    : OptionInstruction("characterOption", std::move(itemId), parameters),
      Appearance(Text(parameters, "appearance")),
      Clothes(Text(parameters, "clothes")),
      Actor(Text(parameters, "actor")),
      Title(Unquoted(parameters, "title")),
      Description(Unquoted(parameters, "description")) {
    KeepOtherValues(parameters, OwnKeys({"appearance", "clothes", "actor", "title", "description"}));
}

QString CharacterOptionInstruction::ToString() const {
    // Changes the object although the method is const, which is why both fields are mutable. The
    // placeholder has to be set before the option text below is put together from them.
    if (Appearance.isEmpty()) {
        Appearance = EMPTY;
    }
    if (Clothes.isEmpty()) {
        Clothes = EMPTY;
    }
    LineWriter line(Command());
    // The text before the bar comes from the fields and not from ItemId. Actor "Anna" with no
    // appearance and the clothes "red" gives "Annaemptyred", so changing a preset also changes
    // this text.
    line.Raw(Actor + Appearance + Clothes + QStringLiteral(" | "));
    line.Plain("appearance", Appearance)
        .Plain("clothes", Clothes)
        .PlainUnlessEmpty("actor", Actor)
        .QuotedUnlessEmpty("title", Title)
        .QuotedUnlessEmpty("description", Description);
    WritePrice(line);
    WriteProduct(line);
    WriteAd(line);
    WriteOnce(line);
    WriteShow(line);
    WriteOtherValues(line);
    return line.Cleaned();
}

} // namespace Taleon::Editor
