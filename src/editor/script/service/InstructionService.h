#pragma once

#include "editor/script/model/instructions/ScriptInstruction.h"
#include "platform/async/Promise.h"
#include "platform/scene/TemplateSnapshot.h"
#include "ui/binding/ControllerType.h"
#include "ui/binding/InitParameters.h"

#include <functional>
#include <map>
#include <typeindex>

namespace Taleon {
class Component;
class UIService;
template <class T>
class Injections;
} // namespace Taleon

namespace Taleon::Editor {

/// The panels of one place on the screen, one of each class: each is made once from its template and, for the next
/// row of its kind, put back as its template made it and bound to a new controller, which fills it as a new one.
class KeptPanels {
public:
    /// Hides every kept panel: its controller stays until the panel is filled again.
    void HideAll() const;
    /// Forgets them all; their objects are the caller's to destroy.
    void Forget() { _panels.clear(); }
    bool Holds(const Ref<SceneObject>& object) const;
    /// Whether the line's instruction has a panel class of which none is kept.
    bool Lacks(const QString& scriptLine) const;
    /// How many panels were made from their templates.
    int Made() const { return _made; }

private:
    friend class InstructionService;
    struct Kept {
        Ref<SceneObject> Object;
        TemplateSnapshot State;
    };

    std::map<ControllerType, Kept> _panels;
    int _made = 0;
};

/// Reads one script line into its instruction, and builds the panel that edits it.
class InstructionService : public Object {
public:
    static void Describe(Injections<InstructionService>& d);

    /// The line's instruction; null for a line of no known instruction, and for one whose values the instruction
    /// cannot hold (a zoom position that is no integer).
    static Ref<IScriptInstruction> Parse(const QString& row);

    /// The editing panel of the line's instruction, initialised with the instruction and then `parameters`; a
    /// promise of null when the line has no instruction or its class no panel.
    Promise<Ref<Component>> PreparePanel(const QString& scriptLine, InitParameters parameters);
    /// Likewise, filling the kept panel of its class again where there is one, and keeping a new one in `kept`. The
    /// panel is inactive until the caller shows it, so that it wakes once filled, as a new one does.
    Task<Ref<Component>> PreparePanel(QString scriptLine, InitParameters parameters, KeptPanels& kept);
    /// Makes the kept panel of the line's class, hidden and without a controller, where `kept` has none yet: the first
    /// row of that kind then finds it made. Null when there is nothing to make, or when `wanted` says no more once it
    /// is made; else the new panel's object, which the caller places.
    Task<Ref<SceneObject>> MakeAhead(QString scriptLine, KeptPanels& kept, std::function<bool()> wanted);

    /// Names the panel that edits instructions of exactly the class `instruction`.
    static void RegisterPanel(std::type_index instruction, ControllerType panel);
    template <class Instruction, class Panel>
    static void RegisterPanel() {
        RegisterPanel(typeid(Instruction), ControllerType::Of<Panel>());
    }
    static std::optional<ControllerType> FindPanel(const IScriptInstruction& instruction);

private:
    /// A new panel of that class, hidden, kept in `kept`; null when its template did not load.
    Task<Ref<SceneObject>> MakeKept(ControllerType panel, KeptPanels& kept);
    static void Keep(ControllerType panel, const Ref<SceneObject>& object, KeptPanels& kept);

    Ref<UIService> _uiService;
};

} // namespace Taleon::Editor
