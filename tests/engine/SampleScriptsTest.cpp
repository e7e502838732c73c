/*
 * Checks the story scripts under the content folder as a whole, first by parsing them and looking
 * up the commands and labels they name, then by playing each one with random answers. The first
 * check reaches branches that no random reader happens to take, and the second finds problems that
 * appear only while a story runs.
 */
#include "engine/instruction/CallInstruction.h"
#include "engine/instruction/FlowInstructions.h"
#include "engine/method/CallRegistrations.h"
#include "engine/parser/ScriptParser.h"
#include "platform/storage/Files.h"
#include "support/Paths.h"
#include "support/engine/Playthrough.h"

#include <QDirIterator>
#include <QRandomGenerator>

namespace Taleon {
namespace {

OrderedMap<QString, QString> SampleScripts() {
    OrderedMap<QString, QString> scripts;
    QDirIterator files(SourcePath("content"), {"*.story"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // The key is the folder and file name. Two files that agree in both would share one entry,
        // and only the later one read would be tested.
        scripts[path.section(u'/', -2)] = QString::fromUtf8(Files::ReadAll(path));
    }
    return scripts;
}

TEST(SampleScripts, AreValidAndNameOnlyKnownCommandsAndLabels) {
    // Without this, a wrong path would let the loops pass with nothing tested.
    ASSERT_FALSE(SampleScripts().IsEmpty());
    for (const auto& [name, script] : SampleScripts()) {
        SCOPED_TRACE(name.toStdString());
        const ParseResult result = ScriptParser().ParseAndValidate(script);
        EXPECT_EQ(result.ErrorMessage(), QString());
        if (!result.Instruction) {
            continue;
        }
        const LabelIndex labels(*result.Instruction);
        // The walk also covers jumps inside an `*if`, which ParseAndValidate does not report.
        result.Instruction->Walk([&labels](const BaseInstruction& instruction) {
            if (const auto* call = instruction.As<CallInstruction>()) {
                EXPECT_TRUE(CallRegistrations::Contains(call->Method)) << "line " << call->Line;
            } else if (const auto* jump = instruction.As<GotoInstruction>()) {
                EXPECT_TRUE(labels.Find(jump->Name)) << "line " << jump->Line;
            }
        });
    }
}

TEST(SampleScripts, ReachTheirEndWithoutProblemsWhateverTheReaderAnswers) {
    constexpr int READERS = 8;
    // Ends a story that loops forever, which then fails as unfinished instead of hanging the test.
    constexpr int MAX_TAPS = 20'000;
    for (const auto& [name, script] : SampleScripts()) {
        for (int seed = 0; seed < READERS; ++seed) {
            SCOPED_TRACE(name.toStdString() + ", seed " + std::to_string(seed));
            // The seed fixes the answers, so a failure can be repeated from the trace.
            QRandomGenerator random(seed);
            Playthrough story(script);
            story.Run();
            for (int taps = 0; !story.Finished() && taps < MAX_TAPS; ++taps) {
                const Ref<ChoiceModel> choice = story.Choice();
                choice ? story.Choose(choice->Options[random() % choice->Options.size()]->Id) : story.Tap();
            }
            EXPECT_TRUE(story.Finished()) << "stuck near line " << story.Engine->CurrentLine();
            EXPECT_EQ(story.Problems.Messages().join(u'\n'), QString());
        }
    }
}

} // namespace
} // namespace Taleon
