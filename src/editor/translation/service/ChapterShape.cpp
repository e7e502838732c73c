#include "editor/translation/service/ChapterShape.h"

#include "engine/instruction/CallInstruction.h"
#include "engine/instruction/ChoiceInstruction.h"
#include "engine/instruction/TextInstruction.h"
#include "engine/parser/ScriptParser.h"

#include <typeinfo>

namespace Taleon::Editor {
namespace {

/// A constant needs nothing to be read.
class NoContext final : public IEvalContext {
public:
    const ExpressionValue* HeldVarValue(const QString&) const override { return nullptr; }
    const IScriptFunction* GetScriptFunction(const QString&) const override { return nullptr; }
};

/// Folds one more piece into a line's shape.
void Mix(size_t& shape, size_t piece) {
    shape ^= piece + 0x9E3779B97F4A7C15ULL + (shape << 6) + (shape >> 2);
}

/// A value by its kind: a constant by the kind of what it holds (a word and a quoted text are both texts), anything
/// else by what it computes with.
size_t KindOf(const Expression& expression) {
    if (const auto* constant = dynamic_cast<const ConstExpression*>(&expression)) {
        const OptionalValue value = constant->GetValue(NoContext());
        return value ? size_t(value->ValueType()) + 1 : 0;
    }
    return typeid(expression).hash_code();
}

void MixParameters(size_t& shape, const ParameterExpressions& parameters) {
    for (const auto& [name, expression] : parameters) {
        Mix(shape, qHash(name));
        Mix(shape, expression ? KindOf(*expression) : 0);
    }
}

size_t ShapeOf(const BaseInstruction& instruction) {
    size_t shape = typeid(instruction).hash_code();
    Mix(shape, instruction.WaitTap ? 1 : 2);
    if (const auto* text = instruction.As<TextInstruction>()) {
        // The same kind of line: its speaker, the emotion that it shows, and whether it waits for a tap, which a line
        // of a smiley alone does not.
        Mix(shape, qHash(text->Actor));
        Mix(shape, qHash(text->FindEmotion()));
        Mix(shape, text->GetText().isEmpty() ? 3 : 4);
    } else if (const auto* call = instruction.As<CallInstruction>()) {
        Mix(shape, qHash(call->Method));
        MixParameters(shape, call->Parameters);
    } else if (const auto* choice = instruction.As<ChoiceInstruction>()) {
        Mix(shape, size_t(choice->Type));
        MixParameters(shape, choice->Parameters);
    } else if (const auto* option = instruction.As<ChoiceOptionInstruction>()) {
        Mix(shape, size_t(option->Type));
        MixParameters(shape, option->Parameters);
    }
    return shape;
}

} // namespace

ChapterShape ChapterShape::Of(const QString& script) {
    ChapterShape shape;
    const ParseResult parsed = ScriptParser().Parse(script);
    if (parsed.Instruction) {
        parsed.Instruction->Walk([&](const BaseInstruction& instruction) {
            if (instruction.Line > 0) {
                Mix(shape._lines[instruction.Line], ShapeOf(instruction));
            }
        });
    }
    // The message names what stands there, which a translation changes: a failing line is told by its place.
    for (const ErrorMessage& error : parsed.Errors) {
        Mix(shape._lines[error.Row], 1);
    }
    return shape;
}

std::vector<int> ChapterShape::LinesReadOtherwise(const ChapterShape& other) const {
    std::vector<int> lines;
    auto mine = _lines.begin();
    auto theirs = other._lines.begin();
    while (mine != _lines.end() || theirs != other._lines.end()) {
        if (theirs == other._lines.end() || (mine != _lines.end() && mine->first < theirs->first)) {
            lines.push_back((mine++)->first);
        } else if (mine == _lines.end() || theirs->first < mine->first) {
            lines.push_back((theirs++)->first);
        } else {
            if (mine->second != theirs->second) {
                lines.push_back(mine->first);
            }
            ++mine;
            ++theirs;
        }
    }
    return lines;
}

} // namespace Taleon::Editor
