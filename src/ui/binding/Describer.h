#pragma once

#include "ui/binding/MethodBindings.h"
#include "ui/binding/TextBinding.h"

namespace Taleon {

/// Fills the table of a controller class, in its `static void Describe(Describer<T>& d)`; see docs/ui.md. A name is
/// that of a descendant of the template's root, and the empty name is the root. A handler takes its event's value or
/// nothing, and may return a Task.
template <class T>
class Describer : public Injections<T> {
public:
    ControllerDeclaration& Template(const QString& resourceName) {
        if constexpr (std::is_default_constructible_v<T>) {
            static_cast<void>(IS_REGISTERED);
        }
        _binding.Declaration.TemplateName = resourceName;
        return _binding.Declaration;
    }

    /// Takes over the injections and bindings of a base class, and its template, fog and init method unless T has its
    /// own.
    template <class BaseClass>
    void Base() {
        Injections<T>::template Base<BaseClass>();
        _bases.push_back(&BindingOf<BaseClass>());
    }

    /// The member is a Ref to the SceneObject itself, to a TextBinding over it, or to one of its components.
    template <class Part, class Holder>
    void Bind(const QString& name, Ref<Part> Holder::* member) {
        constexpr auto KIND = std::is_same_v<Part, SceneObject>   ? FieldBinding::OBJECT
                              : std::is_same_v<Part, TextBinding> ? FieldBinding::TEXT
                                                                  : FieldBinding::COMPONENT;
        _binding.Fields.push_back({KIND, name, RawTypeName<Part>(), {}, FieldSetter<Part>{member}});
    }

    /// A component of the root.
    template <class Part, class Holder>
    void Bind(Ref<Part> Holder::* member) {
        Bind(QString(), member);
    }

    /// Makes the descendant an element with a controller of its own, whose init method takes nothing.
    template <class Child, class Holder>
    void BindController(const QString& name, Ref<Child> Holder::* member) {
        Bind(name, member);
        _binding.Fields.back().BindController = ControllerType::Of<Child>();
    }

    /// The init method, which runs once everything is bound and before the object has a parent.
    template <class Holder, class Result, class... Parameters>
    void Created(Result (Holder::*method)(Parameters...)) {
        _binding.Init.ParameterTypes = {RawTypeName<std::remove_cvref_t<Parameters>>()...};
        _binding.Init.Invoke = [method](Component& controller, const InitParameters& given) {
            return Invoke(static_cast<T&>(controller), method, given, std::index_sequence_for<Parameters...>());
        };
    }

    void OnClick(const QString& name, auto handler) { On(name, MethodBindings::Click, handler); }
    void OnChange(const QString& name, auto handler) { On(name, MethodBindings::Change, handler); }
    void OnTab(const QString& name, auto handler) { On(name, MethodBindings::TabSelected, handler); }
    void OnToggle(const QString& name, auto handler) { On(name, MethodBindings::Toggled, handler); }
    void OnLongClick(const QString& name, auto handler) { On(name, MethodBindings::LongTap, handler); }
    void OnSwipe(const QString& name, auto handler) { On(name, MethodBindings::Swiped, handler); }
    void OnDoubleTap(const QString& name, auto handler) { On(name, MethodBindings::DoubleTap, handler); }
    void OnDropdown(const QString& name, auto handler) { On(name, MethodBindings::Dropdown, handler); }
    void OnJoystick(const QString& name, auto handler) { On(name, MethodBindings::JoystickMoved, handler); }
    void OnDrag(const QString& name, auto handler) { On(name, MethodBindings::Dragged, handler); }
    void OnDragComplete(const QString& name, auto handler) { On(name, MethodBindings::DragComplete, handler); }

    /// Anywhere on the screen, when the finger goes down or, with `fireOnUp`, when it lifts.
    void OnAnyTouch(const QString& name, auto handler, bool fireOnUp = false) {
        _binding.Methods.push_back({name, [handler, fireOnUp](const Target& target) {
                                        MethodBindings::Touched(target, Handler(target, handler), fireOnUp);
                                    }});
    }

    /// Runs once each time that the animator of the root, or of the descendant `name`, has played the state.
    void OnStateComplete(const QString& state, auto handler, const QString& name = {}) {
        _binding.Methods.push_back({name, [handler, state](const Target& target) {
                                        MethodBindings::StateComplete(target, state, Handler(target, handler));
                                    }});
    }

    /// Says that the controller waits for this state by hand, so that a template without it fails instead of hanging.
    void Awaits(const QString& state, const QString& name = {}) {
        _binding.Methods.push_back(
            {name, [state](const Target& target) { MethodBindings::StateComplete(target, state, {}); }});
    }

    TemplateBinding Extract() {
        for (const TemplateBinding* base : _bases) {
            _binding.Inherit(*base);
        }
        _binding.Injections = this->Meta();
        return std::move(_binding);
    }

private:
    using Target = MethodBinding::Target;

    template <class Part>
    struct FieldSetter {
        Ref<Part> T::* Member;

        bool operator()(Component& controller, const Ref<SceneObject>& object) const {
            Ref<Part>& field = static_cast<T&>(controller).*Member;
            if constexpr (std::is_same_v<Part, SceneObject>) {
                field = object;
            } else if constexpr (std::is_same_v<Part, TextBinding>) {
                field = TextBinding::AddTo(object);
            } else if constexpr (std::is_same_v<Part, AdvancedAnimator>) {
                field = FindAdvancedAnimator(object);
            } else {
                field = object->GetComponent<Part>();
            }
            return bool(field);
        }
    };

    template <class Holder, class Result, class... Parameters, size_t... INDEX>
    static bool Invoke(T& controller, Result (Holder::*method)(Parameters...),
                       [[maybe_unused]] const InitParameters& given, std::index_sequence<INDEX...>) {
        return [&](auto... values) {
            if (!(values.has_value() && ...)) {
                return false;
            }
            (controller.*method)(std::move(*values)...);
            return true;
        }(given[INDEX].template As<std::remove_cvref_t<Parameters>>()...);
    }

    /// The subscription names the controller as its owner, so the pointer is valid whenever it runs.
    template <class Method>
    static auto Handler(const Target& target, Method method) {
        return [controller = static_cast<T*>(&target.Controller), method](const auto&... values) {
            const Ref<T> keptWhileItRuns(controller);
            if constexpr (std::is_invocable_v<Method, T*>) {
                (controller->*method)();
            } else {
                (controller->*method)(values...);
            }
        };
    }

    template <class Callback, class Method>
    void On(const QString& name, void (*hook)(const Target&, Callback), Method method) {
        _binding.Methods.push_back(
            {name, [hook, method](const Target& target) { hook(target, Handler(target, method)); }});
    }

    /// Naming a template instantiates this, which lists the class for the template check.
    static inline const bool IS_REGISTERED = ControllerType::Register(ControllerType::Of<T>());

    TemplateBinding _binding;
    std::vector<const TemplateBinding*> _bases;
};

template <class T>
TemplateBinding ExtractBinding(void (*describe)(Describer<T>&)) {
    Describer<T> table;
    describe(table);
    return table.Extract();
}

template <class T>
const TemplateBinding& BindingOf() {
    static const TemplateBinding BINDING = ExtractBinding(&T::Describe);
    return BINDING;
}

} // namespace Taleon
