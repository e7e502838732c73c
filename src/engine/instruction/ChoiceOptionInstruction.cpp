/*
 * Answers questions about a choice option by evaluating its named parameters against the engine on
 * every call; no result is kept here, so an answer can change as the story's state does. The plain
 * getters go through GetPropertyValue and differ in the parameter they name and the conversion
 * they apply. The relation and prop gates are read in two ways: evaluated whole as a condition, or
 * taken apart as a function call for one of its arguments. GetXliff gathers the texts to
 * translate, under ids built from the option's line.
 */
#include "engine/instruction/ChoiceOptionInstruction.h"

#include "engine/StoryEngine.h"
#include "engine/model/ChoiceModel.h"
#include "platform/base/Numbers.h"

namespace Taleon {
namespace {

const QString ONCE = QStringLiteral("once");
const QString PRICE = QStringLiteral("price");
const QString SHOW = QStringLiteral("show");
const QString PROP = QStringLiteral("prop");
const QString RELATION = QStringLiteral("relation");
const QString PRODUCT = QStringLiteral("product");
const QString TITLE = QStringLiteral("title");
const QString DESCRIPTION = QStringLiteral("description");
const QString PAN = QStringLiteral("pan");
const QString AD = QStringLiteral("ad");
const QString ACTOR = QStringLiteral("actor");
const QString APPEARANCE = QStringLiteral("appearance");
const QString CLOTHES = QStringLiteral("clothes");

// Positions in checkRelation(actor, comparison, value, type) and checkProp(property, comparison, count).
constexpr std::size_t SUBJECT_ARGUMENT = 0;
constexpr std::size_t COUNT_ARGUMENT = 2;
constexpr std::size_t RELATION_TYPE_ARGUMENT = 3;

} // namespace

// An absent parameter gives a default-constructed value, which the getters then convert, so a
// caller that must tell absent from false has to ask Parameters itself.
ExpressionValue ChoiceOptionInstruction::GetPropertyValue(const IEvalContext& engine, const QString& name) const {
    const ExpressionPtr* expression = Parameters.Find(name);
    return expression ? (*expression)->Evaluate(engine) : ExpressionValue();
}

bool ChoiceOptionInstruction::CanShow(const IEvalContext& engine) const {
    // Contains is asked first because an absent parameter would convert to false and hide every
    // option written without "show".
    return !Parameters.Contains(SHOW) || GetPropertyValue(engine, SHOW).AsBoolean();
}

bool ChoiceOptionInstruction::IsOnce(const IEvalContext& engine) const {
    return GetPropertyValue(engine, ONCE).AsBoolean();
}

bool ChoiceOptionInstruction::IsAd(const IEvalContext& engine) const {
    return GetPropertyValue(engine, AD).AsBoolean();
}

int ChoiceOptionInstruction::GetPrice(const IEvalContext& engine) const {
    return GetPropertyValue(engine, PRICE).AsInt();
}

QString ChoiceOptionInstruction::GetProduct(const IEvalContext& engine) const {
    return GetPropertyValue(engine, PRODUCT).AsString();
}

QString ChoiceOptionInstruction::GetAppearance(const IEvalContext& engine) const {
    return GetPropertyValue(engine, APPEARANCE).AsString();
}

QString ChoiceOptionInstruction::GetClothes(const IEvalContext& engine) const {
    return GetPropertyValue(engine, CLOTHES).AsString();
}

QString ChoiceOptionInstruction::GetTitle(const IEvalContext& engine) const {
    return GetPropertyValue(engine, TITLE).AsString();
}

QString ChoiceOptionInstruction::GetDescription(const IEvalContext& engine) const {
    return GetPropertyValue(engine, DESCRIPTION).AsString();
}

QString ChoiceOptionInstruction::GetActor(const IEvalContext& engine) const {
    return GetPropertyValue(engine, ACTOR).AsString();
}

int ChoiceOptionInstruction::GetPan(const IEvalContext& engine) const {
    // Read as text and not as a number, so that an absent pan is told apart from "0": the first
    // gives the default, the second is parsed to 0.
    const QString text = GetPropertyValue(engine, PAN).AsString();
    return text.isEmpty() ? ChoiceOptionModel::DEFAULT_PAN : Numbers::ParseInt(text);
}

bool ChoiceOptionInstruction::CanShowRelation(const IEvalContext& engine) const {
    return IsGateOpen(engine, RELATION);
}

QString ChoiceOptionInstruction::GetRelationActor(const IEvalContext& engine) const {
    return GetGateArgument(engine, RELATION, SUBJECT_ARGUMENT).AsString();
}

QString ChoiceOptionInstruction::GetRelationType(const IEvalContext& engine) const {
    return GetGateArgument(engine, RELATION, RELATION_TYPE_ARGUMENT).AsString();
}

bool ChoiceOptionInstruction::CanShowProp(const IEvalContext& engine) const {
    return IsGateOpen(engine, PROP);
}

QString ChoiceOptionInstruction::GetPropType(const IEvalContext& engine) const {
    return GetGateArgument(engine, PROP, SUBJECT_ARGUMENT).AsString();
}

int ChoiceOptionInstruction::GetPropCount(const IEvalContext& engine) const {
    return GetGateArgument(engine, PROP, COUNT_ARGUMENT).AsInt();
}

bool ChoiceOptionInstruction::IsGateOpen(const IEvalContext& engine, const QString& gate) const {
    const ExpressionPtr* expression = Parameters.Find(gate);
    if (!expression) {
        return true;
    }
    // An expression of another kind casts to null, which shuts the gate before anything is
    // evaluated.
    const auto* call = dynamic_cast<const FunctionExpression*>(expression->get());
    return call && call->Evaluate(engine).AsBoolean();
}

// Evaluates one argument alone and not the call, so an actor or a count can be read whether the
// gate is open or closed.
ExpressionValue ChoiceOptionInstruction::GetGateArgument(const IEvalContext& engine, const QString& gate,
                                                         std::size_t index) const {
    const ExpressionPtr* expression = Parameters.Find(gate);
    const auto* call = expression ? dynamic_cast<const FunctionExpression*>(expression->get()) : nullptr;
    // A call written too short gives an empty value: index 3 of a call with three arguments is
    // refused, as 3 >= 3.
    if (!call || index >= call->GetParameters().size()) {
        return {};
    }
    return call->GetParameters()[index]->Evaluate(engine);
}

std::vector<XliffNode> ChoiceOptionInstruction::GetXliff(const StoryEngine& engine, XliffContext&) const {
    using enum ChoiceType;
    if (Type == TEXT && !IsBlankText(Text)) {
        return {{.Id = "option_text_" + QString::number(Line), .Line = Line, .Source = Text, .Note = "choice option"}};
    }
    // The using enum above makes CLOTHES the enumerator here, hiding the parameter name of the
    // same spelling.
    if (Type == CLOTHES || Type == BACKGROUND || Type == ACCESSORIES || Type == CHARACTER) {
        return PrepareNodes(engine);
    }
    return {};
}

std::vector<XliffNode> ChoiceOptionInstruction::PrepareNodes(const IEvalContext& engine) const {
    const QString kind = ChoiceTypeExtensions::GetName(Type);
    std::vector<XliffNode> nodes;
    for (const QString& parameter : {TITLE, DESCRIPTION}) {
        if (const QString text = GetPropertyValue(engine, parameter).AsString(); !IsBlankText(text)) {
            nodes.push_back({.Id = QString("%1_option_%2_%3").arg(kind, parameter).arg(Line),
                             .Line = Line,
                             .Source = text,
                             .Note = QString("%1 of %2 choice").arg(parameter, kind)});
        }
    }
    return nodes;
}

} // namespace Taleon
