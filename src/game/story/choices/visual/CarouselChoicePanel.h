#pragma once

#include "game/story/choices/visual/VisualAnswerBar.h"
#include "platform/async/Task.h"

namespace Taleon {

class Animator;
class CarouselScrollPanel;
class StoryView;
class UILabel;
class UIService;

/// A choice between looks or backgrounds, seen one at a time. It closes on an answer that the reader can afford, and
/// then reports it once; it never charges.
class CarouselChoicePanel final : public Component {
public:
    /// Says whether the reader can pay for the option, and offers them diamonds when not.
    using AffordabilityCheck = std::function<bool(const ChoiceOptionModel&)>;

    Event<Ref<ChoiceOptionModel>> OnVisualChoice;
    Event<ChoicePassOptionModel> OnVisualChoicePass;

    static void Describe(Describer<CarouselChoicePanel>& d);
    Task<> Init(Ref<StoryView> storyView, VisualChoiceRequest request, AffordabilityCheck canAfford);

private:
    void OnLeftClick();
    void OnRightClick();
    void ShowOption(int index);
    void OnAnswer(const Ref<ChoiceOptionModel>& option);
    void Close(const ChoicePassOptionModel& answer);
    void OnClosed();
    void OnDownButtonClick() { SetMinimized(true); }
    void OnUpButtonClick() { SetMinimized(false); }
    void SetMinimized(bool minimized);
    void OnRestored();

    Ref<UIService> _uiService;
    Ref<SceneObject> _container;
    Ref<SceneObject> _diamondsButton;
    Ref<SceneObject> _descriptionPanel;
    Ref<SceneObject> _toolbarDots;
    Ref<SceneObject> _upButton;
    Ref<SceneObject> _downButton;
    Ref<UILabel> _questionText;
    Ref<UILabel> _titleText;
    Ref<UILabel> _descriptionText;
    Ref<Animator> _animator;
    Ref<Animator> _minimizeGroup;
    Ref<VisualAnswerBar> _answerBar;
    Ref<CarouselScrollPanel> _scrollPanel;

    VisualChoiceRequest _request;
    AffordabilityCheck _canAfford;
    /// With a pass when that is to pay.
    ChoicePassOptionModel _answer;
};

} // namespace Taleon
