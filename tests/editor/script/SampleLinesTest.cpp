#include "editor/script/service/InstructionService.h"
#include "engine/parser/ScriptParser.h"
#include "support/Paths.h"

#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

namespace Taleon::Editor {
namespace {

// Every line of the sample books that the editor can edit: written once, it reads back as itself, and a written
// command still parses for the story engine.
TEST(SampleScriptLines, WriteStableLinesThatTheEngineReads) {
    int written = 0;
    QDirIterator files(SourcePath("content/books"), {"*.story"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            const Ref<IScriptInstruction> instruction = InstructionService::Parse(line);
            const QString text = instruction ? instruction->ToString() : QString();
            if (text.isEmpty()) {
                continue;
            }
            ++written;
            const Ref<IScriptInstruction> again = InstructionService::Parse(text);
            ASSERT_TRUE(again) << text.toStdString();
            EXPECT_EQ(again->ToString(), text) << line.toStdString();
            if (!instruction->Type().contains(QLatin1String("ption"))) {
                const ParseResult parsed = ScriptParser().Parse(text);
                EXPECT_FALSE(parsed.Failed()) << text.toStdString() << ": " << parsed.ErrorMessage().toStdString();
            }
        }
    }
    EXPECT_GT(written, 100);
}

} // namespace
} // namespace Taleon::Editor
