#include "game/player/service/ProgressService.h"

#include "core/api/ApiException.h"
#include "core/l10n/IL10nService.h"
#include "core/logging/LoggerFactory.h"
#include "game/base/navigation/IGameRouter.h"
#include "game/books/model/BookOffer.h"
#include "game/books/service/BookService.h"
#include "game/common/DialogManagerHelper.h"
#include "game/player/api/ProgressEndpoint.h"
#include "game/player/service/KeptStore.h"
#include "game/player/service/PlayerService.h"

namespace Taleon {
namespace {

const auto LOG = LoggerFactory::GetLogger("ProgressService");
constexpr qint64 MEGABYTE = qint64{1} << 20;

} // namespace

void ProgressService::Describe(Injections<ProgressService>& d) {
    d.Inject(&ProgressService::_apiClient, &ProgressService::_playerService, &ProgressService::_bookService,
             &ProgressService::_router, &ProgressService::_dialogs, &ProgressService::_translator);
}

Task<> ProgressService::Init() {
    _hasAnyProgress = co_await _apiClient->Progress()->HasAnyProgress();
    co_await InitProgress();
    co_await SendKeptProgress();
}

Task<> ProgressService::InitProgress() {
    Clear();
    const ProgressResponse response = co_await _apiClient->Progress()->GetProgress(/*isWithoutState=*/true);
    for (const Ref<BookProgress>& book : response.Books) {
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
}

void ProgressService::Clear() {
    _books.Clear();
    _chapters.Clear();
}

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
    if (!progress || progress->CurrentChapterId == 0) {
        return _bookService->GetFirstChapter(bookId);
    }
    return _bookService->GetChapter(bookId, progress->CurrentChapterId);
}

bool ProgressService::IsChapterPaid(const Ref<Chapter>& chapter, const Ref<BookOffer>& bookOffer, bool repeat) {
    const std::optional<ChapterShortfall> missing = GetShortfall(*chapter, bookOffer, repeat);
    if (missing) {
        _router->OpenFastBuy(missing->Keys, missing->Diamonds);
    }
    return !missing;
}

std::optional<ChapterShortfall> ProgressService::GetShortfall(const Chapter& chapter, const Ref<BookOffer>& bookOffer,
                                                              bool repeat) const {
    if (IsChapterInProgress(chapter.Id)) {
        return std::nullopt;
    }

    // Keys are due at every opening; diamonds only at the first.
    const PlayerModel& player = *_playerService->Player();
    const bool isOfferedFree = bookOffer && bookOffer->IsFree();
    if (chapter.PriceType == PriceType::USUAL && player.KeyCount < chapter.Price && !isOfferedFree) {
        return ChapterShortfall{.Keys = Numbers::WrappingSubtract(chapter.Price, player.KeyCount)};
    }

    const Ref<ChapterProgress> progress = FindChapterProgress(chapter.Id);
    const bool isBought = repeat || (progress && progress->Payed);
    if (chapter.PriceType == PriceType::BONUS && player.DiamondCount < chapter.Price && !isBought) {
        return ChapterShortfall{.Diamonds = Numbers::WrappingSubtract(chapter.Price, player.DiamondCount)};
    }
    return std::nullopt;
}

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
        UpdateVariables(bookId, fetched->StoryState);
    }
}

Task<> ProgressService::UpdateChapterProgress(int bookId, int chapterId, int step, Ref<StoryState> storyState,
                                              CutsceneMap cutscenes) {
    try {
        co_await _apiClient->Progress()->UpdateChapterProgress(bookId, chapterId, step, storyState, cutscenes);
    } catch (...) {
        LOG->Error("UpdateChapterProgress: " + DescribeException(std::current_exception()));
        throw;
    }
    UpdateStep(chapterId, step);
    UpdateVariables(bookId, storyState);
}

Task<> ProgressService::UpdateStoryState(int bookId, Ref<StoryState> storyState) {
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
    const int playerId = PlayerId();
    for (const KeptChapterProgress& kept : KeptProgress::OfPlayer(playerId)) {
        if (bookId != 0 && kept.BookId != bookId) {
            continue;
        }
        if (!IsServerWhereKept(kept)) {
            LOG->Info(QString("the server holds newer progress of book %1 than this device kept").arg(kept.BookId));
            KeptProgress::Forget(playerId, kept.BookId);
            continue;
        }
        try {
            co_await UpdateChapterProgress(kept.BookId, kept.ChapterId, kept.Step, kept.State, kept.Cutscenes);
        } catch (const ApiException& e) {
            // An answer that refuses it for what it is will refuse it every time.
            if (e.FromApi() || e.TooLarge()) {
                KeptProgress::Forget(playerId, kept.BookId);
            }
            continue;
        } catch (const Exception&) {
            continue;
        }
        KeptProgress::Forget(playerId, kept.BookId);
    }
}

void ProgressService::KeepOnDevice(KeptChapterProgress progress) {
    progress.PlayerId = PlayerId();
    KeptProgress::Keep(progress);
}

void ProgressService::ForgetKept(int bookId) {
    KeptProgress::Forget(PlayerId(), bookId);
}

Task<> ProgressService::TellSetAsideKept() {
    for (const SetAsideKept& file : KeptStore::TakeSetAside()) {
        const bool tooLarge = file.Why == SetAsideKept::Reason::TOO_LARGE;
        // Rounded up, so that a file just past the bound never reads as within it.
        const auto megabytes = [](qint64 bytes) { return QString::number((bytes + MEGABYTE - 1) / MEGABYTE); };
        const QString message = _translator->Message(tooLarge ? "#keptTooLargeMessage" : "#keptDamagedMessage",
                                                     {{"file", file.KeptAs},
                                                      {"megabytes", megabytes(file.Size)},
                                                      {"limit", megabytes(KeptStore::MAX_RECORD_BYTES)}});
        co_await DialogManagerHelper::ShowAlert(_dialogs.Require(), "#keptSetAsideTitle", message);
    }
}

int ProgressService::PlayerId() const {
    const Ref<PlayerModel>& player = _playerService->Player();
    return player ? player->Id : 0;
}

// The server either still holds what this device last saw, or already took the kept save and its answer was lost.
bool ProgressService::IsServerWhereKept(const KeptChapterProgress& kept) const {
    const Ref<BookProgress> book = FindBookProgress(kept.BookId);
    const Ref<ChapterProgress> chapter = FindChapterProgress(kept.ChapterId);
    if (!book || !chapter) {
        return false;
    }
    const ServerPosition server{
        .ChapterId = book->CurrentChapterId, .Step = chapter->CurrentStep, .Status = chapter->Status};
    return server == kept.Base ||
           server ==
               ServerPosition{.ChapterId = kept.ChapterId, .Step = kept.Step, .Status = ChapterProgress::IN_PROGRESS};
}

Task<> ProgressService::RateChapter(int bookId, int chapterId, int rating) {
    try {
        co_await _apiClient->Progress()->RateChapter(bookId, chapterId, rating);
    } catch (const Exception&) {
        // The endpoint has logged it, and the chapter stays unrated.
        co_return;
    }
    if (const Ref<ChapterProgress> progress = FindChapterProgress(chapterId)) {
        progress->Rating = rating;
    }
}

} // namespace Taleon
