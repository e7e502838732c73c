#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon {

/// On a class as `static constexpr ServiceAttribute SERVICE{...}`, with `using Interface = ...` where it has one.
struct ServiceAttribute {
    ScopeType Scope = ScopeType::APP;
    const char* Key = "";
};

/// On a class as `static constexpr ComponentAttribute COMPONENT{}`: a singleton of the screen.
struct ComponentAttribute {};

/// Registers those of its classes that carry one of the two annotations.
template <class... Classes>
class AnnotationModule final : public IIoCModule {
public:
    void Configure(IoCContainer& container) override { (Scan<Classes>(container), ...); }

private:
    template <class T>
    static void Scan(IoCContainer& container) {
        if constexpr (requires { T::SERVICE; }) {
            Register<T>(container, T::SERVICE.Key, T::SERVICE.Scope);
        }
        if constexpr (requires { T::COMPONENT; }) {
            Register<T>(container, {}, ScopeType::SCREEN);
        }
    }

    template <class T>
    static void Register(IoCContainer& container, const QString& key, ScopeType scope) {
        if constexpr (requires { typename T::Interface; }) {
            container.RegisterSingleton<typename T::Interface, T>(key, scope);
        } else {
            container.RegisterSingleton<T>(key, scope);
        }
    }
};

} // namespace Taleon
