#pragma once

#include "engine/grammar/Token.h"
#include "engine/parser/ParseResult.h"

#include <QStringList>
#include <span>

namespace Taleon {

/// The variables that one chapter sets or reads from globals, without their "$".
struct ChapterVariables {
    int Chapter = 0;
    QStringList Variables;
};

/// One error for each variable whose first mention neither sets it nor follows a global command that names it,
/// unless one of `chapters` knows it.
std::vector<ErrorMessage> FindUndefinedVariables(std::span<const Token> tokens,
                                                 const std::vector<ChapterVariables>& chapters);

} // namespace Taleon
