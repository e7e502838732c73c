/*
 * Turns short scripts into FDX files through FdxExportService and reads the written files back
 * with a Python process, so the checks see what is on disk and not what the service holds in
 * memory. The conversion tests hand a parse result to BuildDocument and SaveFdx themselves, while
 * the dialog tests call CreateFdx and close the alert that it raises. The export writes into a
 * folder "FDX" below the working directory, so each test first creates an FdxFolder, which moves
 * the process into a temporary folder. That directory is shared by the whole process, which rules
 * out running these tests side by side in one process.
 */
#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/ExportedAlert.h"
#include "editor/liveops/fdx/FdxExportService.h"
#include "editor/support/EditorTest.h"
#include "engine/parser/ScriptParser.h"

#include <pugixml.hpp>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace Taleon::Editor {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Prints "Type|Text" per paragraph, after checking the document's frame.
constexpr const char* READ_PARAGRAPHS = R"(
import sys
from lxml import etree
raw = open(sys.argv[1], 'rb').read()
assert raw.startswith(b'\xef\xbb\xbf'), 'no byte-order mark'
assert b'\n\t<Content>' in raw, 'not indented by tabs'
root = etree.fromstring(raw)
assert root.tag == 'FinalDraft' and list(root.attrib.items()) == [('DocumentType', 'Script'), ('Template', 'No'), ('Version', '5')], root.attrib
children = list(root)
assert [c.tag for c in children] == ['Content'] + ['ElementSettings'] * 6, [c.tag for c in children]
assert [c.get('Type') for c in children[1:]] == ['Scene Heading', 'Action', 'Character', 'Parenthetical', 'Dialogue', 'Transition']
assert [c.tag for c in children[1]] == ['FontSpec', 'ParagraphSpec', 'Behavior', 'Outline']
assert children[6].find('Behavior').get('PaginateAs') == 'Action' and children[1].find('FontSpec').get('Style') == 'AllCaps'
for p in children[0]:
    assert p.tag == 'Paragraph' and len(p) == 1 and p[0].tag == 'Text', etree.tostring(p)
    style = ' (Italic)' if p[0].get('Style') == 'Italic' else ''
    print(p.get('Type') + '|' + (p[0].text or '').replace('\n', '\\n') + style)
)";

// With "-c" the script text is the program and the file becomes sys.argv[1]. Standard error is
// appended to standard output, so when an assert in the script fails its message reaches the
// caller together with the nonzero exit code.
QString RunPython(const QString& file, int* exitCode) {
    QProcess process;
    process.start("/usr/bin/python3", {"-c", READ_PARAGRAPHS, file});
    // The exit code and the output are complete only once the process has ended, so the wait comes
    // before both reads. It also returns false when the interpreter could not be started.
    EXPECT_TRUE(process.waitForFinished(60000));
    *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput()) + QString::fromUtf8(process.readAllStandardError());
}

// Gives one "Type|Text" entry per paragraph, in document order. A line break inside a paragraph
// arrives as a backslash and an n, so splitting at real line breaks cannot cut one paragraph in
// two.
std::vector<std::string> Paragraphs(const QString& file) {
    int exitCode = -1;
    const QString out = RunPython(file, &exitCode);
    EXPECT_EQ(exitCode, 0) << out.toStdString();
    std::vector<std::string> lines;
    // Trimming removes the newline after the last print, and with it any spaces at the end of the
    // last paragraph's text, so a test cannot rely on those.
    for (const QString& line : out.trimmed().split('\n', Qt::SkipEmptyParts)) {
        lines.push_back(line.toStdString());
    }
    return lines;
}

/// Runs in a fresh working folder, as the export writes relative to it.
class FdxFolder {
public:
    // The old path is stored before the move; the other way round the destructor would return to
    // the temporary folder itself.
    FdxFolder() : _old(QDir::currentPath()) { QDir::setCurrent(_dir.path()); }
    // The body runs before the members are destroyed, so the process has left the folder by the
    // time QTemporaryDir deletes it.
    ~FdxFolder() { QDir::setCurrent(_old); }
    // Absolute, so the path also suits a reader that does not share the working directory.
    QString File(const QString& name) const { return _dir.filePath("FDX/" + name); }

private:
    QTemporaryDir _dir;
    QString _old;
};

// Takes the service by reference so that a test can export twice with the same one and see what it
// carries over. FullFileName is read after SaveFdx, as the number in it depends on which files are
// already there.
std::vector<std::string> Convert(FdxExportService& service, const QString& script) {
    const ParseResult parsed = ScriptParser().Parse(script);
    EXPECT_FALSE(parsed.Failed()) << parsed.ErrorMessage().toStdString();
    pugi::xml_document doc;
    service.BuildDocument(doc, parsed.Instruction);
    service.SaveFdx(doc, QDir::currentPath());
    return Paragraphs(QDir::current().filePath("FDX/" + service.FullFileName));
}

