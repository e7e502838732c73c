/*
 * Holds the player's progress in two caches, by book and by chapter, and brings the server and the
 * device's kept saves into line with them. Start-up opens the kept store, fills the caches from
 * the server and then sends the kept saves, because a delivered save edits records that must
 * already be cached. Every sending of kept saves runs through `SendAfterOthers`, which queues
 * behind `_sendingKept`; `SendKept` then drops each save the server has moved past and delivers
 * the others through the ordinary autosave. Around each wait a save is compared with what is kept
 * now, since a newer one may have replaced it. Ratings and disk trouble end in dialogs, shown when
 * a screen can carry them.
 */
#include "game/player/service/ProgressService.h"

#include "core/api/ApiException.h"
#include "core/api/RequestFate.h"
#include "core/l10n/IL10nService.h"
#include "core/logging/LoggerFactory.h"
#include "core/util/JsonUtils.h"
#include "game/base/navigation/IGameRouter.h"
#include "game/books/model/BookOffer.h"
#include "game/books/service/BookService.h"
#include "game/common/ConnectErrorDialog.h"
#include "game/common/DialogManagerHelper.h"
#include "game/common/TroubleWords.h"
#include "game/player/api/ProgressEndpoint.h"
#include "game/player/service/KeptStore.h"
#include "game/player/service/PlayerService.h"
#include "platform/storage/DeviceDisk.h"

