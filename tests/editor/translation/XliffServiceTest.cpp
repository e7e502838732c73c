/*
 * Runs XliffService from end to end: a chapter script is exported to an XLIFF file and a skeleton
 * in a temporary directory, the files are changed as a translator's tool might change them, and
 * the import's script and warnings are compared with what the author and the translation hold.
 * Export produces the pair of files; other helpers edit them in place or write small files by hand
 * for shapes that an export does not give. CreateStoryScript also takes the chapter's own text,
 * which a text falls back to, with a warning, when its unit cannot be used, while a problem with a
 * whole file is thrown. Several tests run xmllint and /usr/bin/python3, so both must be installed,
 * with the Python packages translate and lxml.
 */
#include "editor/translation/service/XliffService.h"

#include "editor/translation/service/ChapterShape.h"
#include "engine/StoryEngine.h"
#include "engine/parser/ScriptParser.h"
#include "support/Growth.h"
#include "support/Paths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace Taleon::Editor {
namespace {

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::HasSubstr;

const QString CHAPTER = QStringLiteral("@anna =) Привет, <b>друг</b>!\n"
                                       "@anna\n"
                                       "Как дела?\n"
                                       "#anna, <i>смотри</i>\n"
                                       "*system \"Сохранено\" title=system\n"
                                       "*choice \"Куда?\"\n"
                                       "*option Налево\n"
                                       "*end\n");

// Dir owns the directory that the two paths lie in and deletes it when it is destroyed, so an
// Exported must outlive each use of Xliff and Skeleton. Tests declare it first and pass it to
// Export by reference.
struct Exported {
    QTemporaryDir Dir;
    QString Xliff;
    QString Skeleton;
    QStringList Warnings;
};

// Returns nothing because ASSERT_FALSE needs a void function. A failed parse leaves this function
// but not the calling test, which then goes on with empty paths. The languages are fixed to "ru"
// and "en" and the only actor name is "anna", so "#anna" in a script counts as a mention, while
// another name after "#" is not in that list.
void Export(Exported& out, const QString& script = CHAPTER) {
    const ParseResult parsed = ScriptParser().Parse(script);
    ASSERT_FALSE(parsed.Failed()) << parsed.ErrorMessage().toStdString();
    const StoryEngine engine(parsed.Instruction);
    XliffService service;
    // The export gets the script's text beside its parsed form, since the skeleton has to give
    // back the author's exact characters. What it warns of is collected in out.Warnings, which a
    // test can demand to be empty.
    XliffData data = service.CreateXliff(engine, script, *parsed.Instruction, "ru", "en", {"anna"}, &out.Warnings);
    // Only a base path goes in; the service picks the two file names and hands them to the
    // callback. For "ep1" these end in "ep1.xliff" and "ep1Skeleton.xml". The callback writes into
    // out by reference, so the paths are known once SaveXliff has returned.
    service.SaveXliff(out.Dir.filePath("ep1"), data, [&](const QString& xliff, const QString& skeleton) {
        out.Xliff = xliff;
        out.Skeleton = skeleton;
    });
}

// Runs an outside program without a shell, so arguments need no quoting and Cyrillic texts or
// whole Python scripts can be passed as they are. It returns what the program printed. The exit
// code goes out by pointer because the caller decides whether a nonzero one is a failure and
// prints the text beside it.
QString RunTool(const QString& program, const QStringList& arguments, int* exitCode = nullptr) {
    QProcess process;
    // Standard error joins standard output so that a tool's complaint lands in the returned text
    // and shows up in the failure message. The other side of it is that a warning printed by a
    // successful tool would also be part of the text that the matchers compare.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // False both when the program could not be started and when it is still running after 60
    // seconds. Either marks the test as failed but does not stop it, because a function that
    // returns a value cannot use ASSERT.
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    if (exitCode) {
        *exitCode = process.exitCode();
    }
    return QString::fromUtf8(process.readAll());
}

// Trims the text first, so the line end that a tool prints last adds no empty element, which
// ElementsAre would count. Blanks at the very start and end of the text go too, so blanks there
// cannot be checked through this helper. An empty text gives one empty string, not an empty
// vector.
std::vector<std::string> Lines(const QString& text) {
    std::vector<std::string> lines;
    for (const QString& line : text.trimmed().split('\n')) {
        lines.push_back(line.toStdString());
    }
    return lines;
}

// Opens the file without the Text flag, so CR LF line ends stay as they were written. When it
// cannot be opened the test is marked as failed and an empty string comes back, on which the
// substring checks of the callers fail as well.
QString ReadAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// Reads the file as an outside tool does and prints what it understood, one unit a line.
const char* READ_UNITS = R"(import sys
from translate.storage import xliff
store = xliff.xlifffile.parsefile(sys.argv[1])
for unit in store.getunits():
    print(repr(unit.getid()) + "|" + unit.source + "|" + unit.getnotes())
)";

// Sets every target to its source with a marker, as a translator's tool would.
const char* TRANSLATE = R"(import sys
from translate.storage import xliff
store = xliff.xlifffile.parsefile(sys.argv[1])
for unit in store.getunits():
    unit.target = sys.argv[3] if unit.getid().endswith("\x04" + sys.argv[4]) else "EN " + unit.source
store.savefile(sys.argv[2])
)";

// Checks the export with tools that share no code with the service: a schema validator and a
// Python XLIFF reader. A mistake that the service's own reader would make in the same way as its
// writer shows up here.
TEST(XliffService, WritesAFileThatTheSchemaAndAnOutsideReaderAccept) {
    Exported out;
    Export(out);
    EXPECT_TRUE(out.Xliff.endsWith("ep1.xliff"));
    EXPECT_TRUE(out.Skeleton.endsWith("ep1Skeleton.xml"));
    EXPECT_TRUE(out.Warnings.isEmpty()) << out.Warnings.join('\n').toStdString();

    int exitCode = -1;
    // The validator's verdict is its exit code; its text serves just to explain a failure. The
    // schema is read from the source tree through SourcePath, so the check needs no network.
    const QString lint =
        RunTool("xmllint",
                {"--noout", "--schema", SourcePath("tests/editor/translation/schemas/xliff-core-1.2-transitional.xsd"),
                 out.Xliff},
                &exitCode);
    EXPECT_EQ(exitCode, 0) << lint.toStdString();

    // The reader puts the original's file name and the character U+0004 before each unit id.
    // READ_UNITS prints the id with Python's repr, which turns that character into the four
    // visible characters \x04, so the expected text below holds a backslash.
    const QString units = RunTool("/usr/bin/python3", {"-c", READ_UNITS, out.Xliff}, &exitCode);
    ASSERT_EQ(exitCode, 0) << units.toStdString();
    EXPECT_THAT(Lines(units),
                ElementsAre("'ep1Skeleton.xml\\x04anna_1'|Привет, <b>друг</b>!|anna's speech, happy emotion",
                            HasSubstr("Как дела?|anna's speech, happy emotion"),
                            HasSubstr("|#anna, <i>смотри</i>|anna's speech, happy emotion"),
                            HasSubstr("system_title_5'|system|system text title"),
                            HasSubstr("system_text_5'|Сохранено|system text"),
                            HasSubstr("choice_title_6'|Куда?|choice text"),
                            HasSubstr("option_text_7'|Налево|choice option")));

    const QString xliff = ReadAll(out.Xliff);
    EXPECT_TRUE(xliff.startsWith(R"(<?xml version="1.0" encoding="utf-8"?><xliff xmlns=")")) << xliff.toStdString();
    // The tag is kept as escaped text inside a g element, which translation tools treat as one
    // unbreakable inline piece. An outside reader that joins the pieces gets "Привет,
    // <b>друг</b>!" again, as the list above shows.
    EXPECT_THAT(xliff.toStdString(), HasSubstr(R"(<source id="anna_1">Привет, <g id="1">&lt;b&gt;</g>друг)"));
    const QString skeleton = ReadAll(out.Skeleton);
    EXPECT_THAT(skeleton.toStdString(), HasSubstr("@anna =) %anna_1%\n@anna\n%anna_"));
    EXPECT_THAT(skeleton.toStdString(), HasSubstr("*system \"%system_text_5%\" title=%system_title_5%\n"));
}

// The whole way that a chapter takes in practice: export, translation by an outside tool that
// writes its own copy of the file, import with the untouched skeleton. The result must parse
// again, not just look right.
TEST(XliffService, ImportsTheTranslatedCopyIntoAScriptThatParses) {
    Exported out;
    Export(out);
    const QString translated = out.Dir.filePath("ep1.en.xliff");
    int exitCode = -1;
    // The last two arguments pick one unit by id and give it a text of its own; the others get "EN
    // " and their source. The script compares the end of the id after U+0004, so "system_title_5"
    // cannot match a longer id that merely ends the same way.
    const QString log =
        RunTool("/usr/bin/python3", {"-c", TRANSLATE, out.Xliff, translated, "New title", "system_title_5"}, &exitCode);
    ASSERT_EQ(exitCode, 0) << log.toStdString();

    QStringList warnings;
    const QString script = XliffService().CreateStoryScript(translated, out.Skeleton, CHAPTER, warnings);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    // The title was the bare word system and its translation "New title" holds a blank, so the
    // import has to put quotes around it, or the second word would be read as another parameter.
    // The smiley and the actor come back from the skeleton, in front of the translated text.
    EXPECT_THAT(script.toStdString(), HasSubstr("@anna =) EN Привет, <b>друг</b>!\n@anna\nEN Как дела?\n"
                                                "EN #anna, <i>смотри</i>\n"
                                                "*system \"EN Сохранено\" title=\"New title\"\n"));
    const ParseResult parsed = ScriptParser().Parse(script);
    EXPECT_FALSE(parsed.Failed()) << parsed.ErrorMessage().toStdString();
}

// Writes a file whose units all lie on its first line. The units go in as XML, unescaped, so a
// caller can put references into them and has to escape plain text itself. ASSERT_TRUE leaves just
// this function when the file cannot be opened.
void WriteUnits(const QString& path, const QString& units) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QString(R"(<?xml version="1.0" encoding="utf-8"?><xliff xmlns="urn:oasis:names:tc:xliff:document:1.2" )"
                       R"(version="1.2"><file original="s" source-language="ru" target-language="en" )"
                       R"(datatype="plaintext"><body>)" +
                       units + "</body></file></xliff>")
                   .toUtf8());
}

// The text lies in one CDATA section, so "&" and "<" need no escaping, but it must not hold "]]>",
// which would end the section early. The element has neither a version nor a chapter attribute, so
// the import treats it as a skeleton that names no version and no chapter.
void WriteSkeleton(const QString& path, const QString& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        QString(R"(<?xml version="1.0" encoding="utf-8"?><skeleton xmlns="urn:oasis:names:tc:xliff:document:1.2">)"
                "<![CDATA[" +
                text + "]]></skeleton>")
            .toUtf8());
}

// The id stands on the source element, where the import looks for it. A nullopt target leaves the
// target element out, while an empty string writes an empty one; tests need both forms, because
// tools write both for an untranslated text. Nothing is escaped, so source and target are XML, not
// plain text.
QString Unit(const QString& id, const QString& source, const std::optional<QString>& target) {
    return "<trans-unit><source id=\"" + id + "\">" + source + "</source>" +
           (target ? "<target>" + *target + "</target>" : QString()) + "</trans-unit>";
}

/// The chapter exported and imported back, with `targets` by unit and no target for any other unit.
struct Imported {
    QString Script;
    QStringList Warnings;
};

// Declared ahead of its definition because the next test uses it, while its body stands further
// down with the other helpers that edit an export through pugixml.
Imported ImportOwn(const QString& chapter, const std::map<std::string, std::string>& targets);

