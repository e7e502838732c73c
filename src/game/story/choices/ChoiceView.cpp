/*
 * Takes a choice from its first showing to one accepted answer. Text choices go to the answer
 * buttons in the hero's bubble, picture choices to a panel kept in _panel, and the taps of both
 * end in the same two handlers, one for diamonds and one for a pass. These close the choice
 * through _isAnswered, ask the server where payment is due, and finish in ChooseOption. A refused
 * or failed payment leads to RebuildChoice instead. Initialize has to run first, as the other
 * steps use the controller, the view and the parameters it stores.
 */
#include "game/story/choices/ChoiceView.h"

#include "core/api/RequestFate.h"
#include "core/logging/LoggerFactory.h"
#include "core/stats/StatsEvents.h"
#include "engine/StoryEngine.h"
#include "engine/model/ChoiceModel.h"
#include "game/books/model/Book.h"
#include "game/common/DialogManagerHelper.h"
#include "game/common/RequestFailure.h"
#include "game/player/service/PlayerService.h"
#include "game/player/tasks/DailyTaskService.h"
#include "game/store/diamondshop/ProductService.h"
#include "game/store/shop/DiamondShopPanel.h"
#include "game/store/shop/FastBuyDialog.h"
#include "game/store/shop/ProductRefusal.h"
#include "game/story/bubbles/ActorBubblePanel.h"
#include "game/story/choices/AnswerList.h"
#include "game/story/choices/DiamondsCounter.h"
#include "game/story/choices/visual/CarouselChoicePanel.h"
#include "game/story/choices/visual/ItemChoicePanel.h"
#include "game/story/choices/visual/PentaChoicePanel.h"
#include "game/story/model/StoryParams.h"
#include "game/story/overlays/OverlayView.h"
#include "game/story/player/StoryController.h"
#include "game/story/scene/StoryView.h"
#include "ui/Controller.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("ChoiceView");

// Only things the character wears are bought as CHOICE; a new kind of choice counts as OTHER
// unless it is added here.
PlacePurchaseType PlaceOf(ChoiceType type) {
    const bool isWorn = type == ChoiceType::HAIR || type == ChoiceType::CLOTHES || type == ChoiceType::ACCESSORIES;
    return isWorn ? PlacePurchaseType::CHOICE : PlacePurchaseType::OTHER;
}

QString RefusalText(ChoicePassResponseStatus status) {
    switch (status) {
    case ChoicePassResponseStatus::NO_PASS: return "#notFoundChoicePass";
    case ChoicePassResponseStatus::USED: return "#alreadyUsedChoicePass";
    default: return "#failureUsingChoicePass";
    }
}

} // namespace

void ChoiceView::Describe(Describer<ChoiceView>& d) {
    d.Template("UI/pfChoiceView@embededsync");
    d.Inject(&ChoiceView::_uiService, &ChoiceView::_productService, &ChoiceView::_dialogManager,
             &ChoiceView::_playerService, &ChoiceView::_dailyTaskService, &ChoiceView::_choicePublisher);
}

void ChoiceView::Initialize(const Ref<StoryController>& storyController, const Ref<StoryView>& storyView,
                            Ref<StoryEngine> engine, Ref<StoryParams> storyParams) {
    _storyController = storyController;
    _storyView = storyView;
    _engine = std::move(engine);
    _storyParams = std::move(storyParams);
}

// The order matters: the hero must be the current actor before ActorPanel is asked for, since the
// answers are built inside that bubble.
void ChoiceView::CreateChoice(const Ref<ChoiceModel>& choice, const QString& emotion) {
    OpenChoice(choice);
    const Ref<StoryView> view = _storyView.Lock();
    // With nobody else's bubble in the way, the hero's is there at once.
    if (view->CurrentActor() != view->Hero()) {
        view->DestroyPanels(true);
    }
    view->ChangeActor(view->Hero());
    view->ChangeActorText(view->ReplaceActorsName(choice->Text), emotion, false, true).Forget();
    view->ActorPanel()->Answers().CreateChoice(_storyParams->BookId, choice, Products(),
                                               Bind(this, &ChoiceView::OnOptionButtonClick),
                                               Bind(this, &ChoiceView::OnOptionWithChoicePassButtonClick));
    // The diamond counter comes up only if at least one answer still costs something. With prices
    // 0 and 30 it is shown, unless the product of the second is owned already.
    if (choice->Type == ChoiceType::TEXT &&
        std::ranges::any_of(choice->Options, [this](const auto& option) { return IsOptionPayable(*option); })) {
        PrepareDiamondsPanel(true).Forget();
    }
}

