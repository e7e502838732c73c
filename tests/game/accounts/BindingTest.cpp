/*
 * Drives binding, recovery and deletion of accounts through the screens of the whole game, and
 * checks the alerts, the local list of providers and the server's log. The sign-in offers a
 * reader, whose account is free, and a veteran, whose account belongs to another player; the first
 * leads to a plain binding, the second to a choice between two players. Steps that end in a
 * restart run inside RestartBy, which notes the container before the step and waits for a
 * different one.
 */
#include "game/accounts/AccountsTest.h"
#include "game/accounts/binding/ChoiceAccountDialog.h"
#include "game/accounts/binding/RecoveryAccountDialog.h"
#include "game/accounts/library/AccountAdapterManager.h"
#include "game/accounts/model/AuthExceptions.h"
#include "game/common/effects/RewardEffectDialog.h"
#include "platform/scene/Graphics.h"
#include "platform/storage/StoredSettings.h"

namespace Taleon {

namespace {

using enum AccountType;

class Binding : public AccountsTest {
protected:
    // Expects the settings to be open; the second tap answers the sign-in that the first one
    // brings up.
    void BindFromSettings(const QString& provider, const QString& answer) {
        Tap(provider + "Account/EnabledButton");
        Tap(answer);
    }

    void StartInSettings() {
        StartAtHome();
        OpenSettings();
    }

    /// What an account card says of its player.
    static QString CardText(int playerId, int chapters) {
        return Translate("#idAccount", {{"id", QString::number(playerId)}}) + '\n' +
               Translate("#episodeAccount", {{"count", QString::number(chapters)}});
    }

