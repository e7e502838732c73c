#pragma once

#include "core/events/MessageBus.h"
#include "game/common/TryKeys.h"
#include "game/store/diamondshop/ProductModels.h"
#include "game/story/choices/ChoicePassOptionModel.h"
#include "platform/async/Task.h"
#include "ui/binding/Describer.h"

namespace Taleon {

class DailyTaskService;
class DialogManager;
class DiamondShopPanel;
class PlayerService;
class ProductService;
class StoryController;
class StoryEngine;
class StoryView;
class UIService;
struct ChoiceEvent;
struct ChoiceModel;
struct StoryParams;
struct VisualChoiceRequest;

/// Puts the interpreter's choices in front of the reader, settles a paid answer, and reports the one that was taken.
class ChoiceView final : public Component {
public:
    /// Raised once for each showing of a choice, after any payment has gone through.
    Event<Ref<ChoiceOptionModel>> OnChoiceSelected;

    static void Describe(Describer<ChoiceView>& d);
    void Initialize(const Ref<StoryController>& storyController, const Ref<StoryView>& storyView,
                    Ref<StoryEngine> engine, Ref<StoryParams> storyParams);

    /// The hero asks the question, with that emotion, over a button for each answer.
    void CreateChoice(const Ref<ChoiceModel>& choice, const QString& emotion);
    /// Framed pictures of items.
    Task<> CreateVisualChoice(Ref<ChoiceModel> choice);
    /// Previews of looks or backgrounds.
    Task<> CreateCarouselChoice(Ref<ChoiceModel> choice);
    /// Hands the reader an item, and goes on with the script once it is taken.
    Task<> ShowItemDialog(QString item, QString title, QString itemName, QString button);
    /// Removes whichever of these three is open.
    void DestroyPanel();

private:
    /// Clears the stage for a choice between pictures, and locks the wardrobe until it is answered.
    Task<VisualChoiceRequest> OpenVisualChoice(Ref<ChoiceModel> choice);
    void OnCloseChoice(const Ref<ChoiceOptionModel>& option);
    void OnCloseChoicePass(const ChoicePassOptionModel& option);
    /// When the reader cannot, they are offered the missing diamonds.
    bool CheckCanAfford(const ChoiceOptionModel& option);
    /// Makes this the choice that takes one answer.
    void OpenChoice(const Ref<ChoiceModel>& choice);
    /// Removes the answer buttons. False when this showing has had its answer already.
    bool TakeAnswer();
    void OnOptionButtonClick(const Ref<ChoiceOptionModel>& option);
    void OnOptionWithChoicePassButtonClick(const ChoicePassOptionModel& option);
    Task<> BuyChoice(Ref<ChoiceOptionModel> option);
    Task<> UseChoicePass(Ref<ChoiceOptionModel> option, Ref<ChoicePass> choicePass);
    /// Waits behind the wait dialog. Empty when the request failed, whose failure `_askFailure` then holds.
    template <class T>
    Task<std::optional<T>> AskServer(Task<T> request);
    /// Names why the last request failed: a server out of reach, busy or failing.
    Task<> ShowRequestFailure();
    void RebuildChoice();
    void ChooseOption(const Ref<ChoiceOptionModel>& option);
    Task<> PrepareDiamondsPanel(bool isVisible);

    std::vector<Product> Products() const;
    bool IsOptionPayable(const ChoiceOptionModel& option) const;
    int DiamondCount() const;

    Ref<UIService> _uiService;
    Ref<ProductService> _productService;
    IoCProvider<DialogManager> _dialogManager;
    Ref<PlayerService> _playerService;
    Ref<DailyTaskService> _dailyTaskService;
    Ref<Publisher<ChoiceEvent>> _choicePublisher;

    WeakRef<StoryController> _storyController;
    std::exception_ptr _askFailure;
    /// By option: an answer bought again after its answer was lost is charged once.
    TryKeys _tryKeys;
    WeakRef<StoryView> _storyView;
    Ref<StoryEngine> _engine;
    Ref<StoryParams> _storyParams;
    /// The open penta panel, carousel or take-item dialog.
    Ref<Component> _panel;
    Ref<DiamondShopPanel> _diamondsPanel;
    Ref<ChoiceModel> _choice;
    bool _isAnswered = false;
};

} // namespace Taleon
