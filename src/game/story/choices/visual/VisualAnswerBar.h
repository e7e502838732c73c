#pragma once

#include "game/store/diamondshop/ProductModels.h"
#include "game/story/choices/ChoicePassOptionModel.h"
#include "platform/base/Event.h"
#include "ui/binding/Describer.h"

namespace Taleon {

class ChoicePassAnswerContainer;
class ChoicePassService;
struct ChoiceModel;

/// One showing of a choice between pictures.
struct VisualChoiceRequest {
    Ref<ChoiceModel> Choice;
    /// The choice's text, with the actors' names filled in.
    QString Question;
    /// Those that the player owns in the book.
    std::vector<Product> Products;
    int BookId = 0;
    bool IsEditor = false;

    bool IsPayable(const ChoiceOptionModel& option) const;
};

/// The button under a choice between pictures: free, already bought, or priced in diamonds or a pass.
class VisualAnswerBar final : public Component {
public:
    Event<Ref<ChoiceOptionModel>> OnAnswer;
    Event<ChoicePassOptionModel> OnPassAnswer;

    static void Describe(Describer<VisualAnswerBar>& d);

    void Show(const VisualChoiceRequest& request, const Ref<ChoiceOptionModel>& option);
    void Hide();

private:
    void OnConfirmClick() { OnAnswer(_currentOption); }

    Ref<ChoicePassService> _choicePassService;
    Ref<ChoicePassAnswerContainer> _payableOption;
    Ref<SceneObject> _simpleOption;
    Ref<SceneObject> _purchasedOption;
    Ref<ChoiceOptionModel> _currentOption;
};

} // namespace Taleon
