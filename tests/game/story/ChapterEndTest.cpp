#include "core/settings/SettingsData.h"
#include "game/accounts/social/InviteToSocialNetDialog.h"
#include "game/ads/ui/AdAlert.h"
#include "game/ads/ui/HideAdDialog.h"
#include "game/catalog/ui/page/ChapterSelectDialog.h"
#include "game/common/effects/RewardEffectDialog.h"
#include "game/home/HomeScreen.h"
#include "game/story/dialogs/ConfirmStopDialog.h"
#include "game/story/dialogs/CongratulationDialog.h"
#include "game/story/dialogs/RateChapterDialog.h"
#include "game/story/player/StoryController.h"
#include "game/story/reading/ReadingService.h"
#include "game/story/screen/StoryScreen.h"
#include "game/support/StoryTest.h"
#include "resources/catalogue/AssetDescriptorAccess.h"

namespace Taleon {

namespace {

constexpr auto SHORT_CHAPTER = R"(*background name=bFerry
*propSet name=courage value=3
*propSet name=insight value=0
@author The end is near.
)";

class ChapterEnd : public StoryTest {
protected:
    void TakeAward() {
        Tap("pfTakeAwayRewardButton");
        WaitForDialog<RewardEffectDialog>();
        Step(1.5);
        Tap("pfRewardEffect");
    }

    void WatchAd() {
        WaitFor("pfStandInAd");
        Step(5.5);
        Tap("CloseStandInAd");
    }

    void Rate(int stars) {
        WaitForDialog<RateChapterDialog>();
        if (stars > 0) {
            Tap(FindAll("pfStarNew").at(stars - 1));
        }
        Step(0.5);
        if (stars > 0) {
            Shot("rate-chapter");
        }
        Tap("pfRateChapterDialogNew/CloseButton");
    }

