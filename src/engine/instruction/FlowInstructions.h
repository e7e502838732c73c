#pragma once

#include "engine/instruction/BaseInstruction.h"

namespace Taleon {

/// `*set $name = value`. Assigning a variable that was never set changes nothing.
class SetInstruction final : public BaseInstruction {
public:
    QString Property; ///< Without the "$".
    ExpressionPtr Value;

    void Execute(StoryEngine& engine) override;
};

/// `*goto name`. Without such a label the story goes on after the jump.
class GotoInstruction final : public BaseInstruction {
public:
    QString Name;

    const GotoInstruction* AsGoto() const override { return this; }
    void Execute(StoryEngine& engine) override;
};

/// `*label name`
class LabelInstruction final : public BaseInstruction {
public:
    QString Name;

    LabelInstruction* AsLabel() override { return this; }
    void Execute(StoryEngine&) override {}
};

} // namespace Taleon