namespace Taleon {
namespace {

const auto LOG = LoggerFactory::GetLogger("ProgressService");
constexpr qint64 MEGABYTE = qint64{1} << 20;
/// Time enough for the reader's way out of a chapter to reach the next screen.
constexpr float LEAVING_SECONDS = 1;
// Counts the dialogs shown for one failed sending, not the sendings: a rating sent again that
// fails again gets three new askings.
constexpr int RATING_ASKS = 3;

} // namespace

void ProgressService::Describe(Injections<ProgressService>& d) {
    d.Inject(&ProgressService::_apiClient, &ProgressService::_playerService, &ProgressService::_bookService,
             &ProgressService::_router, &ProgressService::_dialogs, &ProgressService::_translator);
}

Task<> ProgressService::Init() {
    KeptStore::Open();
    // The reader hears once that the device is full, at home or later: the writers try again by themselves.
    _diskRefused = DeviceDisk::IsRefusing();
    // Before the reader has arrived a refusal is only noted, and `TellSetAsideKept` tells it
    // later; afterwards it is told at once. The state read above covers a refusal older than this
    // subscription.
    DeviceDisk::OnRefusing().Subscribe(this, [this] {
        _diskRefused = true;
        if (_arrived) {
            TellDiskRefusing().Forget();
        }
    });
    _hasAnyProgress = co_await _apiClient->Progress()->HasAnyProgress();
    // Must come before the kept saves are sent: a delivered save writes its step and state only
    // into records that are already cached.
    co_await InitProgress();
    // A server that takes its time, or hangs, holds the start no longer than this: the kept saves go on behind it.
    const Task<> sending = SendKeptProgress();
    co_await CompletesWithin(sending, KEPT_SEND_WAIT_SEC);
}

Task<> ProgressService::InitProgress() {
    // The caches stand as they were until the answer comes, and where none comes.
    const ProgressResponse response = co_await _apiClient->Progress()->GetProgress(/*isWithoutState=*/true);
    // Nothing is awaited from here to the event, so other code on this thread never finds the
    // caches half filled.
    Clear();
    for (const Ref<BookProgress>& book : response.Books) {
        // Books that the book service does not have are left out, which is what lets
        // `HasProgressByCurrentLang` ask merely whether `_books` is empty. Chapters get no such
        // filter, so `_chapters` may hold some whose book is not in `_books`.
        if (book && _bookService->HasBook(book->BookId)) {
            UpdateBookProgress(book);
        }
    }
    for (const Ref<ChapterProgress>& chapter : response.Chapters) {
        UpdateChapterProgress(chapter);
    }

    std::vector<Ref<Book>> oldBooks = _bookService->OldBooks();
    std::erase_if(oldBooks, [this](const Ref<Book>& book) { return HasBookProgress(book->Id); });
    _bookService->SetOldBooks(std::move(oldBooks));
    // Raised last, so that listeners find both the caches and the list of old books up to date.
    OnRefilled.Invoke();
}

void ProgressService::Clear() {
    _books.Clear();
    _chapters.Clear();
}

// The records are shared, so whoever holds one sees its state turn null too. Current chapter and
// counts stay; `UpdateBookProgressById` brings a state back.
void ProgressService::ClearStates() {
    for (const auto& [id, book] : _books) {
        book->StoryState = nullptr;
    }
}

int ProgressService::GetChapterStatus(int chapterId) const {
    const Ref<ChapterProgress> progress = FindChapterProgress(chapterId);
    return progress ? progress->Status : ChapterProgress::NEW;
}

bool ProgressService::IsChapterInProgress(int chapterId) const {
    return GetChapterStatus(chapterId) == ChapterProgress::IN_PROGRESS;
}

// The status is looked up by id and the place in the book by index. Nothing checks that the two
// belong together, so the caller must pass both of the same chapter.
bool ProgressService::IsChapterLast(int bookId, int chapterId, int chapterIndex) const {
    return GetChapterStatus(chapterId) == ChapterProgress::FINISHED &&
           _bookService->IsChapterIndexLast(bookId, chapterIndex);
}

bool ProgressService::HasAnyCompletedChapter() const {
    return std::ranges::any_of(_chapters,
                               [](const auto& entry) { return entry.second->Status == ChapterProgress::FINISHED; });
}

int ProgressService::GetReadedChaptersCount() const {
    int count = 0;
    for (const auto& [id, book] : _books) {
        count = Numbers::WrappingAdd(count, book->FinishedChaptersCount);
    }
    return count;
}

Ref<Chapter> ProgressService::GetCurrentChapter(int bookId) const {
    const Ref<BookProgress> progress = FindBookProgress(bookId);
    // A current chapter of 0 in a record means none, and is treated like a book without a record.
    if (!progress || progress->CurrentChapterId == 0) {
        return _bookService->GetFirstChapter(bookId);
    }
    return _bookService->GetChapter(bookId, progress->CurrentChapterId);
}

bool ProgressService::IsChapterPaid(const Ref<Chapter>& chapter, const Ref<BookOffer>& bookOffer, bool repeat) {
    const std::optional<ChapterShortfall> missing = GetShortfall(*chapter, bookOffer, repeat);
    if (missing) {
        // `GetShortfall` fills one of the two amounts, so the other goes as 0.
        _router->OpenFastBuy(missing->Keys, missing->Diamonds);
    }
    return !missing;
}

// Tells what is missing without opening anything. A player must be loaded, unless the chapter is
// in progress: that case returns before the player is read.
std::optional<ChapterShortfall> ProgressService::GetShortfall(const Chapter& chapter, const Ref<BookOffer>& bookOffer,
                                                              bool repeat) const {
    // A chapter already begun is resumed without paying, however little the player has left.
    if (IsChapterInProgress(chapter.Id)) {
        return std::nullopt;
    }

    // Keys are due at every opening; diamonds only at the first.
    const PlayerModel& player = *_playerService->Player();
    const bool isOfferedFree = bookOffer && bookOffer->IsFree();
    // With a price of 3 and 1 key the shortfall is 2 keys. A free offer lifts this check only;
    // diamonds for a bonus chapter are still due.
    if (chapter.PriceType == PriceType::USUAL && player.KeyCount < chapter.Price && !isOfferedFree) {
        return ChapterShortfall{.Keys = Numbers::WrappingSubtract(chapter.Price, player.KeyCount)};
    }

    const Ref<ChapterProgress> progress = FindChapterProgress(chapter.Id);
    // A replay counts as bought, and a chapter without a record as not bought. With a price of 10
    // and 4 diamonds, a first opening lacks 6.
    const bool isBought = repeat || (progress && progress->Payed);
    if (chapter.PriceType == PriceType::BONUS && player.DiamondCount < chapter.Price && !isBought) {
        return ChapterShortfall{.Diamonds = Numbers::WrappingSubtract(chapter.Price, player.DiamondCount)};
    }
    return std::nullopt;
}

// The cache holds the very record passed in, so later in-place updates show in the caller's
// reference as well.
void ProgressService::UpdateBookProgress(const Ref<BookProgress>& progress) {
    if (progress) {
        _books.Set(progress->BookId, progress);
    }
}

void ProgressService::UpdateChapterProgress(const Ref<ChapterProgress>& progress) {
    if (progress) {
        _chapters.Set(progress->ChapterId, progress);
    }
}

// A chapter without a record is passed over: no record is made for it, and its status stays `NEW`.
void ProgressService::UpdateStep(int chapterId, int step) {
    if (const Ref<ChapterProgress> progress = FindChapterProgress(chapterId)) {
        progress->CurrentStep = step;
    }
}

void ProgressService::UpdateVariables(int bookId, const Ref<StoryState>& vars) {
    if (const Ref<BookProgress> progress = FindBookProgress(bookId)) {
        progress->StoryState = vars;
    }
}

// An abandoned chapter is no longer in progress, so opening it again has to pass the key check of
// `GetShortfall`. `Payed` is left alone, so diamonds are not due twice.
void ProgressService::ResetProgressStatus(int bookId) {
    for (const Ref<Chapter>& chapter : _bookService->GetChapters(bookId)) {
        if (const Ref<ChapterProgress> progress = FindChapterProgress(chapter->Id)) {
            progress->Status = ChapterProgress::ABANDONED;
        }
    }
}

Task<Ref<BookProgress>> ProgressService::GetProgress(int bookId) {
    return _apiClient->Progress()->GetProgress(bookId);
}

Task<> ProgressService::UpdateBookProgressById(int bookId) {
    if (const Ref<BookProgress> fetched = co_await GetProgress(bookId)) {
        // A missing answer leaves the cached state as it was, but an answer whose state is null
        // overwrites it with null.
        UpdateVariables(bookId, fetched->StoryState);
    }
}

Task<> ProgressService::UpdateChapterProgress(int bookId, int chapterId, int step, Ref<StoryState> storyState,
                                              CutsceneMap cutscenes) {
    try {
        co_await _apiClient->Progress()->UpdateChapterProgress(bookId, chapterId, step, storyState, cutscenes);
    } catch (...) {
        LOG->Error("UpdateChapterProgress: " + DescribeException(std::current_exception()));
        // Passed on with its type intact: `SendKept` tells a refusal from other failures by it.
        throw;
    }
    UpdateStep(chapterId, step);
    UpdateVariables(bookId, storyState);
}

Task<> ProgressService::UpdateStoryState(int bookId, Ref<StoryState> storyState) {
    const Ref<BookProgress> server = FindBookProgress(bookId);
    // The cached current chapter stands for the server's position here. A kept save of another
    // chapter is left alone, and the state goes straight to the server.
    if (std::optional<KeptChapterProgress> kept =
            server ? FindKeptOfChapter(bookId, server->CurrentChapterId) : std::nullopt) {
        kept->State = storyState;
        // Once the device holds the state this call succeeds, before the server has seen it. If it
        // cannot be kept, the request below is the way left.
        if (KeepOnDevice(std::move(*kept))) {
            SendKeptProgress(bookId).Forget();
            co_return;
        }
    }
    try {
        co_await _apiClient->Progress()->UpdateStoryState(bookId, storyState);
    } catch (...) {
        LOG->Error("UpdateStoryState: " + DescribeException(std::current_exception()));
        throw;
    }
}

Task<> ProgressService::UpdateGlobalVariables(const Ref<GlobalVarsState>& state) {
    return _apiClient->Progress()->UpdateGlobalVariables(state);
}

Task<> ProgressService::SendKeptProgress(int bookId) {
    co_await SendAfterOthers(bookId, {});
}

Task<> ProgressService::SendKeptBeforeLoading(int bookId, CancellationToken left) {
    const Undeliveries undelivered = co_await SendAfterOthers(bookId, left);
    // Checked before the failures, so a reader who has left gets a cancellation even where a save
    // also failed.
    left.ThrowIfCancellationRequested();
    if (!undelivered.empty()) {
        std::rethrow_exception(undelivered.front().Failure);
    }
}

Task<ProgressService::Undeliveries> ProgressService::SendAfterOthers(int bookId, CancellationToken left) {
    // One sending at a time, so that no save goes twice and none overtakes a newer one. A save that the sending under
    // way could not deliver is not sent again at once by those who waited for it: it goes with the next save or start.
    Undeliveries undelivered;
    // A loop, not a single wait: by the time this caller resumes, another one that waited may have
    // started its own sending.
    while (_sendingKept && !_sendingKept->IsCompleted()) {
        // A copy of the task, since `_sendingKept` may be set to another sending during the wait.
        const Task<Undeliveries> sending = *_sendingKept;
        for (Undelivered& save : co_await sending) {
            undelivered.push_back(std::move(save));
        }
    }
    // What stays here is skipped below. If step 5 of a book failed and step 6 has been kept
    // meanwhile, the failed save is no longer kept as it was, so it leaves this list and step 6 is
    // sent.
    std::erase_if(undelivered, [this, bookId](const Undelivered& save) {
        return (bookId != 0 && save.Save.BookId != bookId) || !IsKeptAsIs(save.Save);
    });
    // The last point where leaving stops anything: a sending once begun runs to its end.
    if (left.IsCancellationRequested()) {
        co_return undelivered;
    }
    // Nothing is awaited between the end of the loop and this assignment, so two waiting callers
    // cannot both start a sending.
    _sendingKept = SendKept(bookId, undelivered);
    co_await *_sendingKept;
    // Names the saves that earlier sendings failed on and that were therefore skipped here.
    co_return undelivered;
}

Task<ProgressService::Undeliveries> ProgressService::SendKept(int bookId, Undeliveries skipped) {
    // Read once for the whole sending, so that the saves dropped below are looked up under the
    // same player as those read here.
    const int playerId = PlayerId();
    std::vector<KeptChapterProgress> kept = KeptProgress::OfPlayer(playerId);
    std::erase_if(kept, [bookId, &skipped](const KeptChapterProgress& save) {
        return (bookId != 0 && save.BookId != bookId) || IsAmong(save, skipped);
    });
    Undeliveries undelivered;
    // With nothing to send, the server is not asked at all.
    if (kept.empty()) {
        co_return undelivered;
    }
    ProgressResponse server;
    try {
        // One answer serves for every save in the list.
        server = co_await _apiClient->Progress()->GetProgress(/*isWithoutState=*/true);
    } catch (const Exception& e) {
        LOG->Warn("where the server stands could not be asked; the kept saves wait", e);
        // Each save carries the same failure, so that callers waiting on this sending skip them
        // all and `SendKeptBeforeLoading` has an exception to rethrow.
        for (KeptChapterProgress& save : kept) {
            undelivered.push_back({.Save = std::move(save), .Failure = std::current_exception()});
        }
        co_return undelivered;
    }
    for (KeptChapterProgress& save : kept) {
        if (!KeptProgress::IsServerWhereKept(save, PositionIn(server, save.BookId, save.ChapterId))) {
            LOG->Info(QString("the server holds newer progress of book %1 than this device kept").arg(save.BookId));
            KeptProgress::Forget(playerId, save.BookId);
            continue;
        }
        try {
            // The ordinary autosave delivers it, so the cached step and state follow as after any
            // save.
            co_await UpdateChapterProgress(save.BookId, save.ChapterId, save.Step, save.State, save.Cutscenes);
        } catch (const ApiException& e) {
            // A refusal is final: kept, the save would be refused again at every start. After
            // other failures it stays on the device, and the loop goes on to the other books
            // either way.
            if (FateOf(e) == RequestFate::REFUSED) {
                KeptProgress::Forget(playerId, save.BookId);
            } else {
                undelivered.push_back({.Save = std::move(save), .Failure = std::current_exception()});
            }
            continue;
        } catch (const Exception&) {
            undelivered.push_back({.Save = std::move(save), .Failure = std::current_exception()});
            continue;
        }
        ForgetSent(save);
    }
    co_return undelivered;
}

void ProgressService::ForgetSent(const KeptChapterProgress& save) {
    if (IsKeptAsIs(save)) {
        KeptProgress::Forget(save.PlayerId, save.BookId);
    }
}

bool ProgressService::IsAmong(const KeptChapterProgress& save, const Undeliveries& undeliveries) {
    // Equality is that of the JSON text, so two saves are the same when everything written to JSON
    // agrees.
    const QString record = JsonUtils::ToJson(save);
    return std::ranges::any_of(undeliveries,
                               [&record](const Undelivered& other) { return JsonUtils::ToJson(other.Save) == record; });
}

bool ProgressService::IsKeptAsIs(const KeptChapterProgress& save) const {
    // Looks under the current player, whatever player the save itself names.
    const std::optional<KeptChapterProgress> now = FindKept(save.BookId);
    return now && JsonUtils::ToJson(*now) == JsonUtils::ToJson(save);
}

Task<ServerPosition> ProgressService::FetchServerPosition(int bookId, int chapterId) {
    co_return PositionIn(co_await _apiClient->Progress()->GetProgress(/*isWithoutState=*/true), bookId, chapterId);
}

// The chapter id is the server's current one in the book, while step and status are those of the
// chapter asked about. Asked about chapter 11 while the server is at 12, it gives id 12 with the
// step of 11. What the answer does not mention keeps its default.
ServerPosition ProgressService::PositionIn(const ProgressResponse& progress, int bookId, int chapterId) {
    ServerPosition position;
    for (const Ref<BookProgress>& book : progress.Books) {
        if (book && book->BookId == bookId) {
            position.ChapterId = book->CurrentChapterId;
        }
    }
    for (const Ref<ChapterProgress>& chapter : progress.Chapters) {
        if (chapter && chapter->ChapterId == chapterId) {
            position.Step = chapter->CurrentStep;
            position.Status = chapter->Status;
        }
    }
    return position;
}

bool ProgressService::KeepOnDevice(KeptChapterProgress progress) {
    // Whatever id the caller filled in is overwritten.
    progress.PlayerId = PlayerId();
    return KeptProgress::Keep(progress);
}

void ProgressService::ForgetKept(int bookId) {
    KeptProgress::Forget(PlayerId(), bookId);
}

bool ProgressService::IsKeptWritten(int bookId) const {
    return KeptProgress::IsWritten(PlayerId(), bookId);
}

std::optional<KeptChapterProgress> ProgressService::FindKept(int bookId) const {
    for (KeptChapterProgress& kept : KeptProgress::OfPlayer(PlayerId())) {
        if (kept.BookId == bookId) {
            return std::move(kept);
        }
    }
    return std::nullopt;
}

std::optional<KeptChapterProgress> ProgressService::FindKeptOfChapter(int bookId, int chapterId) const {
    std::optional<KeptChapterProgress> kept = FindKept(bookId);
    // A save of another chapter of the book counts as none.
    return kept && kept->ChapterId == chapterId ? kept : std::nullopt;
}

Ref<StoryState> ProgressService::KnownState(const BookProgress& server) const {
    const std::optional<KeptChapterProgress> kept = FindKeptOfChapter(server.BookId, server.CurrentChapterId);
    return kept ? kept->State : server.StoryState;
}

Task<> ProgressService::TellSetAsideKept() {
    // Set before anything is awaited, so that a refusal from now on is told at once by the
    // subscription made in `Init`.
    _arrived = true;
    // Awaited, so that the alert about the files comes after this one rather than over it.
    co_await TellDiskRefusing();
    const std::vector<SetAsideKept> files = KeptStore::TakeSetAside();
    if (files.empty()) {
        co_return;
    }
    // Alike ones are one line with their count: two awards of which nothing more is known read the same.
    OrderedMap<QString, int> items;
    for (const SetAsideKept& file : files) {
        ++items[SetAsideItem(file)];
    }
    QStringList lines;
    for (const auto& [item, count] : items) {
        // Two alike awards become one line ending in ×2; a single one carries no count.
        lines.append(count > 1 ? item + QString(" ×%1").arg(count) : item);
    }
    co_await DialogManagerHelper::ShowAlert(
        _dialogs.Require(), "#keptSetAsideTitle",
        _translator->Message("#keptSetAsideMessage", {{"items", lines.join('\n')}}));
}

QString ProgressService::SetAsideItem(const SetAsideKept& file) const {
    QString item;
    // Only for this kind is the key used as a book id. A book that the service does not find gets
    // the wording without a title.
    if (file.Kind == KeptProgress::KIND) {
        const Ref<Book> book = _bookService->GetBook(file.Key);
        item = book ? _translator->Message("#keptAsideReading", {{"book", book->Title}})
                    : _translator->Message("#keptAsideSomeReading");
    } else if (!file.Kind.isEmpty()) {
        item = _translator->Message("#keptAsideAward");
    } else {
        item = _translator->Message("#keptAsideEarlier");
    }
    // Other reasons add nothing to the line; only a file that is too large also names its size and
    // the limit.
    if (file.Why != SetAsideKept::Reason::TOO_LARGE) {
        return item;
    }
    // Rounded up, so that a file just past the bound never reads as within it.
    const auto megabytes = [](qint64 bytes) { return QString::number((bytes + MEGABYTE - 1) / MEGABYTE); };
    // The rounding turns 1048577 bytes, one more than a megabyte, into 2, and exactly 1048576 into
    // 1.
    return _translator->Message(
        "#keptAsideTooLarge",
        {{"item", item}, {"megabytes", megabytes(file.Size)}, {"limit", megabytes(KeptStore::MAX_RECORD_BYTES)}});
}

Task<> ProgressService::TellDiskRefusing() {
    // The order matters: `std::exchange` runs only once the disk has refused, so an earlier call
    // does not use up the one telling. The flag is set before the alert is awaited, so a second
    // call during it returns at once.
    if (!_diskRefused || std::exchange(_diskFullTold, true)) {
        co_return;
    }
    co_await DialogManagerHelper::ShowAlert(_dialogs.Require(), "#deviceFullTitle",
                                            _translator->Message("#deviceFullMessage"));
}

int ProgressService::PlayerId() const {
    const Ref<PlayerModel>& player = _playerService->Player();
    // Without a player the id is 0, and the kept store is then asked under 0.
    return player ? player->Id : 0;
}

// Every try is the same request: one that the server took and whose answer was lost is answered as it was.
Task<> ProgressService::RateChapter(int bookId, int chapterId, int rating) {
    // Made once, outside the loop; a new key at each try would make each a separate request.
    const QString key = ApiRequest::NewRequestKey();
    while (true) {
        // Carried out of the handler because C++ allows no `co_await` inside a `catch` block, and
        // the question to the reader has to be awaited.
        std::exception_ptr failure;
        try {
            co_await _apiClient->Progress()->RateChapter(bookId, chapterId, rating, key);
        } catch (const Exception&) {
            // The endpoint has logged it.
            failure = std::current_exception();
        }
        if (!failure) {
            break;
        }
        // One that the server refused as it stands would be refused at every try: the chapter stays unrated.
        if (FateOf(failure) == RequestFate::REFUSED) {
            co_return;
        }
        bool again = false;
        try {
            again = co_await AskToRateAgain(chapterId, rating, failure);
        } catch (const Exception& e) {
            // A question that could not be put counts as a no, which keeps this method from
            // failing.
            LOG->Warn("the reader could not be asked to send the rating again", e);
        }
        if (!again) {
            co_return;
        }
    }
    // Looked up only now, since a refill during the waits may have replaced the record. The other
    // ways out leave the cached rating unchanged.
    if (const Ref<ChapterProgress> progress = FindChapterProgress(chapterId)) {
        progress->Rating = rating;
    }
}

Task<bool> ProgressService::AskToRateAgain(int chapterId, int rating, std::exception_ptr failure) {
    const ServerTrouble trouble = TroubleOf(failure);
    const Ref<ChapterProgress> progress = FindChapterProgress(chapterId);
    // Composed once for all askings. The chapter number reads 0 where the chapter has no record.
    const QString message = _translator->Message(
        TroubleWords::Unanswered(trouble) + " #ratingMaybeNotSent",
        {{"stars", QString::number(rating)}, {"chapter", QString::number(progress ? progress->ChapterIndex : 0)}});
    // The rating is sent while the reader leaves the chapter, and the screen that follows closes the dialogs of the
    // one before: a question closed without an answer is asked again, over the book's page.
    for (int asked = 0; asked < RATING_ASKS; ++asked) {
        // New for each asking, so a late callback of a closed dialog cannot answer the next one.
        // The callbacks hold copies that share its result.
        const TaskSource<bool> choice;
        try {
            const Ref<DialogManager> dialogs = _dialogs.Require();
            dialogs->ShowModal<ConnectErrorDialog>([choice] { choice.TrySetResult(true); },
                                                   [choice] { choice.TrySetResult(false); }, message, trouble);
            const Ref<ConnectErrorDialog> dialog = dialogs->GetDialog<ConnectErrorDialog>();
            // Ends with an answer, with the dialog destroyed without one, or by cancellation when
            // the dialog manager itself goes.
            co_await WaitUntil([choice, dialog] { return choice.IsCompleted() || Taleon::IsDestroyed(dialog); },
                               dialogs->DestroyToken());
        } catch (const OperationCanceledException&) {
            // The screen's dialogs went with it.
        }
        // Looks at the answer and not at how the wait ended, so a choice made just as the screen
        // closed still counts.
        if (choice.IsCompleted()) {
            co_return choice.GetTask().GetResult();
        }
        // Gives the next screen time to appear before asking there. After the third unanswered
        // dialog the wait runs once more and the result is no.
        co_await Delay(LEAVING_SECONDS);
    }
    co_return false;
}

} // namespace Taleon