Task<> ChoiceView::CreateVisualChoice(Ref<ChoiceModel> choice) {
    const VisualChoiceRequest request = co_await OpenVisualChoice(choice);
    const auto penta = co_await _uiService->CreateAsync<PentaChoicePanel>(_storyView->GetUIContainer(), request);
    penta->OnCloseVisualChoice.Subscribe(this, &ChoiceView::OnCloseChoice);
    penta->OnCloseVisualChoicePass.Subscribe(this, &ChoiceView::OnCloseChoicePass);
    // Kept so that ChooseOption can remove the panel through DestroyPanel once an answer is
    // settled.
    _panel = penta;
}

Task<> ChoiceView::CreateCarouselChoice(Ref<ChoiceModel> choice) {
    const VisualChoiceRequest request = co_await OpenVisualChoice(choice);
    // The check holds the view weakly; once the view is gone, it answers that nothing can be
    // afforded.
    const CarouselChoicePanel::AffordabilityCheck canAfford = [self = WeakRef<ChoiceView>(this)](const auto& option) {
        return self && self->CheckCanAfford(option);
    };
    const auto carousel = co_await _uiService->CreateAsync<CarouselChoicePanel>(_storyView->GetUIContainer(),
                                                                                _storyView.Lock(), request, canAfford);
    carousel->OnVisualChoice.Subscribe(this, &ChoiceView::OnCloseChoice);
    carousel->OnVisualChoicePass.Subscribe(this, &ChoiceView::OnCloseChoicePass);
    _panel = carousel;
}

// The inventory is locked before the wait for the overlay bubbles, so it is not open to the reader
// during it. OnCloseChoice and OnCloseChoicePass undo the lock.
Task<VisualChoiceRequest> ChoiceView::OpenVisualChoice(Ref<ChoiceModel> choice) {
    OpenChoice(choice);
    _storyController->GeneralLockInventory();
    co_await _storyView->Overlays()->HideOverlayBubbles();
    co_return VisualChoiceRequest{choice, _storyView->ReplaceActorsName(choice->Text), Products(), _storyParams->BookId,
                                  _storyParams->IsEditor};
}

void ChoiceView::OnCloseChoice(const Ref<ChoiceOptionModel>& option) {
    OnOptionButtonClick(option);
    // An answer the reader cannot afford leaves _isAnswered false. The panel then stays open and
    // the inventory stays locked, so another answer can be picked.
    if (_isAnswered) {
        _storyController->GeneralUnlockInventory();
    }
}

// A pass is not measured against the diamonds, so the tap is not turned down for want of them and
// the unlocking needs no condition.
void ChoiceView::OnCloseChoicePass(const ChoicePassOptionModel& option) {
    OnOptionWithChoicePassButtonClick(option);
    _storyController->GeneralUnlockInventory();
}

Task<> ChoiceView::ShowItemDialog(QString item, QString title, QString itemName, QString button) {
    _storyView->LockMenu();
    _storyController->GeneralLockInventory();
    co_await _storyView->Overlays()->HideOverlayBubbles();
    const Ref<Component> dialog = co_await _uiService->CreateAsync<ItemChoicePanel>(
        _storyView->GetUIContainer(), item, Action<>(Bind(this, &ChoiceView::DestroyPanel)), title, itemName, button);
    _panel = dialog;
    // The reference turns false when the dialog is destroyed, which DestroyPanel does when the
    // dialog calls back. The script moves on last, so the next command starts with taps, inventory
    // and menu released.
    co_await WaitUntil([dialog] { return !dialog; }, DestroyToken());
    _storyController->ReleaseTaps();
    _storyController->GeneralUnlockInventory();
    _storyView->UnlockMenu();
    _engine->Next();
}

