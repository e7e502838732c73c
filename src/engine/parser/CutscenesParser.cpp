/*
 * Collects the cutscenes that a script may save: it walks the tree, evaluates each matching call's
 * parameters against a fresh engine, turns them into a record and adds that to a group, which
 * drops repeats.
 */
#include "engine/parser/CutscenesParser.h"

#include "engine/StoryEngine.h"
#include "engine/instruction/CallInstruction.h"
#include "engine/method/InstructionType.h"
#include "engine/parser/BlockScan.h"

namespace Taleon {

CutsceneRecord CutsceneRecord::From(const CallParameters& parameters) {
    QString cutscene = parameters.GetString("name");
    // Shown comes before hidden: name "a" with shown "b" and hidden "c" gives "a^b_c". A blank
    // part is left out together with its delimiter.
    for (const auto& [parameter, delimiter] : {std::pair("shown", SHOWN_DELIMETER), {"hidden", HIDDEN_DELIMETER}}) {
        if (const QString elements = parameters.GetString(parameter); !IsBlankText(elements)) {
            cutscene += delimiter + elements;
        }
    }
    const QString group = parameters.GetString("group");
    return {.Group = group.isEmpty() ? cutscene : group, .Cutscene = cutscene};
}

Ref<CutsceneGroup> CutscenesParser::GetCutscenes(const Ref<BlockInstruction>& script) {
    const auto engine = New<StoryEngine>(script);
    auto cutscenes = New<CutsceneGroup>();
    script->Walk([&](const BaseInstruction& instruction) {
        const auto* call = instruction.As<CallInstruction>();
        if (call && call->Method == InstructionType::SAVE_CUTSCENE) {
            // The guard is around one call, so the others are still collected.
            SkipIfNotEvaluable([&] {
                const CutsceneRecord record = CutsceneRecord::From(call->BuildParams(*engine));
                cutscenes->Add(record.Group, record.Cutscene);
            });
        }
    });
    return cutscenes;
}

} // namespace Taleon
