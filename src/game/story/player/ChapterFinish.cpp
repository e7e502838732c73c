/*
 * Takes the reader from the end of a chapter to the home screen. Run drives the steps in order: it
 * records the award on the device, shows the cover, sends the finish, hands out the award, asks
 * for a rating and shows the closing alerts. TryFinish decides whether there is an answer to go on
 * with; without one, the award and rating steps are skipped. The kept award, looked up by chapter
 * id, links these steps.
 */
#include "game/story/player/ChapterFinish.h"

#include "core/api/ApiException.h"
#include "core/api/RequestFate.h"
#include "core/ioc/AppContext.h"
#include "core/l10n/LangUtils.h"
#include "core/logging/LoggerFactory.h"
#include "core/settings/SettingsData.h"
#include "game/accounts/rate/RateService.h"
#include "game/accounts/social/InviteToSocialNetDialog.h"
#include "game/base/config/GameConfig.h"
#include "game/books/service/BookService.h"
#include "game/common/DialogManagerHelper.h"
#include "game/player/service/PlayerService.h"
#include "game/player/service/ProgressService.h"
#include "game/story/context/StoryStateService.h"
#include "game/story/dialogs/ConfirmStopDialog.h"
#include "game/story/dialogs/RateChapterDialog.h"
#include "game/story/model/StoryParams.h"
#include "game/story/reading/KeptAwardService.h"
#include "game/story/reading/ReadingService.h"
#include "game/story/screen/BookCoverPanel.h"
#include "game/story/screen/StoryExit.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("StoryController");
/// Leaves time for the store's own rating sheet.
constexpr float PAUSE_AFTER_APP_RATING = 2;

} // namespace

void ChapterFinish::Describe(Injections<ChapterFinish>& d) {
    using Self = ChapterFinish;
    d.Inject(&Self::_bookService, &Self::_readingService, &Self::_progressService, &Self::_playerService,
             &Self::_rateService, &Self::_gameConfig, &Self::_translator, &Self::_uiService, &Self::_dialogManager,
             &Self::_keptAwards);
}

void ChapterFinish::Awake() {
    AppContext::Inject(*this);
}

int ChapterFinish::BookId() const {
    return _stage.Params->BookId;
}

Task<> ChapterFinish::Run() {
    // From here until it is taken, the award waits on the device: a close or a kill on the way loses nothing.
    if (!_stage.Params->ChapterProgress->Awarded) {
        _keptAwards->KeepEnded(_stage.State->KeptRecord());
    }
    co_await ShowChapterImage();
    const Ref<FinishChapterResponse> response = co_await TryFinish();
    // The finish can take long, with a dialog in between, so nothing below may run for a
    // controller that is gone.
    DestroyToken().ThrowIfCancellationRequested();
    if (_readOnElsewhere) {
        co_return co_await _stage.State->TellReadOnElsewhere();
    }
    // Without an answer there is no award to show and no rating to judge by, so the reader goes
    // straight to the book's place on the home screen.
    if (!response) {
        co_return StoryExit::AfterChapter(HomeScreenArguments::Chapter(BookId())).Forget();
    }
    // Done before ShowAwardDialog, which looks the record up again by the chapter's id.
    _keptAwards->KeepAnswered(_stage.Params->Chapter->Id, *response);

    // Taken from the server's answer, so a chapter that already has a rating isn't asked about
    // again.
    const bool wasRated = response->ChapterProgress->Rating > 0;
    co_await ShowAwardDialog(response);
    if (!wasRated) {
        co_await RateChapter();
    }

    // A last chapter gets the book alert, rated before or not. Any other gets the short alert only
    // if it was rated before, since otherwise the rating dialog has already closed it off. The
    // invitation is left out only for a rated chapter that isn't the last.
    const bool isLast = _bookService->IsChapterIndexLast(BookId(), _stage.Params->Chapter->Index);
    if (isLast) {
        co_await ShowBookFinishedAlert();
    } else if (wasRated) {
        co_await DialogManagerHelper::ShowAlert(_dialogManager, FinishedTitle(), "#chapterFinishedDescription");
    }
    if ((isLast || !wasRated) && CanInviteToSocialNet()) {
        co_await InviteToSocialNetwork();
    }
    StoryExit::AfterChapter(isLast ? HomeScreenArguments::Normal() : HomeScreenArguments::Chapter(BookId()));
}

Task<> ChapterFinish::ShowChapterImage() {
    try {
        const Ref<Sprite> picture = co_await _bookService->LoadEndEpisodeCover(BookId());
        // The copies of this source share one state, so the panel's callback completes what the
        // wait below looks at.
        const TaskSource<> shown;
        co_await _uiService->CreateAsync<BookCoverPanel>(
            ContainerType::SAFE_AREA, picture, FINISH_CHAPTER_COVER_FADE_TIME, [shown] { shown.TrySetResult(); });
        co_await WaitUntil([shown] { return shown.IsCompleted(); }, DestroyToken());
    } catch (const Exception& e) {
        LOG->Warn(QString("cover for bookId = %1 not loaded").arg(BookId()), e);
    }
}

