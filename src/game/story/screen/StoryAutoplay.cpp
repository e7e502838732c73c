/*
 * Finds the story screen on the parent of the current screen's UI container and passes the chosen
 * autoplay mode on to it.
 */
#include "game/story/screen/StoryAutoplay.h"

#include "core/ioc/AppContext.h"
#include "game/story/screen/StoryScreen.h"
#include "ui/screens/ScreenStructureManager.h"

namespace Taleon::StoryAutoplay {

Ref<StoryScreen> CurrentScreen() {
    const Ref<SceneObject> ui = AppContext::Resolve<ScreenStructureManager>()->ScreenUiContainer();
    return ui ? ui->Parent()->GetComponent<StoryScreen>() : nullptr;
}

void Set(AutoplayMode mode) {
    const Ref<StoryScreen> screen = CurrentScreen();
    if (!screen) {
        return;
    }
    switch (mode) {
    case AutoplayMode::STOP: return screen->StopAutoplay();
    // Schedules add up: NORMAL followed by FAST taps every 2 and also every 0.5 seconds, until
    // STOP ends both.
    case AutoplayMode::NORMAL: return screen->StartAutoplay(StoryScreen::AUTOPLAY_DEFAULT_TIME);
    case AutoplayMode::FAST: return screen->StartAutoplay(StoryScreen::AUTOPLAY_FAST_TIME);
    case AutoplayMode::FROM_OPTION_TO_OPTION: return screen->ChangeAutoplayToOption();
    }
}

} // namespace Taleon::StoryAutoplay