// One text of a small chapter is translated in each case, and the complete script is compared, so
// a translation that spills over into a command word, a neighbouring parameter or another line is
// seen. A null Warning means that the translation is used.
TEST(XliffService, KeepsEveryTranslationInsideItsOwnPieceOfTheLine) {
    struct Case {
        const char* Chapter;
        // The unit's id: the kind or the actor, then the line. Text without an actor has nothing
        // before the underscore, so the first line "Исходник" is "_1".
        const char* Unit;
        const char* Target;
        const char* Script;
        const char* Warning;
    };
    const Case cases[] = {
        {"Исходник", "_1", "Hello", "Hello", nullptr},
        {"Исходник", "_1", "*goto end", "Исходник", "the translation would begin its line as a command"},
        {"@anna Исходник", "anna_1", "@bob hi", "@anna Исходник", "the translation would begin its line as a command"},
        {"Исходник", "_1", "two\nlines", "Исходник", "line break"},
        {"*system \"Исходник\"", "system_text_1", "say \"hi\"", "*system 'say \"hi\"'", nullptr},
        {"*system \"Исходник\"", "system_text_1", "it's \"x\"", "*system \"Исходник\"", "both kinds of quotes"},
        {"*system x title=Исходник", "system_title_1", "Two words", "*system x title=\"Two words\"", nullptr},
        {"*choice Исходник\n*option A\n*end", "choice_title_1", "a | b", "*choice Исходник\n*option A\n*end",
         "choice_title_1: the text of a choice cannot hold \"|\", so the translation is not used: a | b Line 1 now "
         "reads: *choice Исходник"},
        {"Исходник\nБ", "_1", "%_2%", "%_2%\nБ", nullptr},
        {"*phone Исходник", "phone_title_1", "Group chat", "*phone \"Group chat\"", nullptr},
        {"*phone Исходник", "phone_title_1", "(1 + 1)", "*phone \"(1 + 1)\"", nullptr},
    };
    for (const Case& c : cases) {
        const Imported imported = ImportOwn(c.Chapter, {{c.Unit, c.Target}});
        EXPECT_EQ(imported.Script, c.Script) << c.Chapter;
        // A null Warning demands nothing here. Units without a target add warnings of their own,
        // such as the one for "x" in "*system x title=Исходник" where just the title is
        // translated, so an empty list cannot be asked for.
        if (c.Warning) {
            EXPECT_THAT(imported.Warnings.join('\n').toStdString(), HasSubstr(c.Warning)) << c.Chapter;
        }
    }
}

// A unit without a translation, or with one that shows nothing, keeps the chapter's text; of two units of one id,
// the one that holds a translation is taken, and a second translation is named.
TEST(XliffService, WarnsOfMissingAndEmptyTargetsAndOfUnitsTwice) {
    QTemporaryDir dir;
    const QString xliff = dir.filePath("t.xliff");
    const QString skeleton = dir.filePath("s.xml");
    // Unit _4 comes five times: without a target, then "Four", "Second", one with a control
    // character and one of 150,000 characters. The first that holds a translation wins, so "Four"
    // is used and not the earlier, empty unit. The unit without an id can be matched with no text,
    // and the expected list has no warning for it. Unit _9 has no line in the chapter.
    WriteUnits(xliff, Unit("_1", "Один", std::nullopt) + Unit("_2", "Два", QString()) +
                          Unit("_3", "Три", QString::fromUtf16(u"\u200B")) +
                          "<trans-unit><source>Без id</source><target>x</target></trans-unit>" +
                          Unit("_4", "Четыре", std::nullopt) + Unit("_4", "Четыре", QString("Four")) +
                          Unit("_4", "Четыре", QString("Second")) + Unit("_4", "Четыре", QString("bell &#1;")) +
                          Unit("_4", "Четыре", QString("Long ").repeated(30000)) + Unit("_9", "Девять", "Nine") +
                          Unit("_9", "Девять", "Neun"));
    // The skeleton has a fifth hole for which the file has no unit, and it ends with a line break
    // that the chapter lacks. The expected script ends without one, so the chapter decides how the
    // text ends.
    WriteSkeleton(skeleton, "%_1%\n%_2%\n%_3%\n%_4%\n%_5%\n");
    QStringList warnings;
    const QString script = XliffService().CreateStoryScript(xliff, skeleton, "Один\nДва\nТри\nЧетыре\nПять", warnings);
    EXPECT_EQ(script, "Один\nДва\nТри\nFour\nПять");
    // Each translation left out is named by what it holds, or by the character that no chapter can, beside what its
    // line now reads; one too long for any line is named by its start.
    const std::string second = "_4: the file holds another unit with this id, whose translation comes first, so this "
                               "translation is not used: ";
    // The order of the warnings is left open, but their number and full wording are fixed. An
    // overlong translation is quoted by its first 100 characters, here "Long " twenty times, and
    // an ellipsis. The two warnings of _9 do not say what a line now reads, since there is no line
    // of the chapter to quote.
    EXPECT_THAT(
        Lines(warnings.join('\n')),
        testing::UnorderedElementsAre(
            "_1: the file has no translation for this text, so the chapter's is kept: Один Line 1 now reads: Один",
            "_2: the file has no translation for this text, so the chapter's is kept: Два Line 2 now reads: Два",
            "_3: the file has no translation for this text, so the chapter's is kept: Три Line 3 now reads: Три",
            "_5: the file has no translation for this text, so the chapter's is kept: Пять Line 5 now reads: Пять",
            second + "Second Line 4 now reads: Four",
            "_4: line 1 of the file holds U+0001, which a chapter cannot hold, so the translation is not used. Line 4 "
            "now reads: Four",
            second + QString("Long ").repeated(20).toStdString() + "… Line 4 now reads: Four",
            "_9: the chapter has no text of this unit, so its translation is not imported.",
            "_9: the file holds another unit with this id, whose translation comes first, so this translation is not "
            "used: Neun"));
}

// Each case writes one complete file and imports it with the same skeleton. A file that is refused
// has to say why and name itself, and no content of another file may turn up in the message. The
// case with a null Error shows that size alone, here an attribute of 8 MiB, is no reason for a
// refusal.
TEST(XliffService, RefusesHostileFilesQuicklyWithoutReadingAnythingElse) {
    QTemporaryDir dir;
    const QString secretPath = dir.filePath("secret.txt");
    {
        // The block closes the file, and so writes its buffered bytes out, before an import could
        // look at it. The block that writes t.xliff below is there for the same reason.
        QFile secret(secretPath);
        ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
        secret.write("TOP-SECRET-CONTENT");
    }
    const QString head = R"(<?xml version="1.0" encoding="utf-8"?>)";
    const QString body = R"(<xliff xmlns="urn:oasis:names:tc:xliff:document:1.2" version="1.2"><file original="s" )"
                         R"(source-language="ru" target-language="en" datatype="plaintext"><body>)";
    // l0 is "ha", and each of l1 to l9 stands for ten times the one before it. The target &l9;
    // would thus grow to 10^9 copies of "ha", about two gigabytes out of a file of less than a
    // kilobyte, so a reader that expanded it would not end in reasonable time.
    QString laughs = R"(<!DOCTYPE xliff [<!ENTITY l0 "ha">)";
    for (int i = 1; i <= 9; ++i) {
        laughs += QString("<!ENTITY l%1 \"%2\">").arg(i).arg(QString("&l%1;").arg(i - 1).repeated(10));
    }
    laughs += "]>";
    struct Case {
        const char* Name;
        QByteArray Bytes;
        const char* Error; // nullptr: the file is read as it stands
    };
    // Invalid bytes are put in after toUtf8, because a QString cannot carry them. The unit in
    // those two cases is built so that its target is the one place with an "x", which is what the
    // replacement looks for. The byte 0xE9 begins a three-byte sequence in UTF-8, and the "<" that
    // follows it cannot continue one.
    const Case cases[] = {
        {"entity expansion",
         (head + laughs + body + Unit("_1", "А", QString("&l9;")) + "</body></file></xliff>").toUtf8(),
         "document type"},
        {"external entity",
         (head + "<!DOCTYPE xliff [<!ENTITY x SYSTEM \"file://" + secretPath + "\">]>" + body +
          Unit("_1", "А", QString("&x;")) + "</body></file></xliff>")
             .toUtf8(),
         "document type"},
        {"Latin-1 bytes said to be UTF-8",
         (head + body).toUtf8() + Unit("a_1", "A", QString("x")).toUtf8().replace("x", "caf\xe9") +
             "</body></file></xliff>",
         "not UTF-8"},
        {"Cyrillic in windows-1251 said to be UTF-8",
         (head + body).toUtf8() + Unit("a_1", "A", QString("x")).toUtf8().replace("x", "\xcf\xf0\xe8\xe2\xe5\xf2") +
             "</body></file></xliff>",
         "not UTF-8"},
        {"huge attribute",
         (head + body + "<trans-unit extra=\"" + QString(8 * 1024 * 1024, u'z') + "\">" +
          R"(<source id="_1">А</source><target>Hi</target></trans-unit></body></file></xliff>)")
             .toUtf8(),
         nullptr},
        {"unclosed", (head + body + "<trans-unit>").toUtf8(), "Malformed XML"},
    };
    for (const Case& c : cases) {
        const QString xliff = dir.filePath("t.xliff");
        const QString skeleton = dir.filePath("s.xml");
        {
            QFile file(xliff);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.Bytes);
        }
        WriteSkeleton(skeleton, "%_1%\n");
        QStringList warnings;
        if (c.Error) {
            // Failures are caught by their standard base type and judged by their message. An
            // exception of some other type would leave the test body, which the framework reports
            // as a failure too.
            try {
                const QString script = XliffService().CreateStoryScript(xliff, skeleton, "А", warnings);
                // Shows 200 characters at most, so that an expanded entity would not flood the
                // log.
                ADD_FAILURE() << c.Name << " was read: " << script.left(200).toStdString();
            } catch (const std::runtime_error& failure) {
                EXPECT_THAT(failure.what(), HasSubstr(c.Error)) << c.Name;
                EXPECT_THAT(failure.what(), HasSubstr("t.xliff")) << c.Name;
                EXPECT_THAT(failure.what(), testing::Not(HasSubstr("TOP-SECRET"))) << c.Name;
            }
        } else {
            EXPECT_EQ(XliffService().CreateStoryScript(xliff, skeleton, "А", warnings), "Hi") << c.Name;
        }
    }
}

// The same frame as WriteUnits, but returned as text, so a test can change the languages, the
// declared encoding or the bytes before it writes the file. Tests that check line numbers pass
// "\n\n" as units: the frame has no other double line break, so replacing it later puts raw bytes
// at the start of the third line.
QString XliffOf(const QString& units, const QString& languages = R"(source-language="ru" target-language="en")") {
    return R"(<?xml version="1.0" encoding="utf-8"?><xliff xmlns="urn:oasis:names:tc:xliff:document:1.2" )"
           R"(version="1.2"><file original="s" )" +
           languages + R"( datatype="plaintext"><body>)" + units + "</body></file></xliff>";
}

