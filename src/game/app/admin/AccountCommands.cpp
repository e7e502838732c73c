/*
 * Supplies the administrators' console commands for signing in, attaching and restoring accounts,
 * listing them and logging out. Provider commands start an asynchronous operation and return at
 * once; Report awaits it and writes the outcome to the log, since the console awaits nothing.
 * Handlers take their services from AppContext when they run, so registering them resolves none of
 * these services.
 */
#include "core/ioc/AppContext.h"
#include "core/logging/EngineLog.h"
#include "core/logging/LoggerFactory.h"
#include "core/util/JsonUtils.h"
#include "game/accounts/auth/AuthUserService.h"
#include "game/accounts/binding/RestoreAccountService.h"
#include "game/accounts/library/AccountAdapterManager.h"
#include "game/accounts/library/AccountRepository.h"
#include "game/accounts/library/IAuthFacade.h"
#include "game/app/admin/AdminCommands.h"
#include "game/app/admin/ConsoleCommands.h"
#include "game/app/ui/WelcomeScreen.h"

namespace Taleon {

using AppContext::Resolve;

namespace {

const auto LOG = LoggerFactory::GetLogger("AdminService");

// Takes its arguments by value because they must outlive the caller, which drops the returned
// task.
Task<> Report(std::function<Task<>()> operation, QString success, QString failure) {
    try {
        co_await operation();
        // An empty text means that success is not logged, as Restore asks.
        if (!success.isEmpty()) {
            LOG->Warn(success);
        }
    } catch (const Exception& error) {
        LOG->Error(failure, error);
    }
}

QString ProviderName(AccountType type) {
    switch (type) {
    case AccountType::GOOGLE: return "Google";
    case AccountType::GOOGLE_PLAY_GAMES: return "Google play games";
    case AccountType::APPLE: return "Apple";
    case AccountType::APPLE_GAME_CENTER: return "Apple Game Center";
    case AccountType::FACEBOOK: return "Facebook";
    default: return EnumName(type);
    }
}

// The provider is a template argument because ConsoleCommands::Add takes a plain function pointer,
// and a capturing lambda would not convert to one. Authenticate<APPLE> thus has no parameters and
// logs "Apple auth success" or "Apple auth error".
template <AccountType TYPE>
void Authenticate() {
    Report([] { return Resolve<IAuthFacade>()->Authenticate(TYPE); }, ProviderName(TYPE) + " auth success",
           ProviderName(TYPE) + " auth error");
}

template <AccountType TYPE>
void Attach() {
    Report([] { return Resolve<IAuthFacade>()->Attach(TYPE); }, ProviderName(TYPE) + " attached succesed",
           ProviderName(TYPE) + " attached failed");
}

template <AccountType TYPE>
void Restore() {
    Report([] { return Resolve<RestoreAccountService>()->Restore(TYPE); }, {}, ProviderName(TYPE) + " restore error");
}

void Logout() {
    Resolve<AccountAdapterManager>()->SignOutAll();
    Resolve<AuthUserService>()->ClearAuthUser();
    Resolve<AccountRepository>()->Delete();
    // Comes last, so that the welcome screen opens when the stored login is already gone.
    Resolve<ScreenManager>()->LoadScreen<WelcomeScreen>(WelcomeScreenMode::RELOGIN);
}

void ShowAccounts() {
    QStringList names;
    for (const AccountType type : EnumValues<AccountType>()) {
        if (Resolve<IAuthFacade>()->HasAccount(type)) {
            names += EnumName(type);
        }
    }
    EngineLog::Error(JsonUtils::ToJson(names));
}

} // namespace

void AdminCommands::AddAccountCommands(ConsoleCommands& commands) {
    using enum AccountType;
    // None of these handlers has parameters, so a line such as "gauth now" is refused for its one
    // extra word. The help texts begin with a bracket, which makes the listing print them
    // unchanged.
    commands.Add("logout", "[logout] logout", &Logout);
    commands.Add("showacc", "[showacc] ShowAccounts", &ShowAccounts);
    commands.Add("restgpg", "[restgpg] Restore google play games", &Restore<GOOGLE_PLAY_GAMES>);
    commands.Add("restagc", "[restagc] restore apple game center", &Restore<APPLE_GAME_CENTER>);
    commands.Add("restfb", "[restfb] restore facebook", &Restore<FACEBOOK>);
    commands.Add("gauth", "[gauth] google auth", &Authenticate<GOOGLE>);
    commands.Add("gatt", "[gatt] google attach", &Attach<GOOGLE>);
    commands.Add("gpgauth", "[gpgauth] google play games auth", &Authenticate<GOOGLE_PLAY_GAMES>);
    commands.Add("gpgatt", "[gpgatt] google play games attach", &Attach<GOOGLE_PLAY_GAMES>);
    commands.Add("aauth", "[aauth] Apple auth", &Authenticate<APPLE>);
    commands.Add("aatt", "[aatt] Apple attach", &Attach<APPLE>);
    commands.Add("agcauth", "[agcauth] Apple Game Center auth", &Authenticate<APPLE_GAME_CENTER>);
    commands.Add("agcatt", "[agcatt] Apple Game Center attach", &Attach<APPLE_GAME_CENTER>);
}

} // namespace Taleon
