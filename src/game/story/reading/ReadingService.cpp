/*
 * Picks the chapter of a book to open, and carries a reader's stop, finish and award take to the
 * server. Each request to read or replay chooses a chapter, passes it through CanOpen and hands a
 * loader to the loading screen. A stop or a finish goes to the server first, and the progress held
 * by ProgressService is updated here only after the server has accepted it. An award take
 * alternates between the server and the reader's choice until it is paid, turned down or put off.
 * A failed finish reaches the caller, while a failed stop or take becomes a result.
 */
#include "game/story/reading/ReadingService.h"

#include "core/api/ApiException.h"
#include "core/api/RequestFate.h"
#include "core/logging/LoggerFactory.h"
#include "core/stats/StatsEvents.h"
#include "game/base/admin/AdminSwitches.h"
#include "game/base/navigation/IGameRouter.h"
#include "game/books/service/BookService.h"
#include "game/common/ConnectErrorDialog.h"
#include "game/common/DialogManagerHelper.h"
#include "game/common/TroubleWords.h"
#include "game/common/WaitDialog.h"
#include "game/player/api/ProgressEndpoint.h"
#include "game/player/service/PlayerService.h"
#include "game/player/service/ProgressService.h"
#include "game/player/tasks/DailyTaskService.h"
#include "game/store/bookoffer/GameBookOfferService.h"
#include "game/store/offers/PlayerOfferService.h"
#include "game/story/reading/BookLoaders.h"
#include "game/story/screen/LoadingScreen.h"
#include "ui/Controller.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("ReadingService");

} // namespace

void ReadingService::Describe(Injections<ReadingService>& d) {
    d.Inject(&ReadingService::_progressService, &ReadingService::_bookService, &ReadingService::_playerService,
             &ReadingService::_playerOfferService, &ReadingService::_bookOfferService,
             &ReadingService::_dailyTaskService, &ReadingService::_apiClient, &ReadingService::_translator,
             &ReadingService::_screenManager, &ReadingService::_dialogManager, &ReadingService::_router,
             &ReadingService::_levelPublisher, &ReadingService::_tutorialPublisher);
}

// Where no page can be built, the reader stays where they are; FindPageInfo has logged why.
void ReadingService::RequestCurrentChapter(int bookId) {
    if (const std::optional<MainEpisodePageInfo> pageInfo = FindPageInfo(bookId)) {
        _router->OpenBookPage(*pageInfo);
    }
}

// Works from the kept progress: a book never begun gives its first chapter, an unfinished chapter
// gives itself, and a finished one gives the next. With chapter 3 finished, the result is chapter
// 4, or chapter 3 again while the book has no chapter after it.
Ref<Chapter> ReadingService::FindChapterForRead(int bookId) const {
    const Ref<BookProgress> book = _progressService->FindBookProgress(bookId);
    if (!book || book->CurrentChapterId == 0) {
        return _bookService->GetFirstChapter(bookId);
    }

    const Ref<ChapterProgress> progress = _progressService->FindChapterProgress(book->CurrentChapterId);
    if (!progress) {
        LOG->Warn(QString("ChapterProgress for chapterId: %1 not found.").arg(book->CurrentChapterId));
        return _bookService->GetChapter(bookId, book->CurrentChapterId);
    }
    if (progress->Status == ChapterProgress::FINISHED) {
        if (const Ref<Chapter> next = _bookService->GetNextChapter(bookId, progress->ChapterIndex)) {
            return next;
        }
    }
    const Ref<Chapter> current = _bookService->GetChapter(bookId, progress->ChapterId);
    // The book may not have the chapter that the progress names; the one before its index is then
    // the nearest left to read.
    return current ? current : _bookService->GetPrevChapter(bookId, progress->ChapterIndex);
}

