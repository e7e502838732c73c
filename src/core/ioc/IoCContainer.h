#pragma once

#include "core/ioc/Injection.h"
#include "platform/base/Enums.h"

namespace Taleon {

class ScopeResolver;
class TypeRegistry;

enum class ScopeType { APP, SCREEN, INSTANCE };
ENUM_TABLE(ScopeType, APP, SCREEN, INSTANCE)

enum class BindingCreatorType { TYPE, SCENE_COMPONENT, DELEGATE };
ENUM_TABLE(BindingCreatorType, TYPE, SCENE_COMPONENT, DELEGATE)

class IoCCircullarException : public IoCException {
public:
    explicit IoCCircullarException(const QString& type)
        : IoCException("Circullar dependency of class '" + type + "'"), ComponentType(type) {}

    QString ComponentType;
};

/// One feature's registrations.
class IIoCModule {
public:
    virtual ~IIoCModule() = default;
    virtual void Configure(IoCContainer& container) = 0;
};

/// One registration, with its types erased.
struct TypeInfo {
    /// An instance, and the other faces of it that the container needs. They are null where it has none.
    struct Instance {
        AnyService Service;
        Object* AsObject = nullptr;
        IDisposable* AsDisposable = nullptr;
    };

    BindingCreatorType CreatorType = BindingCreatorType::TYPE;
    std::string_view InterfaceType;
    std::string_view InstanceType;
    QString Key;
    bool Single = false;
    std::function<Instance(IoCContainer&)> Create;
    const TypeMeta& (*Meta)() = nullptr;
    /// Throws its argument as a pointer to the interface: catching that is the language's only test for "derives from"
    /// that needs neither an instance nor both types in one place.
    void (*ThrowAsInterface)(void*) = nullptr;

    QString ToString() const;
};

/// Owns every long-lived service. Instances are made on their first look-up; singletons live until their scope is left.
/// A look-up asks the innermost scope first.
class IoCContainer final : public Component {
public:
    template <class T>
    using Factory = std::function<Ref<T>()>;

    IoCContainer();
    ~IoCContainer() override;

    /// A new instance at every look-up.
    template <class T, class Impl = T>
    void Register(const QString& key = {}, ScopeType scope = ScopeType::APP) {
        Add(ForClass<T, Impl>(key, false), scope, false);
    }
    template <class T>
    void Register(Factory<T> factory, const QString& key = {}, ScopeType scope = ScopeType::APP) {
        Add(ForFactory<T>(std::move(factory), key, false), scope, false);
    }

    /// A component is added to the container's own object.
    template <class T, class Impl = T>
    void RegisterSingleton(const QString& key = {}, ScopeType scope = ScopeType::APP) {
        Add(ForClass<T, Impl>(key, true), scope, false);
    }
    template <class T, class Impl = T>
    void RegisterSingleton(ScopeType scope) {
        RegisterSingleton<T, Impl>(QString(), scope);
    }
    template <class T>
    void RegisterSingleton(Factory<T> factory, const QString& key = {}, ScopeType scope = ScopeType::APP) {
        Add(ForFactory<T>(std::move(factory), key, true), scope, false);
    }

    /// Lets the singleton Impl be looked up as T too: how a high layer binds an interface that a low layer declares.
    template <class T, class Impl>
    void RegisterAlias(ScopeType scope = ScopeType::APP) {
        TypeInfo record = ForInterface<T>(BindingCreatorType::DELEGATE, RawTypeName<Impl>(), {}, false);
        record.Create = [](IoCContainer& container) { return TypeInfo::Instance{Ref<T>(container.Resolve<Impl>())}; };
        Add(std::move(record), scope, false);
    }

    /// These replace a registration, for the bindings that are built afterwards.
    template <class T, class Impl = T>
    void Override(const QString& key = {}, ScopeType scope = ScopeType::APP) {
        Add(ForClass<T, Impl>(key, false), scope, true);
    }
    template <class T>
    void Override(Factory<T> factory, const QString& key = {}, ScopeType scope = ScopeType::APP) {
        Add(ForFactory<T>(std::move(factory), key, false), scope, true);
    }
    template <class T, class Impl = T>
    void OverrideSingleton(const QString& key = {}, ScopeType scope = ScopeType::APP) {
        Add(ForClass<T, Impl>(key, true), scope, true);
    }
    template <class T>
    void OverrideSingleton(Factory<T> factory, const QString& key = {}, ScopeType scope = ScopeType::APP) {
        Add(ForFactory<T>(std::move(factory), key, true), scope, true);
    }

    void RegisterModule(IIoCModule&& module) { module.Configure(*this); }