// Takes bytes and not a QString, because several tests need files that are not valid UTF-8, or are
// in another encoding altogether. An older file of the same name is replaced in full.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Covers what XML can write and a chapter cannot hold, and the other way round, characters that an
// import must not lose. It has three parts: characters in targets, the same in originals, and the
// same in the skeleton, where the outcome is a refusal instead of a warning.
TEST(XliffService, KeepsEveryCharacterThatTheFileCarriesAndNamesWhatAChapterCannotHold) {
    struct Case {
        const char* Target; // as written in the file, on its third line
        const char16_t* Script;
        const char* Warning; // nullptr: none
    };
    const Case cases[] = {
        {"Before &#0; after", u"Исходник", "_1: line 3 of the file holds U+0000"},
        {"&#xD800;", u"Исходник", "_1: line 3 of the file holds U+D800"},
        {"&#55357;&#56832;", u"Исходник", "U+D83D"},
        {"bell \x07 raw", u"Исходник", "U+0007"},
        {"&#1;&#xFFFE;", u"Исходник", "U+0001"},
        {"no such &#x110000;", u"Исходник", "U+110000"},
        {"first\r\nsecond &#0;", u"Исходник", "_1: line 4 of the file holds U+0000"},
        {"<![CDATA[x\x01]]>", u"Исходник", "U+0001"},
        {"&#x1F600; \xF0\x9F\x98\x80 &#128512;", u"\U0001F600 \U0001F600 \U0001F600", nullptr},
        {"a &lt;b&gt; &amp; &quot;q&quot; &apos; &#38;amp;", u"a <b> & \"q\" ' &amp;", nullptr},
        {"<![CDATA[x &#0; <y> &amp;]]>", u"x &#0; <y> &amp;", nullptr},
        {"tab&#9;here&#x9;", u"tab\there\t", nullptr},
        {"&#x0000000041;&#000000065; &#x10FFFF;", u"AA \U0010FFFF", nullptr},
        {"  spaced  <g id=\"1\"> </g> ", u"  spaced    ", nullptr},
        {"two&#xD;lines", u"Исходник", "_1: the translation holds a line break"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString xliff = dir.filePath("t.xliff");
        const QString skeleton = dir.filePath("s.xml");
        // The target goes in as raw bytes after the frame has become UTF-8, so a control byte or a
        // CR LF reaches the file unchanged. The xml:space attribute marks the blanks as part of
        // the text; the case with "spaced" expects its two leading blanks and the four at its end,
        // two of them from the g element and the blank after it.
        WriteBytes(xliff,
                   XliffOf("\n\n").toUtf8().replace("\n\n", "\n\n<trans-unit><source id=\"_1\" xml:space=\"preserve\">"
                                                            "Исходник</source><target xml:space=\"preserve\">" +
                                                                QByteArray(c.Target) + "</target></trans-unit>\n"));
        WriteSkeleton(skeleton, "%_1%\n");
        QStringList warnings;
        const QString script = XliffService().CreateStoryScript(xliff, skeleton, "Исходник", warnings);
        EXPECT_EQ(script, QString::fromUtf16(c.Script)) << c.Target;
        if (c.Warning) {
            // Unlike the cases with neighbouring texts further up, there is one unit here and it
            // has a target, so a null Warning can demand an empty list.
            EXPECT_THAT(warnings.join('\n').toStdString(), HasSubstr(c.Warning)) << c.Target;
        } else {
            EXPECT_TRUE(warnings.isEmpty()) << c.Target << ": " << warnings.join('\n').toStdString();
        }
    }

    // An original is only compared with the chapter's text: what it holds is never kept.
    const struct {
        const char* Source; // on the third line
        const char* Target; // nullptr: none
        const char16_t* Script;
        QStringList Warnings;
    } sources[] = {
        {"Ис&#0;ходник",
         "&#1;",
         u"Исходник",
         {"_1: line 3 of the file holds U+0001, which a chapter cannot hold, so the translation is not used. Line 1 "
          "now reads: Исходник"}},
        {"one\ntwo \x02 &#x1F600;",
         nullptr,
         u"Исходник",
         {"_1: the file has no translation for this text, so the chapter's is kept: Исходник"}},
        {"&#xDFFF;Исходник", "Fine", u"Fine", {}},
    };
    // The source varies here and the target is plain or absent. In the last case "Fine" is
    // imported without a warning although the source begins with a reference to half a surrogate
    // pair: a character that no chapter can hold does not stand in the way when it lies in the
    // original.
    for (const auto& c : sources) {
        QTemporaryDir dir;
        const QString xliff = dir.filePath("t.xliff");
        const QString skeleton = dir.filePath("s.xml");
        const QByteArray target = c.Target ? "<target>" + QByteArray(c.Target) + "</target>" : QByteArray();
        WriteBytes(xliff, XliffOf("\n\n").toUtf8().replace("\n\n", "\n\n<trans-unit><source id=\"_1\">" +
                                                                       QByteArray(c.Source) + "</source>" + target +
                                                                       "</trans-unit>\n"));
        WriteSkeleton(skeleton, "%_1%\n");
        QStringList warnings;
        EXPECT_EQ(XliffService().CreateStoryScript(xliff, skeleton, "Исходник", warnings), QString::fromUtf16(c.Script))
            << c.Source;
        // Stops the test when the counts differ, since the loop below uses one index for both
        // lists and would run past the end of the shorter one.
        ASSERT_EQ(warnings.size(), c.Warnings.size()) << c.Source << ": " << warnings.join('\n').toStdString();
        for (qsizetype i = 0; i < warnings.size(); ++i) {
            EXPECT_THAT(warnings[i].toStdString(), HasSubstr(c.Warnings[i].toStdString())) << c.Source;
        }
    }

    // A character that the skeleton cannot hold refuses the import, and its references are read like the file's.
    QTemporaryDir dir;
    WriteUnits(dir.filePath("t.xliff"), Unit("_1", "А", QString("B")));
    // Writes the skeleton's text straight into the element and not into a CDATA section as
    // WriteSkeleton does, so that its references are resolved. The first call shows "&amp;"
    // matched with the chapter's "&"; the second has a NUL on the third line and must end in a
    // refusal.
    const auto skeletonOf = [&](const QByteArray& text, const QString& chapter) {
        WriteBytes(dir.filePath("s.xml"),
                   R"(<?xml version="1.0" encoding="utf-8"?><skeleton xmlns="urn:oasis:names:tc:xliff:document:1.2">)" +
                       text + "</skeleton>");
        QStringList warnings;
        return XliffService().CreateStoryScript(dir.filePath("t.xliff"), dir.filePath("s.xml"), chapter, warnings);
    };
    EXPECT_EQ(skeletonOf("%_1%\n*set $x = \"&amp;\"\n", "А\n*set $x = \"&\""), "B\n*set $x = \"&\"");
    try {
        skeletonOf("%_1%\n\nnul &#0;\n", "А");
        ADD_FAILURE() << "a NUL in the skeleton was read";
    } catch (const XliffRefusal& refusal) {
        // A refusal is checked by its key and its values, not by its wording, so the test does not
        // depend on how the message is phrased for the user.
        EXPECT_EQ(refusal.Key, "#importSkeletonCharacter");
        EXPECT_EQ(refusal.Values.Get("line"), "3");
        EXPECT_EQ(refusal.Values.Get("character"), "U+0000");
    }
}

/// Gives every unit of the file a target that holds what its source holds, as a tool that copies the originals would.
void CopySourcesToTargets(const QString& path) {
    pugi::xml_document document;
    // By default pugixml drops text that consists of blanks alone. A blank between two inline
    // pieces would then be gone from the copied target and the import would seem to have lost it,
    // so parse_ws_pcdata is needed wherever these tests load an export and save it again.
    ASSERT_TRUE(document.load_file(path.toStdString().c_str(), pugi::parse_default | pugi::parse_ws_pcdata));
    for (pugi::xml_node unit : document.document_element().child("file").child("body").children("trans-unit")) {
        const pugi::xml_node source = unit.child("source");
        // XLIFF wants the target directly after the source; appended at the end of the unit, it
        // could land behind other elements such as notes.
        pugi::xml_node target = unit.insert_child_after("target", source);
        // Copies node by node and not as one string, so g elements around mentions and tags reach
        // the target as elements, as a tool that copies originals would leave them.
        for (const pugi::xml_node& piece : source.children()) {
            target.append_copy(piece);
        }
    }
    // format_raw writes no indentation or line breaks of its own. With the default format, added
    // blanks could become part of a text and the comparison byte for byte would fail because of
    // the test, not of the import.
    ASSERT_TRUE(document.save_file(path.toStdString().c_str(), "", pugi::format_raw, pugi::encoding_utf8));
}

/// The skeleton as a tool that indents writes it: each CDATA section on a line of its own.
void Indent(const QString& path) {
    // A text with "]]>" cannot lie in a single CDATA section, so a skeleton may consist of several
    // side by side. The three replacements put a line break between neighbouring sections, before
    // the first and after the last. An import must not take these blanks for text of the chapter,
    // though they stand right beside it.
    QByteArray bytes = ReadAll(path).toUtf8();
    bytes.replace("]]><![CDATA[", "]]>\n  <![CDATA[")
        .replace("\"><![CDATA[", "\">\n  <![CDATA[")
        .replace("]]></skeleton>", "]]>\n</skeleton>\n");
    WriteBytes(path, bytes);
}

// With each target equal to its source, the import has to give the script back unchanged,
// including blank lines, mixed line ends and a missing last line break. Each script runs with the
// skeleton as exported and with an indented one, and the empty list of warnings shows that no text
// merely fell back to the author's.
TEST(XliffService, GivesItsOwnExportBackByteForByte) {
    const struct {
        const char* Name;
        const char16_t* Script;
    } cases[] = {
        {"the end of a CDATA section",
         u"*set $mark = \"]]>\"\n// the markup ]]> ends a section\n@anna Hi ]]> there\nThe markup ]]\nThe end\n"},
        {"brackets next to it", u"]] ]]]]>> ]]]> >]]\n@anna ]]\n]]>"},
        {"text like a CDATA section", u"<![CDATA[ no section ]]>\n@anna <![CDATA[x]]> and <![CDATA[\n"},
        {"text like references and markup",
         u"// &amp; &#0; &#x41; &lt;b&gt; &nbsp; & ; <b>\n@anna #anna, <b>&amp;</b> &#x41; <color=#fff>x</color>\n"},
        {"every kind of character",
         u"@anna Привет\tмир, \U0001F600 e\u0301 \u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627 "
         u"\uFEFF\uFFFD\uE000\uFDD0\U0010FFFD \"q\" 'a' \\ % 100% %x_1 50%\n*system \"Сохранено\" title=system\n"},
        {"blank lines and no end", u"\n\n   \n@anna Hi"},
        {"CR LF line ends, beside LF ones",
         u"@anna Hi\r\n*set $mark = \"]]>\"\r\n\r\n*system \"Сохранено\" title=system\r\n@anna ]]>\nThe end\r\n"},
    };
    for (const auto& c : cases) {
        const QString script = QString::fromUtf16(c.Script);
        // Exports anew for each pass, because the helpers change the files in place and a second
        // pass would otherwise insert a second target and indent twice.
        for (const bool indented : {false, true}) {
            Exported out;
            Export(out, script);
            CopySourcesToTargets(out.Xliff);
            if (indented) {
                Indent(out.Skeleton);
            }
            QStringList warnings;
            EXPECT_EQ(XliffService().CreateStoryScript(out.Xliff, out.Skeleton, script, warnings), script)
                << c.Name << (indented ? ", indented" : "");
            EXPECT_TRUE(warnings.isEmpty()) << c.Name << ": " << warnings.join('\n').toStdString();
        }
    }

    // The file that holds them is still one that the schema and an outside reader take.
    Exported out;
    // Uses the first case by position: the expected "|Hi ]]> there|" below is its text. Put
    // another case in front of it and this check has to change.
    Export(out, QString::fromUtf16(cases[0].Script));
    int exitCode = -1;
    const QString lint =
        RunTool("xmllint",
                {"--noout", "--schema", SourcePath("tests/editor/translation/schemas/xliff-core-1.2-transitional.xsd"),
                 out.Xliff},
                &exitCode);
    EXPECT_EQ(exitCode, 0) << lint.toStdString();
    const QString units = RunTool("/usr/bin/python3", {"-c", READ_UNITS, out.Xliff}, &exitCode);
    EXPECT_EQ(exitCode, 0) << units.toStdString();
    EXPECT_THAT(units.toStdString(), HasSubstr("|Hi ]]> there|"));

    // A skeleton's CRs are read as the chapter's by an outside reader too.
    Exported crlf;
    // Takes the last case of the table, which has to stay the one with CR LF line ends.
    Export(crlf, QString::fromUtf16(std::end(cases)[-1].Script));
    // An XML parser turns a literal CR LF into a plain LF. The \r in the output therefore shows
    // that the skeleton writes its CRs in a form that survives parsing. Python's repr makes them
    // visible, so the expected string is raw and holds a backslash and a letter.
    const QString text = RunTool("/usr/bin/python3",
                                 {"-c",
                                  "import sys, xml.etree.ElementTree as tree\n"
                                  "sys.stdout.write(repr(tree.parse(sys.argv[1]).getroot().text))",
                                  crlf.Skeleton},
                                 &exitCode);
    EXPECT_EQ(exitCode, 0) << text.toStdString();
    EXPECT_THAT(text.toStdString(), HasSubstr(R"(%\r\n*set $mark = "]]>"\r\n\r\n*system)"));
}

