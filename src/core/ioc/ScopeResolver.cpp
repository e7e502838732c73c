/*
 * Turns the registrations of one scope into services. TypeRegistry holds the records,
 * ScopeResolver keeps one TypeBinding for each interface type and key, and the binding runs the
 * record's Create, injects the result and remembers it. A request goes from the registry lookup
 * through BindingOf to TypeBinding::Resolve. The registry and the container are held by reference,
 * so both must outlive the resolver.
 */
#include "core/ioc/ScopeResolver.h"

#include <QScopedValueRollback>

namespace Taleon {

namespace {

QString Text(std::string_view name) {
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

} // namespace

QString TypeInfo::ToString() const {
    return QString("RegisterTypeInfo{CreatorType: %1, InterfaceType: %2, InstanceType: %3Key: %4, Single=%5}")
        .arg(EnumName(CreatorType), Text(InterfaceType), Text(InstanceType), Key, Single ? "True" : "False");
}

void TypeRegistry::Register(TypeInfo record) {
    try {
        // The record is copied into the map, not moved, because the catch block still prints it.
        _types[QByteArrayView(record.InterfaceType)].Add(record.Key, record);
    } catch (const ArgumentException&) {
        throw IoCException("Register type failed. " + record.ToString(), std::current_exception());
    }
}

void TypeRegistry::Override(TypeInfo record) {
    _types[QByteArrayView(record.InterfaceType)].Set(record.Key, record);
}

TypeBinding::TypeBinding(TypeInfo record, IoCContainer& container) : _record(std::move(record)), _container(container) {
    if (!_record.Create) {
        throw NullReferenceException("Provider can't be null type=" + _record.ToString());
    }
}

AnyService TypeBinding::Resolve() {
    if (_record.CreatorType == BindingCreatorType::SCENE_COMPONENT && !_container.Owner()) {
        throw NullReferenceException("Root object destroyed");
    }
    // Create is still running further up the stack, as when A needs B and B needs A. The test
    // comes before the look at _instance, so a half-made service is not handed out.
    if (_instancing) {
        throw IoCCircullarException(Text(_record.InstanceType));
    }
    if (!_record.Single || !_instance.Service) {
        // The rollback also resets the flag when Create throws, so a later attempt is not mistaken
        // for a cycle.
        const QScopedValueRollback instancing(_instancing, true);
        Create();
    }
    return _instance.Service;
}

void TypeBinding::Create() {
    const TypeInfo::Instance instance = _record.Create(_container);
    // A plain class counts as made only once it is injected; the other kinds exist from here on.
    if (_record.CreatorType != BindingCreatorType::TYPE) {
        _instance = instance;
    }
    if (instance.AsObject && _record.Meta) {
        _container.Inject(_record.Meta(), *instance.AsObject);
    }
    if (_record.CreatorType == BindingCreatorType::SCENE_COMPONENT) {
        _container.Owner()->Attach(static_cast<Component*>(instance.AsObject));
    }
    _instance = instance;
}

void TypeBinding::Free() {
    const TypeInfo::Instance instance = _instance;
    if (instance.Service && instance.AsDisposable) {
        instance.AsDisposable->Dispose();
    }
    if (instance.Service && _record.CreatorType == BindingCreatorType::SCENE_COMPONENT) {
        static_cast<Component*>(instance.AsObject)->DestroyComponentImmediate();
    } else if (instance.AsObject && _record.Single && _record.CreatorType == BindingCreatorType::TYPE) {
        instance.AsObject->EndSubscriptions();
    }
}

// Makes the bindings but no instances. Each binding copies its record, so an Override made later
// does not reach a binding that already exists.
ScopeResolver::ScopeResolver(ScopeType scope, const TypeRegistry& registry, IoCContainer& container)
    : _scope(scope), _registry(registry), _container(container) {
    for (const auto& [type, records] : registry.Types()) {
        for (const auto& [key, record] : records) {
            BindingOf(record);
        }
    }
}

std::shared_ptr<TypeBinding> ScopeResolver::BindingOf(const TypeInfo& record) {
    const std::pair key(QByteArrayView(record.InterfaceType), record.Key);
    if (!_bindings.Contains(key)) {
        _bindings.Add(key, std::make_shared<TypeBinding>(record, _container));
    }
    return _bindings.At(key);
}

std::optional<AnyService> ScopeResolver::Resolve(std::string_view type, const QString& key) {
    const TypeRegistry::Records* records = _registry.Find(type);
    if (!records) {
        return std::nullopt;
    }
    // A type known here is answered here: a missing key throws instead of passing the question to
    // an enclosing scope.
    if (!records->Contains(key)) {
        throw KeyNotFoundException(QString("Key='%1' not contains for type='%2'").arg(key, Text(type)));
    }
    return BindingOf(records->At(key))->Resolve();
}

std::vector<AnyService> ScopeResolver::ResolveCollection(IoCContainer::Cast cast) {
    std::vector<AnyService> services;
    for (const TypeRegistry::Records& records : _registry.Types().Values()) {
        for (const auto& [key, record] : records) {
            // The cast of null only asks whether the record fits, so services of other types are
            // not created.
            if (cast(record, nullptr)) {
                const AnyService service = BindingOf(record)->Resolve();
                services.emplace_back(*cast(record, service.Get()), service.Control());
            }
        }
    }
    return services;
}

void ScopeResolver::Free() {
    // The instances stay until all are disposed: one that looks another up meanwhile must not make it anew.
    for (const auto& binding : _bindings.Values()) {
        binding->Free();
    }
    // The map is emptied before the old bindings are destroyed, and a second Free finds nothing to
    // do.
    std::exchange(_bindings, {});
}

} // namespace Taleon
