#pragma once

#include "core/ioc/IoCContainer.h"
#include "platform/base/OrderedMap.h"

namespace Taleon {

/// The registrations of one scope, by registry type and key, in the order in which they were made.
class TypeRegistry {
public:
    using Records = OrderedMap<QString, TypeInfo>;

    void Register(TypeInfo record);
    void Override(TypeInfo record);
    /// Null for a type that this scope does not know.
    const Records* Find(std::string_view type) const { return _types.Find(QByteArrayView(type)); }
    const OrderedMap<QByteArrayView, Records>& Types() const { return _types; }

private:
    // The names are views of string literals.
    OrderedMap<QByteArrayView, Records> _types;
};

/// One registration inside one entered scope, and the instance that it made last.
class TypeBinding {
public:
    TypeBinding(TypeInfo record, IoCContainer& container);

    const TypeInfo& Record() const { return _record; }
    AnyService Resolve();
    void Free();

private:
    void Create();

    TypeInfo _record;
    IoCContainer& _container;
    TypeInfo::Instance _instance;
    bool _instancing = false;
};

/// The bindings of one entered scope.
class ScopeResolver {
public:
    ScopeResolver(ScopeType scope, const TypeRegistry& registry, IoCContainer& container);

    ScopeType Scope() const { return _scope; }
    /// No value when the type is for an enclosing scope to answer.
    std::optional<AnyService> Resolve(std::string_view type, const QString& key);
    std::vector<AnyService> ResolveCollection(IoCContainer::Cast cast);
    void Free();

private:
    std::shared_ptr<TypeBinding> BindingOf(const TypeInfo& record);

    ScopeType _scope;
    const TypeRegistry& _registry;
    IoCContainer& _container;
    OrderedMap<std::pair<QByteArrayView, QString>, std::shared_ptr<TypeBinding>> _bindings;
};

} // namespace Taleon