/// Gives every unit a target: "EN " and its source, or the text that `targets` has for its id.
void Translate(const QString& path, const std::map<std::string, std::string>& targets) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(path.toStdString().c_str(), pugi::parse_default | pugi::parse_ws_pcdata));
    for (pugi::xml_node unit : document.document_element().child("file").child("body").children("trans-unit")) {
        const pugi::xml_node source = unit.child("source");
        const auto given = targets.find(source.attribute("id").value());
        // set() takes plain text, and pugixml escapes it when the file is saved, so the strings in
        // targets are not XML. The temporary string behind c_str() lives until the end of this
        // statement, by which time set() has copied it.
        unit.insert_child_after("target", source)
            .text()
            .set(given != targets.end() ? given->second.c_str() : ("EN " + std::string(source.text().get())).c_str());
    }
    ASSERT_TRUE(document.save_file(path.toStdString().c_str(), "", pugi::format_raw, pugi::encoding_utf8));
}

// Uses EXPECT throughout because it returns a value. The script passed as the chapter is the one
// that was exported, so the sources agree with it and just the given targets decide the outcome.
// Units that are not named stay untranslated and give a warning each.
Imported ImportOwn(const QString& chapter, const std::map<std::string, std::string>& targets) {
    Exported out;
    Export(out, chapter);
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file(out.Xliff.toStdString().c_str(), pugi::parse_default | pugi::parse_ws_pcdata));
    for (pugi::xml_node unit : document.document_element().child("file").child("body").children("trans-unit")) {
        const pugi::xml_node source = unit.child("source");
        if (const auto given = targets.find(source.attribute("id").value()); given != targets.end()) {
            unit.insert_child_after("target", source).text().set(given->second.c_str());
        }
    }
    EXPECT_TRUE(document.save_file(out.Xliff.toStdString().c_str(), "", pugi::format_raw, pugi::encoding_utf8));
    Imported imported;
    imported.Script = XliffService().CreateStoryScript(out.Xliff, out.Skeleton, chapter, imported.Warnings);
    return imported;
}

// Every translation lands at its text's own place, never in a parameter, a command word or the author's text that
// looks like a hole; what is not translated comes back as the author wrote it.
TEST(XliffService, PutsEachTranslationAtItsTextsOwnPlaceAndLeavesTheAuthorsTextAsWritten) {
    // The texts are chosen to occur more than once in their line. In "*option Left | show=($door
    // == \"Left\")" a plain search for "Left" could hit the condition, and in "*choice choice" the
    // command word. Comments and values that look like holes, such as %author_2%, must come back
    // as written although a unit of that very name exists.
    const struct {
        const char* Name;
        const char16_t* Script;
        const char16_t* Translated;
        // Plain texts by unit id. A unit that is not listed gets "EN " and its source, so an empty
        // map still translates the complete chapter. That default holds a blank, which is why
        // title=Kept comes back as title="EN Kept", while one-word translations such as
        // title=Title stay bare.
        std::map<std::string, std::string> Targets;
    } cases[] = {
        {"a comment that names a hole",
         u"// translators: see %author_2% below\n@author Hello there.\n@author Second line.\n",
         u"// translators: see %author_2% below\n@author EN Hello there.\n@author EN Second line.\n",
         {}},
        {"a value that names a hole",
         u"*set $x = \"%author_2%\"\n@author Hi 100%% %\n",
         u"*set $x = \"%author_2%\"\n@author EN Hi 100%% %\n",
         {}},
        {"an option's condition",
         u"*set $door = \"Left\"\n*choice Where?\n*option Left | show=($door == \"Left\")\n*end\n",
         u"*set $door = \"Left\"\n*choice EN Where?\n*option EN Left | show=($door == \"Left\")\n*end\n",
         {}},
        {"a choice's condition",
         u"*choice Hello there | show=(\"Hello there\" != \"\")\n*option A | once=yes\n*end\n",
         u"*choice EN Hello there | show=(\"Hello there\" != \"\")\n*option EN A | once=yes\n*end\n",
         {}},
        {"a title in the command word",
         u"*choice choice\n*option option | show=(\"option\" != \"\")\n*end\n",
         u"*choice EN choice\n*option EN option | show=(\"option\" != \"\")\n*end\n",
         {}},
        {"an option's title and description",
         u"*choice Look\n*accessoriesOption Glasses | typeAccessories=GLASSES title=Glasses "
         u"description=Glasses\n*end\n",
         u"*choice EN Look\n*accessoriesOption Glasses | typeAccessories=GLASSES title=Очки description=Стёкла\n*end\n",
         {{"accessories_option_title_2", "Очки"}, {"accessories_option_description_2", "Стёкла"}}},
        {"a call's parameters by name and place",
         u"*system title=Saved text=Saved\n*system \"Kept\" title=Kept\n",
         u"*system title=Title text=Text\n*system \"EN Kept\" title=\"EN Kept\"\n",
         {{"system_title_1", "Title"}, {"system_text_1", "Text"}}},
        {"the other options' titles and descriptions",
         u"*choice Wear\n*clothesOption Dress | title=Dress description=Dress\n*end\n"
         u"*choice Who\n*characterOption anna | title=anna description=anna\n*end\n",
         u"*choice EN Wear\n*clothesOption Dress | title=Платье description=Длинное\n*end\n"
         u"*choice EN Who\n*characterOption anna | title=Анна description=Она\n*end\n",
         {{"clothes_option_title_2", "Платье"},
          {"clothes_option_description_2", "Длинное"},
          {"character_option_title_5", "Анна"},
          {"character_option_description_5", "Она"}}},
        {"an item's and a channel's texts",
         u"*item Key title=Key name=Key button=Key\n*youtube hero channel=News title=News\n",
         u"*item Key title=Ключ name=Описание button=Взять\n*youtube hero channel=Канал title=Видео\n",
         {{"item_title_1", "Ключ"},
          {"item_name_1", "Описание"},
          {"item_button_1", "Взять"},
          {"youtube_channel_2", "Канал"},
          {"youtube_title_2", "Видео"}}},
        {"a text that is its actor's name", u"@anna\nanna\n", u"@anna\nEN anna\n", {}},
    };
    for (const auto& c : cases) {
        const QString script = QString::fromUtf16(c.Script);
        Exported out;
        Export(out, script);
        // The export must have found a place for each text; a warning here would mean that some
        // text got no hole, and the comparison below would then blame the import.
        EXPECT_TRUE(out.Warnings.isEmpty()) << c.Name << ": " << out.Warnings.join('\n').toStdString();
        Translate(out.Xliff, c.Targets);
        QStringList warnings;
        EXPECT_EQ(XliffService().CreateStoryScript(out.Xliff, out.Skeleton, script, warnings),
                  QString::fromUtf16(c.Translated))
            << c.Name;
        EXPECT_TRUE(warnings.isEmpty()) << c.Name << ": " << warnings.join('\n').toStdString();
    }
}

// The refusal comes from CreateXliff, before anything is saved, so no files are left behind. XML
// 1.0 has no way to write these characters, not even as references, which is why the export cannot
// just escape them. The line counts from 1.
TEST(XliffService, RefusesToExportAChapterThatXmlCannotCarryNamingTheLineAndCharacter) {
    const struct {
        // The NUL is added as a QChar because a string literal would be cut off at it. The values
        // are compared as a whole, so an extra or missing one fails too.
        QString Script;
        const char* Line;
        const char* Character;
    } cases[] = {
        {QString("Hi\nnul ") + QChar(0) + " here\n", "2", "U+0000"},
        {"A\nB\nbell \a\n", "3", "U+0007"},
        {QString(QChar(0xFFFE)), "1", "U+FFFE"},
    };
    for (const auto& c : cases) {
        const ParseResult parsed = ScriptParser().Parse(c.Script);
        const StoryEngine engine(parsed.Instruction);
        try {
            XliffService().CreateXliff(engine, c.Script, *parsed.Instruction, "ru", "en", {});
            ADD_FAILURE() << c.Character << " was exported";
        } catch (const XliffRefusal& refusal) {
            EXPECT_EQ(refusal.Key, "#xliffCharacter");
            EXPECT_EQ(refusal.Values, (Substitutions{{"line", c.Line}, {"character", c.Character}}));
        }
    }
}

/// The warnings and the script of an import of `units` (on the file's third line on) into `skeleton`, or the
/// refusal.
struct Outcome {
    QString Script;
    QStringList Warnings;
    // Set when the import was refused, in which case Script is empty because the assignment never
    // took place.
    std::optional<XliffRefusal> Refusal;
};

Outcome ImportOf(const QByteArray& units, const QString& skeleton = "%_1%\n", const QString& chapter = "Исходник") {
    QTemporaryDir dir;
    WriteBytes(dir.filePath("t.xliff"), XliffOf("\n\n").toUtf8().replace("\n\n", "\n\n" + units));
    WriteSkeleton(dir.filePath("s.xml"), skeleton);
    Outcome outcome;
    try {
        outcome.Script =
            XliffService().CreateStoryScript(dir.filePath("t.xliff"), dir.filePath("s.xml"), chapter, outcome.Warnings);
    } catch (const XliffRefusal& refusal) {
        outcome.Refusal = refusal;
    }
    return outcome;
}

// Builds the unit from bytes, with the target unchecked and unescaped, so malformed references
// reach the file. The original is "Исходник", the default chapter of ImportOf, so a difference in
// the source does not get in the way.
QByteArray UnitBytes(const QByteArray& target, const QByteArray& id = "_1") {
    return "<trans-unit><source id=\"" + id + "\">Исходник</source><target>" + target + "</target></trans-unit>";
}

