/*
 * Turns a script line into an instruction and the instruction's class into an editing panel,
 * through a table that RegisterPanel fills. Panels are either built afresh with their controller
 * or taken from a KeptPanels, where the object outlives its controller and is reset from a
 * snapshot before a new one is attached. MakeAhead fills the same store early, so a later
 * PreparePanel finds the object there. RegisterPanel has to run before a lookup, or the line
 * counts as having no panel.
 */
#include "editor/script/service/InstructionService.h"

#include "core/ioc/Injection.h"
#include "core/logging/LoggerFactory.h"
#include "editor/script/service/parsers/InstructionParsers.h"
#include "platform/scene/SceneObject.h"
#include "ui/UIService.h"

#include <unordered_map>

namespace Taleon::Editor {
namespace {

// Order matters: Parse takes the first parser that returns an instruction, so a row that two of
// them accept goes to the earlier one.
const std::vector<std::unique_ptr<IInstructionParser>>& Parsers() {
    static const auto PARSERS = [] {
        std::vector<std::unique_ptr<IInstructionParser>> parsers;
        parsers.push_back(std::make_unique<CallInstructionParser>());
        parsers.push_back(std::make_unique<ChoiceInstructionParser>());
        parsers.push_back(std::make_unique<OptionInstructionParser>());
        return parsers;
    }();
    return PARSERS;
}

// A function-local static exists from its first use, so a registration made during static
// initialisation finds the map ready.
std::unordered_map<std::type_index, ControllerType>& Panels() {
    static std::unordered_map<std::type_index, ControllerType> PANELS;
    return PANELS;
}

} // namespace

void InstructionService::Describe(Injections<InstructionService>& d) {
    d.Inject(&InstructionService::_uiService);
}

// A FormatException ends the whole search, so parsers after the one that threw are not tried.
Ref<IScriptInstruction> InstructionService::Parse(const QString& row) {
    try {
        for (const auto& parser : Parsers()) {
            if (Ref<IScriptInstruction> instruction = parser->Parse(row)) {
                return instruction;
            }
        }
    } catch (const FormatException&) {
        // An author can type a value that the instruction cannot hold; the line then simply has no instruction.
    }
    return nullptr;
}

Promise<Ref<Component>> InstructionService::PreparePanel(const QString& scriptLine, InitParameters parameters) {
    const Ref<IScriptInstruction> instruction = Parse(scriptLine);
    const std::optional<ControllerType> panel = instruction ? FindPanel(*instruction) : std::nullopt;
    if (!panel) {
        return Promise<Ref<Component>>::Resolved(nullptr);
    }
    // The instruction goes in front, so the caller's parameters follow it: {a, b} becomes
    // {instruction, a, b}.
    parameters.insert(parameters.begin(), InitParameter(instruction));
    return _uiService->Create(UiModel::Create(*panel, std::move(parameters)));
}

// The line and parameters are taken by value because the coroutine can suspend; `kept` is a
// reference and must outlive the task.
Task<Ref<Component>> InstructionService::PreparePanel(QString scriptLine, InitParameters parameters, KeptPanels& kept) {
    const Ref<IScriptInstruction> instruction = Parse(scriptLine);
    const std::optional<ControllerType> panel = instruction ? FindPanel(*instruction) : std::nullopt;
    if (!panel) {
        co_return nullptr;
    }
    parameters.insert(parameters.begin(), InitParameter(instruction));
    if (const auto found = kept._panels.find(*panel); found != kept._panels.end()) {
        const Ref<SceneObject> object = found->second.Object;
        if (found->second.State.Restore()) {
            // The object may still be showing the previous row, so it is hidden before the new
            // controller is attached.
            object->SetActive(false);
            co_return _uiService->AttachController(*panel, object, parameters);
        }
        // Something of it went: it is made anew.
        if (!::Taleon::IsDestroyed(object)) {
            object->Destroy();
        }
        // Erased before the remake, so that a template that fails to load leaves no stale entry
        // behind.
        kept._panels.erase(found);
    }
    const Ref<SceneObject> object = co_await MakeKept(*panel, kept);
    if (!object) {
        co_return nullptr;
    }
    co_return _uiService->AttachController(*panel, object, parameters);
}

// `wanted` is asked only after the template has loaded, since the answer can change during the
// wait.
Task<Ref<SceneObject>> InstructionService::MakeAhead(QString scriptLine, KeptPanels& kept,
                                                     std::function<bool()> wanted) {
    const Ref<IScriptInstruction> instruction = Parse(scriptLine);
    const std::optional<ControllerType> panel = instruction ? FindPanel(*instruction) : std::nullopt;
    if (!panel || kept._panels.contains(*panel)) {
        co_return nullptr;
    }
    const Ref<SceneObject> object =
        co_await _uiService->CreateWithoutControllerAsync(panel->Binding().Declaration.TemplateName);
    if (!object) {
        co_return nullptr;
    }
    // A row of that kind may have made its own meanwhile.
    if (!wanted() || kept._panels.contains(*panel)) {
        // Keeping this one would replace the entry already there, so the surplus object is
        // destroyed.
        object->Destroy();
        co_return nullptr;
    }
    Keep(*panel, object, kept);
    co_return object;
}

Task<Ref<SceneObject>> InstructionService::MakeKept(ControllerType panel, KeptPanels& kept) {
    const Ref<SceneObject> object =
        co_await _uiService->CreateWithoutControllerAsync(panel.Binding().Declaration.TemplateName);
    if (object) {
        Keep(panel, object, kept);
    }
    co_return object;
}

// The snapshot is taken before any controller is attached, so a later Restore leads back to the
// bare template. The count only grows: a panel made, lost and remade counts as 2.
void InstructionService::Keep(ControllerType panel, const Ref<SceneObject>& object, KeptPanels& kept) {
    ++kept._made;
    object->SetActive(false);
    kept._panels.insert_or_assign(panel, KeptPanels::Kept{object, TemplateSnapshot::Take(object)});
}

bool KeptPanels::Holds(const Ref<SceneObject>& object) const {
    return std::ranges::any_of(_panels, [&object](const auto& panel) { return panel.second.Object == object; });
}

// False has two meanings: the line has no panel class, or its panel is already kept.
bool KeptPanels::Lacks(const QString& scriptLine) const {
    const Ref<IScriptInstruction> instruction = InstructionService::Parse(scriptLine);
    const std::optional<ControllerType> panel =
        instruction ? InstructionService::FindPanel(*instruction) : std::nullopt;
    return panel && !_panels.contains(*panel);
}

// Entries whose object was destroyed are skipped, not removed; PreparePanel replaces them.
void KeptPanels::HideAll() const {
    for (const auto& [type, panel] : _panels) {
        if (!::Taleon::IsDestroyed(panel.Object)) {
            panel.Object->SetActive(false);
        }
    }
}

// Registering a class again replaces its earlier panel.
void InstructionService::RegisterPanel(std::type_index instruction, ControllerType panel) {
    Panels().insert_or_assign(instruction, panel);
}

// Looks up the dynamic class of the instruction, so a panel registered for a base class is not
// found for a derived one.
std::optional<ControllerType> InstructionService::FindPanel(const IScriptInstruction& instruction) {
    const auto found = Panels().find(typeid(instruction));
    return found == Panels().end() ? std::nullopt : std::optional(found->second);
}

} // namespace Taleon::Editor
