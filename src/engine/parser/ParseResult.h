#pragma once

#include "engine/instruction/BlockInstruction.h"
#include "platform/base/Ref.h"

namespace Taleon {

/// One error in a script.
struct ErrorMessage {
    int Row = 0; ///< From 1; 0 when the failure has no line.
    int Col = 0;
    QString Message;

    QString ToString() const;
    bool operator==(const ErrorMessage&) const = default;
};

/// What a parse gives. A script with syntax errors usually still has a tree, without the broken lines.
struct ParseResult {
    Ref<BlockInstruction> Instruction;
    std::vector<Taleon::ErrorMessage> Errors;

    static ParseResult CreateFailed(int line, const QString& message);

    bool Failed() const { return !Errors.empty(); }
    /// All errors, one to a line.
    QString ErrorMessage() const;
};

} // namespace Taleon
