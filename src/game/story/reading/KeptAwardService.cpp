/*
 * Keeps the awards of finished chapters on the device until they are paid or can no longer be had.
 * KeepEnded records a chapter's end, KeepAnswered turns that record into an amount to collect, and
 * Ask and Take offer it to the reader and claim it. OfferKept goes through the records that are
 * left: Offer sends the finish again where no answer is recorded, then asks and takes. Records are
 * filed by player, KIND and chapter, and an update reads one, changes the copy and keeps it again.
 */
#include "game/story/reading/KeptAwardService.h"

#include "core/api/ApiException.h"
#include "core/api/RequestFate.h"
#include "core/l10n/IL10nService.h"
#include "core/logging/LoggerFactory.h"
#include "core/stats/AdRecords.h"
#include "game/base/config/GameConfig.h"
#include "game/books/service/BookService.h"
#include "game/common/DialogManagerHelper.h"
#include "game/common/effects/RewardEffectDialog.h"
#include "game/player/model/ProgressResponses.h"
#include "game/player/service/KeptStore.h"
#include "game/player/service/PlayerService.h"
#include "game/player/service/ProgressService.h"
#include "game/story/reading/ReadingService.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("KeptAwardService");

} // namespace

void KeptAwardService::Describe(Injections<KeptAwardService>& d) {
    using Self = KeptAwardService;
    d.Inject(&Self::_progressService, &Self::_playerService, &Self::_readingService, &Self::_bookService,
             &Self::_dialogManager, &Self::_gameConfig, &Self::_translator);
}

int KeptAwardService::PlayerId() const {
    const Ref<PlayerModel>& player = _playerService->Player();
    // Without a player the id is 0, and the store is then asked under that id.
    return player ? player->Id : 0;
}

std::vector<KeptChapterAward> KeptAwardService::Kept() const {
    return KeptStore::All<KeptChapterAward>(PlayerId(), KIND);
}

std::optional<KeptChapterAward> KeptAwardService::Find(int chapterId) const {
    for (const KeptChapterAward& award : Kept()) {
        if (award.ChapterId == chapterId) {
            return award;
        }
    }
    return std::nullopt;
}

void KeptAwardService::Keep(const KeptChapterAward& award) {
    // The owner comes from the record itself. KeepEnded sets it to the current player, under whom
    // Kept and Forget look.
    KeptStore::Keep(award.PlayerId, KIND, award.ChapterId, award);
}

void KeptAwardService::Forget(int chapterId) {
    KeptStore::Forget(PlayerId(), KIND, chapterId);
}

void KeptAwardService::KeepEnded(const KeptChapterProgress& end) {
    // There is no amount yet. The record carries what sending the finish again takes, State and
    // Cutscenes, and what the check against the server's position takes, Base, Sent and Step.
    Keep({.PlayerId = PlayerId(),
          .BookId = end.BookId,
          .ChapterId = end.ChapterId,
          .State = end.State,
          .Cutscenes = end.Cutscenes,
          .Base = end.Base,
          .Sent = WithKeptSave(end),
          .Step = end.Step});
}

// The chapter's save that waits on the device goes before the finish at the next start, and may bring the server to
// its line: where the server stands there, it holds this device's own reading, which the finish goes on from.
std::vector<ServerPosition> KeptAwardService::WithKeptSave(const KeptChapterProgress& end) const {
    std::vector<ServerPosition> sent = end.Sent;
    const std::optional<KeptChapterProgress> kept = _progressService->FindKept(end.BookId);
    // A position is added once, and just for the chapter that ended. With sent positions at steps
    // 10 and 20, a kept save at step 30 makes the list 10, 20, 30, while one equal to the position
    // at 20 leaves it alone.
    if (kept && kept->ChapterId == end.ChapterId && std::ranges::find(sent, kept->Position()) == sent.end()) {
        sent.push_back(kept->Position());
    }
    return sent;
}

