#pragma once

#include "editor/script/model/instructions/ScriptInstruction.h"
#include "platform/base/Enums.h"

namespace Taleon::Editor {

/// What a navigation row points at.
enum class NavigateType { CHOICE, BACKGROUND, LABEL };
ENUM_TABLE(NavigateType, CHOICE, BACKGROUND, LABEL)

namespace NavigateTypeUtils {
/// "choice", "background" and "label"; none for any other instruction word.
std::optional<NavigateType> FromInstructionType(const QString& type);
} // namespace NavigateTypeUtils

namespace NavigateTypeExtensions {
/// Throws ArgumentException for a value that is no member.
QString GetInstructionType(NavigateType type);
} // namespace NavigateTypeExtensions

/// One line of the script that the navigate panel lists.
struct NavigateRow {
    NavigateType Type = NavigateType::CHOICE;
    int Line = 0; ///< From 0, as the code page counts rows.
    Ref<IScriptInstruction> Instruction;
};

} // namespace Taleon::Editor
