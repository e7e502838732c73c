#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Taleon {
struct PointerEvent;
}

namespace Taleon::Editor {

class ScreenKeys;

/// The keys of a play-test, for an author who plays the chapter without the pointer. As a play begins by a key the
/// screen's controls have the keys, with the ring on the stage, where Space and Return tap as a click does; the
/// answers of a choice take the ring as they come, as do the controls of a choice of looks, backgrounds or items (Tab
/// and the arrows go through them, Return and Space choose or turn the strip), and
/// once one is chosen and they are gone, the stage has it again. The screen owns one beside the right panel.
class PlayTestKeys final : public Component {
public:
    void Init(Ref<ScreenKeys> keys, Ref<SceneObject> stage);
    /// A play began with the keys on the screen: the ring goes to the stage. `fromPage`: the code page had them.
    void Begin(bool fromPage);
    /// The play ended: whether the keys are to go back to the code page, which had them before it and has not had
    /// them since.
    bool End();
    bool Active() const { return _active; }

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnPointer(const PointerEvent& event);
    /// The answers on the stage that can take the ring now, in their order.
    std::vector<Ref<SceneObject>> Answers() const;
    bool OnStage(const Ref<SceneObject>& control) const;

    Ref<ScreenKeys> _keys;
    Ref<SceneObject> _stage;
    bool _active = false;
    bool _fromPage = false;
    bool _answersShown = false;
    /// The ring goes to the stage as soon as it is shown.
    bool _stagePending = false;
    /// The ring was on the stage or an answer in the latest frame: where it goes once a chosen answer is gone.
    bool _ringOnStage = false;
};

} // namespace Taleon::Editor