void ChoiceView::DestroyPanel() {
    StoryView::DestroyPanel(std::exchange(_panel, nullptr));
}

// More than a question: a shortfall opens the purchase dialog. A price of 30 with 12 diamonds asks
// for 18 and returns false; with 50 diamonds the difference is -20 and the answer is true. In the
// editor, and for an answer that is free or owned, nothing is missing.
bool ChoiceView::CheckCanAfford(const ChoiceOptionModel& option) {
    const int missing = _storyParams->IsEditor || !IsOptionPayable(option) ? 0 : option.Price - DiamondCount();
    if (missing > 0) {
        _dialogManager->ShowModal<FastBuyDialog>(0, missing, true);
    }
    return missing <= 0;
}

void ChoiceView::OpenChoice(const Ref<ChoiceModel>& choice) {
    _choice = choice;
    _isAnswered = false;
}

bool ChoiceView::TakeAnswer() {
    if (const auto bubble = _storyView->ActorPanel()) {
        bubble->ClearChoicesButtons();
    }
    // The exchange returns the old flag and sets it in one step: the first call gives true, a
    // second one for the same showing gives false.
    return !std::exchange(_isAnswered, true);
}

// The price is checked before TakeAnswer, so a reader short of diamonds keeps the buttons and can
// still choose.
void ChoiceView::OnOptionButtonClick(const Ref<ChoiceOptionModel>& option) {
    if (_isAnswered || !CheckCanAfford(*option)) {
        return;
    }
    const bool mustPay = !_storyParams->IsEditor && IsOptionPayable(*option);
    TakeAnswer();
    // An answer that an offer has made free is bought all the same, so that it stays the reader's.
    if (mustPay || (!_storyParams->IsEditor && option->UsedOffer && option->Price == 0)) {
        BuyChoice(option).Forget();
        return;
    }
    // Only an answer priced below 1 counts as a normal choice. One that costs 30 but is owned
    // already reaches ChooseOption without a daily task event.
    if (!_storyParams->IsEditor && option->Price < 1) {
        _dailyTaskService->SendEvent(DailyTaskType::NORMAL_CHOICE);
    }
    ChooseOption(option);
}

void ChoiceView::OnOptionWithChoicePassButtonClick(const ChoicePassOptionModel& option) {
    if (!TakeAnswer()) {
        return;
    }
    if (_storyParams->IsEditor) {
        ChooseOption(option.ChoiceOptionModel);
    } else {
        UseChoicePass(option.ChoiceOptionModel, option.ChoicePass).Forget();
    }
}

template <class T>
Task<std::optional<T>> ChoiceView::AskServer(Task<T> request) {
    const Ref<DialogManager> dialogs = _dialogManager.Require();
    const auto waitDialog = DialogManagerHelper::ShowAndGetLoading(dialogs);
    std::optional<T> answer;
    // Cleared for each request, so that a failure left by an earlier one is not taken for this
    // one's.
    _askFailure = nullptr;
    try {
        answer = co_await request;
    } catch (const Exception& failure) {
        LOG->Warn("The answer could not be paid for", failure);
        // The failure is carried out of the handler because C++ allows no co_await inside a catch
        // block; the callers explain it later with dialogs they wait for.
        _askFailure = std::current_exception();
    }
    // If the view was destroyed during the wait, this throws, and neither BuyChoice nor
    // UseChoicePass goes on to use its members.
    DestroyToken().ThrowIfCancellationRequested();
    DialogManagerHelper::HideLoading(dialogs, waitDialog);
    co_return answer;
}

Task<> ChoiceView::BuyChoice(Ref<ChoiceOptionModel> option) {
    // The same option gives the same text on a second try, which is how _tryKeys finds the key of
    // the first. Settle then learns how the request ended; the failure is null when the server
    // answered.
    const QString request = option->ChoiceKey + '\n' + option->Key;
    const auto result = co_await AskServer(_productService->BuyChoice(
        _storyParams->BookId, _storyParams->Chapter->Id, option, PlaceOf(option->Type), _tryKeys.For(request)));
    _tryKeys.Settle(request, _askFailure);
    if (result && result->DiamondShopResponse->Success) {
        _dailyTaskService->SendEvent(DailyTaskType::DIAMOND_CHOICE);
        // The option that goes on is the one in the server's result, not the one that was tapped.
        ChooseOption(result->ChoiceOptionModel);
        co_return;
    }
    // Without a result there is no status to read; NONE is passed, and _askFailure carries the
    // reason.
    const auto status = result ? result->DiamondShopResponse->ProductFailStatus : ProductFailStatus::NONE;
    co_await ExplainProductRefusal(_dialogManager.Get(), status, _playerService->Player()->Id, option->Product,
                                   option->Price, _askFailure);
    RebuildChoice();
}

