#pragma once

#include "platform/scene/SceneObject.h"

namespace Taleon {

class TemplateBinding;

/// What the Describe of T declares, extracted once. Defined with the Describer.
template <class T>
const TemplateBinding& BindingOf();

/// A controller class as a value. It tests false when it names none.
class ControllerType {
public:
    ControllerType() = default;

    template <class T>
    static ControllerType Of() {
        static const Class CLASS = {
            .Name = RawTypeName<T>(),
            .Create = []() -> Ref<Component> { return New<T>(); },
            .Matches = [](const Component* component) { return dynamic_cast<const T*>(component) != nullptr; },
            .Binding = &BindingOf<T>,
        };
        return ControllerType(&CLASS);
    }

    /// Every controller class of the program that names a template.
    static const std::vector<ControllerType>& All() { return Registry(); }
    static bool Register(ControllerType type);

    /// Without its namespaces.
    QString Name() const;
    /// With its namespaces: "Taleon::Editor::Alert".
    QString QualifiedName() const;
    const TemplateBinding& Binding() const { return Require().Binding(); }
    Ref<Component> CreateInstance() const { return Require().Create(); }
    /// The object's component of this class, or null.
    Ref<Component> FindOn(const SceneObject& object) const;

    explicit operator bool() const { return _class != nullptr; }
    auto operator<=>(const ControllerType&) const = default;

private:
    struct Class {
        std::string_view Name;
        Ref<Component> (*Create)();
        bool (*Matches)(const Component*);
        const TemplateBinding& (*Binding)();
    };

    explicit ControllerType(const Class* described) : _class(described) {}
    static std::vector<ControllerType>& Registry();
    const Class& Require() const;

    const Class* _class = nullptr;
};

/// Throws InvalidCastException when the component is there and is not a T.
template <class T>
Ref<T> CastController(const Ref<Component>& component) {
    const Ref<T> typed = component.As<T>();
    if (component.Get() && !typed.Get()) {
        throw InvalidCastException("The controller is not a " + TypeName<T>());
    }
    return typed;
}

} // namespace Taleon
