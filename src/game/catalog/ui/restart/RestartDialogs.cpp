/*
 * Three variants of the base dialog, each with its own template and texts, while the price and the
 * replay come from the base. The base Init calls UpdateUI last, after storing the chapter that
 * WithChapter reads. Two variants can also restart the book; the third leads home instead.
 */
#include "game/catalog/ui/restart/RestartDialogs.h"

#include "game/base/navigation/IGameRouter.h"

namespace Taleon {

void RestartDialog::Describe(Describer<RestartDialog>& d) {
    d.Base<BaseRestartDialog>();
    d.Template("UI/Dialog/Home/pfRestartDialog@embededsync").Fog(DARK_FOG);
    d.Bind("RepeatLabel", &RestartDialog::_repeatLabel);
    d.OnClick("RepeatBookButton", &RestartDialog::OnBookRepeat);
}

void RestartDialog::UpdateUI(const Chapter& /*chapter*/, int /*chaptersPlanned*/) {
    _repeatLabel->RenderText(WithChapter("#repeatChapter"));
}

void BookRestartDialog::Describe(Describer<BookRestartDialog>& d) {
    d.Base<BaseRestartDialog>();
    d.Template("UI/Dialog/Home/pfBookRestartDialog@embededsync").Fog(DARK_FOG);
    d.Bind("Title", &BookRestartDialog::_title);
    d.Bind("Description", &BookRestartDialog::_description);
    d.OnClick("RepeatBookButton", &BookRestartDialog::OnBookRepeat);
}

void BookRestartDialog::UpdateUI(const Chapter& chapter, int chaptersPlanned) {
    // With 12 chapters planned, index 12 shows the finished book, and index 9 only says that the
    // available chapters have run out.
    const bool isFinal = chapter.Index == chaptersPlanned;
    _title->SetText(isFinal ? "#bookFinished" : "#availableChaptersFinished");
    _description->SetText(isFinal ? "#bookFinishedDescription" : "#availableChaptersFinishedDescription");
}

void ChapterRestartDialog::Describe(Describer<ChapterRestartDialog>& d) {
    d.Base<BaseRestartDialog>();
    d.Template("UI/Dialog/Home/pfChapterRestartDialog@embededsync").Fog(DARK_FOG);
    d.Inject(&ChapterRestartDialog::_router);
    d.Bind("Title", &ChapterRestartDialog::_title);
    d.OnClick("ContinueButton", &ChapterRestartDialog::OnContinueButtonClick);
}

void ChapterRestartDialog::UpdateUI(const Chapter& /*chapter*/, int /*chaptersPlanned*/) {
    _title->RenderText(WithChapter("#chapterFinished"));
}

// A replay that was accepted goes to the base. Any other close leads home, including a tap on
// repeat before the price was known.
void ChapterRestartDialog::OnCloseAnimationFinished() {
    if (CanReplayChapter()) {
        BaseRestartDialog::OnCloseAnimationFinished();
    } else {
        OnContinueButtonClick();
    }
}

// The continue button comes here directly, without hiding the dialog first; the close handler
// comes here after the animation.
void ChapterRestartDialog::OnContinueButtonClick() {
    _router->OpenHome(HomeScreenArguments::CheckAward());
}

} // namespace Taleon