std::optional<MainEpisodePageInfo> ReadingService::FindPageInfo(int bookId) const {
    const Ref<Book> book = _bookService->GetBook(bookId);
    // The chapter is looked up only for a known book, so the error below can tell the two failures
    // apart by `book` alone.
    const Ref<Chapter> chapter = book ? FindChapterForRead(bookId) : nullptr;
    if (!chapter) {
        LOG->Error((book ? "chapter not found: bookId=" : "book not found: bookId=") + QString::number(bookId));
        return std::nullopt;
    }
    return MainEpisodePageInfo{book, chapter, _progressService->IsChapterLast(bookId, chapter->Id, chapter->Index),
                               _progressService->GetChapterStatus(chapter->Id)};
}

bool ReadingService::IsEngineExpired(int bookId) {
    const Ref<Chapter> chapter = FindChapterForRead(bookId);
    if (!chapter) {
        LOG->Warn("current chapter not found: " + QString::number(bookId));
        // Without a chapter there is nothing to compare, so this says "not expired"; CanOpen turns
        // a missing chapter away by its own test.
        return false;
    }
    if (!_bookService->IsEngineExpired(bookId, chapter->Id)) {
        return false;
    }
    // The alert is not awaited: the answer returns at once, while the alert is still being shown.
    DialogManagerHelper::ShowAlert(_dialogManager.Require(), "#engineExpiredTitle", "#engineExpiredText");
    return true;
}

void ReadingService::RequestReadBook(int bookId, const Ref<BookOffer>& bookOffer, ChapterReadState readState) {
    if (CanOpen(bookId, FindChapterForRead(bookId), bookOffer, /*repeat=*/false)) {
        Open(bookId, New<ReadBookLoader>(), readState);
    }
}

// The payment check is made on the current chapter as a repeat, not on the chapter that
// FindChapterForRead would give, which may already be the next one.
void ReadingService::RequestReplayChapter(int bookId, const Ref<BookOffer>& bookOffer, ChapterReadState readState) {
    if (CanOpen(bookId, _progressService->GetCurrentChapter(bookId), bookOffer, /*repeat=*/true)) {
        Open(bookId, New<ReplayChapterLoader>(), readState);
    }
}

void ReadingService::RequestReplayBook(int bookId, const Ref<BookOffer>& bookOffer, ChapterReadState readState) {
    if (CanOpen(bookId, _bookService->GetFirstChapter(bookId), bookOffer, /*repeat=*/true)) {
        Open(bookId, New<ReplayBookLoader>(), readState);
    }
}

// The order matters: the null test guards the payment check, which is given the chapter, and a
// reader whose game is too old is told so without reaching the payment check.
bool ReadingService::CanOpen(int bookId, const Ref<Chapter>& chapter, const Ref<BookOffer>& bookOffer, bool repeat) {
    return chapter && !IsEngineExpired(bookId) && _progressService->IsChapterPaid(chapter, bookOffer, repeat);
}

// Reading, replaying a chapter and replaying a book differ from here on only in the loader.
void ReadingService::Open(int bookId, const Ref<IBookLoader>& loader, ChapterReadState readState) {
    _screenManager->LoadScreen<LoadingScreen>(bookId, loader, SavingPropStatus::SAVE, readState);
}

Task<> ReadingService::SetChapter(int chapterIndex) {
    const MainEpisodePageInfo* shown = _router->ShownBookPage();
    if (!shown || IsEngineExpired(shown->Book->Id)) {
        co_return;
    }
    // Copied because the router owns the page shown, and it may change while the request below is
    // awaited.
    const MainEpisodePageInfo page = *shown;
    if (!_progressService->IsChapterPaid(page.Chapter, nullptr, /*repeat=*/false)) {
        _router->OpenHome(HomeScreenArguments::CheckAward());
    } else if (!co_await RequestReadTargetChapter(page.Book->Id, chapterIndex)) {
        _router->OpenHome(HomeScreenArguments::Normal());
    }
}

