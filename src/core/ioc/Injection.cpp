/*
 * Holds the untemplated halves of providers, injection tables and disposable services; a provider
 * stores only what to look up and asks the container anew at each call.
 */
#include "core/ioc/Injection.h"

#include "core/ioc/IoCContainer.h"

namespace Taleon {

IoCProviderBase::IoCProviderBase(IoCContainer& container, std::string_view type, QString key)
    : _container(&container), _type(type), _key(std::move(key)) {}

AnyService IoCProviderBase::Resolve(bool required) const {
    const AnyService service = _container->Resolve(_type, _key);
    // A type that is not registered already throws in the container; the flag only adds a throw
    // for a registration that yields null.
    if (required && !service.Get()) {
        throw NullReferenceException("instance is null for type " +
                                     QString::fromLatin1(_type.data(), qsizetype(_type.size())));
    }
    return service;
}

// Constructor is not taken over, as it would build the base class instead of the derived one.
void TypeMeta::Append(const TypeMeta& base) {
    Injections.insert(Injections.end(), base.Injections.begin(), base.Injections.end());
    Components.insert(Components.end(), base.Components.begin(), base.Components.end());
    AfterInjection.insert(AfterInjection.end(), base.AfterInjection.begin(), base.AfterInjection.end());
}

void DisposableService::Dispose() {
    // On the first call the override still sees Disposed() false and an uncancelled token.
    DoDispose();
    _cancellation.Cancel();
    _disposed = true;
}

} // namespace Taleon
