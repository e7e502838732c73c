#include "game/ads/ui/AdAlert.h"
#include "game/ads/ui/HideAdDialog.h"
#include "game/home/HomeScreen.h"
#include "game/support/StoryTest.h"
#include "platform/device/Application.h"

namespace Taleon {

namespace {

constexpr auto AD_BREAK = "@author Before\n*showAd\n@author After\n@author End\n";

class AdsInAChapter : public StoryTest {
protected:
    void WatchTheAdBreak() {
        Server().SetConfig("adGeneral.fakeAd", "false");
        PlayScript(AD_BREAK);
        TapScenery();
        WaitForDialog<AdAlert>();
        Tap("CloseStandInAd");
        WaitForDialog<HideAdDialog>();
    }
};

TEST_F(AdsInAChapter, ClosingTheOfferAfterAnAdLeavesTheNextStepToTheReader) {
    WatchTheAdBreak();
    EXPECT_EQ(Server().Last("tandrix/startAd").Param("reason"), "story");
    Tap("pfHideAdDialog/CloseButton");
    // Gives the story two seconds in which a wrong advance by itself would show as "After".
    Step(2);
    EXPECT_EQ(LineText(), "Before");
    ReadOn();
    EXPECT_EQ(LineText(), "After");
}

TEST_F(AdsInAChapter, LeavingForTheShopSavesTheChapterPastTheAd) {
    WatchTheAdBreak();
    Tap("pfHideAdDialog/Shop");
    WaitForScreen<HomeScreen>();
    Step(1);
    OpenChapter();
    // No ReadOn comes before this, so the chapter must reopen past *showAd.
    EXPECT_EQ(LineText(), "After");
}

TEST_F(AdsInAChapter, TheStoryGoesOnWhetherOrNotThereIsAnAdOrALink) {
    QStringList opened;
    Application::UrlOpened().Subscribe(this, [&](const QString& url) { opened.append(url); });
    PlayScript("@author Before\n*showAd\n*newAd category=unknown\n*newAd category=tour\n@author After\n");
    ReadOn();
    EXPECT_EQ(LineText(), "After");
    // Three ad steps ran, but one link is expected; ASSERT stops here, since opened[0] needs an
    // entry.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].endsWith("sponsor.html"));
}

} // namespace

} // namespace Taleon
