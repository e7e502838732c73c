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
    OptionalValue GetVarValue(const QString&) const override { return std::nullopt; }
    const IScriptFunction* GetScriptFunction(const QString&) const override { return nullptr; }
};

/// A value by its kind: a constant by the kind of what it holds (a word and a quoted text are both texts), anything
/// else by what it computes with.
std::string KindOf(const Expression& expression) {
    if (const auto* constant = dynamic_cast<const ConstExpression*>(&expression)) {
        const OptionalValue value = constant->GetValue(NoContext());
        return "=" + std::to_string(value ? int(value->ValueType()) : -1);
    }
    return typeid(expression).name();
}

std::string ParametersOf(const ParameterExpressions& parameters) {
    std::string shape;
    for (const auto& [name, expression] : parameters) {
        shape += ' ' + name.toStdString() + (expression ? KindOf(*expression) : std::string("-"));
    }
    return shape;
}

std::string ShapeOf(const BaseInstruction& instruction) {
    std::string shape = typeid(instruction).name();
    shape += instruction.WaitTap ? "+" : "-";
    if (const auto* text = instruction.As<TextInstruction>()) {
        shape += text->Actor.toStdString();
    } else if (const auto* call = instruction.As<CallInstruction>()) {
        shape += call->Method.toStdString() + ParametersOf(call->Parameters);
    } else if (const auto* choice = instruction.As<ChoiceInstruction>()) {
        shape += std::to_string(int(choice->Type)) + ParametersOf(choice->Parameters);
    } else if (const auto* option = instruction.As<ChoiceOptionInstruction>()) {
        shape += std::to_string(int(option->Type)) + ParametersOf(option->Parameters);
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
                shape._lines[instruction.Line] += ShapeOf(instruction) + '\n';
            }
        });
    }
    // The message names what stands there, which a translation changes: a failing line is told by its place.
    for (const ErrorMessage& error : parsed.Errors) {
        shape._lines[error.Row] += "!\n";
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