    void ConfirmDeletion() {
        Tap("pfDeleteAccount");
        Tap("pfConfirm/yesButton");
        WaitFor("pfConfirmWithTimer");
        // The second confirmation accepts its button only after five seconds, so a tap without
        // this step would do nothing.
        Step(5);
        Tap("pfConfirmWithTimer/yesButton");
    }
};

TEST_F(Binding, AProviderIsBoundAndUnbound) {
    StartInSettings();
    Allow("Sign-in failed");
    Allow("Attach");
    BindFromSettings("Google", "CancelSignIn");
    CloseAlert(Translate("#recoveryCancelled"));
    BindFromSettings("Google", "FailSignIn");
    CloseAlert(Translate("#cantBind", {{"type", "Google"}}));
    // Neither a cancelled nor a failed sign-in may get as far as the server.
    EXPECT_EQ(Server().Count("auth/attach"), 0);

    Tap("GoogleAccount/EnabledButton");
    WaitFor("SignInAsReader");
    Step(0.4);
    Shot("sign-in-stand-in");
    Tap("SignInAsReader");
    CloseAlert(Translate("#bindOk", {{"type", "Google"}}));
    EXPECT_EQ(BoundTypes(), Types({DEVICE, GOOGLE}));
    EXPECT_EQ(Server().Last("auth/attach").Param("email"), "reader@mail.example");

    Tap("GoogleAccount/DisabledButton");
    CloseAlert(Translate("#detachOk", {{"type", "Google"}}));
    EXPECT_EQ(BoundTypes(), Types{DEVICE});
    EXPECT_TRUE(Find("GoogleAccount/EnabledButton"));
}

TEST_F(Binding, ChoosingTheOtherPlayerRestartsAsThem) {
    StartInSettings();
    for (const char* provider : {"Google", "Facebook"}) {
        BindFromSettings(provider, "SignInAsVeteran");
        WaitForDialog<ChoiceAccountDialog>();
        Shot("account-choice");
        EXPECT_TRUE(TextOf("LocalAccountCard").contains(CardText(PlayerId(), 0)));
        EXPECT_TRUE(TextOf("SavedAccountCard").contains(CardText(2, 1)));
        Tap("SavedAccountCard/CloseButton");
        // Picking the saved card asks for the sign-in once more, and it is this second answer that
        // restarts the game.
        RestartBy([this] { Tap("SignInAsVeteran"); });
        EXPECT_EQ(PlayerId(), StandIn::VETERAN);

        // Forgetting the account makes the relaunch sign in by the device again, so the next
        // provider starts from the device's own player and not from the veteran.
        Get<AuthUserService>()->ClearAuthUser();
        Relaunch();
        CloseDialogs();
        OpenSettings();
    }
}

TEST_F(Binding, KeepingThisPlayerTakesTheProviderOver) {
    StartInSettings();
    const int player = PlayerId();
    BindFromSettings("Google", "SignInAsVeteran");
    WaitForDialog<ChoiceAccountDialog>();
    // The dialog's last button closes it without a choice: no alert follows, and the providers
    // stay as they were.
    Tap(Find("pfChoiceAccountDialog")->GetComponentsInChildren<Button>().back()->Owner());
    WaitUntilClosed<ChoiceAccountDialog>();
    EXPECT_FALSE(Find("pfAlert"));
    EXPECT_EQ(BoundTypes(), Types{DEVICE});

    Tap("GoogleAccount/EnabledButton");
    // This time the choice comes up with no sign-in to answer first.
    Tap("LocalAccountCard/CloseButton");
    CloseAlert(Translate("#bindOk", {{"type", "Google"}}));
    EXPECT_EQ(Server().Count("auth/replace"), 1);
    // The provider changes hands while the player stays the same, so no restart is expected here.
    EXPECT_EQ(StoredUser().Id.toInt(), player);
    EXPECT_EQ(BoundTypes(), Types({DEVICE, GOOGLE}));
}

TEST_F(Binding, TheFacebookBannerPaysItsAwardAndGoes) {
    StartAtHome();
    Tap("GiftToggle");
    const auto banner = WaitFor("pfFacebookStockBanner");
    // The award is read now because the banner is gone after the binding. The text starts with the
    // number, so "50 diamonds" would give 50; text without one gives 0, which the check for a
    // positive award below catches.
    const int award = TextOf("pfFacebookStockBanner/Diamonds").section(' ', 0, 0).toInt();
    Tap(banner);
    Tap("CancelSignIn");
    CloseAlert(Translate("#attachingFacebookCanceledDescription"));
    Shot("facebook-banner");

    Tap(banner);
    Tap("SignInAsReader");
    CloseAlert(Translate("#bindOk", {{"type", "Facebook"}}));
    WaitForDialog<RewardEffectDialog>();
    EXPECT_GT(award, 0);
    EXPECT_EQ(Get<PlayerService>()->Player()->DiamondCount, StandIn::START_DIAMONDS + award);
    EXPECT_EQ(StoredSettings::GetInt("bindFacebook"), 1);
    // The reference taken before the binding reads as empty once the banner's object is gone.
    EXPECT_FALSE(banner);

    // The profile shows the account's name and picture, which went to the server with the binding.
    CloseDialogs();
    Tap("ProfileToggle");
    const Ref<Image> photo = WaitFor("PlayerPhoto")->GetComponent<Image>();
    // The picture arrives some time after the panel opens, so it is waited for and not checked at
    // once.
    WaitFor("the picture", [&] { return bool(photo->GetSprite()); });
    EXPECT_EQ(TextOf("PlayerName"), "reader Standin");
    EXPECT_TRUE(Server().Last("auth/attach").Param("picture").startsWith("data:image/png;base64,"));
    Step(1);
    Shot("profile-with-picture");
}

TEST_F(Binding, DeletingWaitsFiveSecondsAndStartsAfresh) {
    StartInSettings();
    const AuthUser before = StoredUser();
    // The refusal is given once, so the second deletion below goes through without a reset.
    Server().Answer("auth/detachAll", false, 1);
    ConfirmDeletion();
    CloseAlert(Translate("#removeAccountFailed"));
    EXPECT_EQ(StoredUser(), before);

    Server().ClearRequests();
    Tap("pfDeleteAccount");
    Tap("pfConfirm/yesButton");
    const auto yes = WaitFor("pfConfirmWithTimer/yesButton");
    Step(4.7);
    Shot("delete-account");
    // At 4.7 seconds the tap comes too early. The half second after it passes the five-second
    // mark, so the check that follows also shows that an early tap is not kept and carried out
    // later.
    TapAt(yes->WorldPosition());
    Step(0.5);
    EXPECT_EQ(Server().Count("auth/detachAll"), 0);
    RestartBy([&] { Tap(yes); });
    // Just the first three requests are compared, as the restarted game may send more. The
    // deletion comes first, then the device is found unknown and is registered as a new player.
    EXPECT_EQ(Server().Paths("auth/*").mid(0, 3),
              QStringList({"auth/detachAll", "auth/authenticate", "auth/register"}));
    EXPECT_NE(StoredUser().Id, before.Id);
}

TEST_F(Binding, DeletingAnAppleAccountRevokesItFirst) {
    // The platform is set before the start, because it decides which providers the settings offer:
    // there is no Google entry here.
    UsePlatform(RuntimePlatform::IOS);
    StartInSettings();
    EXPECT_FALSE(Find("GoogleAccount"));
    BindFromSettings("Apple", "SignInAsReader");
    CloseAlert(Translate("#bindOk", {{"type", "Apple"}}));
    EXPECT_FALSE(Server().Last("auth/attach").Param("identifyToken").isEmpty());

    // The second sign-in is the silent one.
    Server().ClearRequests();
    RestartBy([this] { ConfirmDeletion(); });
    // The log was cleared after the binding, so the revocation has to be the first request of the
    // deletion itself.
    EXPECT_EQ(Server().Paths("auth/*").mid(0, 2), QStringList({"auth/revoke", "auth/detachAll"}));
}

TEST_F(Binding, RecoveryExplainsItsFailuresAndRestartsAsTheOwner) {
    UsePlatform(RuntimePlatform::IOS);
    StartAtHome();
    Allow("Restore");
    OpenDialog<RecoveryAccountDialog>(true);
    Shot("account-recovery");
    EXPECT_FALSE(Find("GoogleButton"));
    Tap("FacebookButton");
    Tap("CancelSignIn");
    CloseAlert(Translate("#recoveryCancelled"));
    // The dialog survives the failed attempts, so its buttons can be tapped again without
    // reopening it.
    Tap("FacebookButton");
    Tap("SignInAsReader");
    CloseAlert(Translate("#recoveryErrorNoAccount"));

    Tap("AppleButton");
    RestartBy([this] { Tap("SignInAsVeteran"); });
    EXPECT_EQ(PlayerId(), StandIn::VETERAN);
}

TEST_F(Binding, AnAdministratorsRestoreCommandRestartsAsTheOwner) {
    // The device is chosen before the start because the game signs in with it, and the console is
    // opened as that player.
    UseDevice("admin");
    StartAtHome();
    Tap("OpenConsoleButton");
    Type("restfb");
    PressKey(Qt::Key_Return);
    Tap("CloseConsoleButton");
    RestartBy([this] { Tap("SignInAsVeteran"); });
    EXPECT_EQ(PlayerId(), StandIn::VETERAN);
    // 4 is the number sent for Facebook, the provider that the typed command restores from.
    EXPECT_EQ(Server().Last("auth/restore").Param("accountType"), "4");
}

TEST_F(Binding, GameCenterTimesOutAfterThirtySecondsInTheForeground) {
    StartAtHome();
    const auto signIn = Get<AccountAdapterManager>()->SignIn(APPLE_GAME_CENTER);
    SkipTime(20);
    Component::BroadcastPause(true);
    SkipTime(100);
    Component::BroadcastPause(false);
    // The count begins anew when the game returns. The 20 seconds before the pause and the 100
    // during it do not add up with these: 28 leave the sign-in pending, and 2 more complete the
    // 30.
    SkipTime(28);
    EXPECT_FALSE(signIn.IsCompleted());
    SkipTime(2);
    EXPECT_TRUE(DescribeException(signIn.State()->Failure()).contains("game center callback timeout"));
}

} // namespace

} // namespace Taleon