Task<bool> ReadingService::RequestReadTargetChapter(int bookId, int chapterIndex) {
    const std::vector<Ref<Chapter>> chapters = _bookService->GetChapters(bookId);
    const auto target = std::ranges::find(chapters, chapterIndex, &Chapter::Index);
    // The chapter before must exist too, so the lowest index cannot be a target: with chapters 1,
    // 2 and 3, a jump to 2 or 3 goes on, and a jump to 1 or 4 returns false.
    if (target == chapters.end() || std::ranges::count(chapters, chapterIndex - 1, &Chapter::Index) == 0) {
        co_return false;
    }
    try {
        co_await _apiClient->Progress()->SetCurrentChapter(bookId, (*target)->Id, chapterIndex);
        RequestReadBook(bookId, co_await _bookOfferService->GetKeysOffer(bookId), ChapterReadState::DEFAULT);
    } catch (const Exception& e) {
        LOG->Warn("ProgressService: error SetCurrentChapter", e);
    }
    // True says only that the target was found. A failed request is logged and also ends here, so
    // SetChapter does not send the reader home for it.
    co_return true;
}

Task<StopOutcome> ReadingService::StopChapter(int bookId, int chapterId, int step, bool canSave, Ref<StoryState> state,
                                              CutsceneMap cutscenes) {
    // The last autosave stands where it fails.
    try {
        co_await _apiClient->Progress()->Stop(bookId, step, canSave, state, cutscenes);
    } catch (const ApiException& e) {
        // Only a refusal is final for this save; every other failure leaves open that the same
        // save is taken later.
        co_return FateOf(e) == RequestFate::REFUSED ? StopOutcome::REFUSED : StopOutcome::NOT_TAKEN;
    } catch (const Exception&) {
        co_return StopOutcome::NOT_TAKEN;
    }
    // Reached only when the server took the stop, so the local step and variables do not run ahead
    // of it.
    _progressService->UpdateStep(chapterId, step);
    _progressService->UpdateVariables(bookId, state);
    co_return StopOutcome::TAKEN;
}

Task<Ref<FinishChapterResponse>> ReadingService::FinishCurrentChapter(int bookId, Ref<StoryState> state,
                                                                      CutsceneMap cutscenes, Ref<Chapter> chapter) {
    // Outside the try on purpose: if this fails, the exception goes to the caller, and no event is
    // sent and no progress changed.
    const auto response = co_await _apiClient->Progress()->FinishChapter(
        bookId, chapter->Id, AdminSwitches::DraftEnabled(), state, cutscenes);
    Dispatch(ReadEpisodeEvent(chapter->Id, _bookService->GetBook(bookId)->BookKey, chapter->Index));
    try {
        // The player is reloaded before the response is handled, because the level published there
        // is read from the player.
        co_await _playerService->ReloadPlayer();
        co_await _playerOfferService->ReloadOffers();
    } catch (const Exception& e) {
        // The chapter is finished all the same, and its award is due.
        LOG->Warn("reload after a finished chapter failed", e);
    }
    HandleFinishChapterResponse(*response);
    if (_progressService->IsChapterLast(bookId, chapter->Id, chapter->Index)) {
        _dailyTaskService->SendEvent(DailyTaskType::READ_STORY);
    }
    co_return response;
}

void ReadingService::HandleFinishChapterResponse(const FinishChapterResponse& response) {
    // Asked before the updates below bring in the chapter just finished; after them, a first
    // finish would no longer look like the first.
    if (!_progressService->HasAnyCompletedChapter()) {
        _tutorialPublisher->Publish(TutorialEvent::COMPLETE);
    }
    if (response.NewLevel) {
        _levelPublisher->Publish(LevelAchievedEvent::ACHIEVED, {_playerService->Player()->Level});
    }
    _progressService->UpdateChapterProgress(response.ChapterProgress);
    _progressService->UpdateBookProgress(response.BookProgress);
}

