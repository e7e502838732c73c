/*
 * Joins a scrolling strip of previews with the texts and the answer bar that belong to the option
 * in the middle. The strip's scroll events drive the rest: a starting scroll hides the bar, and a
 * finished one shows the new option. An answer is stored in Close, which starts the closing
 * animation, and it is reported from OnClosed once that animation has ended.
 */
#include "game/story/choices/visual/CarouselChoicePanel.h"

#include "engine/model/ChoiceModel.h"
#include "game/store/choicepass/ChoicePass.h"
#include "game/story/choices/DiamondsCounter.h"
#include "game/story/choices/visual/CarouselScrollPanel.h"
#include "game/story/scene/StoryView.h"
#include "ui/Controller.h"

namespace Taleon {

void CarouselChoicePanel::Describe(Describer<CarouselChoicePanel>& d) {
    using Self = CarouselChoicePanel;
    d.Template("UI/Dialog/Stage/Choice/pfCarouselChoice@embededsync");
    d.Inject(&Self::_uiService);
    d.Bind("Container", &Self::_container);
    d.Bind("DiamondsContainer", &Self::_diamondsButton);
    d.Bind("DescriptionPanel", &Self::_descriptionPanel);
    d.Bind("ToolbarDots", &Self::_toolbarDots);
    d.Bind("pfUpButton", &Self::_upButton);
    d.Bind("pfDownButton", &Self::_downButton);
    d.Bind("QuestionText", &Self::_questionText);
    d.Bind("TitleText", &Self::_titleText);
    d.Bind("DescriptionText", &Self::_descriptionText);
    d.Bind("MinimizeGroup", &Self::_minimizeGroup);
    d.Bind(&Self::_animator);
    d.BindController("AnswerBar", &Self::_answerBar);
    d.OnClick("pfLeftButton", &Self::OnLeftClick);
    d.OnClick("pfRightButton", &Self::OnRightClick);
    d.OnClick("pfDownButton", &Self::OnDownButtonClick);
    d.OnClick("pfUpButton", &Self::OnUpButtonClick);
    // The answer's events depend on this state ending, so the state's name must match the one in
    // the animator.
    d.OnStateComplete("closed", &Self::OnClosed);
    d.OnStateComplete("anMinimizeShow", &Self::OnRestored, "MinimizeGroup");
    d.Created(&Self::Init);
}

// The answer bar is subscribed to before the first wait, while the scroll events can only be had
// once the strip exists.
Task<> CarouselChoicePanel::Init(Ref<StoryView> storyView, VisualChoiceRequest request, AffordabilityCheck canAfford) {
    _request = std::move(request);
    _canAfford = std::move(canAfford);
    _questionText->RenderText(_request.Question);
    const ChoiceType type = _request.Choice->Type;
    _descriptionPanel->SetActive(!ChoiceTypeExtensions::IsHair(type) && type != ChoiceType::HERO);
    _answerBar->OnAnswer.Subscribe(this, &CarouselChoicePanel::OnAnswer);
    _answerBar->OnPassAnswer.Subscribe(this, &CarouselChoicePanel::Close);

    _scrollPanel = co_await _uiService->CreateAsync<CarouselScrollPanel>(_container, storyView, _request.Choice,
                                                                         _request.IsEditor, _toolbarDots);
    // Hidden during a scroll, so that no answer is given for an option that is moving away.
    _scrollPanel->BannerController()->OnScrollStart.Subscribe(this, [this] { _answerBar->Hide(); });
    _scrollPanel->BannerController()->OnScrollComplete.Subscribe(this, &CarouselChoicePanel::ShowOption);
    // No scroll has finished yet, so the first option is shown by hand. The list must not be
    // empty, since its element 0 is read with at().
    ShowOption(0);
    co_await CreateDiamondsCounter(_uiService, _diamondsButton, _request.BookId, _request.IsEditor);
}

void CarouselChoicePanel::OnLeftClick() {
    _scrollPanel->BannerController()->SlideLeft();
}

void CarouselChoicePanel::OnRightClick() {
    _scrollPanel->BannerController()->SlideRight();
}

void CarouselChoicePanel::ShowOption(int index) {
    const Ref<ChoiceOptionModel>& option = _request.Choice->Options.at(index);
    _titleText->RenderText(option->Title);
    _descriptionText->RenderText(option->Description);
    _answerBar->Show(_request, option);
}

// An option that cannot be afforded leaves the panel open for another try. An answer with a pass
// skips this check and goes straight to Close.
void CarouselChoicePanel::OnAnswer(const Ref<ChoiceOptionModel>& option) {
    if (_canAfford(*option)) {
        Close({option, nullptr});
    }
}

void CarouselChoicePanel::Close(const ChoicePassOptionModel& answer) {
    // The first answer stays; a second one during the closing animation is dropped, so it neither
    // replaces the first nor restarts the animation.
    if (_answer.ChoiceOptionModel) {
        return;
    }
    _answer = answer;
    // Input stops and both toggle buttons go, so the panel cannot be minimized or restored while
    // it closes.
    Owner()->SetBlocksRaycasts(false);
    _upButton->SetActive(false);
    _downButton->SetActive(false);
    _animator->SetTrigger("Close");
}

void CarouselChoicePanel::OnClosed() {
    _container->SetActive(false);
    if (_answer.ChoicePass) {
        OnVisualChoicePass(_answer);
    } else {
        OnVisualChoice(_answer.ChoiceOptionModel);
    }
}

// The group takes no input from the moment either animation starts. Only OnRestored, at the end of
// the showing one, gives it back, so a minimized or moving group cannot be clicked.
void CarouselChoicePanel::SetMinimized(bool minimized) {
    _minimizeGroup->Owner()->SetBlocksRaycasts(false);
    _downButton->SetActive(!minimized);
    _upButton->SetActive(minimized);
    _minimizeGroup->SetTrigger(minimized ? "Hide" : "Show");
}

void CarouselChoicePanel::OnRestored() {
    _minimizeGroup->Owner()->SetBlocksRaycasts(true);
}

} // namespace Taleon
