/*
 * Checks a script tree in one scan, which evaluates price and product of the options against a new
 * engine and gathers jumps and labels. Jumps are compared with the labels only afterwards, because
 * a label may stand below the jump that leads to it.
 */
#include "engine/parser/ScriptValidator.h"

#include "engine/StoryEngine.h"
#include "engine/instruction/ChoiceOptionInstruction.h"
#include "engine/instruction/FlowInstructions.h"
#include "engine/parser/BlockScan.h"

namespace Taleon::ScriptValidator {
namespace {

constexpr int COLUMN = 1;

void ValidateChoiceOption(const ChoiceOptionInstruction& option, const StoryEngine& engine,
                          std::vector<ErrorMessage>& errors) {
    const bool isPaid = option.GetPrice(engine) > 0;
    const bool hasProduct = !option.GetProduct(engine).isEmpty();
    // Price 5 without a product is an error, and so is price 0 with one. A negative price counts
    // as free.
    if (isPaid != hasProduct) {
        errors.push_back(
            {option.Line, COLUMN, isPaid ? "Missing product for paid option" : "Product for free choice not allowed"});
    }
}

} // namespace

std::vector<ErrorMessage> Validate(const Ref<BlockInstruction>& script) {
    const auto engine = New<StoryEngine>(script);
    // Plain pointers into the tree, which `script` keeps alive during the call.
    std::vector<const GotoInstruction*> jumps;
    QSet<QString> labels;
    std::vector<ErrorMessage> errors;

    ScanBlock(*script, [&](const BaseInstruction& instruction) {
        if (const auto* option = instruction.As<ChoiceOptionInstruction>()) {
            SkipIfNotEvaluable([&] { ValidateChoiceOption(*option, *engine, errors); });
        } else if (const auto* jump = instruction.As<GotoInstruction>()) {
            jumps.push_back(jump);
        } else if (const auto* label = instruction.As<LabelInstruction>()) {
            labels.insert(label->Name);
        }
    });
    for (const GotoInstruction* jump : jumps) {
        // Names have to match exactly, including case. Two jumps to the same missing label give
        // two errors.
        if (!labels.contains(jump->Name)) {
            errors.push_back({jump->Line, COLUMN, "Missing goto label"});
        }
    }
    return errors;
}

} // namespace Taleon::ScriptValidator
