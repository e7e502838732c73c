/*
 * Shows an endless strip through a window of three slots: previous, current and next. Build fills
 * the window, and Slide drops the slot at one end, adds one at the other and animates _shift back
 * to 0. Panels may arrive late, so each request carries a slot id, by which Place finds the slot
 * or learns that it is gone. Presses, releases and the timer all lead to Slide, which refuses to
 * start while another slide runs.
 */
#include "ui/carousel/UICarouselController.h"

#include "core/ioc/AppContext.h"
#include "platform/animation/Tween.h"
#include "ui/carousel/SidewaysDrag.h"

namespace Taleon {

void ScrollBannerDot::Describe(Describer<ScrollBannerDot>& d) {
    d.Template("UI/Panel/pfPageDot@embededsync");
}

void ScrollBannerDot::Hide() {
    Owner()->SetActive(false);
}

void ScrollBannerDot::SetSelected(bool value) {
    Owner()->View().Write("checked", value);
}

void CarouselBase::OnAttached() {
    _drag = Owner()->AddComponent<SidewaysDrag>();
    _drag->OnPress.Subscribe(this, &CarouselBase::OnPress);
    _drag->OnMove.Subscribe(this, [this](float distance) {
        // _isMouseDown is set only by a press that OnPress accepted, so a drag begun during a
        // slide moves nothing.
        if (_isMouseDown && _canSwipe && !Stopped && std::abs(distance) <= MAX_SCROLL_SHIFT) {
            SetShift(distance);
        }
    });
    _drag->OnRelease.Subscribe(this, &CarouselBase::OnRelease);
}

void CarouselBase::SetUp(Ref<SceneObject> content, Ref<SceneObject> selectors, bool autoScroll, float actorScale) {
    _content = std::move(content);
    _selectors = std::move(selectors);
    _autoScroll = autoScroll;
    _actorScale = actorScale;
}

// Slot ids go on counting and are not reused, so a panel that was requested for the old window
// finds no slot in the new one and is destroyed.
void CarouselBase::Build(int count) {
    Tween::KillAll(this);
    for (const Slot& slot : std::exchange(_window, {})) {
        if (slot.Panel) {
            slot.Panel->DestroyImmediate();
        }
    }
    _count = count;
    _currentIndex = 0;
    _shift = 0;
    for (int place = 0; count > 0 && place < VIEW_ITEMS_COUNT; ++place) {
        _window.push_back({_nextSlotId++});
        // The slot is in the window before its panel is requested, because the provider may answer
        // at once. With five items the places 0, 1 and 2 get the items 4, 0 and 1; with a single
        // item all three show it.
        Fill(_window.back().Id, place - 1);
    }
    CreateSelectors();
    RestartTimer();
}

void CarouselBase::CreatePanel(UiModel model, PanelCallback onCreated) {
    AppContext::Resolve<UIService>()->Create(model.LoadCallback(std::move(onCreated))).Done();
}

void CarouselBase::Fill(int slotId, int index) {
    RequestPanel(Wrap(index), [weak = WeakRef<CarouselBase>(this), slotId](const Ref<SceneObject>& panel) {
        if (weak && panel) {
            weak->Place(slotId, panel);
        } else if (panel) {
            // The carousel has gone in the meantime, and nothing else would take the panel.
            panel->Destroy();
        }
    });
}

void CarouselBase::Place(int slotId, const Ref<SceneObject>& panel) {
    const auto slot = std::ranges::find(_window, slotId, &Slot::Id);
    if (slot == _window.end()) {
        panel->Destroy();
        return;
    }
    if (const Ref<SceneObject> banner = panel->Name() == "BannerImage" ? panel : panel->FindDescendant("BannerImage")) {
        banner->SetLocalScale(banner->LocalScale() * _actorScale);
    }
    slot->Panel = panel;
    panel->SetParent(_content);
    // Realigns all panels, not just this one, since PanelWidth may change from the container's
    // width to that of the first panel to arrive.
    SetShift(_shift);
}

Task<> CarouselBase::CreateSelectors() {
    if (!_selectors) {
        co_return;
    }
    for (const Ref<SceneObject>& dot : _selectors->Children()) {
        dot->DestroyImmediate();
    }
    // A single item gets no dots.
    for (int index = 0; _count > 1 && index < _count; ++index) {
        co_await AppContext::Resolve<UIService>()->CreateAsync<ScrollBannerDot>(_selectors);
    }
    HighlightSelector();
}

void CarouselBase::HighlightSelector() const {
    int index = 0;
    for (const auto& selector : _selectors ? _selectors->GetComponentsInChildren<ICarouselSelector>()
                                           : std::vector<Ref<ICarouselSelector>>()) {
        selector->SetSelected(index++ == _currentIndex);
    }
}

void CarouselBase::RestartTimer() {
    _timer.Stop();
    if (_autoScroll && _count > 1) {
        // The first slide also waits the whole cooldown, so restarting after a release gives the
        // user five full seconds.
        _timer = Timer::Repeat(this, SLIDE_COOLDOWN, SLIDE_COOLDOWN, [this] { SlideLeft(); });
    }
}

Task<> CarouselBase::Slide(int direction) {
    if (_isMoving || Stopped || _window.empty()) {
        co_return;
    }
    _isMoving = true;
    OnScrollStart();
    // Measured while the leaving panel is still in the window.
    const float width = PanelWidth();
    const bool left = direction == LEFT_DIRECTION;
    if (const Ref<SceneObject> leaving = (left ? _window.front() : _window.back()).Panel) {
        leaving->Destroy();
    }
    left ? _window.pop_front() : _window.pop_back();
    const int entering = _window.insert(left ? _window.end() : _window.begin(), Slot{_nextSlotId++})->Id;
    _currentIndex = Wrap(_currentIndex - direction);
    // Dropping a slot renumbers the places, and the shift makes up for it so that nothing jumps.
    // Sliding left at width 100, the next panel goes from place 2 to place 1, and a shift of 100
    // keeps it at x = 100. After a drag to -30 the animation starts from 70.
    SetShift(_shift - float(direction) * width);
    // The entering item lies one beyond the new current one: sliding left from 0 makes 1 current
    // and requests 2.
    Fill(entering, _currentIndex - direction);
    HighlightSelector();

    co_await Tweens::Value(this, _shift, 0, SLIDE_TIME, [this](float shift) { SetShift(shift); });
    _isMoving = false;
    OnScrollComplete(_currentIndex);
}

float CarouselBase::PanelWidth() const {
    const auto slot = std::ranges::find_if(_window, [](const Slot& candidate) { return bool(candidate.Panel); });
    return slot == _window.end() ? _content->Width() : slot->Panel->Width();
}

void CarouselBase::SetShift(float shift) {
    _shift = shift;
    for (int place = 0; place < int(_window.size()); ++place) {
        if (const Ref<SceneObject>& panel = _window[place].Panel) {
            // Place 1 is the middle of the window and sits at the shift itself; the others lie one
            // panel width to either side.
            panel->SetLocalPosition({float(place - 1) * PanelWidth() + shift, panel->LocalPosition().Y});
        }
    }
}

void CarouselBase::OnPress(bool onItself) {
    if (!_isMoving && !_window.empty()) {
        _isMouseDown = true;
        _pressedOnItself = onItself;
        // Keeps the timer from sliding the strip away under the finger.
        _timer.Stop();
    }
}

void CarouselBase::OnRelease(float distance) {
    if (!std::exchange(_isMouseDown, false)) {
        return;
    }
    // A tap on a button inside is the button's alone.
    if (_drag->IsDragging() || _pressedOnItself) {
        // The sign of the distance gives the direction; a distance of exactly 0, as from a still
        // tap on the carousel itself, slides right.
        Slide(distance < 0 ? LEFT_DIRECTION : RIGHT_DIRECTION);
    }
    RestartTimer();
}

} // namespace Taleon
