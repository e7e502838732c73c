/*
 * Slides a panel and its background in from the right and out again. Init places the panel off
 * screen, starts Fill, runs onOpen and slides in; HidePanel runs onClose, slides out and then runs
 * onEndClosing. The background has no timing of its own: its OnOpen and OnClose give callbacks
 * that can serve as the panel's first two, so both slides start together.
 */
#include "game/common/RightMenuPanel.h"

namespace Taleon {

namespace {

constexpr float OPENED_MENU_POS = 0;
constexpr float MENU_OPEN_TIME = 0.3F;

void Run(const Action<>& action) {
    if (action) {
        action();
    }
}

} // namespace

void SlidingDialog::Describe(Describer<SlidingDialog>& d) {
    d.Inject(&SlidingDialog::_dialogs, &SlidingDialog::_screenStructure);
    d.Bind("GeneralContainer", &SlidingDialog::_generalContainer);
}

Task<> SlidingDialog::Place() {
    // Zero width hides the container during the frame that its layout needs before Width can be
    // read.
    _generalContainer->SetLocalScale({0, 1});
    co_await NextFrame(DestroyToken());
    _generalContainer->SetLocalScale({1, 1});
    // On a screen taller than the design, dialogs have a box in its middle; a panel takes the whole safe area.
    const Ref<ScreenLayout> layout = _screenStructure->ScreenLayout();
    // A safe area 2400 high against a design area of 2160 adds 240 to the height.
    if (const float lacking = layout->SafeAreaScreenSize().Y - layout->AspectAreaScreenSize().Y; lacking > 0) {
        _generalContainer->SetSizeDelta(_generalContainer->SizeDelta() + Vector2(0, lacking));
    }
    _generalContainer->SetAnchoredPosition({_generalContainer->Width(), _generalContainer->AnchoredPosition().Y});
}

Tween SlidingDialog::SlideIn() {
    return Tweens::AnchorPosX(_generalContainer, OPENED_MENU_POS, MENU_OPEN_TIME);
}

Task<> SlidingDialog::SlideOut() {
    co_await Tweens::AnchorPosX(_generalContainer, _generalContainer->Width(), MENU_OPEN_TIME);
    _dialogs->Hide(this);
}

void RightMenuBackground::Describe(Describer<RightMenuBackground>& d) {
    d.Template("UI/Panel/Home/LeftMenu/pfRightMenuBackground@embededsync");
    d.Base<SlidingDialog>();
    d.Created(&RightMenuBackground::Init);
}

Action<> RightMenuBackground::OnOpen() {
    return Bind(this, [this] { SlideIn(); });
}

Action<> RightMenuBackground::OnClose() {
    return Bind(this, [this] { SlideOut().Forget(); });
}

void RightMenuPanel::Describe(Describer<RightMenuPanel>& d) {
    d.Base<SlidingDialog>();
    d.OnClick("CloseButton", &RightMenuPanel::OnCloseButtonClick);
    d.Created(&RightMenuPanel::Init);
}

Task<> RightMenuPanel::Init(Action<> onOpen, Action<> onClose, Action<> onEndClosing) {
    _onClose = std::move(onClose);
    _onEndClosing = std::move(onEndClosing);
    co_await Place();
    Fill().Forget();
    Run(onOpen);
    co_await SlideIn();
    // Until here the close button does nothing, so a tap cannot start a second slide against the
    // opening one.
    _isLockedClick = false;
}

void RightMenuPanel::OnCloseButtonClick() {
    if (!_isLockedClick) {
        HidePanel().Forget();
    }
}

Task<> RightMenuPanel::HidePanel() {
    // Locked again, so a second tap cannot run the callbacks twice.
    _isLockedClick = true;
    Run(_onClose);
    co_await SlideOut();
    Run(_onEndClosing);
}

} // namespace Taleon