    void EnterScope(ScopeType scope);
    void LeaveScope(ScopeType scope);
    bool IsScopeEntered(ScopeType scope) const;
    /// Frees the instances of every scope.
    void Clear();

    template <class T>
    Ref<T> Resolve(const QString& key = {}) {
        return IoCProvider<T>(*this, key).Get();
    }
    AnyService Resolve(std::string_view type, const QString& key);

    /// Every service registered as T or as a class derived from it, inner scope first, each once.
    template <class T>
    std::vector<Ref<T>> ResolveCollection() {
        std::vector<Ref<T>> services;
        for (const AnyService& service : ResolveCollection(&CastTo<T>)) {
            services.emplace_back(static_cast<T*>(service.Get()), service.Control());
        }
        return services;
    }

    /// Fills the members that the table of T lists.
    template <class T>
    T& Inject(T& object) {
        Inject(TypeMetaOf<T>(), object);
        return object;
    }
    void Inject(const TypeMeta& meta, Object& object);

    template <class T>
    void InjectComponents(T& component) {
        InjectComponents(TypeMetaOf<T>(), component);
    }
    void InjectComponents(const TypeMeta& meta, Component& component);

    template <class T>
    Ref<T> InjectWithConstructor() {
        const Ref<T> instance = Construct<T>(*this);
        if constexpr (std::is_base_of_v<Object, T>) {
            Inject(*instance);
        }
        return instance;
    }

    /// The service as the collection's type, or no value when its registration is of another type.
    using Cast = std::optional<void*> (*)(const TypeInfo&, void* service);

private:
    template <class T>
    static Ref<T> Construct(IoCContainer& container) {
        if constexpr (std::is_base_of_v<Object, T>) {
            if (const auto& constructor = TypeMetaOf<T>().Constructor) {
                if (const Ref<T> instance = constructor(container).template As<T>()) {
                    return instance;
                }
            }
        }
        if constexpr (std::is_default_constructible_v<T>) {
            return New<T>();
        } else {
            throw IoCException("type=" + TypeName<T>() + " lists no constructor in its Describe");
        }
    }

    template <class T, class Impl>
    static TypeInfo::Instance Erase(const Ref<Impl>& instance) {
        if constexpr (std::is_polymorphic_v<Impl>) {
            return {Ref<T>(instance), dynamic_cast<Object*>(instance.Get()),
                    dynamic_cast<IDisposable*>(instance.Get())};
        } else {
            return {Ref<T>(instance)};
        }
    }

    template <class T>
    static TypeInfo ForInterface(BindingCreatorType creator, std::string_view instanceType, const QString& key,
                                 bool single) {
        return {.CreatorType = creator,
                .InterfaceType = RawTypeName<T>(),
                .InstanceType = instanceType,
                .Key = key,
                .Single = single,
                .ThrowAsInterface = [](void* service) { throw static_cast<T*>(service); }};
    }

    template <class T, class Impl>
    static TypeInfo ForClass(const QString& key, bool single) {
        using enum BindingCreatorType;
        TypeInfo record = ForInterface<T>(std::is_base_of_v<Component, Impl> ? SCENE_COMPONENT : TYPE,
                                          RawTypeName<Impl>(), key, single);
        record.Create = [](IoCContainer& container) { return Erase<T>(Construct<Impl>(container)); };
        record.Meta = &TypeMetaOf<Impl>;
        return record;
    }

    template <class T>
    static TypeInfo ForFactory(Factory<T> factory, const QString& key, bool single) {
        TypeInfo record = ForInterface<T>(BindingCreatorType::DELEGATE, RawTypeName<T>(), key, single);
        if (factory) {
            record.Create = [factory](IoCContainer&) { return Erase<T>(factory()); };
        }
        record.Meta = &TypeMetaOf<T>;
        return record;
    }

    template <class T>
    static std::optional<void*> CastTo(const TypeInfo& record, void* service) {
        try {
            record.ThrowAsInterface(service);
        } catch (T* typed) {
            return typed;
        } catch (...) {
        }
        return std::nullopt;
    }

    void Awake() override;
    void OnDestroy() override;
    void Add(TypeInfo record, ScopeType scope, bool replace);
    std::vector<AnyService> ResolveCollection(Cast cast);
    TypeRegistry& RegistryOf(ScopeType scope) const;

    std::vector<std::unique_ptr<TypeRegistry>> _registries;
    /// Outermost first.
    std::vector<std::shared_ptr<ScopeResolver>> _resolvers;
};

/// Look-ups go to the container itself.
using IServiceLocator = IoCContainer;
using IIoCContainer = IoCContainer;

} // namespace Taleon
