#pragma once

#include "platform/async/FrameClock.h"
#include "ui/UIService.h"

namespace Taleon {

class SidewaysDrag;

/// A component on a carousel's panel.
class ICarouselContentItem {
public:
    virtual ~ICarouselContentItem() = default;
    virtual void Tap() {}
};

/// A component on a carousel's dot.
class ICarouselSelector {
public:
    virtual ~ICarouselSelector() = default;
    virtual void Hide() = 0;
    virtual void SetSelected(bool value) = 0;
};

template <class T>
class ICarouselUIComponent {
public:
    virtual ~ICarouselUIComponent() = default;
    /// A plain node: the current panel is put on its pivot, and the other two on either side.
    virtual Ref<SceneObject> GetContentContainer() = 0;
    /// A row.
    virtual Ref<SceneObject> GetSelectorsContainer() = 0;
    virtual std::vector<T> GetDataProvider() = 0;
};

class ScrollBannerDot final : public Component, public ICarouselSelector {
public:
    static void Describe(Describer<ScrollBannerDot>& d);

    void Hide() override;
    void SetSelected(bool value) override;
};

/// The part of the carousel that knows its items only by their indices. It goes on the object that takes the drags.
class CarouselBase : public Component {
public:
    static constexpr float SLIDE_TIME = 1;
    static constexpr float SLIDE_COOLDOWN = 5;

    void SlideLeft() { Slide(LEFT_DIRECTION); }
    void SlideRight() { Slide(RIGHT_DIRECTION); }
    void Stop() { Stopped = true; }
    void Play() { Stopped = false; }
    /// The panels no longer follow the pointer; a release still slides.
    void SwitchOffSwipe() { _canSwipe = false; }
    int CurrentIndex() const { return _currentIndex; }
    /// Puts the panels side by side again, after their width has changed.
    void Realign() { SetShift(_shift); }

    Event<> OnScrollStart;
    Event<int> OnScrollComplete;
    bool Stopped = false;

protected:
    using PanelCallback = Action<Ref<SceneObject>>;

    void SetUp(Ref<SceneObject> content, Ref<SceneObject> selectors, bool autoScroll, float actorScale);
    /// Starts again at the first of `count` items.
    void Build(int count);
    virtual void RequestPanel(int index, PanelCallback onCreated) = 0;
    static void CreatePanel(UiModel model, PanelCallback onCreated);

private:
    static constexpr int LEFT_DIRECTION = -1;
    static constexpr int RIGHT_DIRECTION = 1;
    static constexpr int VIEW_ITEMS_COUNT = 3;
    static constexpr float MAX_SCROLL_SHIFT = 1080;

    /// A place in the window. Its panel may still be on its way.
    struct Slot {
        int Id;
        Ref<SceneObject> Panel;
    };

    void OnAttached() override;
    int Wrap(int index) const { return (index % _count + _count) % _count; }
    void Fill(int slotId, int index);
    void Place(int slotId, const Ref<SceneObject>& panel);
    Task<> CreateSelectors();
    void HighlightSelector() const;
    void RestartTimer();
    Task<> Slide(int direction);
    float PanelWidth() const;
    void SetShift(float shift);
    void OnPress(bool onItself);
    void OnRelease(float distance);

    Ref<SceneObject> _content;
    Ref<SceneObject> _selectors;
    Ref<SidewaysDrag> _drag;
    std::deque<Slot> _window;
    Timer _timer;
    int _count = 0;
    int _currentIndex = 0;
    int _nextSlotId = 0;
    float _actorScale = 1;
    float _shift = 0;
    bool _autoScroll = false;
    bool _canSwipe = true;
    bool _isMoving = false;
    bool _isMouseDown = false;
    bool _pressedOnItself = false;
};

/// An endless strip over a list, of which three panels exist at a time: it slides by code, by drags or every five
/// seconds.
template <class T>
class UICarouselController : public CarouselBase {
public:
    /// Builds the item's panel and hands it over, at once or later. Make it with Bind.
    using UIPanelProvider = Action<T, PanelCallback>;

    void Init(ICarouselUIComponent<T>& carousel, UIPanelProvider uiPanelProvider, bool autoScroll,
              float actorScale = 1) {
        _uiPanelProvider = std::move(uiPanelProvider);
        SetUp(carousel.GetContentContainer(), carousel.GetSelectorsContainer(), autoScroll, actorScale);
        UpdateData(carousel.GetDataProvider());
    }

    /// Each panel is an element of that class, with the item as its init parameter.
    void Init(ICarouselUIComponent<T>& carousel, ControllerType itemPanel, bool autoScroll) {
        Init(
            carousel,
            [itemPanel](T item, PanelCallback onCreated) {
                CreatePanel(UiModel::Create(itemPanel, {InitParameter(std::move(item))}), std::move(onCreated));
            },
            autoScroll);
    }

    /// Replaces the panels and the dots, and starts at the first item.
    void UpdateData(std::vector<T> dataProvider) {
        _dataProvider = std::move(dataProvider);
        Build(int(_dataProvider.size()));
    }

private:
    void RequestPanel(int index, PanelCallback onCreated) override {
        _uiPanelProvider(_dataProvider[index], std::move(onCreated));
    }

    UIPanelProvider _uiPanelProvider;
    std::vector<T> _dataProvider;
};

} // namespace Taleon
