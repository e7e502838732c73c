/*
 * Stands between the account types and their adapters: it looks the adapter up, runs it, and turns
 * whatever a sign-in throws into one exception type. `Configure` must come first, because it fills
 * the factory that the other methods read.
 */
#include "game/accounts/library/AccountAdapterManager.h"

#include "game/accounts/library/AccountAdapterFactory.h"
#include "game/accounts/model/AuthExceptions.h"

namespace Taleon {

void AccountAdapterManager::Describe(Injections<AccountAdapterManager>& d) {
    d.Inject(&AccountAdapterManager::_factory);
}

void AccountAdapterManager::Configure(const Ref<Configuration>& config) {
    _factory->Configure(Owner(), config);
}

Promise<AccountCredentials> AccountAdapterManager::SignIn(AccountType accountType) {
    // Looked up outside the `try`, so a type without an adapter is not reported as a failed
    // sign-in.
    const Ref<IAccountAdapter> adapter = _factory->GetAdapter(accountType);
    try {
        co_return co_await adapter->SignIn();
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (const auto* known = ExceptionAs<AdapterException>(failure); known && known->Cancelled) {
            // A cancellation carries no cause, while the failure below keeps the original
            // exception as its inner one.
            throw SignInException(SignInException::CANCELLED,
                                  "Client account sign in cancelled. AccountType=" + EnumName(accountType));
        }
        throw SignInException(SignInException::FAIL,
                              "Client account sign in fault. AccountType=" + EnumName(accountType), failure);
    }
}

Promise<> AccountAdapterManager::SignOut(AccountType accountType) {
    return _factory->GetAdapter(accountType)->SignOut();
}

Promise<> AccountAdapterManager::SignOutAll() {
    // Every sign-out is started before the first is waited for.
    std::vector<AnyTask> signOuts;
    for (const Ref<IAccountAdapter>& adapter : _factory->Adapters()) {
        signOuts.push_back(adapter->SignOut());
    }
    return WhenAll(std::move(signOuts));
}

} // namespace Taleon
