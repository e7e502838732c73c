#pragma once

#include "core/ioc/Injection.h"
#include "game/books/model/Book.h"
#include "game/player/model/Cutscenes.h"
#include "game/player/model/Progress.h"
#include "game/player/model/ProgressResponses.h"
#include "game/player/service/KeptProgress.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/base/Event.h"

namespace Taleon {

class BookService;
class DialogManager;
class GameApiClient;
class IL10nService;
class IGameRouter;
class PlayerService;
struct SetAsideKept;
struct BookOffer;
struct GlobalVarsState;

/// What a player lacks to open a chapter.
struct ChapterShortfall {
    int Keys = 0;
    int Diamonds = 0;

    bool operator==(const ChapterShortfall&) const = default;
};

/// The player's progress in every book and chapter, and the saves of it on the server.
/// Queries hand out the cached records themselves, so a holder sees later changes until its record is replaced.
class ProgressService : public Object {
public:
    /// How long a start waits for the server to take the kept saves before it goes on, and sends them on behind it.
    static constexpr float KEPT_SEND_WAIT_SEC = 5;

    static void Describe(Injections<ProgressService>& d);

    Task<> Init();
    /// Refills both caches once the server has answered, and takes the books that the player has started off the list
    /// of old books; then raises `OnRefilled`.
    Task<> InitProgress();
    /// The caches hold the server's progress afresh: what another device of the account has read or opened since shows.
    Event<> OnRefilled;
    void Clear();
    /// Drops the books' story states, to free memory.
    void ClearStates();

    bool HasBookProgress(int bookId) const { return _books.Contains(bookId); }
    Ref<BookProgress> FindBookProgress(int bookId) const { return _books.Get(bookId); }
    bool HasChapterProgress(int chapterId) const { return _chapters.Contains(chapterId); }
    Ref<ChapterProgress> FindChapterProgress(int chapterId) const { return _chapters.Get(chapterId); }
    const OrderedMap<int, Ref<BookProgress>>& BookProgressMap() const { return _books; }
    /// As the server answered at start-up.
    bool HasAnyProgress() const { return _hasAnyProgress; }
    bool HasProgressByCurrentLang() const { return !_books.IsEmpty(); }

    /// One of the constants of `ChapterProgress`.
    int GetChapterStatus(int chapterId) const;
    bool IsChapterInProgress(int chapterId) const;
    /// The chapter is finished, and the book has no later one.
    bool IsChapterLast(int bookId, int chapterId, int chapterIndex) const;
    bool HasAnyCompletedChapter() const;
    int GetReadedChaptersCount() const;
    /// The first chapter of a book that was not started.
    Ref<Chapter> GetCurrentChapter(int bookId) const;

    /// Whether the player may open the chapter now; if not, offers what is missing. `bookOffer` may be null; `repeat`
    /// is set for a replay.
    bool IsChapterPaid(const Ref<Chapter>& chapter, const Ref<BookOffer>& bookOffer, bool repeat);
    std::optional<ChapterShortfall> GetShortfall(const Chapter& chapter, const Ref<BookOffer>& bookOffer,
                                                 bool repeat) const;

    // These change only the caches. A null record is ignored.
    void UpdateBookProgress(const Ref<BookProgress>& progress);
    void UpdateChapterProgress(const Ref<ChapterProgress>& progress);
    void UpdateStep(int chapterId, int step);
    void UpdateVariables(int bookId, const Ref<StoryState>& vars);
    /// Marks every opened chapter of the book as abandoned.
    void ResetProgressStatus(int bookId);