// One script runs through the instructions in a row, because some paragraphs depend on what came
// before: a speaker is named again only after another Character paragraph, and stopping music
// names the track started earlier.
TEST(FdxConversion, WritesEveryKindOfInstructionAsItsParagraphs) {
    FdxFolder folder;
    FdxExportService service;
    // The second line of anna gives only a Dialogue paragraph. "<b>Look</b>" becomes "LOOK", while
    // "</b>x<b>" has its tags the wrong way round and stays as typed. The name "Street_night"
    // gives NIGHT and "Hall" gives DAY.
    const std::vector<std::string> paragraphs = Convert(service, R"(*background Street_night
@anna Hi, #hero! <b>Look</b> here, <b>look</b>.
@anna Again </b>x<b>
*music theme
*sound rain
*ambient rain
*music Off
*system "A"
*system "B"
*system "C" title="T"
*choice Where to?
*option Home | price=0
@hero Let us go.
*option Park | price=5
@think Hmm.
*end
*set $seen = true
*set $seen = "False"
*set $count = 1
*set $count = 2
*propUp name=courage value=2
*propDown luck 1
*background name="Hall"
*notice "Done"
*system "Last")");
    // Order and number are compared too, so what writes nothing shows by its absence: *end and the
    // two numeric *set lines have no entry. The messages "A" and "B" join to "A B", "C" stands
    // apart under its own title, and "Last" is not joined to the notice before it. A price of 5
    // puts "[premium]" before the option, a price of 0 does not.
    EXPECT_THAT(paragraphs, ElementsAreArray(std::vector<std::string>{
                                "Scene Heading|I/E. Street_night - NIGHT",
                                "Character|anna",
                                "Dialogue|Hi, cname! LOOK here, LOOK.",
                                "Dialogue|Again </b>x<b>",
                                "Character|Music stop",
                                "Dialogue|Music.theme = false;",
                                "Character|Music play",
                                "Dialogue|Music.theme = true;",
                                "Character|Sound stop",
                                "Dialogue|Sound.rain = false;",
                                "Character|Sound play",
                                "Dialogue|Sound.rain = true;",
                                "Character|Sound stop",
                                "Dialogue|Sound.rain = false;",
                                "Character|Sound play",
                                "Dialogue|Sound.rain = true;",
                                "Character|Music stop",
                                "Dialogue|Music.theme = false;",
                                "Character|Информация",
                                "Dialogue|A B",
                                "Character|T",
                                "Dialogue|C",
                                "Character|Главный герой",
                                "Dialogue|Where to? (Italic)",
                                "Transition|Start option",
                                "Character|Игрок",
                                "Dialogue|Home",
                                "Transition|End option",
                                "Character|Главный герой",
                                "Dialogue|Let us go.",
                                "Transition|Start option",
                                "Character|Игрок",
                                "Dialogue|[premium]Park",
                                "Transition|End option",
                                "Character|Главный герой",
                                "Dialogue|Hmm. (Italic)",
                                "Character|Remember.seen = true;",
                                "Dialogue|Remember.seen = true;",
                                "Character|Remember.seen = false;",
                                "Dialogue|Remember.seen = false;",
                                "Character|Way.courage = Way.courage + 2;",
                                "Dialogue|Way.courage = Way.courage + 2;",
                                "Character|Выбор пути",
                                "Dialogue|Выбор пути",
                                "Character|Way.luck = Way.luck - 1;",
                                "Dialogue|Way.luck = Way.luck - 1;",
                                "Character|Выбор пути",
                                "Dialogue|Выбор пути",
                                "Scene Heading|I/E. Hall - DAY",
                                "Character|Информация",
                                "Dialogue|Done",
                                "Character|Информация",
                                "Dialogue|Last",
                            }));
}

// Looks at the raw XML, because the Python reader returns the same text for a CDATA block as for
// escaped characters and could not tell them apart. Nothing is written to disk here.
TEST(FdxConversion, StatementBlocksAreCdataAndBoldSpansFollowTheirPairs) {
    FdxFolder folder;
    FdxExportService service;
    const ParseResult parsed = ScriptParser().Parse("*music a\n*music b\n*music off\nText");
    pugi::xml_document doc;
    service.BuildDocument(doc, parsed.Instruction);
    std::ostringstream out;
    doc.save(out);
    // Two tracks were started, so the statement that stops the music names both, one per line,
    // inside a single Text element.
    EXPECT_THAT(out.str(), ::testing::HasSubstr("<Text><![CDATA[Music.a = false;\nMusic.b = false;]]></Text>"));

    // Both closed pairs turn into capitals, and the last tag, which is never closed, stays in the
    // text with its "c" unchanged.
    EXPECT_EQ(FdxExportService::BoldTextToUpper("<b>a</b> b <b>a</b> <b>c"), "A b A <b>c");
    // A closing tag without an opening one before it is kept, and it does not spoil the pair that
    // follows: "<b>y</b>" still becomes "Y".
    EXPECT_EQ(FdxExportService::BoldTextToUpper("</b>x<b>y</b>"), "</b>xY");
}

