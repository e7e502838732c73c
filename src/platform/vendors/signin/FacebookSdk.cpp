/*
 * Plays Facebook's login, profile, graph and event calls for one saved account. Init must have
 * finished first: until then the player counts as logged out and app events are dropped, not
 * queued. A login saves the account and then asks for a token, and the profile and the graph's
 * "/me" are made up from the saved id. App events reach their listeners through one process-wide
 * event.
 */
#include "platform/vendors/signin/FacebookSdk.h"

#include "platform/async/FrameClock.h"
#include "platform/device/Application.h"
#include "platform/json/Json.h"
#include "platform/vendors/signin/SignInSheet.h"
#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace Taleon {

namespace {

const SavedSignIn SAVED("facebook");
constexpr int TOKEN_LIFETIME_DAYS = 60;

/// The account's initial on a colour of its own. An address that holds its picture needs no server to be fetched from.
QString PictureUrl(const QString& id) {
    constexpr int SIZE = 96;
    constexpr int HUES = 360;
    QImage picture(SIZE, SIZE, QImage::Format_RGB32);
    // The hue comes from the id's checksum, so an account keeps its colour. The remainder keeps it
    // within 0 to 359: a checksum of 1000 gives 280.
    picture.fill(QColor::fromHsv(int(qChecksum(id.toUtf8()) % HUES), 120, 190));
    QPainter painter(&picture);
    QFont font = painter.font();
    font.setPixelSize(SIZE / 2);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter, id.left(1).toUpper());
    // Painting has to be finished before the image is encoded below.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return "data:image/png;base64," + QString::fromLatin1(png.toBase64());
}

// The id doubles as first name and mailbox, in agreement with CurrentProfile. The picture's
// address sits two levels down, under "picture" and "data".
JsonValue GraphUser(const QString& id) {
    const std::string name = id.toStdString();
    return {{"id", name},
            {"first_name", name},
            {"last_name", "Standin"},
            {"email", name + "@mail.example"},
            {"gender", "female"},
            {"picture", {{"data", {{"url", PictureUrl(id).toStdString()}}}}}};
}

} // namespace

Event<FacebookSdk::AppEvent>& FacebookSdk::EventLogged() {
    static Event<AppEvent> event;
    return event;
}

Task<> FacebookSdk::Init() {
    co_await NextFrame();
    _initialized = true;
}

// A saved account counts as soon as Init is done, with no new login.
bool FacebookSdk::IsLoggedIn() const {
    return _initialized && !SAVED.AccountId().isEmpty();
}

Task<FacebookSdk::Result> FacebookSdk::LogInWithReadPermissions(QStringList permissions) {
    const SignInSheet::Answer answer = co_await SignInSheet::Ask("Log in with Facebook");
    if (answer.AccountId.isEmpty()) {
        // A login that is cancelled or fails also signs out whoever was logged in before.
        // Cancelling gives an empty error text and sets the flag instead.
        SAVED.Clear();
        co_return {std::nullopt, answer.Cancelled ? "" : "The service is unavailable", "{}", answer.Cancelled};
    }
    SAVED.Save(answer.AccountId);
    // Kept before the refresh, which copies the permissions into the token.
    _permissions = permissions;
    co_return co_await RefreshCurrentAccessToken();
}

Task<FacebookSdk::Result> FacebookSdk::LogInWithLimitedTracking(QStringList permissions, QString nonce) {
    const Result result = co_await LogInWithReadPermissions(permissions);
    // The nonce follows the last dot, so the caller can find its own in the token. After a failed
    // login the token is emptied, so none is left from an earlier player.
    _authenticationToken = IsLoggedIn() ? SignInSheet::IssueToken() + '.' + nonce : QString();
    co_return result;
}

// On iOS the result keeps its defaults even for a logged-in player. A missing token there does not
// mean that the login failed; IsLoggedIn tells that.
Task<FacebookSdk::Result> FacebookSdk::RefreshCurrentAccessToken() {
    Result result;
    if (IsLoggedIn() && Application::Platform() != RuntimePlatform::IOS) {
        result.Token = {SignInSheet::IssueToken(), SAVED.AccountId(), FrameClock::UtcNow().addDays(TOKEN_LIFETIME_DAYS),
                        _permissions};
    }
    co_return result;
}

void FacebookSdk::LogOut() {
    SAVED.Clear();
    _authenticationToken.clear();
}

std::optional<FacebookSdk::Profile> FacebookSdk::CurrentProfile() const {
    if (!IsLoggedIn()) {
        return std::nullopt;
    }
    const QString id = SAVED.AccountId();
    return Profile{.UserId = id,
                   .FirstName = id,
                   .LastName = "Standin",
                   .Email = id + "@mail.example",
                   .ImageUrl = PictureUrl(id)};
}

Task<std::optional<FacebookSdk::Result>> FacebookSdk::Api(QString url) {
    co_await NextFrame();
    // The query is cut off and has no effect: "/me?fields=id" is answered like "/me", with every
    // field.
    const QString path = url.section('?', 0, 0);
    if (!IsLoggedIn()) {
        co_return Result{.Error = "An active access token must be used"};
    }
    if (path == "/me") {
        co_return Result{.RawResult = JsonRules::Dump(GraphUser(SAVED.AccountId()))};
    }
    if (path == "/me/friends") {
        co_return Result{.RawResult = JsonRules::Dump({{"data", JsonValue::array({GraphUser("friend")})}})};
    }
    co_return Result{.Error = "Unknown path"};
}

void FacebookSdk::ActivateApp() {
    LogAppEvent("fb_mobile_activate_app", std::nullopt, {});
}

// The parameters are a copy, so adding the currency leaves the caller's map as it was.
void FacebookSdk::LogPurchase(float amount, const QString& currency, Parameters parameters) {
    parameters.Set("fb_currency", currency);
    LogAppEvent("fb_mobile_purchase", amount, parameters);
}

void FacebookSdk::LogAppEvent(const QString& name, std::optional<float> valueToSum, const Parameters& parameters) {
    if (_initialized) {
        EventLogged()({name, valueToSum, parameters});
    }
}

} // namespace Taleon
