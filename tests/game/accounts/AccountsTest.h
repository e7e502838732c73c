#pragma once

#include "game/accounts/auth/AuthUserService.h"
#include "game/accounts/library/AccountRepository.h"
#include "game/accounts/settings/RightMenuSettingsPanel.h"
#include "game/player/service/PlayerService.h"
#include "game/support/StoryTest.h"
#include "platform/device/Application.h"

namespace Taleon {

/// The whole game, with what the account flows have in common.
class AccountsTest : public StoryTest {
protected:
    using Types = std::vector<AccountType>;

    static void UsePlatform(RuntimePlatform platform) { Application::Options().Platform = platform; }
    static int PlayerId() { return Get<PlayerService>()->Player()->Id; }
    static AuthUser StoredUser() { return *Get<AuthUserService>()->GetAuthUser(); }
    static Types BoundTypes() { return Get<AccountRepository>()->Types(); }

    void OpenSettings() {
        Tap("pfLeftMenuPanel/OpenButton");
        Tap("SettingButton");
        WaitForDialog<RightMenuSettingsPanel>();
    }

    void CloseAlert(const QString& text) {
        WaitForText(text);
        Tap("pfAlert/OkButton");
        WaitFor("the alert to close", [] { return !Find("pfAlert"); });
    }

    /// Runs the step that is to restart the game, and waits until the game is up again.
    void RestartBy(const Action<>& step) {
        const Ref<IoCContainer> before = AppContext::Container();
        step();
        WaitFor("a restart", [&] { return before.Get() != AppContext::Container().Get(); });
        Step();
        WaitForStartUp();
    }
};

} // namespace Taleon
