#include "core/util/StringExtensions.h"
#include "editor/script/model/instructions/OptionInstructions.h"
#include "editor/script/service/InstructionService.h"
#include "editor/script/service/validate/ReaderChecks.h"
#include "editor/script/service/validate/ValidateResult.h"
#include "engine/parser/ScriptParser.h"
#include "platform/storage/Files.h"
#include "support/Paths.h"
#include "support/engine/Playthrough.h"

#include <QDirIterator>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace Taleon::Editor {
namespace {

/// Every sample chapter: the books' and the stand-in's scripts, and those that the editor's seed books hold, by name.
std::vector<std::pair<QString, QString>> SampleChapters() {
    std::vector<std::pair<QString, QString>> chapters;
    QDirIterator files(SourcePath("content"), {"*.story"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        chapters.emplace_back(path.section(u'/', -2), QString::fromUtf8(Files::ReadAll(path)));
    }
    const JsonValue seed =
        JsonValue::parse(Files::ReadAll(SourcePath("content/server/editor-books.json")).toStdString());
    for (const JsonValue& book : seed.at("books")) {
        for (const JsonValue& chapter : book.at("chapters")) {
            for (const char* key : {"text", "script"}) {
                if (chapter.contains(key) && !chapter[key].get<std::string>().empty()) {
                    chapters.emplace_back(
                        QString("editor book %1, chapter %2").arg(book.value("id", 0)).arg(chapter.value("id", 0)),
                        QString::fromStdString(chapter[key].get<std::string>()));
                }
            }
        }
    }
    return chapters;
}

QString Indentation(const QString& line) {
    qsizetype length = 0;
    while (length < line.size() && line[length].isSpace()) {
        ++length;
    }
    return line.left(length);
}

/// The line as the editor writes it back once a panel has read it: the row keeps its indentation, and a line of no
/// instruction is left as it is.
QString Rewritten(const QString& line) {
    const Ref<IScriptInstruction> instruction = InstructionService::Parse(line);
    const QString text = instruction ? instruction->ToString() : QString();
    return text.isEmpty() ? line : Indentation(line) + StringExtenstions::StripIncompatibleSymbols(text);
}

/// The line as its author meant it: a character option's text names the actor and its two presets, which the editor
/// writes in place of any other (the reader sees the option's title and look, never its text).
QString Intended(const QString& line) {
    const Ref<IScriptInstruction> parsed = InstructionService::Parse(line);
    const auto option = parsed ? parsed.As<CharacterOptionInstruction>() : nullptr;
    const qsizetype bar = line.indexOf(u'|');
    if (!option || bar < 0) {
        return line;
    }
    const QString command = "*characterOption ";
    const qsizetype start = line.indexOf(command) + command.size();
    const QString text = option->Actor +
                         (option->Appearance.isEmpty() ? CharacterOptionInstruction::EMPTY : option->Appearance) +
                         (option->Clothes.isEmpty() ? CharacterOptionInstruction::EMPTY : option->Clothes);
    return line.left(start) + text + " " + line.mid(bar);
}

// Every line of the sample chapters that the editor can edit: written once, it reads back as itself, and a written
// command still parses for the story engine.
TEST(SampleScriptLines, WriteStableLinesThatTheEngineReads) {
    int written = 0;
    for (const auto& [name, script] : SampleChapters()) {
        SCOPED_TRACE(name.toStdString());
        for (const QString& line : script.split(u'\n')) {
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

/// What a reader meets along one path: every line, choice and effect shown, and the saved state at the end.
QString Read(const QString& script, int seed) {
    constexpr int MAX_TAPS = 20'000;
    QRandomGenerator random(seed);
    Playthrough story(script);
    QStringList shown = story.Run();
    for (int taps = 0; !story.Finished() && taps < MAX_TAPS; ++taps) {
        const Ref<ChoiceModel> choice = story.Choice();
        shown += choice ? story.Choose(choice->Options[random() % choice->Options.size()]->Id) : story.Tap();
    }
    shown += story.Problems.Messages();
    return shown.join(u'\n') + "\n" + QString::fromStdString(story.State->ToJson().dump(1));
}

/// The first line in which two readings part, with the lines before it.
QString FirstDifference(const QString& expected, const QString& actual) {
    constexpr int CONTEXT = 3;
    const QStringList left = expected.split(u'\n');
    const QStringList right = actual.split(u'\n');
    qsizetype line = 0;
    while (line < left.size() && line < right.size() && left[line] == right[line]) {
        ++line;
    }
    const qsizetype from = std::max<qsizetype>(0, line - CONTEXT);
    return left.mid(from, line - from).join(u'\n') + "\n- " + left.value(line) + "\n+ " + right.value(line);
}

/// The lines that the editor writes otherwise than the author did, each with what it writes.
QStringList ChangedLines(const QString& script) {
    QStringList changed;
    for (const QString& line : script.split(u'\n')) {
        if (const QString written = Rewritten(line); written != line) {
            changed << "- " + line + "\n+ " + written;
        }
    }
    return changed;
}

// Every line of a sample chapter read by the editor and written back: the game plays the written chapter as it plays
// the one the author wrote, along the same random answers.
TEST(SampleScriptLines, WrittenBackTheChaptersPlayAsTheyWere) {
    constexpr int PATHS = 50;
    for (const auto& [name, script] : SampleChapters()) {
        SCOPED_TRACE(name.toStdString());
        QStringList lines = script.split(u'\n');
        QStringList intended;
        int changed = 0;
        for (QString& line : lines) {
            intended << Intended(line);
            const QString written = Rewritten(line);
            changed += written != line ? 1 : 0;
            line = written;
        }
        const QString rewritten = lines.join(u'\n');
        const QString expected = intended.join(u'\n');
        ASSERT_EQ(ScriptParser().ParseAndValidate(rewritten).ErrorMessage(), QString());
        if (changed == 0) {
            continue;
        }
        for (int seed = 0; seed < PATHS; ++seed) {
            const QString original = Read(expected, seed);
            const QString again = Read(rewritten, seed);
            if (original != again) {
                ADD_FAILURE() << "seed " << seed << ", " << changed << " lines written differently\n"
                              << FirstDifference(original, again).toStdString() << "\nLines written otherwise:\n"
                              << ChangedLines(script).join(u'\n').toStdString();
                break;
            }
        }
    }
}

// The game plays every sample chapter as written, so the checks of what it does with a line find nothing there.
TEST(SampleScriptLines, PassTheChecksOfWhatTheGameDoesWithThem) {
    for (const auto& [name, script] : SampleChapters()) {
        ValidateResult result;
        CheckScriptLimits(script, result);
        CheckStringsOverLines(script, result);
        if (const ParseResult parsed = ScriptParser().Parse(script); parsed.Instruction) {
            CheckEndlessJumps(parsed.Instruction, result);
        }
        for (const RowAnnotation& finding : result.Annotations) {
            ADD_FAILURE() << name.toStdString() << ", line " << finding.Line + 1 << ": " << finding.Text.toStdString();
        }
    }
}

} // namespace
} // namespace Taleon::Editor
