/*
 * Puts a controller on a scene object and sets it up from its binding table. Bind injects the
 * services, attaches a new controller, fills its fields, hooks its method handlers and calls the
 * init method last. Binder resolves the names to objects under the controller's root, and for
 * components and methods an empty name means the root itself. A missing object or component throws
 * and ends the binding, while init arguments of the wrong count or type are just logged.
 */
#include "ui/binding/TemplateBinding.h"

#include "core/ioc/AppContext.h"
#include "core/logging/LoggerFactory.h"
#include "core/scene/SceneObjectExtensions.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("TemplateBinding");

QString Text(std::string_view text) {
    // A string_view need not end in a zero byte, so the length is passed along.
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

/// Applies the bindings of one controller to its object.
class Binder {
public:
    // The controller must already be attached, as its owner becomes the root of the searches. It
    // and the callback are held by reference, so a Binder must not outlive the call that made it.
    Binder(ControllerType type, Component& controller, const TemplateBinding::AttachChild& attachChild)
        : _type(type), _controller(controller), _root(controller.Owner()), _attachChild(attachChild) {}

    void Bind(const FieldBinding& field) const {
        switch (field.BindingKind) {
        case FieldBinding::OBJECT: return BindObject(field);
        case FieldBinding::COMPONENT: return BindComponent(field);
        case FieldBinding::TEXT: return BindText(field);
        }
    }

    void Bind(const MethodBinding& method) const {
        const Ref<SceneObject> target = method.Name.isEmpty() ? _root : _root->FindDescendant(method.Name);
        if (!target) {
            throw NullReferenceException("target not found = " + method.Name + Where());
        }
        method.Hook({_controller, target, _root});
    }

private:
    QString Where() const { return " at object '" + _root->Name() + "' for controller of type '" + _type.Name() + "'"; }

    void BindObject(const FieldBinding& field) const {
        const Ref<SceneObject> child = _root->FindDescendant(field.Name);
        if (!child) {
            throw ArgumentException("Child with name '" + field.Name + "' not found" + Where());
        }
        field.SetField(_controller, child);
    }

    void BindComponent(const FieldBinding& field) const {
        const bool onRoot = field.Name.isEmpty();
        if (field.BindController) {
            // Comes before the lookup below, so that SetField can find the controller just
            // attached to the child.
            _attachChild(onRoot ? _root : SceneObjectExtension::RequireChildRecursive(_root, field.Name, true),
                         field.BindController);
        }
        // False here means that the object exists but has no fitting component; a missing object
        // has already thrown in FindByPattern.
        if (!field.SetField(_controller, onRoot ? _root : FindByPattern(field))) {
            throw ArgumentException("Not found component for child name='" + field.Name + "' and type='" +
                                    ShortTypeName(Text(field.ComponentType)) + "' object='" + _root->Name() +
                                    "' at controller='" + _type.Name() +
                                    "' Bind=" + (field.BindController ? "True" : "False"));
        }
    }

    Ref<SceneObject> FindByPattern(const FieldBinding& field) const {
        // The name is a pattern that must match in full: "Item" finds "Item" but not "Item2",
        // while "Item\d" finds "Item2". Alternatives need their own brackets, because in "^A|B$"
        // each anchor applies to one side only.
        const auto matches = SceneObjectExtension::GetChildrenByPattern(_root, "^" + field.Name + "$", true);
        if (matches.empty()) {
            throw ArgumentException("Not found child object with name='" + field.Name + "' and type='" +
                                    ShortTypeName(Text(field.ComponentType)) + "'" + Where());
        }
        if (matches.size() > 1) {
            LOG->Warn("More than one child with name='" + field.Name + "'" + Where());
        }
        // Several matches are no error: the first is taken, so the result depends on the order of
        // the search.
        return matches.front();
    }

    void BindText(const FieldBinding& field) const {
        const Ref<SceneObject> child = _root->FindDescendant(field.Name);
        if (!child) {
            throw ArgumentException("game object not found '" + field.Name + "'" + Where());
        }
        try {
            field.SetField(_controller, child);
        } catch (const std::exception& failure) {
            // Logged here because the setter's exception need not name the field or the
            // controller; the rethrow still ends the binding.
            LOG->Error("Error at set field '" + field.Name + "'" + Where(), failure);
            throw;
        }
    }

    ControllerType _type;
    Component& _controller;
    Ref<SceneObject> _root;
    const TemplateBinding::AttachChild& _attachChild;
};

// Lists the expected and the given types, not the values. A null argument has no type name and
// shows as an empty entry between commas.
QString DescribeMismatch(const InitMethod& init, const InitParameters& parameters) {
    QString text = "Incorrect parameters type wait :";
    for (const std::string_view type : init.ParameterTypes) {
        text += Text(type) + ", ";
    }
    text += " but get: ";
    for (const InitParameter& parameter : parameters) {
        text += parameter.TypeName() + ", ";
    }
    return text;
}

} // namespace

