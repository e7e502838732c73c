#pragma once

#include "core/ioc/Injection.h"

namespace Taleon {

/// Holds the run's one container. Prefer injection; this is for components and for code that the container does not
/// make.
namespace AppContext {

/// Null until it is set, and again once it has been cleared or destroyed.
Ref<IoCContainer> Container();
void SetContainer(const Ref<IoCContainer>& container);
void Clear();

/// Throws IoCException, naming what was asked for, when no container is set.
IoCContainer& RequireContainer(std::string_view type = {}, const QString& key = {});

template <class T>
Ref<T> Resolve(const QString& key = {}) {
    return IoCProvider<T>(RequireContainer(RawTypeName<T>(), key), key).Get();
}

void Inject(const TypeMeta& meta, Object& object);
void InjectComponents(const TypeMeta& meta, Component& component);

/// What a component does when it wakes: `AppContext::Inject(*this)`.
template <class T>
void Inject(T& object) {
    Inject(TypeMetaOf<T>(), object);
}

template <class T>
void InjectAll(T& component) {
    Inject(component);
    InjectComponents(TypeMetaOf<T>(), component);
}

} // namespace AppContext

} // namespace Taleon
