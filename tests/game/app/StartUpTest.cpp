#include "core/l10n/LangUtils.h"
#include "core/settings/SettingsData.h"
#include "game/accounts/referral/ReferralService.h"
#include "game/app/GameApplication.h"
#include "game/app/ui/BookLoadingScreen.h"
#include "game/app/ui/StartupDialogs.h"
#include "game/app/ui/WelcomeScreen.h"
#include "game/base/memory/CheckMemoryService.h"
#include "game/books/service/BookService.h"
#include "game/common/Alert.h"
#include "game/common/bundles/DownloadConfirmDialog.h"
#include "game/home/HomeScreen.h"
#include "game/home/TermsOfServiceDialog.h"
#include "game/player/service/PlayerService.h"
#include "game/story/screen/StoryScreen.h"
#include "game/support/GameTest.h"
#include "platform/device/Application.h"
#include "platform/storage/StoredSettings.h"
#include "platform/vendors/CrashReports.h"
#include "support/Zip.h"

namespace Taleon {

// Holds what several tests below share: the log lines that a failed bootstrap brings, a tap that
// has to end in a new run, and a bundle list with sizes made to measure.
class StartUp : public GameTest {
protected:
    // For tests whose bootstrap is meant to fail. It covers just the two general lines; a cause
    // that logs a line of its own needs its own Allow, as code 1003 does further down.
    void AllowFailedStartUp() {
        Allow("Main Bootstrap error");
        Allow("GameBootstrap failed.");
    }

    /// Closes the dialog with that button, and waits for the new run's first screen.
    void ExpectRestartBy(const QString& button) {
        // The reference is weak so that the test itself does not keep the old run alive. The wait
        // needs the old container gone as well, because the failed run may still be showing a
        // WelcomeScreen, which alone would end the wait at once.
        const WeakRef<IoCContainer> old = AppContext::Container();
        Tap(button);
        WaitFor("a restart", [&] { return !old && IsScreen<WelcomeScreen>(); });
    }

    // A cover that is still fading in has an alpha below 1 and does not count. The first Find
    // guards the second, as the image may not exist yet.
    bool ShowsBookCover() const { return Find("CoverImage") && Find("CoverImage")->Alpha() == 1; }

