#pragma once

#include "core/events/GameEventDispatcher.h"
#include "core/events/MessageBus.h"
#include "core/ioc/Injection.h"
#include "game/player/model/Cutscenes.h"
#include "game/player/model/MainEpisodePageInfo.h"
#include "game/player/model/ProgressResponses.h"
#include "platform/async/Task.h"

namespace Taleon {

class BookService;
class DailyTaskService;
class DialogManager;
class GameApiClient;
class GameBookOfferService;
class IBookLoader;
class IGameRouter;
class IL10nService;
class PlayerOfferService;
class PlayerService;
class ProgressService;
class ScreenManager;
struct BookOffer;
struct LevelAchievedEvent;
struct TutorialEvent;
enum class ServerTrouble;

/// The server has accepted the end of a chapter.
class ReadEpisodeEvent : public GameEvent {
public:
    static constexpr auto READED = "ReadEpisode";

    ReadEpisodeEvent(int episodeId, QString bookKey, int episodeIndex)
        : GameEvent(READED), EpisodeId(episodeId), BookKey(std::move(bookKey)), EpisodeIndex(episodeIndex) {}

    const int EpisodeId;
    const QString BookKey;
    const int EpisodeIndex;
};

/// What became of a chapter's stop: the server took it, refused the save for what it is (which it would do every
/// time), or did not take it (away, busy, failing, or its answer lost).
enum class StopOutcome { TAKEN, REFUSED, NOT_TAKEN };

/// What became of a take of a chapter's award.
enum class AwardTake {
    PAID,
    /// The server paid nothing, and will not for this award: it was taken already, on this device or another, or the
    /// server refused the take as it stands. The reader has been told, and sees the balance that the server answered.
    NOT_PAID,
    /// The take did not go through and the reader gave up for now: the award waits.
    KEPT,
};

/// The one place where chapters are opened, replayed, left and finished.
class ReadingService : public GameEventDispatcher {
public:
    static void Describe(Injections<ReadingService>& d);

    /// Opens the book's page.
    void RequestCurrentChapter(int bookId);
    /// The chapter that reading the book would open, or null.
    Ref<Chapter> FindChapterForRead(int bookId) const;
    /// Nothing, and an error in the log, for an unknown book or one without a chapter to read.
    std::optional<MainEpisodePageInfo> FindPageInfo(int bookId) const;
    /// Whether the chapter to read needs a newer game; if so, it tells the reader.
    bool IsEngineExpired(int bookId);

    /// These open the loading screen, unless the game is too old or the reader cannot pay. `bookOffer` may be null.
    void RequestReadBook(int bookId, const Ref<BookOffer>& bookOffer, ChapterReadState readState);
    void RequestReplayChapter(int bookId, const Ref<BookOffer>& bookOffer, ChapterReadState readState);
    void RequestReplayBook(int bookId, const Ref<BookOffer>& bookOffer, ChapterReadState readState);
    /// The console's jump to a chapter of the book whose page is open.
    Task<> SetChapter(int chapterIndex);
    /// An administrator's jump. False when the book lacks that chapter or the one before it.
    Task<bool> RequestReadTargetChapter(int bookId, int chapterIndex);

    /// Never fails, so that a reader who is offline can leave.
    Task<StopOutcome> StopChapter(int bookId, int chapterId, int step, bool canSave, Ref<StoryState> state,
                                  CutsceneMap cutscenes);
    /// Fails only when the server has not accepted the finish.
    Task<Ref<FinishChapterResponse>> FinishCurrentChapter(int bookId, Ref<StoryState> state, CutsceneMap cutscenes,
                                                          Ref<Chapter> chapter);
    /// Asks the server for the award, and again as long as the reader asks to while it does not go through. Never
    /// fails.
    Task<AwardTake> TakeChapterAward(int bookId, int chapterId, bool doubleAward, int adRequestId, bool isDummy);

private:
    bool CanOpen(int bookId, const Ref<Chapter>& chapter, const Ref<BookOffer>& bookOffer, bool repeat);
    void Open(int bookId, const Ref<IBookLoader>& loader, ChapterReadState readState);
    void HandleFinishChapterResponse(const FinishChapterResponse& response);
    void CloseWaitDialog() const;
    /// Whether the reader asks to try again a take that did not go through.
    Task<bool> AskToTryAgain(ServerTrouble trouble);

    Ref<ProgressService> _progressService;
    Ref<BookService> _bookService;
    Ref<PlayerService> _playerService;
    Ref<PlayerOfferService> _playerOfferService;
    Ref<GameBookOfferService> _bookOfferService;
    Ref<DailyTaskService> _dailyTaskService;
    Ref<GameApiClient> _apiClient;
    Ref<IL10nService> _translator;
    Ref<ScreenManager> _screenManager;
    IoCProvider<DialogManager> _dialogManager;
    IoCProvider<IGameRouter> _router;
    Ref<Publisher<LevelAchievedEvent>> _levelPublisher;
    Ref<Publisher<TutorialEvent>> _tutorialPublisher;
};

} // namespace Taleon
