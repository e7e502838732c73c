#include "editor/chapter/ui/PlayTestKeys.h"

#include "editor/base/ui/ScreenKeys.h"
#include "game/story/choices/AnswerList.h"
#include "game/story/choices/visual/CarouselChoicePanel.h"
#include "game/story/choices/visual/ItemChoicePanel.h"
#include "game/story/choices/visual/PentaChoicePanel.h"
#include "platform/scene/Input.h"

namespace Taleon::Editor {

void PlayTestKeys::Init(Ref<ScreenKeys> keys, Ref<SceneObject> stage) {
    _keys = std::move(keys);
    _stage = std::move(stage);
}

void PlayTestKeys::Awake() {
    Input::Pointer().Subscribe(this, &PlayTestKeys::OnPointer);
}

void PlayTestKeys::OnDestroy() {
    Input::Pointer().Unsubscribe(this);
}

void PlayTestKeys::Begin(bool fromPage) {
    if (!_keys || !_stage || _keys->Held()) {
        return;
    }
    // A play begun again over a running one keeps where the keys came from.
    _fromPage = fromPage || (_active && _fromPage);
    _active = true;
    _answersShown = false;
    // The stage shows once the player is built.
    _stagePending = true;
    _ringOnStage = false;
}

bool PlayTestKeys::End() {
    const bool back = _active && _fromPage && _keys && !_keys->Held();
    _active = false;
    _fromPage = false;
    _stagePending = false;
    _ringOnStage = false;
    return back;
}

// A press of the pointer puts the ring away, and the stage does not take it back.
void PlayTestKeys::OnPointer(const PointerEvent& event) {
    if (event.Phase == PointerPhase::BEGAN) {
        _ringOnStage = false;
        _stagePending = false;
    }
}

bool PlayTestKeys::OnStage(const Ref<SceneObject>& control) const {
    for (Ref<SceneObject> up = control; up; up = up->Parent()) {
        if (up == _stage) {
            return true;
        }
    }
    return false;
}

// The story's own buttons (its menu) are stops on the stage too, but no answers. A choice of looks, backgrounds or
// items is answered by its own controls: the arrows that turn its strip, its pictures and its Choose.
std::vector<Ref<SceneObject>> PlayTestKeys::Answers() const {
    const auto isAnswer = [](const Ref<SceneObject>& stop) {
        return stop->GetComponentInParent<AnswerList>() || stop->GetComponentInParent<CarouselChoicePanel>() ||
               stop->GetComponentInParent<PentaChoicePanel>() || stop->GetComponentInParent<ItemChoicePanel>();
    };
    std::vector<Ref<SceneObject>> answers;
    for (const Ref<SceneObject>& stop : _keys->Stops()) {
        if (stop != _stage && OnStage(stop) && isAnswer(stop)) {
            answers.push_back(stop);
        }
    }
    return answers;
}

void PlayTestKeys::Update() {
    if (!_active || !_keys || _keys->Held() || !_stage->IsActiveInHierarchy()) {
        // The author gave the keys back to the page (F6, a click in it): the play's keys are over.
        if (_active && _keys && _keys->Held()) {
            End();
        }
        return;
    }
    if (_stagePending) {
        _stagePending = false;
        _keys->Ring(_stage);
        _ringOnStage = true;
    }
    const Ref<SceneObject> ringed = _keys->Ringed();
    const std::vector<Ref<SceneObject>> answers = Answers();
    const bool answersCome = !answers.empty() && !_answersShown;
    _answersShown = !answers.empty();
    if (answersCome && (ringed == _stage || (!ringed && _ringOnStage))) {
        _keys->Ring(answers.front());
    } else if (!ringed && _ringOnStage) {
        // The chosen answer went with its choice: the story goes on from the stage.
        _keys->Ring(answers.empty() ? _stage : answers.front());
    }
    const Ref<SceneObject> now = _keys->Ringed();
    _ringOnStage = now ? OnStage(now) : _ringOnStage;
}

} // namespace Taleon::Editor