void KeptAwardService::KeepAnswered(int chapterId, const FinishChapterResponse& response) {
    std::optional<KeptChapterAward> award = Find(chapterId);
    if (!award) {
        return;
    }
    // With nothing to pay, or with the award already given, the record goes, so that OfferKept
    // does not bring it up.
    if (response.Award <= 0 || (response.ChapterProgress && response.ChapterProgress->Awarded)) {
        return Forget(chapterId);
    }
    // From here on Offer goes straight to the question and sends no second finish.
    award->Answered = true;
    award->Award = response.Award;
    award->AdAward = response.AdAward;
    // The server has the state now.
    award->State = nullptr;
    award->Cutscenes = {};
    Keep(*award);
}

void KeptAwardService::KeepWatched(int chapterId, std::optional<ChapterAwardClaim> claim) {
    if (std::optional<KeptChapterAward> award = Find(chapterId)) {
        // Stored as given, so an empty claim replaces an earlier one. Ask hands the stored claim
        // to the dialog, which lets an award offered again start from the ad already watched.
        award->Watched = claim;
        Keep(*award);
    }
}

Task<ChapterAwardClaim> KeptAwardService::Ask(KeptChapterAward award, int chapterIndex) {
    // Marked here as well as in OfferKept, so that an award asked about by a direct call is not
    // offered a second time by that loop.
    _offered.insert(award.ChapterId);
    // The callback captures this copy by value, because the award parameter ends with the
    // coroutine.
    const int chapterId = award.ChapterId;
    const ChapterAward shown{
        .BookId = award.BookId,
        .Diamonds = award.Award,
        .IsIncreasedAward = _gameConfig->AdGeneral().ShowChapterDoubleAward(),
        .IncreasedAward = award.AdAward,
        .Info = New<AdInfo>(
            AdInfo{.Type = AdReasonType::STORY_FINISH, .ChapterId = chapterId, .ChapterIndex = chapterIndex}),
        .Watched = award.Watched,
        .OnAdWatched =
            Bind(this, [this, chapterId](std::optional<ChapterAwardClaim> claim) { KeepWatched(chapterId, claim); })};
    const QString title = _translator->Message("#chapterFinished", {{"chapter", QString::number(chapterIndex)}});
    co_return co_await DialogManagerHelper::Ask<CongratulationDialog, ChapterAwardClaim>(_dialogManager.Require(),
                                                                                         title, shown);
}

Task<bool> KeptAwardService::Take(int bookId, int chapterId, ChapterAwardClaim claim, int diamonds) {
    const AwardTake take = co_await _readingService->TakeChapterAward(bookId, chapterId, claim.CanDouble,
                                                                      claim.AdRequestId, claim.IsDummy);
    // KEPT leaves the record for a later claim, and the other outcomes are final for it. The
    // reward effect and the true result are for PAID alone. The diamonds parameter is just the
    // number shown; it is not part of the request.
    if (take != AwardTake::KEPT) {
        Forget(chapterId);
    }
    if (take != AwardTake::PAID) {
        co_return false;
    }
    co_await DialogManagerHelper::ShowAndWait<RewardEffectDialog>(_dialogManager.Require(), RewardCurrency::DIAMONDS,
                                                                  diamonds, QString("#yourAward"));
    co_return true;
}

Task<> KeptAwardService::OfferKept() {
    // Kept returns a list of its own, so Offer may forget or rewrite records while the loop runs.
    // Awaiting each offer keeps the dialogs from overlapping.
    for (const KeptChapterAward& award : Kept()) {
        if (!_offered.contains(award.ChapterId)) {
            // Marked before the wait, so that an OfferKept started in the meantime passes this
            // award over.
            _offered.insert(award.ChapterId);
            co_await Offer(award);
        }
    }
}