ControllerDeclaration& ControllerDeclaration::Fog(const QString& templateName) {
    FogTemplate = templateName;
    return *this;
}

ControllerDeclaration& ControllerDeclaration::States(const QString& open, const QString& close) {
    OpenState = open;
    CloseState = close;
    return *this;
}

ControllerDeclaration& ControllerDeclaration::WithoutAutoShow() {
    AutoShow = false;
    return *this;
}

void TemplateBinding::Inherit(const TemplateBinding& base) {
    // Without a template name of its own, the binding takes the whole base declaration, states and
    // auto-show included, and whatever was set on its own is replaced.
    if (Declaration.TemplateName.isEmpty()) {
        Declaration = base.Declaration;
    } else if (Declaration.FogTemplate.isEmpty() && !Declaration.FogController) {
        // The fog template and fog controller are inherited as a pair, and only when neither is
        // set, so one binding's template is never joined to another's controller.
        Declaration.FogTemplate = base.Declaration.FogTemplate;
        Declaration.FogController = base.Declaration.FogController;
    }
    if (!Init.Invoke) {
        Init = base.Init;
    }
    // Base entries are appended, not merged by name: within a kind the binding's own fields are
    // set first, and its own handlers are hooked before the inherited ones.
    Fields.insert(Fields.end(), base.Fields.begin(), base.Fields.end());
    Methods.insert(Methods.end(), base.Methods.begin(), base.Methods.end());
}

void TemplateBinding::Bind(ControllerType type, const Ref<SceneObject>& root, const AttachChild& attachChild,
                           const InitParameters& parameters) const {
    // A controller already on the object is reused and not attached again, but injection, binding
    // and init still run on it.
    const Ref<Component> existing = type.FindOn(*root);
    const Ref<Component> controller = existing ? existing : type.CreateInstance();
    // Before it is attached, so that its Awake already has the services.
    AppContext::Inject(Injections, *controller);
    if (!existing) {
        root->Attach(controller);
    }
    AppContext::InjectComponents(Injections, *controller);
    BindMembers(type, *controller, attachChild);
    // Runs last, so the init method can use the bound fields and the child controllers.
    if (Init.Invoke) {
        InvokeInit(type, *controller, parameters);
    }
}

void TemplateBinding::BindMembers(ControllerType type, Component& controller, const AttachChild& attachChild) const {
    const Binder binder(type, controller, attachChild);
    // One pass for each kind, whatever the order of declaration: fields listed as text, object,
    // component are bound as object, component, text.
    for (const FieldBinding::Kind kind : {FieldBinding::OBJECT, FieldBinding::COMPONENT, FieldBinding::TEXT}) {
        for (const FieldBinding& field : Fields) {
            if (field.BindingKind == kind) {
                binder.Bind(field);
            }
        }
    }
    // Hooks follow the fields because they may need a widget that a component field has just
    // attached to a child.
    for (const MethodBinding& method : Methods) {
        binder.Bind(method);
    }
}

void TemplateBinding::InvokeInit(ControllerType type, Component& controller, const InitParameters& parameters) const {
    // With two parameters declared and one given, init is skipped and the controller stays
    // attached and bound.
    if (parameters.size() != Init.ParameterTypes.size()) {
        LOG->Error("Incorrect parameters count at init method call for object '" + controller.Owner()->Name() +
                   "' with class '" + type.Name() + "'");
        return;
    }
    try {
        // A false result, for arguments that do not convert, is logged and Bind returns normally;
        // an exception from init is logged and passed on to the caller.
        if (!Init.Invoke(controller, parameters)) {
            LOG->Error(DescribeMismatch(Init, parameters) + Declaration.TemplateName);
        }
    } catch (const std::exception& failure) {
        LOG->Error("Exception at invoke init with message '" + QString::fromUtf8(failure.what()) + "' ", failure);
        throw;
    }
}

} // namespace Taleon