Task<Ref<FinishChapterResponse>> ChapterFinish::TryFinish() {
    // Each pass checks for the other device again before sending. The loop ends with an answer,
    // with reading found elsewhere, with a refusal, or when the reader chooses to stop.
    while (true) {
        std::exception_ptr failure;
        try {
            // The finish carries the state, and must not write over what another device has read meanwhile.
            if (co_await _stage.State->GiveWayIfReadOnElsewhere()) {
                _readOnElsewhere = true;
                _keptAwards->Forget(_stage.Params->Chapter->Id);
                co_return nullptr;
            }
            co_return co_await _readingService->FinishCurrentChapter(BookId(), _stage.State->State(),
                                                                     _stage.State->Cutscenes(), _stage.Params->Chapter);
        } catch (const Exception& e) {
            LOG->Error("finish current chapter", e);
            // A handler can't contain co_await, so the failure is carried out of it and the dialog
            // is shown below.
            failure = std::current_exception();
        }
        // One refused as it stands would be refused at every try: the reader goes on, and the award is not due.
        if (FateOf(failure) == RequestFate::REFUSED) {
            _keptAwards->Forget(_stage.Params->Chapter->Id);
            co_return nullptr;
        }
        const ServerTrouble trouble = TroubleOf(failure);
        // The chapter's end waits on the device with its award, and its finish is sent again at the next start.
        const bool kept = _keptAwards->Find(_stage.Params->Chapter->Id).has_value();
        if (co_await DialogManagerHelper::Ask<ConfirmStopDialog>(_dialogManager, trouble, kept)) {
            co_return nullptr;
        }
    }
}

Task<> ChapterFinish::ShowAwardDialog(Ref<FinishChapterResponse> response) {
    const Chapter& chapter = *_stage.Params->Chapter;
    // The kept record comes first; the server's answer fills in only when none is found.
    const std::optional<KeptChapterAward> kept = _keptAwards->Find(chapter.Id);
    const ChapterAwardClaim claim = co_await _keptAwards->Ask(
        kept.value_or(KeptChapterAward{
            .BookId = BookId(), .ChapterId = chapter.Id, .Award = response->Award, .AdAward = response->AdAward}),
        chapter.Index);
    // The dialog is shown in either case, but a chapter read again, or one without an award, takes
    // nothing. With Award 10 and AdAward 20, Take gets 20 if `claim.CanDouble` is set, and
    // otherwise 10.
    if (response->Award > 0 && !_stage.Params->ChapterProgress->Awarded) {
        co_await _keptAwards->Take(BookId(), chapter.Id, claim, claim.CanDouble ? response->AdAward : response->Award);
    }
}

Task<> ChapterFinish::RateChapter() {
    const int rating = co_await DialogManagerHelper::Ask<RateChapterDialog, int>(_dialogManager);
    // Zero stands for no rating and is not saved, yet CanRateApp below is still asked with it.
    if (rating > 0) {
        _progressService->RateChapter(BookId(), _stage.Params->Chapter->Id, rating);
    }
    if (_rateService->CanRateApp(rating)) {
        co_await _rateService->ShowRateDialog();
        co_await Delay(PAUSE_AFTER_APP_RATING, DestroyToken());
    }
}

Task<> ChapterFinish::ShowBookFinishedAlert() {
    // With 12 chapters planned, finishing chapter 12 ends the book, while finishing chapter 8 as
    // the last one available only ends what is out so far.
    if (_bookService->GetBook(BookId())->ChaptersPlanned == _stage.Params->Chapter->Index) {
        return DialogManagerHelper::ShowAlert(_dialogManager, "#bookFinished", "#bookFinishedDescription");
    }
    return DialogManagerHelper::ShowAlert(_dialogManager, "#availableChaptersFinished",
                                          "#availableChaptersFinishedDescription");
}

// The community that it invites to speaks Russian.
bool ChapterFinish::CanInviteToSocialNet() const {
    const PlayerModel& player = *_playerService->Player();
    return !player.SocialNet && player.Level >= _gameConfig->MinLevelForSocialNet() &&
           LangUtils::ValueOf(SettingsData::Lang()) == Lang::RU;
}

Task<> ChapterFinish::InviteToSocialNetwork() {
    // Set before the dialog opens, so that CanInviteToSocialNet answers false from here on,
    // whatever the reader does with the invitation.
    _playerService->Player()->SocialNet = true;
    _playerService->UpdateSocialNetInvitation();
    return DialogManagerHelper::ShowAndWait<InviteToSocialNetDialog>(_dialogManager);
}

QString ChapterFinish::FinishedTitle() const {
    return _translator->Message("#chapterFinished", {{"chapter", QString::number(_stage.Params->Chapter->Index)}});
}

} // namespace Taleon
