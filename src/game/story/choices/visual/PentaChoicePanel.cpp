/*
 * Lays out one framed picture per option, lets the reader move the selection between them and
 * shows the answer bar for the selected one. Init starts the counter and the pictures side by side
 * without waiting for either. ShowChoices reveals the pictures together once they have all loaded,
 * and OnChoiceClick then keeps the single selection. The bar's answers are passed on through the
 * panel's own events.
 */
#include "game/story/choices/visual/PentaChoicePanel.h"

#include "core/scene/SceneObjectExtensions.h"
#include "engine/model/ChoiceModel.h"
#include "engine/model/VisualChoicePosition.h"
#include "game/story/choices/DiamondsCounter.h"
#include "game/story/choices/visual/PentaPanel.h"
#include "ui/Controller.h"

namespace Taleon {

namespace {

// The counter rests at the first height for an option that needs no payment and slides to the
// second for a payable one.
constexpr float DIAMOND_PANEL_START_POSITION = 250;
constexpr float DIAMOND_PANEL_FINISH_POSITION = -55;
constexpr float QUESTION_POSITION = 30;
constexpr float RAISED_QUESTION_POSITION = 140;
constexpr float CONFIRM_POSITION = 40;
constexpr float FOG_ALPHA = 0.65F;
constexpr float FOG_TIME = 1;
constexpr float FADE_TIME = 1;
constexpr float MOVE_TIME = 0.5F;
/// How much smaller than its final scale a picture starts.
constexpr float GROWTH = 0.2F;

// Stops the object's running tweens first, since quick clicks would otherwise leave two of them
// pulling it to different heights.
void SlideTo(const Ref<SceneObject>& object, float y) {
    Tween::KillAll(object.Get());
    Tweens::AnchorPosY(object, y, MOVE_TIME);
}

} // namespace

void PentaChoicePanel::Describe(Describer<PentaChoicePanel>& d) {
    using Self = PentaChoicePanel;
    d.Template("UI/Dialog/Stage/Choice/pfVisualChoicePanel@embededsync");
    d.Inject(&Self::_uiService);
    d.Bind("DiamondsContainer", &Self::_diamondsButton);
    d.Bind("StartedFog", &Self::_startedFog);
    d.Bind("FogSelected", &Self::_visualChoiceFog);
    d.Bind("ChoiceContainer", &Self::_choiceContainer);
    d.Bind("SelectContainer", &Self::_selectContainer);
    d.Bind("ConfirmContainer", &Self::_confirmContainer);
    d.Bind("SelectText", &Self::_selectText);
    d.Bind("QuestionText", &Self::_questionText);
    d.BindController("AnswerBar", &Self::_answerBar);
    d.Created(&Self::Init);
}

void PentaChoicePanel::Init(VisualChoiceRequest request) {
    _request = std::move(request);
    _questionText->RenderText(_request.Question);
    _answerBar->OnAnswer.Subscribe(this, [this](const Ref<ChoiceOptionModel>& option) { OnCloseVisualChoice(option); });
    _answerBar->OnPassAnswer.Subscribe(
        this, [this](const ChoicePassOptionModel& option) { OnCloseVisualChoicePass(option); });
    Tweens::Fade(_startedFog, FOG_ALPHA, FOG_TIME);
    CreateDiamondsCounter(_uiService, _diamondsButton, _request.BookId, _request.IsEditor).Forget();
    ShowChoices().Forget();
}

// The container stays inactive during the loads, so pictures do not pop up one by one. All loads
// start before the first wait, so they overlap.
Task<> PentaChoicePanel::ShowChoices() {
    const Vector2 scale = VisualChoicePosition::GetScale(int(_request.Choice->Options.size()));
    _choiceContainer->SetActive(false);
    std::vector<Task<>> loads;
    for (const Ref<ChoiceOptionModel>& option : _request.Choice->Options) {
        loads.push_back(AddOption(option, scale.X));
    }
    co_await WhenAll(loads);
    DestroyToken().ThrowIfCancellationRequested();

    _choiceContainer->SetActive(true);
    Tweens::Fade(_choiceContainer, 1, FADE_TIME);
    for (const Ref<PentaPanel>& penta : _pentaPanels) {
        // Each frame grows to its full scale from 0.2 below it, as from 0.6 to 0.8.
        Tweens::Scale(penta->Owner(), scale, MOVE_TIME);
    }
    SlideTo(_selectText, QUESTION_POSITION);
}

// The option is taken by value, because the coroutine still reads it after its waits.
Task<> PentaChoicePanel::AddOption(Ref<ChoiceOptionModel> option, float scale) {
    const QString look = option->Price > 0 ? "pfVisualPentaPanelPrem" : "pfVisualPentaPanel";
    const Ref<SceneObject> choice =
        co_await _uiService->CreateWithoutControllerAsync("UI/Dialog/Stage/Actor/Panel/" + look + "@embededsync");
    const Ref<SceneObject> frame = SceneObjectExtension::RequireChildRecursive(choice, "pfPentaPanel");
    choice->SetParent(_choiceContainer);
    // The outer object takes the size that the frame has at full scale: a frame 300 wide at scale
    // 0.8 gives 240. The frame alone is scaled, so the growing does not change the outer size.
    choice->SetSize(frame->Size() * scale);
    choice->SetLocalPosition(VisualChoicePosition::GetPosition(option->Index, int(_request.Choice->Options.size())));
    choice->View().Write("title", option->Title);
    // The handler holds a bare pointer to the object whose button stores it; a counted reference
    // would make the object keep itself alive.
    choice->GetComponent<Button>()->OnClick.Subscribe(
        this, [this, clicked = choice.Get(), option] { OnChoiceClick(clicked, option); });

    // The option's id keeps the names apart, as "Penta7" for id 7.
    const auto penta = _uiService->BindController<PentaPanel>(frame, "Penta" + QString::number(option->Id));
    frame->SetLocalScale({scale - GROWTH, scale - GROWTH});
    _pentaPanels.push_back(penta);
    co_await penta->LoadImage(option->Text);
}

void PentaChoicePanel::OnChoiceClick(const Ref<SceneObject>& choice, const Ref<ChoiceOptionModel>& option) {
    // The first click finds no previous choice, so it swaps the fogs and brings in the confirm
    // bar. Later clicks only put the old choice back. A click on the selected one deselects it and
    // selects it again, so it ends up selected.
    if (const Ref<SceneObject> previous = std::exchange(_selected, choice)) {
        previous->SetParent(_choiceContainer, true);
        previous->View().Write("selected", false);
    } else {
        _startedFog->SetActive(false);
        _visualChoiceFog->SetActive(true);
        SlideTo(_confirmContainer, CONFIRM_POSITION);
        SlideTo(_selectText, RAISED_QUESTION_POSITION);
    }
    choice->SetParent(_selectContainer, true);
    choice->View().Write("selected", true);
    SlideTo(_diamondsButton,
            _request.IsPayable(*option) ? DIAMOND_PANEL_FINISH_POSITION : DIAMOND_PANEL_START_POSITION);
    _answerBar->Show(_request, option);
}

} // namespace Taleon
