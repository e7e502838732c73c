/*
 * Checks that a script line opens the panel registered for its instruction class, and that the
 * parsed instruction and the caller's arguments reach the panel's initialisation. A probe panel
 * records both so that the test can read them back.
 */
#include "editor/script/model/instructions/CommandInstructions.h"
#include "editor/script/service/InstructionService.h"
#include "editor/support/EditorTest.h"

#include <gtest/gtest.h>

namespace Taleon::Editor {
namespace {

/// Stands for an instruction panel: it keeps what its initialisation was given.
class ProbePanel final : public Component {
public:
    static void Describe(Describer<ProbePanel>& d) {
        d.Template("UI/Dialog/pfAlert.prefab@main");
        d.Created(&ProbePanel::Init);
    }
    void Init(const Ref<IScriptInstruction>& instruction, const QString& screen) {
        Instruction = instruction;
        Screen = screen;
    }

    Ref<IScriptInstruction> Instruction;
    QString Screen;
};

class InstructionPanels : public EditorTest {
protected:
    void SetUp() override { StartAs(UserRole::ADMIN); }
};

TEST_F(InstructionPanels, OpenTheRegisteredPanelOfTheLinesClassAlone) {
    InstructionService::RegisterPanel<ZoomInstruction, ProbePanel>();
    const auto service = Get<InstructionService>();

    // The indented line still parses, and the quoted '5' reaches the instruction as the number 5;
    // the one-element list becomes Init's screen argument.
    const Ref<Component> panel = Await(Task<Ref<Component>>(service->PreparePanel("  *zoom posX='5'", {"screen"})));
    const Ref<ProbePanel> probe = panel.As<ProbePanel>();
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->Screen, "screen");
    EXPECT_EQ(probe->Instruction.As<ZoomInstruction>()->PosX, 5);

    // Each of these yields a null panel: a posX that is no number, a command without a panel
    // registered here, and plain text.
    for (const char* line : {"*zoom posX=left", "*label a", "Hello"}) {
        EXPECT_FALSE(Await(Task<Ref<Component>>(service->PreparePanel(line, {})))) << line;
    }
    probe->Owner()->Destroy();
}

} // namespace
} // namespace Taleon::Editor
