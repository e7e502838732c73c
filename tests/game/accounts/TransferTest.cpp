/*
 * These tests cover moving an account to another device by a QR code, from the text inside the
 * code to the whole path between two profiles. The text is checked on its own first. The scene
 * tests then put a picture where the camera reads it and let the game scan it, which ends either
 * in a restart as the other player or in an alert that leaves the account as it was.
 */
#include "game/accounts/AccountsTest.h"
#include "game/accounts/transfer/QRAuthInfo.h"
#include "game/accounts/transfer/QRSelectDialog.h"
#include "game/accounts/transfer/QRShowDialog.h"
#include "platform/media/QrCode.h"

namespace Taleon {

namespace {

// Builds the form that QRAuthInfo reads: Base64 with its characters reversed. For example, "abc"
// becomes "YWJj" and then "jJWY".
QString TransferText(QByteArray plain) {
    plain = plain.toBase64();
    std::ranges::reverse(plain);
    return plain;
}

TEST(TransferText, HasItsFixedFormAndIsReadWordByWord) {
    EXPECT_EQ(QRAuthInfo(New<AuthUser>(AuthUser{"7", "ann", "pw"})).QRInfo(), "gcHcgQkUPd1UTFEUg4mbhBiTJd0TMByNgQUS");
    EXPECT_EQ(QRAuthInfo(Ref<AuthUser>()).QRInfo(), "");
    // The login is itself the word PASSWORD and the password ends in ID, so a search for the
    // keywords as substrings would cut the text in the wrong places.
    EXPECT_EQ(*QRAuthInfo(TransferText("ID 7 LOGIN PASSWORD PASSWORD myID ")).AuthUser(),
              AuthUser("7", "PASSWORD", "myID"));
    // A missing value or keyword gives no user. Only text that is not in the encoded form at all,
    // as below, throws.
    for (const char* incomplete : {"ID 7 LOGIN ann PASSWORD  ", "ID 7 PASSWORD pw ", "abc", ""}) {
        EXPECT_FALSE(QRAuthInfo(TransferText(incomplete)).AuthUser()) << incomplete;
    }
    EXPECT_THROW(QRAuthInfo(QString("https://taleon.example")), FormatException);
}

class Transfer : public AccountsTest {
protected:
    // The path is taken at the time of the call, so the data directory must already be the one of
    // the profile that scans.
    void HoldBeforeCamera(const QImage& picture) { picture.save(Application::PersistentDataPath() + "/camera.png"); }

    void StartScanning() {
        Tap("AccountButton");
        Tap("ScanButton");
        Tap("pfSystemSettingsDialog/yesButton");
        // The permission question need not appear at every scan, so its absence within the limit
        // is no failure.
        if (StepUntil([] { return bool(Find("AllowCamera")); }, 1)) {
            Tap("AllowCamera");
        }
    }
};

TEST_F(Transfer, TheCodeDrawnOnOneProfileSignsInAnother) {
    StartAtHome();
    const int first = PlayerId();
    OpenSettings();
    Tap("AccountButton");
    WaitForDialog<QRSelectDialog>();
    Shot("qr-choice");
    Tap("ShowButton");
    WaitForDialog<QRShowDialog>();
    Step(1);
    Shot("qr-code");
    const QImage photo = Screenshot();

    // The game has to end before directory and device change, so that the next start finds a fresh
    // profile. The assertion after it matters: were both players the same, the final comparison
    // would prove nothing.
    Quit();
    Application::Options().DataDir = DataDir() + "/second";
    UseDevice("tablet");
    StartAtHome();
    ASSERT_NE(PlayerId(), first);
    OpenSettings();
    StartScanning();
    Step(1.5);
    Shot("qr-camera");
    // The photo is held up inside RestartBy because a successful scan restarts the game.
    RestartBy([&] { HoldBeforeCamera(photo); });
    EXPECT_EQ(PlayerId(), first);
}

TEST_F(Transfer, AForeignCodeIsPassedOverAndARefusedOneChangesNothing) {
    StartAtHome();
    Allow("holds no transfer text");
    Allow("Migrate is not success");
    const AuthUser before = StoredUser();
    OpenSettings();
    HoldBeforeCamera(QrCode::Encode("https://taleon.example", {300, 300}));
    StartScanning();
    Tap("BackButton");
    Tap("pfQRSelectDialog/CloseButton");
    WaitUntilClosed<QRSelectDialog>();
    EXPECT_EQ(Server().Count("auth/migratecrossplatform"), 0);

    // The first is refused by the migration, the second only by the login.
    Server().ClearRequests();
    for (const QByteArray password : {"wrong", "veteran"}) {
        // The trailing space belongs to the form, as QRInfo ends its own text with one too.
        HoldBeforeCamera(QrCode::Encode(TransferText("ID 2 LOGIN 2 PASSWORD " + password + ' '), {400, 400}));
        Server().Answer("auth/login", {{"resultCode", 2}});
        StartScanning();
        CloseAlert(Translate("#authAuthFault"));
        EXPECT_EQ(StoredUser(), before);
        EXPECT_EQ(BoundTypes(), Types{AccountType::DEVICE});
    }
    // The first round adds one migration, the second a migration and the login that follows it.
    EXPECT_EQ(Server().Paths("auth/*"),
              QStringList({"auth/migratecrossplatform", "auth/migratecrossplatform", "auth/login"}));
}

} // namespace

} // namespace Taleon
