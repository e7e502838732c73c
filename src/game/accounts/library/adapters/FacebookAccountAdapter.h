/*
 * Keeps no login state of its own: sign-in, sign-out, friends and analytics all go to one injected
 * driver, so what one call changes there the next one sees.
 */
#pragma once

#include "game/accounts/library/social/FacebookDriver.h"
#include "game/accounts/model/IAccountAdapter.h"

namespace Taleon {

/// Signs in with Facebook, sending the profile along with the token. Analytics reach Facebook through it too.
class FacebookAccountAdapter : public Object, public IAccountAdapter {
public:
    static void Describe(Injections<FacebookAccountAdapter>& d);

    void Configure(const Ref<SceneObject>& container, const Ref<Configuration>& config) override;
    Promise<AccountCredentials> SignIn() override;
    Promise<> SignOut() override { return _facebookDriver->Logout(); }

    void LogPurchase(float amount, const QString& currency, const FacebookSdk::Parameters& parameters);
    void SendEvent(const QString& eventId, std::optional<float> valueToSum,
                   const FacebookSdk::Parameters& additionalParams);
    Promise<std::optional<SocialFriends>> GetAppFriends() { return _facebookDriver->GetAppFriends(); }
    bool LoggedIn() const { return _facebookDriver->LoggedIn(); }

private:
    // Injected through `Describe`. The other methods use it unchecked, so it must be set before
    // `Configure` runs.
    Ref<FacebookDriver> _facebookDriver;
};

} // namespace Taleon
