#pragma once

#include "editor/script/model/instructions/ScriptInstruction.h"
#include "platform/async/Promise.h"
#include "ui/binding/ControllerType.h"
#include "ui/binding/InitParameters.h"

#include <typeindex>

namespace Taleon {
class Component;
class UIService;
template <class T>
class Injections;
} // namespace Taleon

namespace Taleon::Editor {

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

    /// Names the panel that edits instructions of exactly the class `instruction`.
    static void RegisterPanel(std::type_index instruction, ControllerType panel);
    template <class Instruction, class Panel>
    static void RegisterPanel() {
        RegisterPanel(typeid(Instruction), ControllerType::Of<Panel>());
    }
    static std::optional<ControllerType> FindPanel(const IScriptInstruction& instruction);

private:
    Ref<UIService> _uiService;
};

} // namespace Taleon::Editor