    /// The server's record with its story state; the caches are left alone.
    Task<Ref<BookProgress>> GetProgress(int bookId);
    /// Brings the server's story state into the cached record.
    Task<> UpdateBookProgressById(int bookId);
    /// The autosave. The caches follow once the server has accepted it.
    Task<> UpdateChapterProgress(int bookId, int chapterId, int step, Ref<StoryState> storyState,
                                 CutsceneMap cutscenes);
    /// Where the device keeps a save of the book's current chapter, the state goes with that save, behind any sending
    /// of it under way: sent beside it, it would be written over once that save arrives.
    Task<> UpdateStoryState(int bookId, Ref<StoryState> storyState);
    Task<> UpdateGlobalVariables(const Ref<GlobalVarsState>& state);
    /// Sends the saves that this device keeps because the server did not take them, of one book or (0) of all, after
    /// any such sending under way; a save that that sending could not deliver waits for the next save or start. Where
    /// the server stands anywhere but where this device left it, another device has read on: the server's progress
    /// stands and the kept one is dropped. Never fails; what does not arrive stays kept.
    Task<> SendKeptProgress(int bookId = 0);
    /// The book's kept save, as `SendKeptProgress` sends it, before the book is loaded for a reader who may leave
    /// meanwhile. Once `left` is cancelled nothing more is sent, and this fails as cancelled. Where a sending under way
    /// could not deliver the save, it is not sent again at once: this fails as that sending did, and the reader, who
    /// has just waited through it, chooses whether to try again.
    Task<> SendKeptBeforeLoading(int bookId, CancellationToken left);
    /// A sending of the kept saves is under way, which a chapter of their book waits for before it opens.
    bool IsSendingKept() const { return _sendingKept && !_sendingKept->IsCompleted(); }
    /// Where the server stands in the book now, as far as its progress says; fails as the request does.
    Task<ServerPosition> FetchServerPosition(int bookId, int chapterId);
    /// Keeps a save that the server has not taken on the device, for the current player; it replaces the book's last.
    /// False where it could not be kept (`KeptProgress::Keep`).
    bool KeepOnDevice(KeptChapterProgress progress);
    void ForgetKept(int bookId);
    /// The book's kept save is on the disk, as last kept: a kill loses none of it.
    bool IsKeptWritten(int bookId) const;
    /// The save of the book that this device keeps for the server, if any.
    std::optional<KeptChapterProgress> FindKept(int bookId) const;
    /// The book's state as far as this device knows it: that of the save it keeps of the chapter where the server
    /// stands, which is newer than the server's, or else the server's.
    Ref<StoryState> KnownState(const BookProgress& server) const;
    /// Tells the reader, in one alert, what the files of the kept store that could not be read and have been set aside
    /// held; and, once, that the device is full, if its disk has refused a write.
    Task<> TellSetAsideKept();
    /// Never fails. A rating that may not have reached the server is offered to be sent again, naming the chapter.
    Task<> RateChapter(int bookId, int chapterId, int rating);

private:
    /// Whether the reader sends the rating again; false also where the dialog closes without an answer.
    Task<bool> AskToRateAgain(int chapterId, int rating, std::exception_ptr failure);
    /// A kept save that a sending could not deliver, as it was then, and why.
    struct Undelivered {
        KeptChapterProgress Save;
        std::exception_ptr Failure;
    };
    using Undeliveries = std::vector<Undelivered>;

    static ServerPosition PositionIn(const ProgressResponse& progress, int bookId, int chapterId);
    /// After any sending under way, the book's kept saves but those that such a sending has just failed to deliver,
    /// which it gives; nothing once `left` is cancelled.
    Task<Undeliveries> SendAfterOthers(int bookId, CancellationToken left);
    Task<Undeliveries> SendKept(int bookId, Undeliveries skipped);
    static bool IsAmong(const KeptChapterProgress& save, const Undeliveries& undeliveries);
    /// The save is still kept, as it stands.
    bool IsKeptAsIs(const KeptChapterProgress& save) const;
    std::optional<KeptChapterProgress> FindKeptOfChapter(int bookId, int chapterId) const;
    /// Unless a newer save of the book has been kept while this one was on its way, which goes next.
    void ForgetSent(const KeptChapterProgress& save);
    int PlayerId() const;
    QString SetAsideItem(const SetAsideKept& file) const;
    Task<> TellDiskRefusing();

    Ref<GameApiClient> _apiClient;
    Ref<PlayerService> _playerService;
    IoCProvider<BookService> _bookService;
    IoCProvider<IGameRouter> _router;
    IoCProvider<DialogManager> _dialogs;
    IoCProvider<IL10nService> _translator;
    OrderedMap<int, Ref<BookProgress>> _books;
    OrderedMap<int, Ref<ChapterProgress>> _chapters;
    bool _hasAnyProgress = false;
    /// The disk refused a write of the device's records in this run; the reader is told once, from home on.
    bool _diskRefused = false;
    bool _diskFullTold = false;
    bool _arrived = false;
    std::optional<Task<Undeliveries>> _sendingKept;
};

} // namespace Taleon
