/*
 * Builds the hero's current look inside a dialog and records which button was pressed. The dialog
 * does not close itself: its opener polls Answer and destroys it.
 */
#include "game/story/scene/ConfirmLookPanel.h"

#include "engine/characters/view/CharacterView.h"
#include "game/story/context/StoryCharacterService.h"
#include "game/story/context/StoryContext.h"
#include "game/story/model/ActorNames.h"
#include "game/story/model/CharacterBuildView.h"
#include "ui/Controller.h"

namespace Taleon {

void ConfirmLookPanel::Describe(Describer<ConfirmLookPanel>& d) {
    d.Template("UI/Dialog/Stage/pfConfirmLookDialog@embededsync");
    d.Inject(&ConfirmLookPanel::_storyContext);
    d.Bind("HeroContainer", &ConfirmLookPanel::_heroContainer);
    d.OnClick("OkButton", &ConfirmLookPanel::OnOk);
    d.OnClick("CancelButton", &ConfirmLookPanel::OnCancel);
    d.Created(&ConfirmLookPanel::Init);
}

void ConfirmLookPanel::Init(float actorScale) {
    // Multiplies the template's own scale instead of replacing it: 1.2 in the template and an
    // actorScale of 0.5 give 0.6.
    _heroContainer->SetLocalScale(_heroContainer->LocalScale() * actorScale);
    CreateLook().Forget();
}

Task<> ConfirmLookPanel::CreateLook() {
    const auto hero =
        co_await _storyContext->CharacterService()->BuildView(CharacterBuildView::CurrentLook(ActorNames::HERO));
    // The panel may have been destroyed while the view was being built, and its container with it.
    if (_heroContainer) {
        hero->Owner()->SetParent(_heroContainer);
    }
}

} // namespace Taleon
