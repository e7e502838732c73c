/*
 * These tests change settings through the dialog and then look for the effect in three places: the
 * running services, the stored settings and the requests at the test server. Relaunching in the
 * middle of a test shows which choices last. Platform, device, language and server configuration
 * are set before the game starts, because they decide which rows the dialog has. The vibration
 * tests skip the dialog and drive the service directly, comparing the patterns it plays over
 * stepped time.
 */
#include "core/settings/SettingsData.h"
#include "game/accounts/AccountsTest.h"
#include "game/accounts/push/PushNotificationEndpoint.h"
#include "game/accounts/push/SystemSettingsDialog.h"
#include "game/accounts/settings/GameSettingsDialog.h"
#include "game/accounts/social/InviteToSocialNetDialog.h"
#include "game/base/vibration/VibratorService.h"
#include "game/common/CustomToggleComponent.h"
#include "game/common/DialogManagerHelper.h"
#include "platform/vendors/Vibrator.h"
#include "resources/audio/AudioManager.h"
#include "support/Paths.h"
#include <QDir>

namespace Taleon {

namespace {

class Settings : public AccountsTest {
protected:
    // WaitFor lets this be called right after the dialog was opened, before the toggle has
    // appeared.
    bool IsOn(const QString& toggle) { return WaitFor(toggle)->GetComponent<CustomToggleComponent>()->Toggled(); }
    Ref<DropdownField> Languages() { return WaitFor("LangDropdown")->GetComponent<DropdownField>(); }

    // Opens the list and taps the row by its computed position, without scrolling, so the name
    // must be among the rows visible at first. A name that is not offered has index -1, which puts
    // the tap half a row above the list.
    void PickLanguage(const QString& name) {
        Tap("LangDropdown");
        Step();
        const Rect list = WaitFor("Dropdown List")->WorldRect();
        const QStringList options = Languages()->Options();
        // The list shows six rows and a half, and scrolls for the rest.
        const float row = list.Size().Y / std::min(float(options.size()), 6.5F);
        // Y grows upwards, so the row centres are counted down from the top edge. With eleven
        // options, "Deutsch" at index 2 lies 2.5 rows down, and a row is the height divided by
        // 6.5, which puts the tap about 0.12 of the height above the centre.
        TapAt(list.Center() + Vector2{0, list.Size().Y / 2 - row * (float(options.indexOf(name)) + 0.5F)});
    }
};

TEST_F(Settings, PickingDeutschTellsTheServerAndReloadsInGerman) {
    SettingsData::SetLang("EN");
    StartAtHome();
    OpenSettings();
    Shot("settings");
    // The server offers every language that the game has texts for.
    EXPECT_EQ(Languages()->Options(), QStringList({"English", "Русский", "Deutsch", "Türkçe", "Polski", "Nederlands",
                                                   "Suomi", "Français", "Español", "Português", "Italiano"}));
    // Comparing with the text files in the source tree makes the test fail when a language is
    // added there without being offered, or the other way round.
    EXPECT_EQ(Languages()->Options().size(), QDir(SourcePath("src/game/common/texts")).entryList({"*.txt"}).size());
    EXPECT_FALSE(Find("SocialContainer"));
    PickLanguage("Deutsch");
    // Declining has to put the dropdown back to English, at index 0, and leave the stored language
    // alone.
    Tap("pfConfirm/noButton");
    WaitFor("English again", [this] { return Languages()->Value() == 0; });
    EXPECT_EQ(SettingsData::Lang(), "EN");

    PickLanguage("Deutsch");
    Tap("pfConfirm/yesButton");
    // The reload takes time, so the test waits for the service to report German before it looks at
    // requests and texts.
    WaitFor("German", [] { return Get<IL10nService>()->Lang() == Lang::DE; });
    EXPECT_EQ(Server().Last("lang/updateLang").Param("lang"), "4");
    WaitForText("Bibliothek\nGeschenke");
    CloseDialogs();
    Shot("home-german");
    OpenSettings();
    EXPECT_TRUE(Shows("Einstellungen"));
    Shot("settings-german");
}

TEST_F(Settings, ALanguageThatIsNoLongerOfferedIsShownAsChosen) {
    // The configuration leaves out French while the stored language is French. The dialog must add
    // it after the offered ones, at index 3, so that the dropdown has a value to show.
    Server().SetConfig("activeLanguages", "EN,RU,DE");
    SettingsData::SetLang("FR");
    StartAtHome();
    OpenSettings();
    EXPECT_EQ(Languages()->Options(), QStringList({"English", "Русский", "Deutsch", "Français"}));
    EXPECT_EQ(Languages()->Value(), 3);
}

TEST_F(Settings, TheSwitchesTakeEffectAndLast) {
    StartAtHome();
    OpenSettings();
    for (const char* toggle : {"MusicToggle", "SoundToggle", "VibratorToggle"}) {
        // Each switch is seen to be on first, since a tap on one that was already off would turn
        // it on and spoil the checks below.
        EXPECT_TRUE(IsOn(toggle));
        Tap(toggle);
    }
    EXPECT_FALSE(Get<AudioManager>()->MusicEnabled() || Get<AudioManager>()->SoundEnabled() ||
                 Get<VibratorService>()->Enabled());

    Relaunch();
    CloseDialogs();
    // ShowAndWait gives a task that ends when the dialog closes, which lets the test await the
    // closing after its last tap.
    const auto closed = DialogManagerHelper::ShowAndWait<GameSettingsDialog>(Dialogs());
    EXPECT_FALSE(IsOn("MusicToggle") || IsOn("SoundToggle") || IsOn("VibratorToggle"));
    Tap("SoundToggle");
    Step(0.3);
    Shot("story-settings");
    // Leaving by this button does not take the sound switch back: the change was made at the tap
    // and must still be stored afterwards.
    Tap("noButton");
    Await(closed);
    EXPECT_TRUE(SettingsData::ToggleSound());
}

TEST_F(Settings, TheNotificationSwitchStandsInForTheDeleteRowAndLastsOnTheServer) {
    // The platform is chosen before the start, because it decides whether the dialog has the
    // vibration and delete rows or the notification row.
    UsePlatform(RuntimePlatform::DESKTOP);
    StartAtHome();
    OpenSettings();
    EXPECT_FALSE(Find("VibratorToggle") || Find("pfDeleteAccount"));
    // The state is read, not assumed, so the test only claims that the tap inverts it and that the
    // inverted state survives the relaunch.
    const bool before = IsOn("NotificationToggle");
    Tap("NotificationToggle");
    Step();
    Relaunch();
    CloseDialogs();
    OpenSettings();
    EXPECT_NE(IsOn("NotificationToggle"), before);
}

TEST_F(Settings, ARussianAdministratorGetsEveryLanguageAndTheCommunity) {
    UseDevice("admin");
    SettingsData::SetLang("RU");
    Server().PatchRules({{"geoIp", {{"country", "RU"}}}});
    QStringList opened;
    // Addresses are appended, so the final comparison also proves that nothing else was opened and
    // that the order was right.
    Application::UrlOpened().Subscribe(this, [&](const QString& url) { opened += url; });
    StartAtHome();
    OpenSettings();
    Shot("settings-russian");
    EXPECT_EQ(Languages()->Options().size(), 11);
    EXPECT_FALSE(Find("FacebookAccount") || Find("NotificationToggle"));
    Tap("VKLinkButton");

    const auto invitation = DialogManagerHelper::ShowAndWait<InviteToSocialNetDialog>(Dialogs());
    WaitForDialog<InviteToSocialNetDialog>();
    Shot("community-invitation");
    Tap("VkButton");
    Tap("ContinueButton");
    Await(invitation);
    EXPECT_EQ(opened, QStringList({Server().BaseUrl() + "/pages/community.html", Translate("#vkLink")}));
}

TEST_F(Settings, NotificationConsentAndTheTokenReachTheirCallers) {
    StartAtHome();
    // Closing the dialog has to count as a refusal and complete the task with false, and not leave
    // the caller waiting.
    for (const bool allow : {true, false}) {
        const auto answer = DialogManagerHelper::Ask<NotificationConfirmDialog>(Dialogs());
        WaitForDialog<NotificationConfirmDialog>();
        Shot("notification-consent");
        Tap(allow ? "AllowButton" : "pfNotificationConfirmDialog/CloseButton");
        EXPECT_EQ(Await(answer), allow);
    }
    EXPECT_TRUE(Await(Get<GameApiClient>()->PushNotification()->UpdateToken("abc", "ru")));
    EXPECT_EQ(Server().Last("pushnotification/updateToken").Params.dump(),
              R"({"firebaseToken":"abc","deviceLang":"ru"})");
}

// Records the patterns that the vibrator reports. An empty pattern stands for a stop, and the
// service sends one before it starts a new pattern too.
class Vibration : public SceneTest {
protected:
    using Patterns = std::vector<Vibrator::Pattern>;

