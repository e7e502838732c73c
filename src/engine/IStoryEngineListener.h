#pragma once

#include "platform/base/Ref.h"

namespace Taleon {

class BaseInstruction;
struct ChoiceModel;

/// Presents what a script does. The engine waits for none of these; the listener answers with `Next` or `Choose`.
class IStoryEngineListener {
public:
    virtual ~IStoryEngineListener() = default;

    virtual void ChangeActor(const QString& actor) = 0;
    virtual void ChangeText(const QString& text) = 0;
    virtual void CreateChoice(const Ref<ChoiceModel>& choiceModel, bool isRebuild) = 0;
    /// Whether the choices handed to `CreateChoice` are shown with their texts and keys. One who only follows the
    /// answers, as the editor's check does, is given the choice's ids and the answers' numbers alone, where an answer
    /// has no parameters to evaluate.
    virtual bool ShowsChoices() const { return true; }
    /// The script has ended, or the engine was stopped.
    virtual void Finish() = 0;
    /// Comes before `ChangeActor` of the same line. `emotion` is a lower-case name, such as "happy".
    virtual void ChangeEmotion(const QString& emotion, bool canMoveNext) = 0;
    /// The instruction being left, before each move; null at the very first.
    virtual void ChangeLastInstruction(const BaseInstruction* instruction) = 0;
};

} // namespace Taleon
