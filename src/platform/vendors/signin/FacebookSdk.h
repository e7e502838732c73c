#pragma once

#include "platform/async/Task.h"
#include "platform/base/Event.h"
#include "platform/base/OrderedMap.h"

namespace Taleon {

/// Facebook's login, Graph requests and app events, played by a stand-in. A login lasts from one run to the next.
class FacebookSdk : public Object {
public:
    using Parameters = OrderedMap<QString, QVariant>;

    struct AccessToken {
        QString TokenString;
        QString UserId;
        QDateTime ExpirationTime;
        QStringList Permissions;
    };

    struct Result {
        std::optional<AccessToken> Token;
        QString Error;
        QString RawResult;
        bool Cancelled = false;
    };

    struct Profile {
        QString UserId;
        QString FirstName;
        QString LastName;
        QString Email;
        QString Gender;
        QString ImageUrl;
        QString LinkUrl;
        QDateTime Birthday;
        QString HometownName;
        QString LocationId;
    };

    struct AppEvent {
        QString Name;
        std::optional<float> ValueToSum;
        FacebookSdk::Parameters Parameters;
    };

    /// The stand-in sends nothing: its app events, activations and purchases among them, end here.
    static Event<AppEvent>& EventLogged();

    Task<> Init();
    bool IsInitialized() const { return _initialized; }
    bool IsLoggedIn() const;

    Task<Result> LogInWithReadPermissions(QStringList permissions);
    /// Yields no access token, but a profile and an authentication token.
    Task<Result> LogInWithLimitedTracking(QStringList permissions, QString nonce);
    Task<Result> RefreshCurrentAccessToken();
    void LogOut();
    std::optional<Profile> CurrentProfile() const;
    /// Empty without a limited login.
    const QString& CurrentAuthenticationToken() const { return _authenticationToken; }

    /// A GET of the Graph API; the body is in `RawResult`.
    Task<std::optional<Result>> Api(QString url);

    void ActivateApp();
    void LogPurchase(float amount, const QString& currency, Parameters parameters);
    void LogAppEvent(const QString& name, std::optional<float> valueToSum, const Parameters& parameters);

private:
    bool _initialized = false;
    QStringList _permissions;
    QString _authenticationToken;
};

} // namespace Taleon
