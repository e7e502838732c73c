#pragma once

#include "engine/parser/ParseResult.h"

namespace Taleon::ScriptValidator {

/// The errors that the grammar cannot see: options whose price and product disagree, then jumps without a label.
/// The branches of conditions are not looked at, so a label there does not count.
std::vector<ErrorMessage> Validate(const Ref<BlockInstruction>& script);

} // namespace Taleon::ScriptValidator