Task<> KeptAwardService::Offer(KeptChapterAward award) {
    const Ref<ChapterProgress> progress = _progressService->FindChapterProgress(award.ChapterId);
    // An award can be offered only for a chapter whose progress is known and not yet awarded;
    // otherwise its record is dropped.
    if (!progress || progress->Awarded) {
        co_return Forget(award.ChapterId);
    }
    if (!award.Answered) {
        std::optional<KeptChapterAward> answered = co_await FinishAgain(award);
        // Nothing to offer now. FinishAgain has already decided whether the record stays.
        if (!answered) {
            co_return;
        }
        award = std::move(*answered);
    }
    const Ref<Chapter> chapter = _bookService->GetChapter(award.BookId, award.ChapterId);
    const ChapterAwardClaim claim = co_await Ask(award, chapter ? chapter->Index : progress->ChapterIndex);
    // The claim picks the amount to show: with an Award of 10 and an AdAward of 20, CanDouble
    // gives 20, and without it 10.
    co_await Take(award.BookId, award.ChapterId, claim, claim.CanDouble ? award.AdAward : award.Award);
}

// The finish may not have reached the server, or its answer may have been lost while the reader went on into the next
// chapter; either way it is sent again, naming the award's chapter, which the server finishes only where it is still
// the current one, and answers the award of in any case.
Task<std::optional<KeptChapterAward>> KeptAwardService::FinishAgain(KeptChapterAward award) {
    const Ref<Chapter> chapter = _bookService->GetChapter(award.BookId, award.ChapterId);
    // The request needs the chapter, and the book must have progress. Without either the record is
    // given up.
    if (!_progressService->FindBookProgress(award.BookId) || !chapter) {
        Forget(award.ChapterId);
        co_return std::nullopt;
    }
    try {
        // This question comes before the finish, because an award that gives way has lost its
        // record and must not be sent. If the question itself fails, the record stays for another
        // try.
        if (co_await GiveWayIfReadOnElsewhere(award)) {
            co_return std::nullopt;
        }
    } catch (const Exception& e) {
        LOG->Warn("where the server stands could not be asked; the kept award's finish waits", e);
        co_return std::nullopt;
    }
    try {
        const Ref<FinishChapterResponse> response =
            co_await _readingService->FinishCurrentChapter(award.BookId, award.State, award.Cutscenes, chapter);
        KeepAnswered(award.ChapterId, *response);
    } catch (const ApiException& e) {
        LOG->Warn("a chapter's finish sent again failed", e);
        // A refusal is final, so the record goes. After other failures it stays, and the finish
        // can be sent again.
        if (FateOf(e) == RequestFate::REFUSED) {
            Forget(award.ChapterId);
        }
        co_return std::nullopt;
    } catch (const Exception& e) {
        LOG->Warn("a chapter's finish sent again failed", e);
        co_return std::nullopt;
    }
    // Read back from the store, because KeepAnswered may have rewritten the record or dropped it.
    // An answer with an award of 0 leaves nothing to find, and Offer stops there.
    co_return Find(award.ChapterId);
}

// A true result means that the record is gone and the reader has been told, so the caller must
// stop. A failed fetch is not caught here but in FinishAgain, which keeps the record.
Task<bool> KeptAwardService::GiveWayIfReadOnElsewhere(const KeptChapterAward& award) {
    // An award that an earlier build kept knows nothing of where the server stood, and is sent as it was.
    if (!award.Base) {
        co_return false;
    }
    const KeptChapterProgress ended = award.Ended();
    if (KeptProgress::CanFinish(ended, co_await _progressService->FetchServerPosition(award.BookId, award.ChapterId))) {
        co_return false;
    }
    LOG->Info(QString("the server holds newer progress of book %1 than the kept award's finish").arg(award.BookId));
    // Forgotten before the alert is awaited, so that an app closed at that moment does not come
    // back to the same record.
    Forget(award.ChapterId);
    co_await DialogManagerHelper::ShowAlert(_dialogManager.Require(), "#progressReadOnElsewhereTitle",
                                            "#progressReadOnElsewhereMessage");
    co_return true;
}

} // namespace Taleon
