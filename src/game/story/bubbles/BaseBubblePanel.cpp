/*
 * Opens, fills, resizes and closes a bubble that stands apart from the actors. A new text is
 * measured, the bottom panel is folded first if its height must change, and the typing component
 * then fills the label. The waiting steps share the _request counter: each new text or close
 * raises it, and a step that wakes to another value gives up, so the newest request wins.
 */
#include "game/story/bubbles/BaseBubblePanel.h"

#include "game/story/bubbles/BubbleMetrics.h"
#include "game/story/bubbles/TextAnimationComponent.h"
#include "ui/Controller.h"

namespace Taleon {

namespace {

constexpr int MAX_TEXT_LINES = 6;
constexpr int SMALL_IMAGE_HEIGHT = 273;
constexpr int BIG_IMAGE_HEIGHT = 485;
constexpr auto OPEN_TOP = "anOpenTopPanel";
constexpr auto CLOSE_TOP = "anCloseTopPanel";
constexpr auto OPEN_BOTTOM = "anOpenBottomPanel";
constexpr auto CLOSE_BOTTOM = "anCloseBottomPanel";

/// Between two tall texts a panel only grows.
bool IsBubbleHeightChanged(int lastCount, int count) {
    // From 8 lines to 7 the panel keeps its size and from 7 to 8 it is resized; from 7 to 6 the
    // smaller count is within the limit, so any difference resizes it.
    return std::min(lastCount, count) > MAX_TEXT_LINES ? count > lastCount : count != lastCount;
}

} // namespace

void BaseBubblePanel::Describe(Describer<BaseBubblePanel>& d) {
    d.Bind("Question", &BaseBubblePanel::_question);
    d.Bind("FakeText", &BaseBubblePanel::_fakeText);
    d.Bind("TopPanel", &BaseBubblePanel::_topPanelAnimator);
    d.Bind("BottomPanel", &BaseBubblePanel::_bottomPanelAnimator);
    d.Created(&BaseBubblePanel::Init);
}

void BaseBubblePanel::Init(Action<bool> onChangeTapping) {
    _onChangeTapping = std::move(onChangeTapping);
    _textAnimation = Owner()->AddComponent<TextAnimationComponent>();
}

void BaseBubblePanel::ChangeText(const QString& text) {
    ++_request;
    const int lastCount =
        std::exchange(_currentLinesCount, BubbleMetrics::CountLines(*_fakeText, text, MAX_TEXT_LINES));
    // Read before _hiding is reset below: a panel caught in a hide counts as not open, so it opens
    // again without being closed first.
    const bool isOpen = _isVisible && !_hiding;
    const bool resizes = IsBubbleHeightChanged(lastCount, _currentLinesCount);
    if (!_isVisible) {
        _topPanelAnimator->Play(OPEN_TOP);
    }
    _isVisible = true;
    _hiding.reset();
    _textAnimation->InitTextImages(_currentLinesCount);
    ShowText(text, isOpen && resizes, !isOpen || resizes).Forget();
}

Task<> BaseBubblePanel::ShowText(QString text, bool closeFirst, bool open) {
    const int request = _request;
    if (closeFirst && !co_await PlayThrough(_bottomPanelAnimator, CLOSE_BOTTOM)) {
        co_return;
    }
    if (open) {
        UpdateBubblePanelHeight();
        if (!co_await PlayThrough(_bottomPanelAnimator, OPEN_BOTTOM)) {
            co_return;
        }
    }
    co_await _textAnimation->ShowText(_question, text);
    if (request == _request) {
        _onChangeTapping(true);
    }
}

Task<> BaseBubblePanel::Hide() {
    // A panel made ahead that has shown nothing yet has nothing to close.
    if (!_isVisible && !_hiding) {
        return {};
    }
    // _hiding stays set after the close has ended, so repeated calls share one task and the clips
    // play once.
    if (!_hiding) {
        _hiding = Close();
    }
    return *_hiding;
}

Task<> BaseBubblePanel::Close() {
    ++_request;
    // The text folds away with its panel, not before it.
    _textAnimation->StopTyping();
    // False means a new text has taken the panel over; the label and _isVisible then belong to
    // that text and stay untouched.
    if (co_await PlayThrough(_bottomPanelAnimator, CLOSE_BOTTOM)) {
        _textAnimation->HideTextImages();
        // Cleared before the top strip closes, so a text that comes during that clip plays the
        // strip's opening again.
        _isVisible = false;
        co_await PlayThrough(_topPanelAnimator, CLOSE_TOP);
    }
}

Task<bool> BaseBubblePanel::PlayThrough(Ref<Animator> animator, QString state) {
    const int request = _request;
    animator->Play(state);
    co_await Delay(animator->ClipLength(state), DestroyToken());
    co_return request == _request;
}

void BaseBubblePanel::UpdateBubblePanelHeight() {
    // 3 lines give 273, 6 give 485 and 8 give 485 + 2 * 67 = 619; CountLines returns nothing
    // between 3 and 6.
    const int height = _currentLinesCount <= BubbleMetrics::MIN_TEXT_LINES
                           ? SMALL_IMAGE_HEIGHT
                           : BIG_IMAGE_HEIGHT + (_currentLinesCount - MAX_TEXT_LINES) * BubbleMetrics::TEXT_LINE_HEIGHT;
    _bottomPanelAnimator->Owner()->SetHeight(float(height));
}

void AuthorBubblePanel::Describe(Describer<AuthorBubblePanel>& d) {
    d.Base<BaseBubblePanel>();
    d.Template("UI/Panel/Stage/pfAuthorBubblePanel@embededsync");
}

void SystemBubblePanel::Describe(Describer<SystemBubblePanel>& d) {
    d.Base<BaseBubblePanel>();
    d.Template("UI/Panel/Stage/pfSystemBubblePanel@embededsync");
    d.Bind("Title", &SystemBubblePanel::_title);
}

void SystemBubblePanel::SetTitle(const QString& title) {
    _title->SetText(title);
}

void SystemBubblePanel::SetAlign(const QString& align) {
    static const QHash<QString, int> ALIGN_OPTIONS = {{"center", Qt::AlignHCenter}, {"right", Qt::AlignRight}};
    // The lookup is case-sensitive: "Center" is not found and gives left.
    _question->Owner()->View().Write("horizontalAlignment", ALIGN_OPTIONS.value(align, Qt::AlignLeft));
}

} // namespace Taleon
