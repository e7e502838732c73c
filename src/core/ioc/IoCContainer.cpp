/*
 * Keeps registrations in one registry per scope and answers look-ups through a stack of resolvers,
 * one for each entered scope. Registrations go into a registry by scope number; entering a scope
 * pushes a resolver over that registry, and leaving it frees the resolver's instances. Look-ups
 * and clearing walk the stack from its innermost end, over a copy, because building or freeing a
 * service can run code that changes the stack.
 */
#include "core/ioc/IoCContainer.h"

#include "core/ioc/ScopeResolver.h"

namespace Taleon {

IoCContainer::IoCContainer() {
    // One registry each for APP (0) and SCREEN (1). INSTANCE (2) has none, so RegistryOf throws
    // for it.
    _registries.push_back(std::make_unique<TypeRegistry>());
    _registries.push_back(std::make_unique<TypeRegistry>());
    TypeInfo self = ForInterface<IServiceLocator>(BindingCreatorType::DELEGATE, RawTypeName<IoCContainer>(), {}, false);
    self.Create = [](IoCContainer& container) { return TypeInfo::Instance{Ref(&container)}; };
    Add(std::move(self), ScopeType::APP, false);
}

// Defined here because the header only forward-declares TypeRegistry, and destroying its
// unique_ptr needs the complete type.
IoCContainer::~IoCContainer() = default;

void IoCContainer::Awake() {
    if (!IsScopeEntered(ScopeType::APP)) {
        EnterScope(ScopeType::APP);
    }
}

void IoCContainer::OnDestroy() {
    // Frees the instances while the resolvers are still listed; once they are dropped, every
    // look-up throws.
    Clear();
    _resolvers.clear();
}

TypeRegistry& IoCContainer::RegistryOf(ScopeType scope) const {
    if (size_t(scope) >= _registries.size()) {
        throw ArgumentException("Not registered scope=" + EnumName(scope));
    }
    return *_registries[size_t(scope)];
}

void IoCContainer::Add(TypeInfo record, ScopeType scope, bool replace) {
    // Reached by Register or Override with a class derived from Component. Factories are recorded
    // as DELEGATE and pass.
    if (record.CreatorType == BindingCreatorType::SCENE_COMPONENT && !record.Single) {
        throw IoCException("SceneComponent is not allowed to [Inject] not singleton, use [InjectComponent] instead");
    }
    if (replace) {
        RegistryOf(scope).Override(std::move(record));
    } else {
        RegistryOf(scope).Register(std::move(record));
    }
}

bool IoCContainer::IsScopeEntered(ScopeType scope) const {
    return std::ranges::any_of(_resolvers, [scope](const auto& resolver) { return resolver->Scope() == scope; });
}

void IoCContainer::EnterScope(ScopeType scope) {
    const TypeRegistry& registry = RegistryOf(scope);
    if (IsScopeEntered(scope)) {
        throw InvalidOperationException("Scope of type '" + EnumName(scope) + "' already entered'");
    }
    _resolvers.push_back(std::make_shared<ScopeResolver>(scope, registry, *this));
}

void IoCContainer::LeaveScope(ScopeType scope) {
    if (scope == ScopeType::APP) {
        return;
    }
    // Only the innermost scope can be left, and an empty stack counts as APP: leaving SCREEN when
    // just APP is entered throws.
    const ScopeType current = _resolvers.empty() ? ScopeType::APP : _resolvers.back()->Scope();
    if (current != scope) {
        throw ArgumentException(
            QString("Invalid leave scope. Current=%1 not matched=%2").arg(EnumName(current), EnumName(scope)));
    }
    const auto resolver = _resolvers.back();
    // The resolver stays on the stack while it frees, so its services can still be looked up
    // through the container. It is then erased by value, as it need not be the last entry any
    // more.
    resolver->Free();
    std::erase(_resolvers, resolver);
}

// The resolvers stay on the stack, so the scopes still count as entered afterwards.
void IoCContainer::Clear() {
    for (const auto& resolver : std::vector(_resolvers.rbegin(), _resolvers.rend())) {
        resolver->Free();
    }
}

AnyService IoCContainer::Resolve(std::string_view type, const QString& key) {
    for (const auto& resolver : std::vector(_resolvers.rbegin(), _resolvers.rend())) {
        // The first scope that answers wins, so a SCREEN registration hides an APP one with the
        // same type and key.
        if (auto service = resolver->Resolve(type, key)) {
            return *service;
        }
    }
    throw NullReferenceException("Type not found=" + QString::fromLatin1(type.data(), qsizetype(type.size())));
}

std::vector<AnyService> IoCContainer::ResolveCollection(Cast cast) {
    std::vector<AnyService> services;
    for (const auto& resolver : std::vector(_resolvers.rbegin(), _resolvers.rend())) {
        for (const AnyService& service : resolver->ResolveCollection(cast)) {
            // Compares control blocks, not addresses: a singleton and its alias may point at
            // different bases of one object, yet they share a control block. The innermost find is
            // kept.
            if (std::ranges::find(services, service.Control(), &AnyService::Control) == services.end()) {
                services.push_back(service);
            }
        }
    }
    return services;
}

void IoCContainer::Inject(const TypeMeta& meta, Object& object) {
    for (const TypeMeta::Injector& inject : meta.Injections) {
        inject(object, *this);
    }
    // Starts only after every member is filled, those of appended base classes included, so these
    // methods can use them all.
    for (const Action<Object&>& notify : meta.AfterInjection) {
        notify(object);
    }
}

// Does not run AfterInjection. In AppContext::InjectAll those methods have therefore already run
// before the component members are filled.
void IoCContainer::InjectComponents(const TypeMeta& meta, Component& component) {
    for (const TypeMeta::Injector& inject : meta.Components) {
        inject(component, *this);
    }
}

} // namespace Taleon
