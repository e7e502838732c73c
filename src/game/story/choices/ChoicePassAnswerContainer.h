#pragma once

#include "game/story/choices/ChoicePassOptionModel.h"
#include "ui/binding/Describer.h"

namespace Taleon {

class ChoicePassService;
class UILabel;

/// A paid answer with two faces: its price in diamonds and, for a reader who has one, a choice pass.
class ChoicePassAnswerContainer final : public Component {
public:
    static void Describe(Describer<ChoicePassAnswerContainer>& d);
    /// Starts on the face with the price. The answer's pass may be null.
    void Show(ChoicePassOptionModel answer, Action<Ref<ChoiceOptionModel>> priceCallBack,
              Action<ChoicePassOptionModel> choicePassCallBack);
    void SetCaption(const QString& caption);

private:
    void OnPrice() { _priceCallBack(_answer.ChoiceOptionModel); }
    void OnChoicePass() { _choicePassCallBack(_answer); }
    void OnSwipePrice();
    void OnSwipeChoicePass();
    void ShowFace(bool ofPass);

    Ref<ChoicePassService> _choicePassService;
    Ref<SceneObject> _priceButton;
    Ref<SceneObject> _swipePriceButton;
    Ref<SceneObject> _choicePassButton;
    Ref<SceneObject> _swipeChoicePassButton;
    Ref<UILabel> _priceCountText;
    Ref<UILabel> _priceOptionText;
    Ref<UILabel> _choicePassOptionText;
    ChoicePassOptionModel _answer;
    Action<Ref<ChoiceOptionModel>> _priceCallBack;
    Action<ChoicePassOptionModel> _choicePassCallBack;
};

} // namespace Taleon
