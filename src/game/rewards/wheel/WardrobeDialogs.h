#pragma once

#include "game/rewards/wheel/FortuneWheelModels.h"
#include "ui/Controller.h"

namespace Taleon {

class BookService;
class DynamicContent;
class IL10nService;
class StoryAwardService;

/// One page of a prize's carousel.
class FortuneWheelWardrobePanel final : public Component {
public:
    static void Describe(Describer<FortuneWheelWardrobePanel>& d);
    void InitPanel(const FortuneWheelWardrobeModel& model) { _actorSprite->SetSprite(model.PrerenderSprite); }

private:
    Ref<Image> _actorSprite;
};

/// The base of the dialogs that page through the items of a wardrobe prize, by swipes or by arrows.
class CarouselWardrobe : public Component {
public:
    static void Describe(Describer<CarouselWardrobe>& d);
    /// There is at least one item. `onClose` may be empty.
    void Init(FortuneWheelWardrobeModels items, Action<> onClose);
    void Close();

protected:
    virtual void UpdateInfo() {}
    virtual void OnShowArrowButton(bool /*isShow*/) {}

    Ref<DialogManager> _dialogs;
    FortuneWheelWardrobeModels _items;
    int _currentItemId = 0;

private:
    void LeftButtonClick() { Turn(-1); }
    void RightButtonClick() { Turn(1); }
    void Turn(int pages);
    void UpdateItem(int itemId);
    void ShowArrowButtons(bool isShow);

    Ref<UIService> _ui;
    Ref<SceneObject> _scrollView;
    Ref<SceneObject> _leftButton;
    Ref<SceneObject> _rightButton;
    Ref<DynamicContent> _pages;
    Action<> _onClose;
    bool _clicking = false;
};

/// Lets the winner of a wardrobe prize take one of its items. It has no other way out while one can be taken.
class FortuneWheelWardrobeDialog final : public CarouselWardrobe {
public:
    static void Describe(Describer<FortuneWheelWardrobeDialog>& d);

private:
    void UpdateInfo() override;
    void OnShowArrowButton(bool isShow) override { _takeButton->SetInteractable(isShow); }
    Task<> OnTake();

    Ref<BookService> _bookService;
    Ref<StoryAwardService> _storyAwardService;
    Ref<IL10nService> _l10n;
    Ref<SceneObject> _takeButton;
    Ref<SceneObject> _backTapButton;
    Ref<UILabel> _bookTitleText;
    Ref<UILabel> _takeText;
    bool _taking = false;
};

/// Previews the items of a wardrobe prize.
class FortuneWheelWardrobeHelpDialog final : public CarouselWardrobe {
public:
    static void Describe(Describer<FortuneWheelWardrobeHelpDialog>& d);
};

} // namespace Taleon
