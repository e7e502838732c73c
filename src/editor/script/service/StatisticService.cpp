/*
 * Walks the instruction tree of a parsed chapter for two kinds of figures. CalculateChoices and
 * CalculateCharacters recurse through nested blocks and both branches of a condition, so they
 * count what is written rather than one way through it. CalculateReadTime plays a single reading
 * through Read, which picks an answer and a branch at random and follows jumps to labels in the
 * root block. The two counts leave the service unchanged, while a reading draws from `_random`:
 * after Seed, the same figures come back only for the same calls in the same order.
 */
#include "editor/script/service/StatisticService.h"

#include "engine/instruction/CallInstruction.h"
#include "engine/instruction/ChoiceInstruction.h"
#include "engine/instruction/FlowInstructions.h"
#include "engine/instruction/IfInstruction.h"
#include "engine/instruction/TextInstruction.h"

namespace Taleon::Editor {
namespace {

// Removed one after another in this order, and letter case matters. The tags stand before the
// smileys: "=<b>Hi" loses "<b>" and keeps "=Hi", whereas taking "=<" out first would leave "b>Hi".
const QStringList REMOVED_MARKS = {"<b>", "</b>", "<i>", "</i>", "<br>", "=>", "=/",
                                   "=x",  "=<",   "=)",  "=|",   "=(",   "=0", "=8"};

QString ParameterText(const ParameterExpressions& parameters, const QString& name, const IEvalContext& engine) {
    const ExpressionPtr* expression = parameters.Find(name);
    return expression && *expression ? (*expression)->Evaluate(engine).AsString() : QString();
}

} // namespace

ChoiceStatistic StatisticService::CalculateChoices(const BlockInstruction& block, const IEvalContext& engine) const {
    ChoiceStatistic statistic;
    for (const auto& child : block.Instructions()) {
        if (child->As<ChoiceInstruction>()) {
            ++statistic.Choices;
        }
        if (const auto* option = child->As<ChoiceOptionInstruction>()) {
            // Free options stay out of both sums: prices of 0, 15 and 20 give 2 paid options and
            // 35 diamonds.
            if (const int price = option->GetPrice(engine); price > 0) {
                ++statistic.PaidOptions;
                statistic.Diamonds += price;
            }
        }
        // Separate from the tests above rather than an else, because a child can be an option and
        // a block at once: its price is counted, then its contents are walked.
        if (const auto* nested = child->As<BlockInstruction>()) {
            AddBlockStatistic(statistic, CalculateChoices(*nested, engine));
        }
        if (auto* condition = const_cast<BaseInstruction&>(*child).As<IfInstruction>()) {
            AddBlockStatistic(statistic, CalculateChoices(condition->IfBlockInstruction(), engine));
            AddBlockStatistic(statistic, CalculateChoices(condition->ElseBlockInstruction(), engine));
        }
    }
    return statistic;
}

int StatisticService::CalculateCharacters(const BlockInstruction& block, const IEvalContext& engine) const {
    int characters = 0;
    for (const auto& child : block.Instructions()) {
        if (const auto* text = child->As<TextInstruction>()) {
            characters += CalculateLength(text->Text);
        } else if (const auto* call = child->As<CallInstruction>(); call && call->Method == QLatin1String("system")) {
            // The parameters are expressions, so each is evaluated and the length is that of the
            // resulting text, not of the expression.
            for (const QString& name : {QStringLiteral("title"), QStringLiteral("description")}) {
                if (call->Parameters.Contains(name)) {
                    characters += CalculateLength(ParameterText(call->Parameters, name, engine));
                }
            }
        } else if (const auto* choice = child->As<ChoiceInstruction>()) {
            characters += CalculateLength(choice->Text);
        } else if (const auto* option = child->As<ChoiceOptionInstruction>()) {
            // Options of other types add no text of their own; what is nested in them is still
            // counted below.
            if (option->Type == ChoiceType::TEXT) {
                characters += CalculateLength(option->Text);
            } else if (option->Type == ChoiceType::CLOTHES) {
                characters +=
                    CalculateLength(option->GetTitle(engine)) + CalculateLength(option->GetDescription(engine));
            }
        }
        if (const auto* nested = child->As<BlockInstruction>()) {
            characters += CalculateCharacters(*nested, engine);
        }
        if (auto* condition = const_cast<BaseInstruction&>(*child).As<IfInstruction>()) {
            characters += CalculateCharacters(condition->IfBlockInstruction(), engine) +
                          CalculateCharacters(condition->ElseBlockInstruction(), engine);
        }
    }
    return characters;
}

int StatisticService::CalculateLength(const QString& text) {
    QString visible = text.trimmed();
    for (const QString& mark : REMOVED_MARKS) {
        visible.remove(mark);
    }
    // Only the first opening colour tag goes; a tag that never closes stays as it is.
    if (const qsizetype open = visible.indexOf(QLatin1String("<color")); open >= 0) {
        // In "<color=red>Hi" the tag opens at 0 and closes at 10, so 11 characters go and "Hi" is
        // left.
        if (const qsizetype close = visible.indexOf(u'>', open); close >= 0) {
            visible.remove(open, close - open + 1);
        }
    }
    // Trimmed again, since a removed mark can leave a blank at the edge: "<b>Hi</b> =)" becomes
    // "Hi " and counts 2.
    return int(visible.trimmed().size());
}

TextStatistic StatisticService::CalculateReadTime(const BlockInstruction& block, int index,
                                                  const BlockInstruction& root) {
    // One counter for the whole reading, handed on by reference, so that jumps inside options and
    // branches count towards the same limit.
    int jumps = 0;
    return Read(block, index, root, jumps);
}

TextStatistic StatisticService::Read(const BlockInstruction& block, int index, const BlockInstruction& root,
                                     int& jumps) {
    TextStatistic statistic;
    const auto& instructions = block.Instructions();
    // A negative index starts at the first instruction; one at or past the end reads nothing.
    for (auto i = std::size_t(std::max(index, 0)); i < instructions.size(); ++i) {
        BaseInstruction& child = *instructions[i];
        if (const auto* text = child.As<TextInstruction>()) {
            statistic.Characters += int(text->Text.size());
        } else if (const auto* choice = child.As<ChoiceInstruction>()) {
            // The pause at a choice is expressed in characters so that it adds up with the text: 5
            // * 13 = 65.
            statistic.Characters += CHOICE_TIME * CHARACTERS_IN_SEC;
            // NextInt needs a count of at least 1, so a choice without options must not reach the
            // draw.
            if (choice->Options().empty()) {
                continue;
            }
            const TextStatistic option =
                Read(*choice->Options()[NextInt(int(choice->Options().size()))], 0, root, jumps);
            statistic.Characters += option.Characters;
            if (option.Return) {
                break;
            }
        } else if (const auto* jump = child.As<GotoInstruction>()) {
            // The 1000th jump is still followed, the 1001st is not. Each followed jump nests
            // another Read, so the limit bounds that recursion too. An unknown label gives an
            // index past the end, and its reading adds 0.
            if (++jumps <= MAX_JUMPS) {
                statistic.Characters += Read(root, FindLabelIndex(jump->Name, root), root, jumps).Characters;
            }
            statistic.Return = true;
            break;
        } else if (auto* condition = child.As<IfInstruction>()) {
            // The draw gives 0 to 9, and 6 to 9 take the if branch: 4 readings in 10, against 6
            // for the else branch.
            BlockInstruction& branch =
                NextInt(10) >= 6 ? condition->IfBlockInstruction() : condition->ElseBlockInstruction();
            const TextStatistic reading = Read(branch, 0, root, jumps);
            statistic.Characters += reading.Characters;
            if (reading.Return) {
                break;
            }
        }
    }
    return statistic;
}

// Looks at the root's own instructions only, not inside nested blocks; of two labels with the same
// name the first wins.
int StatisticService::FindLabelIndex(const QString& labelName, const BlockInstruction& root) {
    const auto& instructions = root.Instructions();
    for (std::size_t i = 0; i < instructions.size(); ++i) {
        if (const auto* label = instructions[i]->As<LabelInstruction>(); label && label->Name == labelName) {
            return int(i);
        }
    }
    return int(instructions.size());
}

// A field added to ChoiceStatistic has to be summed here as well, or what nested blocks count in
// it is lost.
void StatisticService::AddBlockStatistic(ChoiceStatistic& statistic, const ChoiceStatistic& stat) {
    statistic.Choices += stat.Choices;
    statistic.PaidOptions += stat.PaidOptions;
    statistic.Diamonds += stat.Diamonds;
}

// Both bounds of the distribution are inclusive, hence count - 1: a count of 3 gives 0, 1 or 2.
int StatisticService::NextInt(int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(_random);
}

} // namespace Taleon::Editor
