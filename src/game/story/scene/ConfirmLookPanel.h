#pragma once

#include "platform/async/Task.h"
#include "ui/binding/Describer.h"

namespace Taleon {

class StoryContext;

/// Shows the hero's present look, and asks whether to keep it.
class ConfirmLookPanel final : public Component {
public:
    static void Describe(Describer<ConfirmLookPanel>& d);
    void Init(float actorScale);
    /// Empty until the reader has decided.
    std::optional<bool> Answer() const { return _answer; }

private:
    Task<> CreateLook();
    void OnOk() { _answer = true; }
    void OnCancel() { _answer = false; }

    Ref<StoryContext> _storyContext;
    Ref<SceneObject> _heroContainer;
    std::optional<bool> _answer;
};

} // namespace Taleon