Task<AwardTake> ReadingService::TakeChapterAward(int bookId, int chapterId, bool doubleAward, int adRequestId,
                                                 bool isDummy) {
    // Every try is the same request: one that the server carried out and whose answer was lost is answered as it was.
    const QString key = ApiRequest::NewRequestKey();
    // Each pass is one try. The loop ends with PAID, NOT_PAID or KEPT, and goes round only when
    // the reader asks for another try.
    while (true) {
        _dialogManager->ShowModal<WaitDialog>();
        Ref<ChapterAwardResponse> answer;
        // C++ allows no co_await inside a catch block, so the failure is carried out of it and
        // dealt with after the wait dialog has closed.
        std::exception_ptr failure;
        try {
            answer = co_await _apiClient->Progress()->TakeChapterAward(bookId, chapterId, doubleAward, adRequestId,
                                                                       isDummy, key);
        } catch (const Exception&) {
            // The endpoint has logged it.
            failure = std::current_exception();
        }
        // Closed after success and failure alike, before an alert or the retry dialog is shown.
        CloseWaitDialog();
        const RequestFate fate = answer ? RequestFate::DONE : FateOf(failure);
        if (fate == RequestFate::DONE) {
            // The balance is the server's, whether this take paid or found the award taken before.
            _playerService->SetDiamonds(answer->DiamondCount);
            if (answer->Success) {
                co_return AwardTake::PAID;
            }
            co_await DialogManagerHelper::ShowAlert(_dialogManager.Require(), "#chapterAwardNotPaidTitle",
                                                    "#chapterAwardTakenBeforeMessage");
            co_return AwardTake::NOT_PAID;
        }
        if (fate == RequestFate::REFUSED) {
            co_await DialogManagerHelper::ShowAlert(
                _dialogManager.Require(), "#chapterAwardNotPaidTitle",
                _translator->Message("#requestRefused #chapterAwardRefusedMessage"));
            co_return AwardTake::NOT_PAID;
        }
        // The take may have been paid with its answer lost: the balance shown is read again, and another try, which
        // may reach the server or find it less busy, is answered as the first was. What is kept stays meanwhile.
        co_await _playerService->CatchUpWithServer();
        // A null answer without an exception leaves no failure to word, so it is presented as a
        // failing server.
        if (!co_await AskToTryAgain(failure ? TroubleOf(failure) : ServerTrouble::FAILING)) {
            co_return AwardTake::KEPT;
        }
    }
}

Task<bool> ReadingService::AskToTryAgain(ServerTrouble trouble) {
    // Both buttons' callbacks hold copies of this source, and the wait below sees the choice
    // through it. The first callback asks for another try, the second gives up; TrySetResult lets
    // only the first choice count.
    const TaskSource<bool> choice;
    const QString message = TroubleWords::Unanswered(trouble) + " #chapterAwardMaybeTaken #chapterAwardTryOrKeep";
    _dialogManager->ShowModal<ConnectErrorDialog>([choice] { choice.TrySetResult(true); },
                                                  [choice] { choice.TrySetResult(false); },
                                                  _translator->Message(message), trouble);
    // A dialog closed without a choice, as on the way out of the screen, gives up.
    const Ref<ConnectErrorDialog> dialog = _dialogManager->GetDialog<ConnectErrorDialog>();
    co_await WaitUntil([choice, dialog] { return choice.IsCompleted() || Taleon::IsDestroyed(dialog); },
                       _dialogManager->DestroyToken());
    // The result is read only once there is one; a dialog destroyed without a choice gives false,
    // which the caller turns into KEPT.
    co_return choice.IsCompleted() && choice.GetTask().GetResult();
}

void ReadingService::CloseWaitDialog() const {
    DialogManagerHelper::HideLoading(_dialogManager.Require(), _dialogManager->GetDialog<WaitDialog>());
}

} // namespace Taleon
