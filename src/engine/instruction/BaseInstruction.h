#pragma once

#include "engine/expression/Expression.h"
#include "platform/base/OrderedMap.h"

#include <functional>

namespace Taleon {

class BaseInstruction;
class BlockInstruction;
class GotoInstruction;
class LabelInstruction;
class StoryEngine;

using InstructionVisitor = std::function<void(BaseInstruction&)>;
using InstructionPredicate = std::function<bool(const BaseInstruction&)>;
/// The parameters of a call, a choice or an option, in the order written.
using ParameterExpressions = OrderedMap<QString, ExpressionPtr>;

/// A node of a parsed chapter. The tree also holds the state of a run, so only one engine runs it at a time.
class BaseInstruction {
public:
    /// For a choice, its number within the chapter; for an option, its position in its choice.
    int Id = 0;
    /// From 1; 0 for a block that the script does not spell out.
    int Line = 0;
    /// Whether the engine stands still after executing this, until the next `Next`.
    bool WaitTap = false;

    BaseInstruction() = default;
    BaseInstruction(const BaseInstruction&) = delete;
    BaseInstruction& operator=(const BaseInstruction&) = delete;
    virtual ~BaseInstruction() = default;

    /// Null for the root.
    BlockInstruction* Parent() const { return _parent; }

    /// This instruction as a `T`, or null when it is of another kind.
    template <class T>
    T* As() {
        return dynamic_cast<T*>(this);
    }
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }

    /// As `As<BlockInstruction>`, but cheap enough for every step.
    virtual BlockInstruction* AsBlock() { return nullptr; }
    /// As `As<GotoInstruction>`, but cheap enough for every move.
    virtual const GotoInstruction* AsGoto() const { return nullptr; }
    /// As `As<LabelInstruction>`, but cheap enough for every label of a long chapter.
    virtual LabelInstruction* AsLabel() { return nullptr; }

    virtual void Execute(StoryEngine& engine) = 0;
    /// The first accepted instruction, parents before children. Of a condition only the running branch is searched.
    virtual BaseInstruction* Find(const InstructionPredicate& predicate) { return predicate(*this) ? this : nullptr; }
    /// The instruction that begins at a script line, or null.
    virtual BaseInstruction* Find2(int line) { return line == Line ? this : nullptr; }
    /// Visits this instruction and everything below it in script order, both branches of conditions included.
    virtual void Walk(const InstructionVisitor& visitor) { visitor(*this); }

private:
    friend class BlockInstruction;

    BlockInstruction* _parent = nullptr;
    int _position = -1;
};

} // namespace Taleon