TEST(FdxConversion, NamesNeverOverwriteAndTheActorStartsAnewPerExport) {
    FdxFolder folder;
    QDir().mkpath("FDX");
    // The first two names are taken, so the export has to try past a numbered name as well as the
    // plain one. Each QFile closes at the end of its pass, which puts the text on disk before the
    // export starts.
    for (const char* taken : {"FDX/fdxDoc.fdx", "FDX/fdxDoc1.fdx"}) {
        QFile file(taken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    FdxExportService service;
    const std::vector<std::string> first = Convert(service, "@anna Hello");
    EXPECT_EQ(service.FullFileName, "fdxDoc2.fdx");
    // The last speaker is still held after the export. This leftover is what could make the next
    // export leave out its first Character paragraph.
    EXPECT_EQ(service.CurrentActor(), "anna");
    // The same first speaker again still gets a Character paragraph.
    EXPECT_THAT(Convert(service, "@anna Again"), ElementsAre("Character|anna", "Dialogue|Again"));
    // The first export has taken number 2 in the meantime, so the same service moves on to 3.
    EXPECT_EQ(service.FullFileName, "fdxDoc3.fdx");
    QFile kept(folder.File("fdxDoc.fdx"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "kept");
}

// Closes the alerts that end an export. Both helpers wait until the dialog is gone, so the next
// wait in a test cannot pick up the alert of the export before.
class FdxExport : public EditorTest {
protected:
    void CloseAlert(const QString& key) {
        WaitForDialog<Alert>();
        EXPECT_TRUE(Shows(Translate(key))) << key.toStdString();
        Tap("OkButton");
        WaitUntilClosed<Alert>();
    }
    void CloseExported(const QString& path) {
        WaitForDialog<ExportedAlert>();
        EXPECT_TRUE(Shows(Translate("#fxdExportCompleted")));
        // The alert shows the absolute path, so the expected one is brought into that form before
        // the comparison. On failure the visible texts are printed.
        EXPECT_TRUE(Shows(QFileInfo(path).absoluteFilePath())) << VisibleTexts().join(" | ").toStdString();
        Tap("OkButton");
        WaitUntilClosed<ExportedAlert>();
    }
};

// The empty script comes first, while no FDX folder exists, so the check below also shows that a
// failed parse does not create the folder.
TEST_F(FdxExport, TwoExportsWriteTwoFilesAndABrokenSelectionNone) {
    FdxFolder folder;
    StartAs(UserRole::ADMIN);
    const Ref<FdxExportService> service = Get<FdxExportService>();
    service->CreateFdx("", QDir::currentPath());
    CloseAlert("#fxdExportParseFailed");
    EXPECT_FALSE(QDir("FDX").exists());

    // The *propUp between the two lines writes Character paragraphs of its own, so the hero has to
    // be named again before "Bye".
    const QString script = "@hero Hi #hero\n*propUp courage 2\n@hero Bye";
    service->CreateFdx(script, QDir::currentPath());
    CloseExported(folder.File("fdxDoc.fdx"));
    service->CreateFdx(script, QDir::currentPath());
    CloseExported(folder.File("fdxDoc1.fdx"));
    const auto expected =
        ElementsAre("Character|Главный герой", "Dialogue|Hi cname", "Character|Way.courage = Way.courage + 2;",
                    "Dialogue|Way.courage = Way.courage + 2;", "Character|Выбор пути", "Dialogue|Выбор пути",
                    "Character|Главный герой", "Dialogue|Bye");
    // The two files must be equal, which shows that the second export carries neither a speaker
    // nor a paragraph over from the first.
    EXPECT_THAT(Paragraphs(folder.File("fdxDoc.fdx")), expected);
    EXPECT_THAT(Paragraphs(folder.File("fdxDoc1.fdx")), expected);
}

TEST_F(FdxExport, AFolderThatCannotBeMadeIsSaidAndNothingIsCalledWritten) {
    FdxFolder folder;
    StartAs(UserRole::ADMIN);
    // A plain file with the folder's name stands in the way, so the directory cannot be made.
    // Opening it for writing is enough to create it, empty.
    QFile blocker("FDX");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Get<FdxExportService>()->CreateFdx("@hero Hi", QDir::currentPath());
    CloseAlert("#fxdExportFailed");
    EXPECT_FALSE(HasDialog<ExportedAlert>());
    // The failed export has neither removed the file nor put a folder in its place.
    EXPECT_TRUE(QFileInfo("FDX").isFile());
}

} // namespace
} // namespace Taleon::Editor