Task<> ChoiceView::UseChoicePass(Ref<ChoiceOptionModel> option, Ref<ChoicePass> choicePass) {
    // The prefix keeps a try with a pass apart from one with diamonds for the same option:
    // "pass\nc1\na" against "c1\na".
    const QString request = "pass\n" + option->ChoiceKey + '\n' + option->Key;
    const auto status = co_await AskServer(
        _productService->UseChoicePass(_storyParams->BookId, option, choicePass, _tryKeys.For(request)));
    _tryKeys.Settle(request, _askFailure);
    // Three outcomes: success, a refusal with a status, or no status because the request failed.
    // An empty optional never equals SUCCESS, so a failed request falls through to the messages.
    if (status == ChoicePassResponseStatus::SUCCESS) {
        ChooseOption(option);
        co_return;
    }
    if (status) {
        co_await DialogManagerHelper::ShowAlert(_dialogManager.Get(), "", RefusalText(*status));
    } else {
        co_await ShowRequestFailure();
    }
    RebuildChoice();
}

// When it is not yet known whether the pass was used, the message is waited for before the choice
// is rebuilt. The other failures are shown without waiting.
Task<> ChoiceView::ShowRequestFailure() {
    if (FateOf(_askFailure) == RequestFate::NOT_YET) {
        co_return co_await RequestFailure::ShowMaybeDone(_dialogManager.Get(), _askFailure, "#choicePassMaybeUsed");
    }
    RequestFailure::Show(_dialogManager.Get(), _askFailure);
}

// _isAnswered is still true here and only OpenChoice resets it, so the rebuilt choice takes an
// answer only after passing through there.
void ChoiceView::RebuildChoice() {
    _storyController->CreateChoice(_choice, true);
}

// Raising OnChoiceSelected comes last: a handler may open the next choice at once, and a
// DestroyPanel after it could remove the new panel. Without a player, no event is published, but
// the choice still goes on.
void ChoiceView::ChooseOption(const Ref<ChoiceOptionModel>& option) {
    if (_playerService->Player()) {
        _choicePublisher->Publish(ChoiceEvent::SUCCESS,
                                  {_storyParams->BookId, _storyParams->Chapter->Id, _choice, option, DiamondCount()});
    }
    PrepareDiamondsPanel(false).Forget();
    DestroyPanel();
    OnChoiceSelected(option);
}

// The counter is made when first needed and afterwards only shown or hidden. Hiding one that was
// never made does nothing.
Task<> ChoiceView::PrepareDiamondsPanel(bool isVisible) {
    if (!_diamondsPanel && isVisible) {
        _diamondsPanel = co_await CreateDiamondsCounter(_uiService, _storyView->GetUIContainer(), _storyParams->BookId,
                                                        _storyParams->IsEditor);
    }
    if (_diamondsPanel) {
        _diamondsPanel->Owner()->SetActive(isVisible);
        _diamondsPanel->UpdateCounts();
    }
}

std::vector<Product> ChoiceView::Products() const {
    return _productService->GetByBook(_storyParams->BookId);
}

// An answer that an offer brought down to 0 is not payable here, which is why OnOptionButtonClick
// tests for UsedOffer separately.
bool ChoiceView::IsOptionPayable(const ChoiceOptionModel& option) const {
    return option.Price > 0 && !_productService->Contains(_storyParams->BookId, option.Product);
}

// Without a player the count is 0, so CheckCanAfford finds the full price missing.
int ChoiceView::DiamondCount() const {
    return _playerService->Player() ? _playerService->Player()->DiamondCount : 0;
}

} // namespace Taleon
