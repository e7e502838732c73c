/*
 * Reads a book through the real loaders and the reading service against the test server. A loader
 * brings the chapter with its progress, finishing it moves the book on, and the service then names
 * the next chapter to read. The tests follow this cycle to the last chapter and into a replay,
 * then break it with a failed load, a chapter that needs a newer game and a failed award.
 */
#include "game/story/reading/ReadingService.h"
#include "core/stats/StatsEvents.h"
#include "game/books/service/BookService.h"
#include "game/player/service/ProgressService.h"
#include "game/story/reading/BookLoaders.h"
#include "game/story/screen/LoadingScreen.h"
#include "game/support/StoryTest.h"

namespace Taleon {

namespace {

class Reading : public StoryTest {
protected:
    static int ChapterToRead() { return Get<ReadingService>()->FindChapterForRead(LIGHTHOUSE)->Index; }

    template <class Loader>
    BookLoadingResult Load() {
        // A failed load comes back as a result carrying its exception, so this await does not
        // throw for it.
        return Await(New<Loader>()->Load(LIGHTHOUSE));
    }

    void ReadAndFinish() {
        // Finishing needs the story state and the chapter that this load brought, so the two steps
        // cannot be swapped.
        const Ref<StoryParams> params = Load<ReadBookLoader>().StoryParams;
        Await(Get<ReadingService>()->FinishCurrentChapter(LIGHTHOUSE, params->BookProgress->StoryState, {},
                                                          params->Chapter));
    }
};

TEST_F(Reading, MovesThroughABookAndAnnouncesEachFinish) {
    StartAtHome();
    QStringList heard;
    Get<ReadingService>()->AddListener<ReadEpisodeEvent>(
        ReadEpisodeEvent::READED, this,
        [&](const ReadEpisodeEvent& event) { heard << QString::number(event.EpisodeIndex); });
    // Both listeners write to one list, so the order between them is checked as well: the tutorial
    // completes after the first finish and before the second.
    Get<Subscriber<TutorialEvent>>()->Subscribe(TutorialEvent::COMPLETE, this, [&] { heard << "tutorial"; });

    for (const int index : {1, 2, 3}) {
        EXPECT_EQ(ChapterToRead(), index);
        ReadAndFinish();
    }

    EXPECT_EQ(heard, QStringList({"1", "tutorial", "2", "3"}));
    // After the last chapter there is no further one to move to, so the book stays at 3.
    EXPECT_EQ(ChapterToRead(), 3);
    EXPECT_TRUE(Get<ReadingService>()->FindPageInfo(LIGHTHOUSE)->IsLastChapter);

    // A replay starts again at chapter 1 and marks the chapters after it as abandoned, which the
    // second one shows.
    EXPECT_EQ(Load<ReplayBookLoader>().StoryParams->Chapter->Index, 1);
    EXPECT_EQ(Get<ProgressService>()->GetChapterStatus(FIRST_CHAPTER + 1), ChapterProgress::ABANDONED);
}

TEST_F(Reading, ALoaderReportsAFailureAndLeavesTheCachesAlone) {
    Allow("failed by a test");
    StartAtHome();
    // Fails once only, so the loads further down succeed.
    Server().Fail("scripts/getScriptByDraft", 501, 1);

    const BookLoadingResult failed = Load<ReadBookLoader>();
    EXPECT_TRUE(!failed.Success() && failed.Exception);
    EXPECT_FALSE(Get<ProgressService>()->HasBookProgress(LIGHTHOUSE));

    // The first load that succeeds counts as the install. The failed one must not use this up, and
    // the load after it is no longer an install.
    EXPECT_TRUE(Load<ReadBookLoader>().StoryParams->IsInstall);
    EXPECT_FALSE(Load<ReadBookLoader>().StoryParams->IsInstall);
}

TEST_F(Reading, AChapterForANewerGameIsNotOpened) {
    constexpr int ORBIT = 9;
    StartAtHome();

    Get<ReadingService>()->RequestReadBook(ORBIT, nullptr, ChapterReadState::DEFAULT);

    WaitForText(Translate("#engineExpiredText"));
    // The chapter is turned down before any reading request is sent.
    EXPECT_EQ(Server().Count("progress/read"), 0);
}

TEST_F(Reading, AFailedAwardCanBeAskedForAgain) {
    Allow("failed by a test");
    StartAtHome();
    ReadAndFinish();
    // A single failure, so that the retry gets through.
    Server().Fail("progress/takeAward", 501, 1);

    // Kept as a task, because it ends only once the question has been answered.
    const Task<AwardTake> take = Get<ReadingService>()->TakeChapterAward(LIGHTHOUSE, FIRST_CHAPTER, false, 0, false);
    // The server failed it rather than went away: the question says so, that the take may have been paid all the same,
    // and that the award is kept meanwhile.
    WaitForText(Translate("#requestUnansweredFailing #chapterAwardMaybeTaken #chapterAwardTryOrKeep"));
    Tap("RetryButton");

    WaitFor("an outcome", [&] { return take.IsCompleted(); });
    EXPECT_EQ(take.GetResult(), AwardTake::PAID);
}

} // namespace

} // namespace Taleon
