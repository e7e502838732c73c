#pragma once

#include "core/ioc/Injection.h"
#include "ui/binding/ControllerType.h"
#include "ui/binding/InitParameters.h"

namespace Taleon {

/// What a controller class says about its template and, as a dialog, about its fog and its animator.
class ControllerDeclaration {
public:
    ControllerDeclaration& Fog(const QString& templateName);
    /// A fog with a controller of its own.
    template <class FogClass>
    ControllerDeclaration& Fog() {
        FogController = ControllerType::Of<FogClass>();
        return *this;
    }
    /// The animator states that end the opening and the closing.
    ControllerDeclaration& States(const QString& open, const QString& close);
    /// The dialog stays off the screen, with input locked, until DialogManager::MarkComplete.
    ControllerDeclaration& WithoutAutoShow();

    QString TemplateName;
    QString FogTemplate;
    ControllerType FogController;
    QString OpenState = "open";
    QString CloseState = "close";
    bool AutoShow = true;
};

/// Fills one member from the descendant of that name, or from the root when the name is empty.
struct FieldBinding {
    enum Kind { OBJECT, COMPONENT, TEXT };

    Kind BindingKind = OBJECT;
    QString Name;
    std::string_view ComponentType;
    /// Set when the descendant first becomes an element with this controller.
    ControllerType BindController;
    /// False when the object has nothing of the member's type.
    std::function<bool(Component& controller, const Ref<SceneObject>& object)> SetField;
};

/// Hooks one handler to an event of the descendant of that name, or of the root when the name is empty.
struct MethodBinding {
    struct Target {
        Component& Controller;
        Ref<SceneObject> Object;
        Ref<SceneObject> Root;
    };

    QString Name;
    std::function<void(const Target&)> Hook;
};

struct InitMethod {
    std::vector<std::string_view> ParameterTypes;
    /// False, without a call, when an argument does not fit.
    std::function<bool(Component& controller, const InitParameters&)> Invoke;
};

/// The bindings of one controller class, applied to every new instance of its template. A binding that the template
/// cannot satisfy throws.
class TemplateBinding {
public:
    using AttachChild = Action<const Ref<SceneObject>&, ControllerType>;

    /// Gets or adds the controller, injects it, binds it and runs its init method.
    void Bind(ControllerType type, const Ref<SceneObject>& root, const AttachChild& attachChild,
              const InitParameters& parameters) const;
    /// The members and handlers alone.
    void BindMembers(ControllerType type, Component& controller, const AttachChild& attachChild) const;

    /// Adds a base class's bindings after these, and takes its template and init method where there are none.
    void Inherit(const TemplateBinding& base);

    ControllerDeclaration Declaration;
    TypeMeta Injections;
    std::vector<FieldBinding> Fields;
    std::vector<MethodBinding> Methods;
    InitMethod Init;

private:
    void InvokeInit(ControllerType type, Component& controller, const InitParameters& parameters) const;
};

} // namespace Taleon