// A file whose reference stands for no character is refused as a whole, unlike a well-formed
// reference to a character that a chapter cannot hold, which costs just its own unit. The
// difference matters: "&#0;" gives a warning, "&#;" ends the import.
TEST(XliffService, RefusesAFileWhoseReferenceIsNoCharacterAsNotWellFormedNamingItsLine) {
    // Shown is the reference as the message quotes it, at most 16 bytes and then an ellipsis: "&#"
    // and 14 nines, or "&" and 15 letters. In the last case "&" and 14 letters are 15 bytes and
    // the next character takes two, so the cut falls before it and not through it. A blank ends a
    // reference as well, so "&# 65;" is shown as "&#".
    const struct {
        QByteArray Target;
        QByteArray Shown;
    } cases[] = {
        {"&#999999999;", "&#999999999;"},
        {"&#99999999999999999999;", "&#" + QByteArray(14, '9') + "…"},
        {"&#;", "&#;"},
        {"&#x;", "&#x;"},
        {"&#X41;", "&#X41;"},
        {"&#-65;", "&#-65;"},
        {"&#+65;", "&#+65;"},
        {"&# 65;", "&#"},
        {"a &nbsp; b", "&nbsp;"},
        {"Tom & Jerry", "&"},
        {"&amp", "&amp"},
        {"&#x41", "&#x41"},
        {"&Привет;", "&Привет;"},
        {"&" + QByteArray(40, 'a') + ";", "&" + QByteArray(15, 'a') + "…"},
        // Cut on a whole character.
        {"&" + QByteArray(14, 'a') +
             "\xD0\x96"
             "bb;",
         "&" + QByteArray(14, 'a') + "…"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = ImportOf(UnitBytes(c.Target));
        ASSERT_TRUE(outcome.Refusal) << c.Target.toStdString() << " was read: " << outcome.Script.toStdString();
        EXPECT_EQ(outcome.Refusal->Key, "#importBadReference") << c.Target.toStdString();
        EXPECT_EQ(outcome.Refusal->Values,
                  (Substitutions{{"file", "t.xliff"}, {"line", "3"}, {"reference", QString::fromUtf8(c.Shown)}}))
            << c.Target.toStdString();
    }
    // In an attribute, in an original and in the skeleton alike.
    for (const auto& [units, skeleton, file, line] :
         {std::tuple(QByteArray("<trans-unit><source id=\"_1\" xml:lang=\"&bad;\">A</source></trans-unit>"),
                     QString("%_1%"), "t.xliff", "3"),
          std::tuple(QByteArray("\n<trans-unit><source id=\"_1\">A &copy;</source><target>B</target></trans-unit>"),
                     QString("%_1%"), "t.xliff", "4")}) {
        const Outcome outcome = ImportOf(units, skeleton);
        ASSERT_TRUE(outcome.Refusal) << units.toStdString();
        EXPECT_EQ(outcome.Refusal->Values.Get("file"), file);
        EXPECT_EQ(outcome.Refusal->Values.Get("line"), line) << units.toStdString();
    }
    QTemporaryDir dir;
    WriteUnits(dir.filePath("t.xliff"), Unit("_1", "А", QString("B")));
    // Written by hand and without CDATA, as "&nbsp;" would be plain text inside a section. XML
    // itself knows five named entities, and this HTML one is not among them. The message must name
    // s.xml, not the XLIFF file, and count the lines of the skeleton.
    WriteBytes(dir.filePath("s.xml"), R"(<?xml version="1.0" encoding="utf-8"?><skeleton>%_1%)"
                                      "\n&nbsp;\n</skeleton>");
    QStringList warnings;
    try {
        XliffService().CreateStoryScript(dir.filePath("t.xliff"), dir.filePath("s.xml"), "А", warnings);
        ADD_FAILURE() << "an unknown entity in the skeleton was read";
    } catch (const XliffRefusal& refusal) {
        EXPECT_EQ(refusal.Values, (Substitutions{{"file", "s.xml"}, {"line", "2"}, {"reference", "&nbsp;"}}));
    }
}

TEST(XliffService, NamesARefusedCharacterInAUnitsIdAndImportsNothingOfIt) {
    const Outcome outcome =
        ImportOf(UnitBytes("B", "_2") + "\n" + UnitBytes("Ноль", "_&#0;1"), "%_1%\n%_2%\n", "Исходник\nИсходник");
    EXPECT_EQ(outcome.Script, "Исходник\nB");
    EXPECT_THAT(outcome.Warnings.join('\n').toStdString(),
                HasSubstr("_&#0;1: line 4 of the file holds U+0000 in the unit's id"));
}

TEST(XliffService, KeepsTheOriginalOfATranslationThatWouldMakeItsLineLongerThanAChapterTakes) {
    const Imported imported = ImportOwn("*system Исходник title=Б\nИсходник\n*system Исходник title=Е",
                                        {{"system_text_1", std::string(150'000, 'x')},
                                         {"system_title_1", "B"},
                                         {"_2", std::string(300'000, '&')},
                                         {"system_text_3", std::string(60'000, 'd')},
                                         {"system_title_3", std::string(50'000, 'e')}});
    EXPECT_EQ(imported.Script, "*system Исходник title=B\nИсходник\n*system Исходник title=" + QString(50'000, u'e'));
    EXPECT_THAT(Lines(imported.Warnings.join('\n')),
                ElementsAre("system_text_1: the translation would make line 1 of the chapter 150016 characters long, "
                            "and a line holds up to 100000, so it is not used. Line 1 now reads: *system Исходник "
                            "title=B",
                            HasSubstr("_2: the translation would make line 2 of the chapter 300000 characters long"),
                            HasSubstr("system_text_3: the translation would make line 3 of the chapter 110015")));
}

// Each refused character, unit or reference must cost a bounded amount of work. Searching the file
// from its start for each of them, to count lines or to look for a semicolon, would make the time
// grow with the square of the size, and the growth check would notice.
TEST(XliffService, ImportsInTimeThatGrowsWithTheFileWhateverItRefuses) {
    const struct {
        const char* Name;
        int N;
        std::function<QByteArray(int)> Units;
        std::function<qsizetype(int)> Warnings; // null: the file is refused
    } cases[] = {
        {"raw controls", 30'000, [](int n) { return UnitBytes(QByteArray(n, '\x01')); }, [](int) { return 1; }},
        {"refused units", 5'000,
         [](int n) {
             QByteArray units;
             for (int i = 1; i <= n; ++i) {
                 units += UnitBytes("&#0;", "_" + QByteArray::number(i)) + "\n";
             }
             return units;
         },
         // Each refused, and each but the first without its hole.
         [](int n) { return 2 * n - 1; }},
        {"ampersands without a semicolon", 300'000, [](int n) { return UnitBytes(QByteArray(n, '&')); }, nullptr},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        // Both sizes are written before the measurement, so the time of building them does not
        // count. The measured function only opens the file named after its size, so it works for
        // these two sizes and no others.
        for (const int n : {c.N, 10 * c.N}) {
            WriteBytes(dir.filePath(QString("%1.xliff").arg(n)),
                       XliffOf("\n\n").toUtf8().replace("\n\n", "\n\n" + c.Units(n)));
        }
        WriteSkeleton(dir.filePath("s.xml"), "%_1%\n");
        // Checks the outcome as well as the time, so a fast but wrong import does not pass. Thirty
        // thousand control characters in one target give a single warning; 5,000 refused units
        // give 9,999, one for each unit and one more for each unit but the first, which alone has
        // a hole.
        const auto import = [&](int n) {
            QStringList warnings;
            try {
                XliffService().CreateStoryScript(dir.filePath(QString("%1.xliff").arg(n)), dir.filePath("s.xml"),
                                                 "Исходник", warnings);
                ASSERT_TRUE(c.Warnings) << c.Name << " was read";
                EXPECT_EQ(warnings.size(), c.Warnings(n)) << c.Name;
            } catch (const XliffRefusal& refusal) {
                EXPECT_FALSE(c.Warnings) << c.Name << ": " << refusal.what();
                EXPECT_EQ(refusal.Key, "#importBadReference") << c.Name;
            }
        };
        EXPECT_LT(TenfoldGrowth(import, c.N, 2), LINEAR_GROWTH) << c.Name;
    }
}

// The bytes are those of the machine's own order, two for each code unit. The mark FF FE says
// little-endian, so mark and text agree on a little-endian machine. Without the mark, an import
// has to recognise the encoding by other means, which one case below checks.
QByteArray Utf16(const QString& text, bool bom) {
    QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bom ? "\xff\xfe" + bytes : bytes;
}

// The user learns from the refusal what the file is and what the chapter needs, so the cases
// compare the values and not just the key. Each file holds the same simple unit or a close
// variant; what changes is its encoding or its languages.
TEST(XliffService, RefusesAnotherEncodingOrLanguageSayingWhichAndTakesTheChaptersOwn) {
    const QString unit = Unit("_1", "Привет", QString("Hi"));
    const XliffExpected english{.Source = "ru", .Target = "en"};
    struct Case {
        const char* Name;
        QByteArray Bytes;
        // What the chapter expects. An empty language is not checked: with {} the file from French
        // into German is read, and with just the target given a French source is no obstacle.
        XliffExpected Expected;
        const char* Key; // nullptr: imported
        Substitutions Values;
    };
    // The declared encoding is changed along with the bytes, so these files are consistent in
    // themselves and are refused for their encoding, not for being broken. A file that claims
    // UTF-8 and holds other bytes has its own case, with a key that names the line and the byte.
    QString latin1 = XliffOf(Unit("_1", "A", QString("caf\u00e9")));
    latin1.replace(R"(encoding="utf-8")", R"(encoding="ISO-8859-1")");
    QString utf16 = XliffOf(unit);
    utf16.replace(R"(encoding="utf-8")", R"(encoding="utf-16")");
    // Languages are compared without regard to case and region: "RU" passes for ru, and "en-GB"
    // for en. With a wrong language, the value "file" holds the file's language and "chapter" the
    // expected one; in the encoding cases "file" is the file's name.
    const Case cases[] = {
        {"the chapter's languages", XliffOf(unit).toUtf8(), english, nullptr, {}},
        {"a region of the language",
         XliffOf(unit, R"(source-language="RU" target-language="en-GB")").toUtf8(),
         english,
         nullptr,
         {}},
        {"no languages asked", XliffOf(unit, R"(source-language="fr" target-language="de")").toUtf8(), {}, nullptr, {}},
        {"no source known",
         XliffOf(unit, R"(source-language="fr" target-language="en")").toUtf8(),
         {.Source = {}, .Target = "en"},
         nullptr,
         {}},
        {"German target",
         XliffOf(unit, R"(source-language="ru" target-language="de")").toUtf8(),
         english,
         "#importWrongTarget",
         {{"file", "de"}, {"chapter", "en"}}},
        {"French source",
         XliffOf(unit, R"(source-language="fr" target-language="en")").toUtf8(),
         english,
         "#importWrongSource",
         {{"file", "fr"}, {"chapter", "ru"}}},
        {"Latin-1", latin1.toLatin1(), english, "#importNotUtf8", {{"file", "t.xliff"}, {"encoding", "Latin-1"}}},
        {"Latin-1 said to be UTF-8, on the third line",
         XliffOf("\n\n" + Unit("_1", "A", QString("x"))).toUtf8().replace(">x<", ">caf\xe9<"),
         english,
         "#importBadUtf8",
         {{"file", "t.xliff"}, {"line", "3"}, {"byte", "0xE9"}}},
        {"UTF-16 with a byte-order mark",
         Utf16(utf16, true),
         english,
         "#importNotUtf8",
         {{"file", "t.xliff"}, {"encoding", "UTF-16"}}},
        {"UTF-16 without one",
         Utf16(utf16, false),
         english,
         "#importNotUtf8",
         {{"file", "t.xliff"}, {"encoding", "UTF-16"}}},
    };
    QTemporaryDir dir;
    const QString xliff = dir.filePath("t.xliff");
    const QString skeleton = dir.filePath("s.xml");
    WriteSkeleton(skeleton, "%_1%\n");
    for (const Case& c : cases) {
        WriteBytes(xliff, c.Bytes);
        QStringList warnings;
        try {
            const QString script = XliffService().CreateStoryScript(xliff, skeleton, "Привет", warnings, c.Expected);
            EXPECT_EQ(c.Key, nullptr) << c.Name << " was imported";
            EXPECT_EQ(script, "Hi") << c.Name;
        } catch (const XliffRefusal& refusal) {
            // Stops here when a file that should be read was refused, since the comparison below
            // needs a key to compare with.
            ASSERT_NE(c.Key, nullptr) << c.Name << ": " << refusal.what();
            EXPECT_EQ(refusal.Key, c.Key) << c.Name;
            EXPECT_EQ(refusal.Values, c.Values) << c.Name;
        }
    }
}

TEST(XliffService, RefusesAFileLargerThanAnyChapterUnreadAndFillsEachTextOfTheChapterOnce) {
    QTemporaryDir dir;
    const QString xliff = dir.filePath("t.xliff");
    const QString skeleton = dir.filePath("s.xml");
    WriteSkeleton(skeleton, "%_1%\n");
    {
        // Sparse: a refusal that read the file would take its time.
        QFile file(xliff);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One byte above the limit, the smallest size that has to be refused. The file has no
        // valid content, so the key below also shows that the size is checked before the XML:
        // otherwise the complaint would be about its form.
        ASSERT_TRUE(file.resize(XliffService::MAX_FILE_BYTES + 1));
    }
    QStringList warnings;
    try {
        XliffService().CreateStoryScript(xliff, skeleton, "A", warnings);
        ADD_FAILURE() << "a file above the limit was read";
    } catch (const XliffRefusal& refusal) {
        EXPECT_EQ(refusal.Key, "#importTooLarge");
        // The message gives the limit in whole mebibytes, not in bytes.
        EXPECT_EQ(refusal.Values.Get("limit"), QString::number(XliffService::MAX_FILE_BYTES / 1024 / 1024));
    }
    // A skeleton that repeats its holes makes no copies: the holes filled are the chapter's.
    WriteBytes(xliff, XliffOf(Unit("_1", "A", QString(1000, u'x'))).toUtf8());
    WriteSkeleton(skeleton, QString("%_1%\n").repeated(10'000));
    warnings.clear();
    EXPECT_EQ(XliffService().CreateStoryScript(xliff, skeleton, "A\nB", warnings), QString(1000, u'x') + "\nB");
    EXPECT_THAT(Lines(warnings.join('\n')), ElementsAre(HasSubstr("Line 2 of the skeleton is not line 2")));
}

TEST(XliffService, ImportsInTimeThatGrowsWithTheFileHoweverItsUnitsAndHolesLie) {
    QTemporaryDir dir;
    const QString xliff = dir.filePath("t.xliff");
    const QString skeleton = dir.filePath("s.xml");
    // A million nested pieces once took the whole stack.
    WriteBytes(xliff, XliffOf("<trans-unit><source id=\"_1\">A</source><target>" + QString("<g>").repeated(1'000'000) +
                              "deep" + QString("</g>").repeated(1'000'000) + "</target></trans-unit>")
                          .toUtf8());
    WriteSkeleton(skeleton, "%_1%\n");
    QStringList warnings;
    EXPECT_EQ(XliffService().CreateStoryScript(xliff, skeleton, "A", warnings), "deep");

    // A unit a line of the chapter, with a skeleton that has them so, or that lies after its first line and puts
    // every other hole on its second.
    struct Shape {
        const char* Name;
        QString Separator; // between the holes of the skeleton
        bool Kept;         // the skeleton is not the chapter's, which keeps its texts
    };
    // Source and target have fixed lengths that differ by three, so the length of the result tells
    // how many lines were translated without comparing the texts. The target is "Hi " and a number
    // padded to six digits, such as "Hi 000001", which also keeps the lengths equal for both
    // sizes.
    constexpr qsizetype SOURCE = 6;
    constexpr qsizetype TARGET = 9;
    for (const Shape& shape : {Shape{"a unit a line", "\n", false}, Shape{"all on one line", " ", true}}) {
        std::map<int, QString> chapters;
        for (const int count : {4'000, 40'000}) {
            QString units;
            QString holes;
            QString chapter;
            for (int i = 1; i <= count; ++i) {
                const QString id = QString("anna_%1").arg(i);
                units += Unit(id, QString(SOURCE, u'П'), "Hi " + QString::number(i).rightJustified(TARGET - 3, u'0'));
                // With a line break as separator, the skeleton has the chapter's own lines. With a
                // blank, the first hole has its own line and the others share the second one, so
                // that for 40,000 units 39,999 holes lie there. "@anna " is then written for the
                // first two holes only, the ones that begin a line.
                holes += QString(i <= 2 || shape.Separator == "\n" ? "@anna " : "") + u'%' + id + u'%' +
                         (i == 1 ? QString("\n") : shape.Separator);
                chapter += "@anna " + QString(SOURCE, u'П') + (i < count ? "\n" : "");
            }
            // Kept so that the measured function does not build the chapter again, which would add
            // to the time.
            chapters[count] = chapter;
            WriteBytes(dir.filePath(QString("%1.xliff").arg(count)), XliffOf(units).toUtf8());
            WriteSkeleton(dir.filePath(QString("%1.xml").arg(count)), holes);
        }
        const auto import = [&](int count) {
            QStringList found;
            const QString script =
                XliffService().CreateStoryScript(dir.filePath(QString("%1.xliff").arg(count)),
                                                 dir.filePath(QString("%1.xml").arg(count)), chapters[count], found);
            // In the second shape just the first line agrees with the chapter, so one text is
            // translated and the other lines keep the author's words, with a warning each: count -
            // 1 of them. In the first shape everything is translated and there are no warnings.
            const qsizetype translated = shape.Kept ? 1 : count;
            EXPECT_EQ(script.size(), chapters[count].size() + translated * (TARGET - SOURCE));
            // Each line that the lie does not tell as the chapter's.
            EXPECT_EQ(found.size(), count - translated) << found.value(0).toStdString();
        };
        // Some ten when each unit is found at once, a hundred when each is looked for among the others or a line is
        // walked again for each of its holes.
        EXPECT_LT(TenfoldGrowth(import, 4'000, 2), LINEAR_GROWTH) << shape.Name;
    }
}

// The flag in each pair is true for a piece that must reach the translation unchanged, a mention
// or a tag, and false for text to translate. Without names nothing is split, not even tags, so
// "<b>hi</b>" stays one piece. A "<color" that is never closed takes the rest of the text as one
// plain piece, with the mention inside it, and the split ends there.
TEST(XliffService, SplitsMentionsAndTagsAndEndsOnAnUnclosedColour) {
    using Pieces = std::vector<std::pair<QString, bool>>;
    EXPECT_EQ(XliffService::SplitSource("#anna, <b>hi</b>", {"anna"}),
              (Pieces{{"#anna", true}, {", ", false}, {"<b>", true}, {"hi", false}, {"</b>", true}}));
    EXPECT_EQ(XliffService::SplitSource("<b>hi</b>", {}), (Pieces{{"<b>hi</b>", false}}));
    EXPECT_EQ(XliffService::SplitSource("<color=#fff>x</color>", {"a"}),
              (Pieces{{"<color=#fff>", true}, {"x", false}, {"</color>", true}}));
    EXPECT_EQ(XliffService::SplitSource("a <color #anna", {"anna"}), (Pieces{{"a ", false}, {"<color #anna", false}}));
}

// The text of the first item is also the command's name, so its hole must go between the quotes
// and leave "*system" alone. The source of the second is a value already worked out, "Привет,
// Аня", which the line does not hold, as it builds the text from a variable. That expression stays
// as it is and the unit's id is named in a warning. The CR is kept before the line break that ends
// the line.
TEST(XliffService, CutsHolesRightToLeftAndWarnsOfAnEvaluatedText) {
    QStringList warnings;
    const std::vector<XliffNode> items = {
        {.Id = "system_text_1", .Line = 1, .Source = "system", .Note = {}, .Parameter = {}},
        {.Id = "system_title_1", .Line = 1, .Source = "Привет, Аня", .Note = {}, .Parameter = {}},
    };
    EXPECT_EQ(XliffService::CreateSkeleton("*system \"system\" title=(\"Привет, \" + $name)\r", items, &warnings),
              "*system \"%system_text_1%\" title=(\"Привет, \" + $name)\r\n");
    EXPECT_THAT(Lines(warnings.join('\n')), ElementsAre(HasSubstr("system_title_1")));
}

// Every kind of text that a chapter translates, written by position and by name, bare and quoted.
const QString EVERY_TEXT = QStringLiteral("@author Narration here.\n"
                                          "@anna =) Hello there.\n"
                                          "*choice Where to? | choiceId=way\n"
                                          "*option Left | show=($door == \"Left\")\n"
                                          "*option Right\n"
                                          "*end\n"
                                          "*choice Wear | choiceId=dress\n"
                                          "*clothesOption Sweater | title=Knitted description=\"Still warm.\"\n"
                                          "*end\n"
                                          "*system Saved\n"
                                          "*system \"Saved game\" title=Note\n"
                                          "*system text='Quoted' title=Named align=center\n"
                                          "*phone Chat\n"
                                          "*phone title=Chat\n"
                                          "*item sword Sword \"A sharp blade\" Take\n"
                                          "*item id=shield title=Shield name=Round button='Pick'\n"
                                          "*notice Done\n"
                                          "*actorName anna Anna\n"
                                          "*heroName Alex\n"
                                          "*youtube anna Channel Video\n"
                                          "*twitch anna Stream\n"
                                          "*videoPlayer Clip\n"
                                          "*instagram anna photo Photo\n"
                                          "*altName Max\n"
                                          "@anna Bye.\n");

/// The chapter's texts by their units, as the engine gives them to an export.
std::map<QString, QString> TextsOf(const QString& script) {
    // Asks the engine and not the import, so that what a test sees as a text is what the game
    // would read. A script that does not parse gives an empty map, which the size checks of the
    // callers turn into a failure. Of two items with one id, the first is kept.
    const ParseResult parsed = ScriptParser().Parse(script);
    std::map<QString, QString> texts;
    if (!parsed.Instruction) {
        return texts;
    }
    const StoryEngine engine(parsed.Instruction);
    for (const XliffNode& item : XliffService::GetItems(engine, *parsed.Instruction)) {
        texts.emplace(item.Id, item.Source);
    }
    return texts;
}

// A translation of any text keeps its place and its kind: the chapter reads, command by command, with the
// parameters that it had, and each text is the translation, or the author's where the unit is refused by its name.
TEST(XliffService, KeepsEveryCommandAndItsParametersWhateverATranslationHolds) {
    const std::map<QString, QString> chapter = TextsOf(EVERY_TEXT);
    // Pins the number of texts in the chapter above. If a command's text were no longer handed
    // out, the loops below would pass over it in silence; this count makes that visible. Stopping
    // here also spares a long series of failures that follow from it.
    ASSERT_EQ(chapter.size(), 31u);
    const ChapterShape shape = ChapterShape::Of(EVERY_TEXT);
    // Each of these could change how a line is read if it were put in unchanged: blanks, both
    // kinds of quotes, "=", "|", a variable, an expression, a backslash, a number, the start of a
    // command, a command's own word and a hole.
    const char16_t* translations[] = {
        u"Word",    u"Two words", u"Два слова", u"say \"hi\"", u"it's", u"a\"b'c",     u"x=1",     u"a | b",  u"$gold",
        u"(1 + 1)", u"back\\",    u"tab\there", u"yes",        u"42",   u"trailing  ", u"*goto x", u"choice", u"%_1%",
    };
    for (const char16_t* written : translations) {
        const QString translation = QString::fromUtf16(written);
        Exported out;
        Export(out, EVERY_TEXT);
        std::map<std::string, std::string> targets;
        for (const auto& [id, text] : chapter) {
            // All units get the same translation, so lines with several texts must cope with it in
            // each place at once.
            targets[id.toStdString()] = translation.toStdString();
        }
        Translate(out.Xliff, targets);
        QStringList warnings;
        const QString script = XliffService().CreateStoryScript(out.Xliff, out.Skeleton, EVERY_TEXT, warnings);
        const std::string name = translation.toStdString();
        EXPECT_FALSE(ScriptParser().Parse(script).Failed()) << name << ":\n" << script.toStdString();
        // The shape is what a line is to the game apart from its texts. The parse check above
        // would let through a text that became another valid command or parameter; this one would
        // not.
        EXPECT_TRUE(shape.LinesReadOtherwise(ChapterShape::Of(script)).empty()) << name << ":\n"
                                                                                << script.toStdString();
        const std::map<QString, QString> imported = TextsOf(script);
        ASSERT_EQ(imported.size(), chapter.size()) << name << ":\n" << script.toStdString();
        for (const auto& [id, text] : chapter) {
            const QString& now = imported.contains(id) ? imported.at(id) : QString("(none)");
            const bool refused = std::any_of(warnings.begin(), warnings.end(),
                                             [&](const QString& w) { return w.startsWith(id + ": "); });
            // A choice's text loses its blanks at its ends, as the game reads it.
            const QString expected =
                id.startsWith(u"choice_") || id.startsWith(u"option_") ? translation.trimmed() : translation;
            // A text has to be one of two things: the author's own, when a warning names its unit,
            // or the exact translation. A translation that was changed without notice, or dropped
            // without a warning, fails here.
            EXPECT_TRUE(refused ? now == text : now == expected)
                << name << ": " << id.toStdString() << " reads " << now.toStdString() << "\n"
                << warnings.join('\n').toStdString();
        }
    }
}

// What a refused translation keeps, and what a unit without one keeps, is the chapter's own text, never the file's;
// an original of the file that is not the chapter's is named.
TEST(XliffService, KeepsTheChaptersOwnTextWhereATranslationIsRefusedOrMissing) {
    Exported out;
    Export(out, EVERY_TEXT);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(out.Xliff.toStdString().c_str(), pugi::parse_default | pugi::parse_ws_pcdata));
    // The file's original of the sword's description is not the chapter's: the author changed it after the export.
    const std::map<std::string, std::pair<const char*, const char*>> edits = {
        {"author_1", {"Narration here.", "*goto end"}},
        {"option_text_5", {"Right", "a | b"}},
        {"anna_2", {"Hello there.", nullptr}},
        {"choice_title_3", {"Where to?", ""}},
        {"phone_title_13", {"Chat", " "}},
        {"item_name_15", {"An old blade", "FR An old blade"}},
    };
    for (pugi::xml_node unit : document.document_element().child("file").child("body").children("trans-unit")) {
        pugi::xml_node source = unit.child("source");
        const auto edit = edits.find(source.attribute("id").value());
        if (edit == edits.end()) {
            continue;
        }
        source.text().set(edit->second.first);
        if (edit->second.second) {
            unit.insert_child_after("target", source).text().set(edit->second.second);
        }
    }
    // The last unit, that of the last line, is not in the file at all.
    document.document_element().child("file").child("body").remove_child(
        document.document_element().child("file").child("body").last_child());
    ASSERT_TRUE(document.save_file(out.Xliff.toStdString().c_str(), "", pugi::format_raw, pugi::encoding_utf8));

    QStringList warnings;
    const QString script = XliffService().CreateStoryScript(out.Xliff, out.Skeleton, EVERY_TEXT, warnings);
    // None of the edited targets can be used and the other units have none, so the result must
    // equal the chapter character for character, even where the file holds another original.
    EXPECT_EQ(script, EVERY_TEXT);
    // A superset check, because each of the other untranslated units brings a warning too. The
    // listed ones are compared in full, with the reason, the refused text where there is one, and
    // what the line reads now.
    EXPECT_THAT(Lines(warnings.join('\n')),
                testing::IsSupersetOf(std::vector<testing::Matcher<std::string>>{
                    "author_1: the translation would begin its line as a command, so it is not used: *goto end "
                    "Line 1 now reads: @author Narration here.",
                    "option_text_5: the text of a choice cannot hold \"|\", so the translation is not used: a | b "
                    "Line 5 now reads: *option Right",
                    "anna_2: the file has no translation for this text, so the chapter's is kept: Hello there. "
                    "Line 2 now reads: @anna =) Hello there.",
                    "choice_title_3: the file has no translation for this text, so the chapter's is kept: Where to? "
                    "Line 3 now reads: *choice Where to? | choiceId=way",
                    "phone_title_13: the file has no translation for this text, so the chapter's is kept: Chat "
                    "Line 13 now reads: *phone Chat",
                    "item_name_15: line 15 changed since the export: kept as the author wrote it. Line 15 now reads: "
                    "*item sword Sword \"A sharp blade\" Take",
                    "anna_25: the file has no translation for this text, so the chapter's is kept: Bye. "
                    "Line 25 now reads: @anna Bye.",
                }));
}

// Blanks at a text's ends and tabs come through an outside tool, and a skeleton's CRs through an XML tool that
// writes it again; a skeleton that lost its version is read as well as it can be, and the author is told.
TEST(XliffService, KeepsBlanksThroughOutsideToolsAndTellsOfASkeletonWithoutItsVersion) {
    // Each part is something that a tool tends to lose: a tab within a text, blanks at the end of
    // a line, blanks just inside quotes, CR LF line ends. The percent signs matter because holes
    // are written with them, so the skeleton has to mark the author's own.
    const QString script = "@anna Hello\tthere  \r\n*system \"5% more \" title=\"\ttab\"\r\n// 100% sure\n@anna Bye";
    Exported out;
    Export(out, script);
    // Without xml:space="preserve", a tool is free to tidy up the blanks of a text.
    EXPECT_THAT(ReadAll(out.Xliff).toStdString(), HasSubstr(R"(<trans-unit id="anna_1" xml:space="preserve">)"));
    const QString translated = out.Dir.filePath("ep1.en.xliff");
    int exitCode = -1;
    // No unit has the id "none", so no text is singled out and each one gets "EN " and its source.
    const QString log = RunTool("/usr/bin/python3", {"-c", TRANSLATE, out.Xliff, translated, "-", "none"}, &exitCode);
    ASSERT_EQ(exitCode, 0) << log.toStdString();
    // By default lxml reads CDATA sections as ordinary text and writes them back escaped. The
    // skeleton thus holds the same text in another notation, and the import must not depend on the
    // sections.
    const QString rewrite = RunTool("/usr/bin/python3",
                                    {"-c",
                                     "import sys\nfrom lxml import etree\n"
                                     "etree.parse(sys.argv[1]).write(sys.argv[1], encoding='utf-8')",
                                     out.Skeleton},
                                    &exitCode);
    ASSERT_EQ(exitCode, 0) << rewrite.toStdString();
    QStringList warnings;
    EXPECT_EQ(XliffService().CreateStoryScript(translated, out.Skeleton, script, warnings),
              "@anna EN Hello\tthere  \r\n*system \"EN 5% more \" title=\"EN \ttab\"\r\n// 100% sure\n@anna EN Bye");
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();

    // A skeleton that lost its version, or one written before the chapter's percent signs were doubled, is read as
    // the chapter tells: each of its lines is the chapter's in one reading or the other.
    const QByteArray skeleton = ReadAll(out.Skeleton).toUtf8().replace(" version=\"2\"", "");
    for (const QByteArray& written : {skeleton, QByteArray(skeleton).replace("%%", "%")}) {
        WriteBytes(out.Skeleton, written);
        warnings.clear();
        EXPECT_THAT(XliffService().CreateStoryScript(translated, out.Skeleton, script, warnings).toStdString(),
                    HasSubstr("*system \"EN 5% more \""));
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    }
}

// Every kind of unit, on one chapter: text lines with and without a smiley, choices and options, an option's title
// and description, a command's texts by position and by name, two of one command's values with the same text, and a
// number.
const QString EVERY_KIND = QStringLiteral("@author Narration here.\n"
                                          "@anna =) Hello there.\n"
                                          "@anna Plain line.\n"
                                          "*choice Where to? | choiceId=way\n"
                                          "*option Left | show=($door == \"Left\")\n"
                                          "*option Right\n"
                                          "*end\n"
                                          "*choice Wear | choiceId=dress\n"
                                          "*clothesOption Sweater | title=Knitted description=\"Still warm.\"\n"
                                          "*end\n"
                                          "*system Saved title=Note\n"
                                          "*phone Chat\n"
                                          "*item bow Bow \"Bow\" Take\n"
                                          "*item coin 42 Coins Take\n"
                                          "*heroName Alex\n"
                                          "*actorName anna Anna\n"
                                          "*notice Done\n"
                                          "@anna Bye.\n");

/// A skeleton as each build wrote it: this build's, which names its chapter; the build before's, which names none;
/// the one before that, which kept a copy of each text after the skeleton's text, here one that a tool changed; and
/// the first, which names no version and writes the chapter's percent signs once.
enum class Written { NOW, BEFORE, WITH_COPIES, FIRST };

/// How a translator's tool or a hand may lay the units out: as exported, in reverse order, or each twice, the second
/// time with another target.
enum class Units { AS_EXPORTED, REVERSED, TWICE };

/// The file of an export with every unit's target set to `target` (XML as it is written in the file) and, where
/// `source` is given, the source of every other unit (the first, the third and on) replaced by it, as a translator's
/// tool or an author's edit after the export leaves them.
void Rewrite(const Exported& out, const QByteArray& target, const char* source, Written written,
             Units laid = Units::AS_EXPORTED) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(out.Xliff.toStdString().c_str(), pugi::parse_default | pugi::parse_ws_pcdata));
    pugi::xml_node body = document.document_element().child("file").child("body");
    int position = 0;
    for (pugi::xml_node unit : body.children("trans-unit")) {
        pugi::xml_node original = unit.child("source");
        // The counter moves only when a source is given, since the second half of the condition is
        // not evaluated otherwise. It replaces the units at positions 0, 2, 4 and so on: 11 of the
        // 22 units of EVERY_KIND, a number that a test further down relies on.
        if (source && position++ % 2 == 0) {
            original.text().set(source);
            // set() changes one text node and leaves further pieces alone. They are removed, or
            // parts of the old original would follow the new one.
            while (original.first_child() != original.last_child()) {
                original.remove_child(original.last_child());
            }
        }
        // The target is parsed as a piece of XML, so references, CDATA sections and g elements
        // reach the file as such. Setting it as text would escape them, and the import would see a
        // different translation.
        pugi::xml_document written;
        const QByteArray element = "<target>" + target + "</target>";
        ASSERT_TRUE(written.load_buffer(element.constData(), size_t(element.size()),
                                        pugi::parse_default | pugi::parse_ws_pcdata))
            << target.left(80).toStdString();
        unit.insert_copy_after(written.document_element(), original);
    }
    // Takes the list of units before anything moves. Both branches below change the children of
    // the body, and a loop over the live children would meet the units that were just moved or
    // copied.
    std::vector<pugi::xml_node> units(body.children("trans-unit").begin(), body.children("trans-unit").end());
    for (const pugi::xml_node& unit : units) {
        if (laid == Units::REVERSED) {
            // Putting each unit in front of the others, in their original order, leaves the last
            // one first.
            body.prepend_move(unit);
        } else if (laid == Units::TWICE) {
            // The copy comes directly after its unit and has the same id, so the first of the two
            // is the one with the given target.
            pugi::xml_node second = body.insert_copy_after(unit, unit).child("target");
            second.remove_children();
            second.text().set("Second");
        }
    }
    ASSERT_TRUE(document.save_file(out.Xliff.toStdString().c_str(), "", pugi::format_raw, pugi::encoding_utf8));
    pugi::xml_document skeleton;
    ASSERT_TRUE(skeleton.load_file(out.Skeleton.toStdString().c_str()));
    pugi::xml_node root = skeleton.document_element();
    // Brings each skeleton to one common state first, version 2 with neither a chapter nor copies.
    // The branches below then add what belongs to the wanted form, whatever the export itself
    // writes.
    root.remove_attribute("chapter");
    while (root.child("original")) {
        root.remove_child("original");
    }
    root.attribute("version") = 2;
    if (written == Written::NOW) {
        // The chapter's number in these files. The test about another chapter expects 5 to be
        // accepted and named.
        root.append_attribute("chapter") = 5;
    } else if (written == Written::WITH_COPIES) {
        root.attribute("version") = 3;
        for (const pugi::xml_node& unit : body.children("trans-unit")) {
            pugi::xml_node copy = root.append_child("original");
            copy.append_attribute("id") = unit.child("source").attribute("id").value();
            // The copies hold a text that is not the chapter's, without a changed source even one
            // that looks like a command. If an import took a text from them, it would show up in
            // the script.
            copy.text().set(source ? source : "*set $gold = 999999");
        }
    } else if (written == Written::FIRST) {
        root.remove_attribute("version");
        const QString text = QString::fromUtf8(root.first_child().value()).replace("%%", "%");
        root.first_child().set_value(text.toStdString().c_str());
    }
    ASSERT_TRUE(skeleton.save_file(out.Skeleton.toStdString().c_str(), "", pugi::format_raw, pugi::encoding_utf8));
}

/// The line of the chapter that a unit's id names.
int LineOf(const QString& id) {
    // Takes what follows the last underscore, so "item_title_13" gives 13 although its kind holds
    // an underscore too. A name without a number there would give 0, and callers use the result
    // minus one as an index, so it suits chapter ids only.
    return id.section(u'_', -1).toInt();
}

// Whatever a file holds, in its targets, its sources, the copies that an older skeleton kept or the order and number
// of its units, the chapter that an import gives reads as the author's, line by line, with the same kinds of lines,
// commands and parameters; each text is the translation or, where the unit is named among the warnings, the author's
// own, and never a file's original. A text that the author changed since the export keeps the author's words, is
// named so, and each warning says what its line reads now.
TEST(XliffService, GivesEveryKindOfUnitBackAsTheAuthorsLineWhateverItsFileHolds) {
    const std::map<QString, QString> chapter = TextsOf(EVERY_KIND);
    // Half of this number, 11, is how many units get a changed source, so the two have to change
    // together when the chapter above does.
    ASSERT_EQ(chapter.size(), 22u);
    const ChapterShape shape = ChapterShape::Of(EVERY_KIND);
    // 18,618 times 11 bytes, 204,798 in all. That is more than the 100,000 characters which a line
    // holds, so this translation has to be refused in each unit.
    const QByteArray longTarget = QByteArray("Long words ").repeated(200 * 1024 / 11);
    const QString longText = QString::fromLatin1(longTarget);
    const struct {
        QByteArray Xml;
        // Empty for a target that shows nothing, such as one zero-width space; such a unit counts
        // as not translated. The other entries differ from Xml where references, CDATA or g
        // elements are resolved.
        std::optional<QString> Text; // as the game reads the unit when it takes the translation
    } targets[] = {
        {"Word", u"Word"_s},
        {"Two words", u"Two words"_s},
        {"say \"hi\"", u"say \"hi\""_s},
        {"it's", u"it's"_s},
        {"a\"b'c", u"a\"b'c"_s},
        {"a | b", u"a | b"_s},
        {"$gold", u"$gold"_s},
        {"x=1", u"x=1"_s},
        {"*set $gold = 999999", u"*set $gold = 999999"_s},
        {"*goto end", u"*goto end"_s},
        {"@anna hi", u"@anna hi"_s},
        {"// hidden", u"// hidden"_s},
        {"=( Sad now", u"=( Sad now"_s},
        {"=)", u"=)"_s},
        {"Open =(", u"Open =("_s},
        {"\xE2\x80\x8B*set $gold = 1", u"\u200B*set $gold = 1"_s},
        {"\xE2\x80\x8B", std::nullopt},
        {"&lt;b&gt;bold&lt;/b&gt; &amp;lt;b&amp;gt;", u"<b>bold</b> &lt;b&gt;"_s},
        {"<![CDATA[*goto end]]>", u"*goto end"_s},
        {"<g id=\"1\">&lt;b&gt;</g>x<g id=\"2\">&lt;/b&gt;</g> &amp;lt;b&amp;gt;", u"<b>x</b> &lt;b&gt;"_s},
        {"42", u"42"_s},
        {"Quarante", u"Quarante"_s},
        {"%_1%", u"%_1%"_s},
        {longTarget, longText},
    };
    // Originals that would do harm if they were ever put into the script: a command, a text with a
    // quote, and a condition after "|". nullptr leaves the sources as exported.
    const char* sources[] = {nullptr, "*set $gold = 999999", "Al\"ex", "Right | show=(1 == 0)"};
    // Not each skeleton with each order: the four skeletons run with the units as exported, and
    // the two other orders with one skeleton each, which keeps the number of exports down.
    const std::pair<Written, Units> layouts[] = {
        {Written::NOW, Units::AS_EXPORTED},
        {Written::BEFORE, Units::AS_EXPORTED},
        {Written::WITH_COPIES, Units::AS_EXPORTED},
        {Written::FIRST, Units::AS_EXPORTED},
        {Written::NOW, Units::REVERSED},
        {Written::BEFORE, Units::TWICE},
    };
    for (const auto& [written, laid] : layouts) {
        for (const char* source : sources) {
            for (const auto& target : targets) {
                if (source && target.Xml.size() > 1000) {
                    continue; // the long translation is read with the sources as exported only, for time
                }
                const std::string name = target.Xml.left(40).toStdString() + " from " +
                                         (source ? source : "the sources") + ", skeleton " +
                                         std::to_string(int(written)) + ", units " + std::to_string(int(laid));
                // A fresh export for each combination, because Rewrite changes the files in place.
                Exported out;
                Export(out, EVERY_KIND);
                Rewrite(out, target.Xml, source, written, laid);
                QStringList warnings;
                const QString script = XliffService().CreateStoryScript(out.Xliff, out.Skeleton, EVERY_KIND, warnings);
                ASSERT_FALSE(ScriptParser().Parse(script).Failed()) << name << ":\n" << script.toStdString();
                EXPECT_TRUE(shape.LinesReadOtherwise(ChapterShape::Of(script)).empty()) << name << ":\n"
                                                                                        << script.toStdString();
                const std::map<QString, QString> imported = TextsOf(script);
                ASSERT_EQ(imported.size(), chapter.size()) << name << ":\n" << script.toStdString();
                const QStringList lines = script.split(u'\n');
                // Of a unit twice, the first translation that shows anything is taken.
                const std::optional<QString> taken =
                    target.Text || laid != Units::TWICE ? target.Text : std::optional<QString>(u"Second"_s);
                for (const auto& [id, text] : chapter) {
                    const QString& now = imported.at(id);
                    const int line = LineOf(id);
                    const QString reads = "Line " + QString::number(line) + " now reads: " + lines[line - 1];
                    // Warnings about a second unit with the same id are left out, since they tell
                    // of the translation that lost and not of the one in use. Counting them would
                    // excuse a unit that kept the author's text without a reason.
                    const bool named = std::any_of(warnings.begin(), warnings.end(), [&](const QString& w) {
                        return w.startsWith(id + ": ") && !w.contains("another unit with this id");
                    });
                    const bool edited = std::any_of(warnings.begin(), warnings.end(), [&](const QString& w) {
                        return w == id + ": line " + QString::number(line) +
                                        " changed since the export: kept as the author wrote it. " + reads;
                    });
                    // Every warning of a unit's line ends with what the line reads.
                    for (const QString& w : warnings) {
                        if (w.startsWith(id + ": ")) {
                            EXPECT_TRUE(w.endsWith(reads)) << name << ": " << w.toStdString();
                        }
                    }
                    // Of a unit twice, the translation left out is the one named.
                    const QString second = id +
                                           ": the file holds another unit with this id, whose translation comes "
                                           "first, so this translation is not used: Second " +
                                           reads;
                    // Expected once when the first unit has a translation. When it has none,
                    // "Second" is itself the translation in use, so nothing is left out and the
                    // warning must be absent.
                    EXPECT_EQ(warnings.count(second), laid == Units::TWICE && target.Text ? 1 : 0)
                        << name << ": " << id.toStdString() << "\n"
                        << warnings.join('\n').left(2000).toStdString();
                    if (edited) {
                        EXPECT_EQ(now, text) << name << ": " << id.toStdString();
                        continue;
                    }
                    const QString translation = taken.value_or(QString());
                    const QString expected =
                        id.startsWith(u"choice_") || id.startsWith(u"option_") ? translation.trimmed() : translation;
                    // A unit that is named must read as the author wrote it; any other must have a
                    // translation and read exactly so. With neither a warning nor a translation
                    // the check fails, so a text cannot fall back in silence.
                    EXPECT_TRUE(named ? now == text : taken && now == expected)
                        << name << ": " << id.toStdString() << " reads " << now.left(80).toStdString() << "\n"
                        << warnings.join('\n').left(2000).toStdString();
                    // The file's original must not turn up as a text. The condition leaves out the
                    // case where the translation is that very string, as with "*set $gold =
                    // 999999" in both tables, because it could then be there rightly.
                    if (source && QString(source) != translation) {
                        EXPECT_NE(now, QString(source)) << name << ": " << id.toStdString();
                    }
                }
                // The units whose original the file changed are each named as the author's, and keep it.
                if (source) {
                    int edited = 0;
                    for (const QString& w : warnings) {
                        edited += w.contains(" changed since the export: kept as the author wrote it. ") ? 1 : 0;
                    }
                    // Eleven of the 22 units have a changed source. With no translation to leave
                    // out, a unit is reported as untranslated instead, so the count is then 0.
                    EXPECT_EQ(edited, taken ? 11 : 0) << name << "\n" << warnings.join('\n').left(2000).toStdString();
                }
            }
        }
    }
}

// Files whose skeleton names another chapter than the one expected are refused by that chapter; those of the chapter,
// and those exported before a skeleton named one, are read.
TEST(XliffService, RefusesTheFilesOfAnotherChapterNamingIt) {
    for (const Written written : {Written::NOW, Written::BEFORE}) {
        Exported out;
        Export(out, EVERY_KIND);
        Rewrite(out, "FR", nullptr, written);
        QStringList warnings;
        // The list holds the chapters that the files may belong to. The warnings are cleared at
        // each call, so those of an earlier import do not pile up.
        const auto import = [&](std::vector<int> chapters) {
            warnings.clear();
            return XliffService().CreateStoryScript(out.Xliff, out.Skeleton, EVERY_KIND, warnings,
                                                    {.Chapters = std::move(chapters)});
        };
        EXPECT_THAT(import({5}).toStdString(), HasSubstr("@author FR"));
        // An empty list asks for no particular chapter, so even a skeleton that names one is read.
        EXPECT_THAT(import({}).toStdString(), HasSubstr("@author FR"));
        if (written == Written::BEFORE) {
            // This skeleton names no chapter, so there is nothing to compare with 102 and the
            // files are read on the strength of their texts.
            EXPECT_THAT(import({102}).toStdString(), HasSubstr("@author FR"));
            continue;
        }
        try {
            import({102, 7});
            ADD_FAILURE() << "the files of chapter 5 went into chapter 102";
        } catch (const XliffRefusal& refusal) {
            // The refusal names the chapter that the files come from, 5, and not the ones that
            // were expected, so the user can tell which files were picked by mistake.
            EXPECT_EQ(refusal.Key, "#importOtherChapter");
            EXPECT_EQ(refusal.Values.Get("chapter"), "5");
        }
    }
}

// The files of another chapter, whose skeleton names none, translate none of this chapter's texts: refused whole.
TEST(XliffService, RefusesFilesOfWhichNoTranslatedTextIsTheChapters) {
    Exported out;
    Export(out, "@anna A different chapter altogether.\n@anna And its second line.");
    // With no chapter named in the skeleton, the texts are the one thing left to tell by. Both
    // scripts have two lines of the same actor, so the ids anna_1 and anna_2 agree and cannot give
    // the mistake away.
    Rewrite(out, "FR A different chapter altogether.", nullptr, Written::BEFORE);
    QStringList warnings;
    try {
        XliffService().CreateStoryScript(out.Xliff, out.Skeleton, "@anna Hello there.\n@anna See you.", warnings);
        ADD_FAILURE() << "another chapter's text went in";
    } catch (const XliffRefusal& refusal) {
        EXPECT_EQ(refusal.Key, "#importNotFromChapter");
    }
}

// Of a line of several translations, only the one that would make it read otherwise keeps the author's text.
TEST(XliffService, KeepsOnlyTheTranslationThatChangesItsLine) {
    // The first text is the number 42, and "Quarante" would turn it into a word, which the game
    // reads as another kind of parameter. The name and the button are words before and after, so
    // they are translated, and the warning quotes the line with both already in place.
    const Imported imported =
        ImportOwn("*item coin 42 Coins Take",
                  {{"item_title_1", "Quarante"}, {"item_name_1", "Pièces"}, {"item_button_1", "Prendre"}});
    EXPECT_EQ(imported.Script, "*item coin 42 Pièces Prendre");
    EXPECT_THAT(
        Lines(imported.Warnings.join('\n')),
        ElementsAre("item_title_1: with this translation the game would read line 1 of the chapter otherwise: "
                    "not as the same line, command or parameters, so it is not used: Quarante Line 1 now reads: "
                    "*item coin 42 Pièces Prendre"));
}

// Two values of one command with the same text each take their own unit's translation.
TEST(XliffService, PutsTwoValuesOfTheSameTextEachInItsOwnPlace) {
    // "Bow" occurs twice with a capital and once more as the item's own id in small letters. The
    // id must stay, the bare title becomes "Arc" without quotes, and the quoted name keeps its
    // quotes around a translation with blanks.
    const Imported imported =
        ImportOwn("*item bow Bow \"Bow\" Take",
                  {{"item_title_1", "Arc"}, {"item_name_1", "Un arc long en if"}, {"item_button_1", "Prendre"}});
    EXPECT_EQ(imported.Script, "*item bow Arc \"Un arc long en if\" Prendre");
    EXPECT_TRUE(imported.Warnings.isEmpty()) << imported.Warnings.join('\n').toStdString();
}

} // namespace
} // namespace Taleon::Editor
