#pragma once

#include "core/ioc/IoCContainer.h"
#include "game/base/model/Account.h"
#include "support/SceneTest.h"
#include "support/StandIn.h"

namespace Taleon {

/// The game's container without its screens, configured by a stand-in of its own and talking to it.
class GameServicesTest : public SceneTest {
protected:
    void SetUp() override;

    template <class T>
    Ref<T> Get() const {
        return _container->Resolve<T>();
    }

    StandIn& Server() { return _server; }
    /// The fields of the last request to the path, unescaped: "bookId=1&useDraft=False".
    QString SentTo(const QString& path) const;

    /// What the device's sign-in yields.
    AccountCredentials Device(const QString& deviceId) const;
    /// Signs in, as a new player for an unknown device, and stores the account.
    void SignIn(const QString& deviceId = "phone");
    /// Signs in and loads the player, the books and the progress.
    void StartServices(const QString& deviceId = "phone");

private:
    StandIn _server;
    Ref<IoCContainer> _container;
};

} // namespace Taleon