    Vibration() {
        Vibrator::Played().Subscribe(this, [this](const Vibrator::Pattern& pattern) { _played.push_back(pattern); });
    }
    // The service stops vibrating when the scene goes, after the members here are gone.
    ~Vibration() override { Vibrator::Played().Unsubscribe(this); }

    // Empties the record as it returns it, so each comparison covers only what was played since
    // the last call.
    Patterns TakePlayed() { return std::exchange(_played, {}); }

    Ref<VibratorService> _service = SceneObject::Create("Vibrator")->AddComponent<VibratorService>();
    Patterns _played;
};

TEST_F(Vibration, ARepeatedPatternEndsByItselfUnlessANewerOneTookOver) {
    // One round lasts 100 + 400 ms, so two rounds end after 1 second. At 0.9 seconds there has
    // been only the initial stop and the repeating pattern; at 1.1 the closing stop has come.
    _service->Vibrate({100, 400}, 2);
    Step(0.9);
    EXPECT_EQ(TakePlayed(), Patterns({{}, {{100, 400}, true}}));
    Step(0.2);
    EXPECT_EQ(TakePlayed(), Patterns(1));

    _service->Vibrate({100, 400}, 2);
    _service->Vibrate({0, 50}, -1);
    // Drops what the two starts played. From here on, the end planned for the first pattern at 1
    // second must not stop the second one, so two seconds pass without a report.
    TakePlayed();
    Step(2);
    EXPECT_EQ(TakePlayed(), Patterns());
}

TEST_F(Vibration, SwitchingOffEndsTheBeepsAndSilencesTheRest) {
    _service->Beep(500, -1, true, false);
    Step(2.2);
    EXPECT_EQ(TakePlayed().size(), 2U);
    _service->ToggleVibrator(false);
    // With vibration off this call must play nothing. The single entry expected below is the stop
    // from switching off, and the remaining time shows that the beeps do not go on.
    _service->Vibrate(300);
    Step(3);
    EXPECT_EQ(TakePlayed(), Patterns(1));
}

} // namespace

} // namespace Taleon
