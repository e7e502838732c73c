#pragma once

#include "platform/scene/SceneObject.h"

namespace Taleon {

class IoCContainer;

DECLARE_EXCEPTION(IoCException, Exception);

enum class LookupContext { SIBLINGS, CHILDREN, PARENTS };

/// A service of any type: it points at the type that it is registered under.
using AnyService = Ref<void>;

/// The part of IoCProvider that does not depend on the service's type.
class IoCProviderBase {
public:
    IoCProviderBase() = default;
    IoCProviderBase(IoCContainer& container, std::string_view type, QString key);

protected:
    AnyService Resolve(bool required) const;

private:
    WeakRef<IoCContainer> _container;
    std::string_view _type;
    QString _key;
};

/// Looks its service up at every call: it breaks cycles, and gives an APP service the current screen's services.
template <class T>
class IoCProvider : public IoCProviderBase {
public:
    IoCProvider() = default;
    explicit IoCProvider(IoCContainer& container, QString key = {})
        : IoCProviderBase(container, RawTypeName<T>(), std::move(key)) {}

    Ref<T> Get() const { return Typed(Resolve(false)); }
    /// Throws when the service resolves to none.
    Ref<T> Require() const { return Typed(Resolve(true)); }
    Ref<T> operator->() const { return Require(); }

private:
    static Ref<T> Typed(const AnyService& service) { return Ref<T>(static_cast<T*>(service.Get()), service.Control()); }
};

/// What one class needs from the container.
struct TypeMeta {
    using Injector = std::function<void(Object&, IoCContainer&)>;

    std::vector<Injector> Injections;
    std::vector<Injector> Components;
    std::vector<Action<Object&>> AfterInjection;
    std::function<Ref<Object>(IoCContainer&)> Constructor;

    /// Adds a base class's members after these.
    void Append(const TypeMeta& base);
};

template <class T>
const TypeMeta& TypeMetaOf();

/// Fills the table of a class that derives from Object, in its `static void Describe(Injections<T>& d)`. Define that in
/// the source file: the services' types may be incomplete. The UI layer's describer extends this one.
template <class T>
class Injections {
public:
    template <class Service, class Holder>
    void Inject(Ref<Service> Holder::* member, const QString& key = {}) {
        _meta.Injections.push_back([member, key](Object& target, IoCContainer& container) {
            static_cast<T&>(target).*member = IoCProvider<Service>(container, key).Get();
        });
    }

    template <class Service, class Holder>
    void Inject(IoCProvider<Service> Holder::* member, const QString& key = {}) {
        _meta.Injections.push_back([member, key](Object& target, IoCContainer& container) {
            static_cast<T&>(target).*member = IoCProvider<Service>(container, key);
        });
    }

    /// Several members at once, none with a key.
    template <class... Members>
        requires(sizeof...(Members) > 1 && (std::is_member_object_pointer_v<Members> && ...))
    void Inject(Members... members) {
        (Inject(members), ...);
    }

    /// Runs each time the members have been filled: the place for what an injected constructor would do.
    template <class Method>
    void Injected(Method method) {
        _meta.AfterInjection.push_back([method](Object& target) { (static_cast<T&>(target).*method)(); });
    }

    /// Creates the class with these arguments, each a Ref<Service> or an IoCProvider<Service>.
    template <class... Parameters>
    void Constructor() {
        if (_meta.Constructor) {
            throw IoCException("type=" + TypeName<T>() + " has multiple Inject constructors");
        }
        _meta.Constructor = []([[maybe_unused]] IoCContainer& container) -> Ref<Object> {
            return New<T>(Argument(container, static_cast<Parameters*>(nullptr))...);
        };
    }

    template <class Other, class Holder>
    void InjectComponent(Ref<Other> Holder::* member, LookupContext lookup = LookupContext::SIBLINGS,
                         bool optional = false) {
        _meta.Components.push_back([=](Object& target, IoCContainer&) {
            T& component = static_cast<T&>(target);
            const SceneObject& object = *component.Owner();
            component.*member = lookup == LookupContext::SIBLINGS   ? object.GetComponent<Other>()
                                : lookup == LookupContext::CHILDREN ? object.GetComponentInChildren<Other>()
                                                                    : object.GetComponentInParent<Other>();
            if (!(component.*member) && !optional) {
                throw IoCException("Component not injected, type=" + TypeName<Other>() + " for " + object.Name() +
                                   ": " + TypeName<T>());
            }
        });
    }

    /// Also fills what the base class's table lists.
    template <class BaseClass>
    void Base() {
        _meta.Append(TypeMetaOf<BaseClass>());
    }

    const TypeMeta& Meta() const { return _meta; }

private:
    template <class Service>
    static Ref<Service> Argument(IoCContainer& container, Ref<Service>*) {
        return IoCProvider<Service>(container).Get();
    }

    template <class Service>
    static IoCProvider<Service> Argument(IoCContainer& container, IoCProvider<Service>*) {
        return IoCProvider<Service>(container);
    }

    TypeMeta _meta;
};

template <class Table>
TypeMeta InspectType(void (*describe)(Table&)) {
    Table table;
    describe(table);
    return table.Meta();
}

/// Built once a class. Empty for a class without a Describe.
template <class T>
const TypeMeta& TypeMetaOf() {
    static const TypeMeta META = [] {
        if constexpr (requires { &T::Describe; }) {
            return InspectType(&T::Describe);
        } else {
            return TypeMeta();
        }
    }();
    return META;
}

/// The base of services that need to know when their scope ends.
class DisposableService : public Object, public IDisposable {
public:
    void Dispose() override;
    bool Disposed() const { return _disposed; }
    CancellationToken DisposeCancellationToken() const { return _cancellation.Token(); }

protected:
    virtual void DoDispose() {}

private:
    CancellationSource _cancellation;
    bool _disposed = false;
};

} // namespace Taleon
