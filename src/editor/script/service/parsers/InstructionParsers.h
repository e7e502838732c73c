#pragma once

#include "editor/script/model/instructions/ScriptInstruction.h"
#include "engine/method/CallRegistration.h"

#include <functional>
#include <unordered_map>

namespace Taleon::Editor {

/// Turns one script line into an instruction, or into nothing when the line is not of its kind.
/// A value that the instruction cannot hold (a zoom position that is no integer) throws FormatException.
class IInstructionParser {
public:
    virtual ~IInstructionParser() = default;
    virtual Ref<IScriptInstruction> Parse(const QString& line) const = 0;
};

/// Command lines: "*zoom posX='5' time=500". The command is looked up in any case, but builds an instruction only
/// when spelled as the instruction's own word.
class CallInstructionParser final : public IInstructionParser {
public:
    using Factory = std::function<Ref<IScriptInstruction>(const CallParameters&)>;

    CallInstructionParser();
    Ref<IScriptInstruction> Parse(const QString& line) const override;

    /// Values written without a name are keyed by their position among all values.
    static CallParameters ParseParameters(const QString& text);

private:
    std::unordered_map<QString, CallRegistration> _calls;
};

/// The "*choice" line: its text before the first pipe, and the named values after it.
class ChoiceInstructionParser final : public IInstructionParser {
public:
    Ref<IScriptInstruction> Parse(const QString& line) const override;
};

/// Option lines: "*itemOption dress1 | price=5". The first text is stored at "0"; the values after the pipe are
/// keyed by name, or by their position from 1.
class OptionInstructionParser final : public IInstructionParser {
public:
    Ref<IScriptInstruction> Parse(const QString& line) const override;

    static CallParameters ParseParameters(const QString& word, const QString& input);
    /// Whether lines of this command word are answers of a choice.
    static bool IsOptionWord(const QString& word);
};

} // namespace Taleon::Editor
