/*
 * Wires the game's container to a server owned by the fixture, and gives tests short ways to sign
 * in and to read back what was sent. SetUp has to finish first: the helpers resolve their services
 * from the container, and the device's proof takes its secret from the config.
 */
#include "game/GameServicesTest.h"

#include "core/api/IApiTokenResolver.h"
#include "core/ioc/AppContext.h"
#include "game/accounts/auth/AuthEndpoint.h"
#include "game/accounts/auth/AuthUserService.h"
#include "game/app/GameContextSetup.h"
#include "game/base/api/GameApiClient.h"
#include "game/base/config/GameConfig.h"
#include "game/books/service/BookService.h"
#include "game/player/service/PlayerService.h"
#include "game/player/service/ProgressService.h"

#include <QCryptographicHash>

namespace Taleon {

void GameServicesTest::SetUp() {
    _container = GameContextSetup::Init(SceneObject::Create("Services"));
    Get<GameConfig>()->Init(Configuration::Parse(R"(<config version="1.0.0" appTypeId="android"/>)"));
    // The local config names just a version and an app type, so the server's settings are merged
    // in before the client is initialised.
    Get<GameConfig>()->Merge(Configuration::Parse(_server.Send("GET", "/config").Body));
    Await(Get<GameApiClient>()->Init(Get<IApiTokenResolver>(), true));
}

QString GameServicesTest::SentTo(const QString& path) const {
    const StandIn::LoggedRequest request = _server.Last(path);
    QStringList fields;
    for (const auto& [name, value] : request.Params.items()) {
        fields.append(QString::fromStdString(name + '=' + value.get<std::string>()));
    }
    return fields.join('&');
}

AccountCredentials GameServicesTest::Device(const QString& deviceId) const {
    // For "phone" the hash covers "phone_" and the secret, and toHex turns it into 32 lowercase
    // hex digits.
    const QByteArray proof = (deviceId + '_' + Get<GameConfig>()->DeviceSecret()).toUtf8();
    const QString token = QCryptographicHash::hash(proof, QCryptographicHash::Md5).toHex();
    return {deviceId, AccountType::DEVICE, {{"deviceToken", token}}};
}

void GameServicesTest::SignIn(const QString& deviceId) {
    AuthResult result = Await(Get<AuthEndpoint>()->Authenticate(Device(deviceId)));
    // An unknown device is refused here and then registered with the same credentials.
    if (!result.IsSuccess()) {
        result = Await(Get<AuthEndpoint>()->Register(Device(deviceId)));
    }
    Get<AuthUserService>()->SaveAuthUser(result.AuthUser.value());
}

void GameServicesTest::StartServices(const QString& deviceId) {
    SignIn(deviceId);
    Await(Get<PlayerService>()->Init());
    Await(Get<BookService>()->Init());
    Await(Get<ProgressService>()->Init());
}

} // namespace Taleon
