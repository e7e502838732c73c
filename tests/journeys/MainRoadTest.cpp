/*
 * Plays one long reader's journey: a first start, the first chapter read to its end, its reward
 * and rating, then part of the second chapter, a relaunch and the way back into it. The fixture
 * adds helpers that tap whatever can be reached, clear dialogs and open a chapter. The steps build
 * on each other, and the checks compare the line, keys and diamonds with values noted earlier in
 * the same run.
 */
#include "game/catalog/ui/page/ChapterSelectDialog.h"
#include "game/home/HomeScreen.h"
#include "game/story/dialogs/RateChapterDialog.h"
#include "game/story/screen/StoryScreen.h"
#include "game/support/StoryTest.h"

namespace Taleon {

namespace {

class MainRoad : public StoryTest {
protected:
    /// Taps the first of these that a finger can reach. False when there is none.
    bool TapAnyOf(const QStringList& names) {
        for (const QString& name : names) {
            for (const Ref<SceneObject>& object : FindAll(name)) {
                if (IsReachable(object)) {
                    TapAt(object->WorldRect().Center());
                    return true;
                }
            }
        }
        return false;
    }

    /// Takes what the dialogs offer, or closes them, until none has come for a while.
    void DismissDialogs() {
        constexpr int QUIET_ROUNDS = 3;
        constexpr int MAX_ROUNDS = 60;
        // Any dialog sets quiet back to 0, so the loop ends after three empty rounds in a row, or
        // after 60 rounds if dialogs keep coming.
        for (int round = 0, quiet = 0; quiet < QUIET_ROUNDS && round < MAX_ROUNDS; ++round) {
            Step(1);
            quiet = Dialogs()->HasAnyDialog() ? 0 : quiet + 1;
            if (quiet == 0) {
                // The order matters: a reward is taken before a close button is tried.
                TapAnyOf({"RewardButton", "pfTakeAwayRewardButton", "pfRewardEffect", "CloseButton"});
            }
        }
    }

    /// Taps the page's main button, and sits through the ad if one is due.
    void Play() {
        Tap("pfStartBookButton");
        WaitFor(
            "the chapter to open",
            [this] {
                if (!IsScreen<StoryScreen>()) {
                    TapAnyOf({"CloseStandInAd", "CloseButton"});
                }
                return IsScreen<StoryScreen>();
            },
            90);
        WaitForPrompt();
    }
};

} // namespace

TEST_F(MainRoad, LeadsFromAFirstStartThroughAChapterAndBackToTheLineThatWasLeft) {
    StartAsNewReader();
    Tap("StartButton");
    WaitForScreen<StoryScreen>();
    ReadUntil("crabs");
    Step(1.5);
    Shot("main-road-reading");
    ReadToEnd();
    // Both counts are noted before the reward is taken and the next chapter is opened.
    const int diamonds = Server().Diamonds();
    const int keys = Server().Keys();

    Tap("pfTakeAwayRewardButton");
    WaitFor("pfRewardEffect");
    Step(1.5);
    Tap("pfRewardEffect");
    WaitForDialog<RateChapterDialog>();
    // Counted from 0, so this is the fourth star and the rating sent is "4".
    Tap(FindAll("pfStarNew").at(3));
    Tap("pfRateChapterDialogNew/CloseButton");
    WaitForScreen<HomeScreen>();
    EXPECT_EQ(WaitForDialog<ChapterSelectDialog>()->Chapter()->Index, 2);
    EXPECT_GT(Server().Diamonds(), diamonds);
    Step(1);
    Shot("main-road-book-page");

    Play();
    const QString line = ReadLines(4).back();
    Relaunch();
    WaitForScreen<HomeScreen>();
    DismissDialogs();
    Shot("main-road-home");
    Tap("pfCatalogBookPanel");
    ASSERT_EQ(WaitForDialog<ChapterSelectDialog>()->BookId(), LIGHTHOUSE);
    EXPECT_EQ(TextOf("StartBookText"), Translate("#continue"));
    Play();

    EXPECT_EQ(LineText(), line);
    // Play ran twice for the second chapter, before and after the relaunch, yet only one key may
    // be gone.
    EXPECT_EQ(Server().Keys(), keys - 1);
    EXPECT_EQ(Server().Count("progress/finish"), 1);
    EXPECT_EQ(Server().Last("progress/rate").Param("rating"), "4");
}

} // namespace Taleon
