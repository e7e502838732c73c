#pragma once

#include "core/ioc/Injection.h"
#include "engine/state/StoryState.h"
#include "game/player/model/Cutscenes.h"
#include "game/player/service/KeptProgress.h"
#include "game/story/dialogs/CongratulationDialog.h"
#include "platform/async/Task.h"

namespace Taleon {

class BookService;
class DialogManager;
class GameConfig;
class IL10nService;
class PlayerService;
class ProgressService;
class ReadingService;
struct FinishChapterResponse;

/// A chapter's award, kept on the device from the chapter's end until it is taken.
struct KeptChapterAward {
    int PlayerId = 0;
    int BookId = 0;
    int ChapterId = 0;
    /// The server has answered the finish with the two figures below. Until it has, the finish is sent again.
    bool Answered = false;
    int Award = 0;
    int AdAward = 0;
    /// The ad that has doubled it, once one has.
    std::optional<ChapterAwardClaim> Watched;
    /// The chapter's state at its end, which a finish sent again carries.
    Ref<StoryState> State;
    CutsceneMap Cutscenes;
    /// Where the server stood when the chapter ended, as far as this device had seen it, and the saves sent since
    /// without an answer: a finish sent again goes only where another device has not read on. An award that an earlier
    /// build kept has none.
    std::optional<ServerPosition> Base;
    std::vector<ServerPosition> Sent;
    int Step = 0;

    static constexpr auto FIELDS =
        Fields(FIELD(PlayerId), FIELD(BookId), FIELD(ChapterId), FIELD(Answered), FIELD(Award), FIELD(AdAward),
               FIELD(Watched), FIELD(State), FIELD(Cutscenes), FIELD(Base), FIELD(Sent), FIELD(Step));

    /// The chapter's end as a kept save, to ask where the server stands against.
    KeptChapterProgress Ended() const {
        return {.BookId = BookId,
                .ChapterId = ChapterId,
                .Step = Step,
                .Base = Base.value_or(ServerPosition{}),
                .Sent = Sent};
    }
};

/// Keeps a chapter's award in the player's store on the device (`KeptStore`) from the chapter's end until it is taken,
/// so that a close, a kill or a refusal on the way loses nothing: the home screen of the next start offers what is
/// left, doubled where an ad was watched, and the server credits it once.
class KeptAwardService : public Object {
public:
    static constexpr auto KIND = "award";

    static void Describe(Injections<KeptAwardService>& d);

    /// The chapter has ended with its award due, as it stands in `end`.
    void KeepEnded(const KeptChapterProgress& end);
    /// The server's answer to the finish. An award of nothing, or one already taken, is not kept.
    void KeepAnswered(int chapterId, const FinishChapterResponse& response);
    /// The award dialog, which gives how the reader takes the award. An ad watched there is kept at once.
    Task<ChapterAwardClaim> Ask(KeptChapterAward award, int chapterIndex);
    /// Asks the server for it, and shows it arrive. False when it did not: where the server paid nothing, and will not,
    /// the reader has been told and the award is forgotten; where the reader gave up, it waits for the next start.
    Task<bool> Take(int bookId, int chapterId, ChapterAwardClaim claim, int diamonds);
    /// Offers each award that an earlier run left, once a run.
    Task<> OfferKept();

    std::vector<KeptChapterAward> Kept() const;
    std::optional<KeptChapterAward> Find(int chapterId) const;
    /// The award is no longer due from this device: the chapter's end that it kept is not to be sent.
    void Forget(int chapterId);

private:
    void Keep(const KeptChapterAward& award);
    /// The saves of the ended chapter that may reach the server before its finish: those sent without an answer, and
    /// the one that waits on the device.
    std::vector<ServerPosition> WithKeptSave(const KeptChapterProgress& end) const;
    void KeepWatched(int chapterId, std::optional<ChapterAwardClaim> claim);
    Task<> Offer(KeptChapterAward award);
    /// The award of a chapter whose finish the server has not answered; none where it is no longer due.
    Task<std::optional<KeptChapterAward>> FinishAgain(KeptChapterAward award);
    /// Before a finish is sent again, which carries the state: where another device has read on in the chapter since
    /// it ended here, the other's reading stands, the award is forgotten and the reader told. Fails as the request that
    /// asks the server does.
    Task<bool> GiveWayIfReadOnElsewhere(const KeptChapterAward& award);
    int PlayerId() const;

    Ref<ProgressService> _progressService;
    Ref<PlayerService> _playerService;
    IoCProvider<ReadingService> _readingService;
    IoCProvider<BookService> _bookService;
    IoCProvider<DialogManager> _dialogManager;
    IoCProvider<GameConfig> _gameConfig;
    IoCProvider<IL10nService> _translator;
    QSet<int> _offered;
};

} // namespace Taleon
