/*
 * Turns clicks on the four autoplay buttons into modes of StoryAutoplay, which holds the mode
 * outside the panel, and tints the option button by a toggle that the panel keeps for itself.
 */
#include "game/story/screen/AutoplayPanel.h"

#include "game/story/screen/StoryAutoplay.h"

namespace Taleon {

namespace {

// Tints for the option button and its cross icon, which take the same colour on each click.
const QColor NOT_ACTIVATED_AUTOPLAY_OPTION(255, 255, 255);
const QColor ACTIVATED_AUTOPLAY_OPTION(27, 248, 47);

} // namespace

void AutoplayPanel::Describe(Describer<AutoplayPanel>& d) {
    d.Template("UI/Button/Stage/pfAutoplayButton@embededsync");
    d.Bind("OptionButton", &AutoplayPanel::_optionButtonImage);
    d.Bind("OptionCrossIcon", &AutoplayPanel::_optionCrossIconImage);
    d.OnClick("AutoplayNormalButton", &AutoplayPanel::OnAutoplayNormalClick);
    d.OnClick("AutoplayFastButton", &AutoplayPanel::OnAutoplayFastClick);
    d.OnClick("AutoplayPauseButton", &AutoplayPanel::OnAutoplayPauseClick);
    d.OnClick("AutoplayToOptionButton", &AutoplayPanel::OnAutoplayToOptionClick);
}

void AutoplayPanel::OnAutoplayNormalClick() {
    StoryAutoplay::Set(AutoplayMode::NORMAL);
}

void AutoplayPanel::OnAutoplayFastClick() {
    StoryAutoplay::Set(AutoplayMode::FAST);
}

void AutoplayPanel::OnAutoplayPauseClick() {
    StoryAutoplay::Set(AutoplayMode::STOP);
}

void AutoplayPanel::OnAutoplayToOptionClick() {
    // Flipped before the tint is chosen, so the colour shows the new state: the flag starts false,
    // the first click turns both images green and the second turns them white.
    _isAutoplayToOption = !_isAutoplayToOption;
    const QColor& tint = _isAutoplayToOption ? ACTIVATED_AUTOPLAY_OPTION : NOT_ACTIVATED_AUTOPLAY_OPTION;
    _optionButtonImage->SetColor(tint);
    _optionCrossIconImage->SetColor(tint);
    StoryAutoplay::Set(AutoplayMode::FROM_OPTION_TO_OPTION);
}

} // namespace Taleon