    /// The server says that the one bundle which a start-up needs is so large.
    void AnnounceDownloadOf(double megabytes) {
        // The list is the server's own with just the sizes changed, so the other attributes of
        // each bundle stay as the server gave them.
        const auto versions = Server().Send("GET", "/assets/bundles/android/assetBundlesVersions.xml").Body;
        // Every size becomes 0 first, so the total of the download is that of the one bundle set
        // next.
        QString text = QString::fromUtf8(versions).replace(QRegularExpression(R"(size="[^"]*")"), R"(size="0")");
        // Relies on the zeros written above, and [^>]* keeps the match inside one tag. For 0.5 the
        // replacement is \1524288: the pattern has one group, so Qt reads \1 followed by the
        // digits 524288, not a group 15.
        text.replace(QRegularExpression(R"(("vipoffermusic.bundle"[^>]*size=")0)"),
                     "\\1" + QString::number(qint64(megabytes * 1048576)));
        Server().SetFile("bundles/assetBundlesVersions.xml", text);
    }
};

// A login that hangs holds the start inside PlayerAuth, which gives the cover time to become
// opaque and the loading line time to be read.
TEST_F(StartUp, RunsItsTasksInOrderAndShowsTheCoverWhileItLogsIn) {
    SetPatience(0.02);
    Server().Hang("auth/*");
    Launch();
    WaitFor("the cover", [&] { return ShowsBookCover(); }, 300);
    EXPECT_EQ(StartedTasks().last(), "PlayerAuth");
    EXPECT_EQ(TextOf("DescriptionText"), Translate("#gPlayerAuth"));
    Shot("welcome");

    SetPatience(15);
    Server().Heal();
    WaitForStartUp();
    // Joined into one string, so a task that is added, dropped, moved or started twice fails the
    // comparison. PlayerAuth stands in it once although the login hung at first: waiting for the
    // server does not start the task again.
    EXPECT_EQ(StartedTasks().join(' ').toStdString(),
              "InitInternalLogger RegisterStatsProvider LoadLocalConfig LoadRemoteConfig InitSystemLanguage "
              "CheckMaintenance InitApiClient "
              "LoadStartCovers ConfigureAuth PlayerAuth DetectLocationCountry LoadDescriptors InitGameServices "
              "InitGameNews InitConsole InitPriceTiers UpdateCrashlytics InitLoggerUserParams InitExternalServices "
              "ExtractLocalBundles LoadPropertyAssetDescriptors LoadAssetDescriptors GrabPrerendersFromFortuneWheel "
              "LoadBundles");
    // A task's name with a g in front is the key of its loading line, as in #gPlayerAuth above. A
    // new task therefore needs a translation, InitSystemLanguage being the one exception.
    for (const QString& task : StartedTasks()) {
        EXPECT_TRUE(task == "InitSystemLanguage" || Get<IL10nService>()->HasTranslation('g' + task))
            << task.toStdString();
    }
    EXPECT_EQ(SettingsData::LoginCount(), 1);
    EXPECT_EQ(CrashReports::CurrentIdentity().UserId.toInt(), Server().Player()["id"]);
    EXPECT_EQ(Server().Last("config").Param("buildName"), "local");
}

TEST_F(StartUp, ANewReaderAcceptsTheTermsOnceAndChoosesAmongTheStartBooks) {
    // A Russian reader is not shown the terms, so in that language the wait for their dialog would
    // run out.
    if (ChosenLanguage() == "RU") {
        SettingsData::SetLang("EN");
    }
    // The addresses are collected in a list, so the comparison below also fails if one tap opens
    // the page twice.
    QStringList opened;
    Application::UrlOpened().Subscribe(this, [&](const QString& url) { opened += url; });
    Launch();
    WaitForDialog<TermsOfServiceDialog>();
    Shot("terms");
    Tap("TermsofServiceButton");
    EXPECT_EQ(opened, QStringList{Server().BaseUrl() + "/pages/terms.html"});
    Tap("OKButton");
    WaitFor("pfStartBooksPanel");
    Step(1);
    Shot("start-books");
    const auto cards = FindAll("pfStartBookPanel");
    ASSERT_EQ(cards.size(), 2U);
    EXPECT_TRUE(VisibleTexts(cards[0]).contains(Get<BookService>()->GetBook(1)->Title));
    EXPECT_TRUE(cards[1]->FindDescendant("CoverImage")->GetComponent<Image>()->GetSprite());
    EXPECT_EQ(Server().Count("assets/bundles/*/dunes*"), 0) << "only the start books' covers are fetched";

    // No book was chosen in the first run, so the panel comes back, while the terms accepted there
    // stay away.
    Relaunch();
    WaitFor("pfStartBooksPanel");
    EXPECT_FALSE(HasDialog<TermsOfServiceDialog>());
    Tap("OtherTaleonButton");
    // Leaving the start books for home first loads the remaining covers, which is when the dunes
    // bundles are fetched.
    WaitForScreen<CoversLoadingScreen>();
    WaitForScreen<HomeScreen>();
    EXPECT_GT(Server().Count("assets/bundles/*/dunes*"), 0);
}

TEST_F(StartUp, AReaderWithProgressGoesStraightHome) {
    RegisterReader();
    Server().FinishChapters(1);
    Launch();
    WaitForScreen<HomeScreen>();
    // The key is absent, so the terms were passed over for this reader and not silently marked as
    // accepted.
    EXPECT_FALSE(StoredSettings::HasKey(WelcomeScreen::TERMS_ACCEPT));

    // Forgets the requests of the start-up, so that the counts below are those of the reload
    // alone.
    Server().ClearRequests();
    Get<ScreenManager>()->LoadScreen<BookLoadingScreen>();
    WaitForScreen<HomeScreen>();
    EXPECT_EQ(Server().Count("books/released"), 1);
    EXPECT_EQ(Server().Count("*.bundle"), 0) << "the covers were on the device";
}

TEST_F(StartUp, ABundleThatCannotBeReadIsLeftOutAndLoggedAndTheStartGoesOn) {
    Allow("eraresnow");
    RegisterReader();
    Server().FinishChapters(1);
    // The archive's one entry points out of its own folder, which is the reason for refusal that
    // the log is searched for at the end.
    Server().AddBundle("eraresnow", Zip({{"../x", "x"}}));
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        start == 0 ? Launch() : Relaunch();
        WaitForScreen<HomeScreen>();
        EXPECT_FALSE(HasDialog<Alert>());
        // The request log runs on over the relaunch: one fetch after the first start, two after
        // the second.
        EXPECT_EQ(Server().Count("*eraresnow_*"), start + 1) << "fetched again at every start, in case it is mended";
    }
    EXPECT_THAT(AllowedProblems().join('\n').toStdString(),
                testing::HasSubstr("The bundle 'eraresnow' is refused and left out: unsafe file name '../x'"));
}

/// A start in one interface language, whichever the server's active ones are.
class StartInLanguage : public GameTest, public testing::WithParamInterface<BookLanguage> {};

TEST_P(StartInLanguage, ReachesHomeWithEveryBundleOfItsLanguage) {
    const Lang lang = LangUtils::GetLangByBook(int(GetParam()));
    SettingsData::SetLang(LangUtils::GetName(lang));
    RegisterReader();
    Server().FinishChapters(1);
    Launch();
    WaitForScreen<HomeScreen>();
    EXPECT_EQ(Get<IL10nService>()->Lang(), lang);
    const QString suffix = LangUtils::GetName(lang) + "_*.bundle";
    EXPECT_GT(Server().Count("*extra" + suffix), 0);
    EXPECT_GT(Server().Count("*title" + suffix), 0);
    // The counts above show only that such bundles were asked for. A bundle that the server does
    // not have appears here as a status other than 200.
    for (const StandIn::LoggedRequest& request : Server().Requests("*.bundle")) {
        EXPECT_EQ(request.Status, 200) << request.Path.toStdString();
    }
}

// The lambda names each case after its language; without it GoogleTest would number them, and a
// failure would not say which language broke.
INSTANTIATE_TEST_SUITE_P(, StartInLanguage, testing::ValuesIn(BookLanguageUtil::All()),
                         [](const auto& info) { return EnumName(info.param).toStdString(); });

TEST_F(StartUp, OnlyTheFirstTapAmongTheStartBooksCounts) {
    StartAsNewReader();
    // Both buttons are looked up before the first tap, and the second tap goes to a position, so
    // it lands even if the first has already changed the panel. The read request has to name book
    // 2, the one tapped first.
    const auto buttons = FindAll("StartButton");
    Tap(buttons.at(1));
    TapAt(buttons.at(0)->WorldRect().Center());
    WaitFor("pfLoadingScreenViewPanel");
    Shot("chapter-loading");
    WaitForScreen<StoryScreen>();
    EXPECT_EQ(Server().Count("progress/read"), 1);
    EXPECT_EQ(Server().Last("progress/read").Param("bookId"), "2");
}

TEST_F(StartUp, TheOnlyStartBookOpensByItself) {
    // Takes the server's real list and keeps its first entry, so the answer has the usual form
    // with a single book in it.
    Server().Answer(
        "books/startBooks",
        StandIn::Json::array({Server().Call("books/startBooks", StandIn::Json::object(), StandIn::VETERAN).at(0)}));
    Launch();
    WaitForStartUp();
    AcceptTerms();
    WaitForScreen<StoryScreen>();
    EXPECT_EQ(Server().Last("progress/read").Param("bookId"), "1");
}

TEST_F(StartUp, TheBookOfALinkGoesBeforeTheStartBooks) {
    Launch();
    WaitForScreen<WelcomeScreen>();
    // The service belongs to the running game, so the book can be set only after the launch, and
    // it has to be set before the terms are accepted, because a story or the start books follow
    // from there.
    Get<ReferralService>()->SetLoadBookId(3);
    AcceptTerms();
    WaitForScreen<StoryScreen>();
    EXPECT_EQ(Server().Last("progress/read").Param("bookId"), "3");
}

TEST_F(StartUp, ARussianReaderIsNotShownTheTerms) {
    SettingsData::SetLang("RU");
    Launch();
    // Nothing accepts the terms here, so if they were shown, the panel would not come and this
    // wait would fail.
    WaitFor("pfStartBooksPanel");
    Step(1);
    EXPECT_TRUE(Shows("Начать читать"));
    Shot("start-books-ru");
}

TEST_F(StartUp, RetriesWhileTheServerIsDownAndFinishesOnceItIsUp) {
    const QString retry = "Error loading config, will retry";
    Allow(retry);
    Server().Stop();
    Launch();
    WaitFor("three attempts", [&] { return Log().count(retry) == 3; }, 120);
    // Taken as the third failure is logged, so the difference below is the pause before the fourth
    // request: one second of frame time, which the server's return does not shorten.
    const double failedAt = FrameClock::Time();
    EXPECT_TRUE(Shows(Translate("#serverNetworkError")));
    Shot("welcome-offline");

    Server().Start();
    // Three requests have failed, so the fourth such line is the first one sent since the server
    // came back.
    WaitFor("the next attempt", [&] { return Log().count("Requesting config from") == 4; });
    EXPECT_NEAR(FrameClock::Time() - failedAt, 1, 0.05);
    WaitForStartUp();
}

TEST_F(StartUp, MaintenanceGivesItsAlertAndClosingItRestarts) {
    Allow("Main Bootstrap error, message = Maintenance");
    Server().SetConfig("maintenance", "true");
    Launch();
    WaitForDialog<Alert>();
    Shot("alert-maintenance");
    EXPECT_EQ(TextOf("MessageText"), Translate("#maintenance") + " \n[PID: 0]");
    // CheckMaintenance runs before ConfigureAuth and PlayerAuth, so the start ends before a login
    // is sent.
    EXPECT_EQ(Server().Count("auth/*"), 0);

    // Has to come before the alert is closed, since the restarted run reads the config again and
    // would stop at the same alert.
    Server().SetConfig("maintenance", "false");
    ExpectRestartBy("OkButton");
    WaitForStartUp();
    // The run that maintenance stopped is counted too, although it sent no login, so the second
    // run makes it 2.
    EXPECT_EQ(SettingsData::LoginCount(), 2);
}

TEST_F(StartUp, AnExpiredVersionLeadsOnlyToTheStore) {
    AllowFailedStartUp();
    QString opened;
    Application::UrlOpened().Subscribe(this, [&](const QString& url) { opened = url; });
    Allow("code: 1003");
    Server().Fail("auth/*", 1003);
    Launch();
    WaitForDialog<UpdateAppDialog>();
    Shot("update-app");
    Tap("UpdateButton");
    Step(1);
    EXPECT_EQ(opened, "market://details?id=com.corvana.taleon");
    // The dialog is still there a second after the tap: opening the store does not let the reader
    // into the game.
    EXPECT_TRUE(HasDialog<UpdateAppDialog>());
}

TEST_F(StartUp, ARemovedAccountIsToldWhereToWrite) {
    AllowFailedStartUp();
    // The login is answered, not failed. The removal arrives as a status in the body, so it is not
    // handled as an error code like the expired version above.
    Server().Answer("auth/authenticate", {{"gdprStatus", 1}});
    Launch();
    WaitForText("<u>support@taleon.example</u>");
    // The address follows the text directly, and the text ends with its own blank.
    EXPECT_TRUE(Shows(Translate("#gdprRemovedAlert") + "<u>support@taleon.example</u>"));
    EXPECT_TRUE(Shows(" <u>support@taleon.example</u>"));
    EXPECT_FALSE(Shows("  <u>"));
    ExpectRestartBy("OkButton");
}

TEST_F(StartUp, TheLoadingLineNamesABusyServerAsBusy) {
    AllowFailedStartUp();
    Allow("Out of order");
    RegisterReader();
    Server().Answer("progress/hasLangProgress", true);
    // The status matters: 503 is HTTP's code for a service that is unavailable for now, and the
    // loading line and the alert's title have to say so.
    Server().FailHttp("books/*", 503);
    Launch();
    WaitFor("an alert", &HasDialog<Alert>, 300);
    EXPECT_EQ(TextOf("DescriptionText"), Translate("#serverBusyError") + " (30)");
    EXPECT_EQ(TextOf("pfAlert/TitleText"), Translate("#serverBusyTitle")) << "the alert names the same cause";
    Step(1);
    Shot("welcome-server-busy");
    Server().Heal();
    ExpectRestartBy("OkButton");
    WaitForStartUp();
}

TEST_F(StartUp, AFailingTaskGivesItsAlertAndClosingItRestarts) {
    AllowFailedStartUp();
    Allow("AssetLoader");
    Allow("BundleLoader");
    Allow("Bundle load failed");
    Allow("ApiClient");
    Launch();
    // Each fault is set just after a launch or a restart, before that run has come to the requests
    // concerned. The server is healed before the alert is closed, so one round's fault does not
    // reach into the next, and the last restart runs through.
    for (const auto& [path, message] : {std::pair{"descriptors/*", "#descriptorFailed"},
                                        {"books/*", "#welcomeLoadingError"},
                                        {"*Versions.xml", "#bundleLoadFailed"}}) {
        SCOPED_TRACE(path);
        Server().FailHttp(path);
        WaitFor("an alert", &HasDialog<Alert>, 300);
        Step(0.3);
        // Compares just the beginning, because an alert may add to its message, as the maintenance
        // alert does with its PID line.
        EXPECT_THAT(TextOf("MessageText").toStdString(), testing::StartsWith(Translate(message).toStdString()));
        Server().Heal();
        ExpectRestartBy("OkButton");
    }
    WaitForStartUp();
}

TEST_F(StartUp, FiftyRestartsLeaveNothingBehind) {
    StartAtHome();
    const size_t roots = SceneObject::Roots().size();
    for (int run = 0; run < 50; ++run) {
        // Taken anew in each round, before the restart, so the references point to the parts of
        // the run that is about to end. Being weak, they do not prolong its life.
        const WeakRef<Object> parts[] = {AppContext::Container(), Get<PlayerService>(), Get<BookService>(),
                                         Get<UIService>(), Dialogs()};
        GameApplication::Restart();
        Step(FRAME * 3);
        // Most runs are cut short, each at another point; the sanitizer checks the rest when the process ends.
        if (run % 25 == 24) {
            WaitForStartUp();
            EXPECT_EQ(SceneObject::Roots().size(), roots);
        } else {
            // Moves the cut along the task list: run 0 goes on once one task has started, run 10
            // once the sixth, CheckMaintenance, has. Runs 24 and 49 take the other branch and
            // finish.
            StepUntil([&] { return StartedTasks().size() > run / 2; });
        }
        for (const WeakRef<Object>& part : parts) {
            // Printing the index tells which part survived: 0 is the container, 4 the dialogs.
            ASSERT_EQ(part.Lock().Get(), nullptr) << "run " << run << ", part " << &part - parts;
        }
    }
}

TEST_F(StartUp, HalfAMegabyteIsDownloadedWithoutAsking) {
    Server().SetConfig("downloadConfirm", "true");
    // Half a megabyte is 524288 bytes and passes without a question, while the next test's 0.6
    // asks, so the limit lies between the two.
    AnnounceDownloadOf(0.5);
    StartAsNewReader();
    EXPECT_EQ(Server().Count("*/vipoffermusic_*"), 1);
}

TEST_F(StartUp, ALargerDownloadAsksAndARefusalRestarts) {
    Server().SetConfig("downloadConfirm", "true");
    AnnounceDownloadOf(0.6);
    Launch();
    WaitForDialog<DownloadConfirmDialog>();
    Shot("download-confirm");
    // The number is written with the language's own decimal sign, and a no-break space ties it to
    // what follows.
    EXPECT_TRUE(Shows(LangUtils::LocalNumber(Get<IL10nService>()->Lang(), "0.6") + "\u00a0"));
    ExpectRestartBy("noButton");

    // The refusal is not remembered: the restarted run asks again, and up to then nothing of the
    // bundle has been fetched in either run.
    WaitForDialog<DownloadConfirmDialog>();
    EXPECT_EQ(Server().Count("*/vipoffermusic_*"), 0);
    EXPECT_EQ(Log().count("Finish Bootstrap Task LoadBundles"), 0) << "the refused run went on";
    Tap("yesButton");
    WaitForStartUp();
    EXPECT_EQ(Server().Count("*/vipoffermusic_*"), 1);
}

TEST_F(StartUp, TooLittleRoomSaysHowMuchIsMissing) {
    AllowFailedStartUp();
    // Others write to the disk too, so the figure is large and the check loose.
    constexpr float MISSING = 50000;
    AnnounceDownloadOf(140);
    // The 140 MB of the download are taken off again because they need room as well. With 20000 MB
    // free the setting is 69860; together with the download that makes 70000, which is 50000 more
    // than there is.
    Server().SetConfig("minFreeSpace", QString::number(int(CheckMemoryService::GetFreeSpaceInMb() + MISSING - 140)));
    Launch();
    WaitForDialog<Alert>();
    EXPECT_NEAR(NumberIn(TextOf("MessageText")), MISSING, 2000);
    Tap("OkButton");
    WaitForText(Translate("#welcomeLoadingError"));
    EXPECT_EQ(Server().Count("*/vipoffermusic_*"), 0);
}

TEST_F(StartUp, RepairsExpiredTokensUnnoticed) {
    // The last argument makes the request fail once, so its repetition succeeds. Code 103 is
    // mended by a refresh, code 102 by a new login.
    Server().Fail("player/get", 103, 1);
    Server().Fail("books/startBooks", 102, 1);
    StartAsNewReader();
    // Leaves out other kinds of request, which could fall between the steps and break the patterns
    // below. Those want failure, repair and repetition directly after one another.
    const QString paths = Server().Paths().filter(QRegularExpression("^(auth|player|books)/")).join(' ');
    EXPECT_THAT(paths.toStdString(), testing::ContainsRegex("player/get auth/refresh[A-Za-z]* player/get "));
    EXPECT_THAT(paths.toStdString(), testing::HasSubstr("books/startBooks auth/login books/startBooks "));
    EXPECT_EQ(Server().Count("auth/refresh*"), 1);
    EXPECT_EQ(Server().Count("books/startBooks"), 2);
    EXPECT_FALSE(Dialogs()->HasAnyDialog());
}

TEST_F(StartUp, HomeShowsNoErrorForARepairedToken) {
    StartAtHome();
    Server().ClearRequests();
    for (const int code : {103, 102}) {
        Server().Fail("player/get", code, 1);
        Await(Get<PlayerService>()->ReloadPlayer());
        Step(0.5);
        EXPECT_FALSE(Dialogs()->HasAnyDialog()) << code;
    }
    // Two rounds, each with a failed request and its repetition, make four; one refresh and one
    // login make the two auth requests.
    EXPECT_EQ(Server().Count("player/get"), 4);
    EXPECT_EQ(Server().Count("auth/*"), 2);
}

TEST_F(StartUp, TheTestLoginWaitsForAnAccount) {
    Server().SetConfig("auth.fakeAuth", "true");
    Launch();
    WaitFor("pfUserSelectDialog");
    Step(1);
    // A second has passed with the dialog open, so the login really waits for the choice.
    EXPECT_EQ(Server().Count("auth/*"), 0);
    Tap(Find("pfUserSelectDialog")->GetComponentInChildren<Button>()->Owner());
    WaitForStartUp();
    EXPECT_EQ(Server().Last("auth/register").Param("accountId"), "1");
}

TEST_F(StartUp, AFailedReloadEndsInAnAlertAndARestart) {
    StartAtHome();
    AllowFailedStartUp();
    Allow("ApiClient");
    // One failing request serves both screens below, which report it differently: the welcome
    // screen with its loading error, the book loading screen with an alert that restarts.
    Server().Fail("books/released");
    Get<ScreenManager>()->LoadScreen<WelcomeScreen>(WelcomeScreenMode::RELOGIN);
    WaitForText(Translate("#welcomeLoadingError"));

    Get<ScreenManager>()->LoadScreen<BookLoadingScreen>();
    WaitForText(Translate("#loadError1"));
    Server().Heal("books/*");
    ExpectRestartBy("OkButton");
    WaitForStartUp();
}

} // namespace Taleon
