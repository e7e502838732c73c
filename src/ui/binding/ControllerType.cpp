/*
 * Keeps the list of registered controller classes and answers questions about a single one. An
 * empty ControllerType gives empty names, but Require throws for it, so creating an instance or
 * reading the binding fails with a clear message.
 */
#include "ui/binding/ControllerType.h"

namespace Taleon {

std::vector<ControllerType>& ControllerType::Registry() {
    // Created on first use, because Register runs from static initialisers of other source files,
    // whose order is not fixed.
    static std::vector<ControllerType> types;
    return types;
}

bool ControllerType::Register(ControllerType type) {
    Registry().push_back(type);
    // The result lets a static bool's initialiser do the registration.
    return true;
}

const ControllerType::Class& ControllerType::Require() const {
    if (!_class) {
        throw NullReferenceException("No controller class was given");
    }
    return *_class;
}

QString ControllerType::Name() const {
    return _class ? ShortTypeName(QString::fromLatin1(_class->Name.data(), qsizetype(_class->Name.size()))) : QString();
}

QString ControllerType::QualifiedName() const {
    return _class ? QString::fromLatin1(_class->Name.data(), qsizetype(_class->Name.size())) : QString();
}

Ref<Component> ControllerType::FindOn(const SceneObject& object) const {
    for (const Ref<Component>& component : object.Components()) {
        // Matches uses dynamic_cast, so a component of a derived class is found too; the first
        // match wins.
        if (component && Require().Matches(component.Get())) {
            return component;
        }
    }
    return nullptr;
}

} // namespace Taleon
