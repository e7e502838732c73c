/*
 * Reaches the container through one weak reference, which keeps nothing alive by itself and makes
 * the injection calls throw while it is empty.
 */
#include "core/ioc/AppContext.h"

#include "core/ioc/IoCContainer.h"

namespace Taleon {

namespace AppContext {
namespace {

WeakRef<IoCContainer> current;

} // namespace

Ref<IoCContainer> Container() {
    return current ? current.Lock() : nullptr;
}

void SetContainer(const Ref<IoCContainer>& container) {
    // A container that has been destroyed counts as unset, so a new one can follow it without a
    // Clear.
    if (current) {
        throw IoCException("Container already set");
    }
    if (!container) {
        throw NullReferenceException("Container is null");
    }
    current = container;
}

void Clear() {
    if (current) {
        // Runs while the reference is still set, so services that are being freed can still reach
        // the container.
        current->Clear();
    }
    current = nullptr;
}

IoCContainer& RequireContainer(std::string_view type, const QString& key) {
    if (!current) {
        throw IoCException(QString("container not set yet type=%1 key=%2")
                               .arg(QLatin1StringView(type.data(), qsizetype(type.size())), key));
    }
    return *current.Lock();
}

void Inject(const TypeMeta& meta, Object& object) {
    RequireContainer().Inject(meta, object);
}

void InjectComponents(const TypeMeta& meta, Component& component) {
    RequireContainer().InjectComponents(meta, component);
}

} // namespace AppContext

} // namespace Taleon