    void CloseAlert(const QString& titleKey) {
        WaitForText(Get<IL10nService>()->Message(titleKey, {{"chapter", "1"}}));
        Tap("pfAlert/OkButton");
    }
};

TEST_F(ChapterEnd, AnUnratedChapterEndsWithFadeAwardRatingAndTheBooksPage) {
    StartAtHome();
    OpenChapter();
    ReadUntil("lean out");
    Tap("pfStoryTopPanel/MenuButton");
    Step(1);
    Shot("game-menu");
    ReadToEnd();
    EXPECT_EQ(Find("pfBookCoverPanel/Cover")->Alpha(), 1);
    EXPECT_TRUE(Shows(Get<AssetDescriptorAccess>()->GetPropertyByName("courage")->Title));
    Shot("chapter-award");
    const int award = TextOf("DiamondRewardText").toInt();
    const int before = Server().Diamonds();

    TakeAward();
    Rate(3);

    WaitForScreen<HomeScreen>();
    EXPECT_EQ(WaitForDialog<ChapterSelectDialog>()->Chapter()->Index, 2);
    EXPECT_GT(award, 0);
    EXPECT_EQ(Server().Diamonds(), before + award);
    EXPECT_EQ(Server().Last("progress/rate").Param("rating"), "3");
}

TEST_F(ChapterEnd, ARatedChapterIsNeitherRatedNorAwardedAgain) {
    PlayScript(SHORT_CHAPTER);
    ReadToEnd();
    TakeAward();
    Rate(2);
    WaitForScreen<HomeScreen>();
    CloseDialogs();

    Get<ReadingService>()->RequestReplayChapter(LIGHTHOUSE, nullptr, ChapterReadState::START);
    WaitForScreen<StoryScreen>();
    ReadToEnd();
    Tap("pfTakeAwayRewardButton");
    CloseAlert("#chapterFinishedDescription");

    WaitForDialog<ChapterSelectDialog>();
    EXPECT_EQ(Server().Count("progress/takeAward"), 1);
    EXPECT_EQ(Server().Count("progress/rate"), 1);
}

TEST_F(ChapterEnd, TheLastChapterEndsWithItsAlertAndThePlainHomeScreen) {
    RegisterReader();
    Server().FinishChapters(LIGHTHOUSE, 2);
    Server().SetScript(FIRST_CHAPTER + 2, SHORT_CHAPTER);
    StartAtHome();
    OpenChapter();
    ReadToEnd();
    TakeAward();
    Rate(0);
    CloseAlert("#bookFinished");

    WaitForScreen<HomeScreen>();
    Step(2);
    EXPECT_FALSE(HasDialog<ChapterSelectDialog>());
    EXPECT_EQ(Server().Count("progress/rate"), 0);
}

TEST_F(ChapterEnd, AWatchedAdDoublesTheAward) {
    PlayScript(SHORT_CHAPTER);
    ReadToEnd();
    const int award = TextOf("DiamondRewardText").toInt();
    const int before = Server().Diamonds();

    Tap("pfDoubleRewardButton");
    WatchAd();
    WaitForText(Translate("#adAwardDescription"));
    EXPECT_FALSE(Find("pfDoubleRewardButton"));
    TakeAward();

    EXPECT_EQ(Server().Diamonds(), before + 2 * award);
}

TEST_F(ChapterEnd, TheSecondChapterLoadsBehindAnAd) {
    Server().SetConfig("adGeneral.fakeAd", "false");
    RegisterReader();
    Server().FinishChapters(LIGHTHOUSE);
    StartAtHome();

    Get<ReadingService>()->RequestReadBook(LIGHTHOUSE, nullptr, ChapterReadState::DEFAULT);
    WaitForDialog<AdAlert>();
    WatchAd();
    WaitForDialog<HideAdDialog>();
    Tap("pfHideAdDialog/CloseButton");

    WaitForScreen<StoryScreen>();
}

TEST_F(ChapterEnd, ASeasonedRussianReaderIsInvitedToTheCommunity) {
    Server().SetConfig("minLevelForSocialNet", "1");
    PlayScript(SHORT_CHAPTER);
    SettingsData::SetLang("RU");
    ReadToEnd();
    TakeAward();
    Rate(0);

    WaitForDialog<InviteToSocialNetDialog>();
    Tap("pfSocialNetwork/ContinueButton");

    WaitForScreen<HomeScreen>();
    EXPECT_EQ(Server().Player().at("socialNet"), true);
}

TEST_F(ChapterEnd, FinishesOnceAndSavesNoStepAfterwards) {
    PlayScript(SHORT_CHAPTER);
    ReadToEnd();
    Server().ClearRequests();

    Controller()->Finish();
    Controller()->SaveProgress();
    Step(11);
    Quit();

    EXPECT_EQ(Server().Paths("progress/*"), QStringList());
}

TEST_F(ChapterEnd, AFinishThatDoesNotArriveCanBeSentAgain) {
    Allow("finish");
    PlayScript(SHORT_CHAPTER);
    Server().FailHttp("progress/finish");
    TapScenery();
    WaitFor("the question", &HasDialog<ConfirmStopDialog>, 120);
    Step(1);
    Shot("confirm-stop");

    Server().Heal();
    Tap("pfConfirmStopDialog/CancelButton");

    WaitForDialog<CongratulationDialog>();
    EXPECT_TRUE(Shows("+3"));
}

TEST_F(ChapterEnd, NeitherAFailedReloadNorARefusedAwardStopsTheReader) {
    Allow("player/get");
    PlayScript(SHORT_CHAPTER);
    Server().Fail("player/get", 501, 1);
    Server().Answer("progress/takeAward", {{"success", false}});
    ReadToEnd();
    Tap("pfTakeAwayRewardButton");

    WaitForDialog<RateChapterDialog>();
    EXPECT_EQ(Server().Count("progress/finish"), 1);
}

} // namespace

} // namespace Taleon
