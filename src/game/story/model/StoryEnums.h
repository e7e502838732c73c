#pragma once

namespace Taleon {

/// What decided the branch that the story reveals to the reader.
enum class BranchType { PROPERTY, RELATION };

/// Whether the start of a chapter keeps a copy of the properties.
enum class SavingPropStatus { IGNORE, SAVE };

} // namespace Taleon
