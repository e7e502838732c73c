#include "editor/translation/service/XliffService.h"

#include "engine/StoryEngine.h"
#include "engine/parser/ScriptParser.h"
#include "support/Growth.h"
#include "support/Paths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Taleon::Editor {
namespace {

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

struct Exported {
    QTemporaryDir Dir;
    QString Xliff;
    QString Skeleton;
    QStringList Warnings;
};

void Export(Exported& out, const QString& script = CHAPTER) {
    const ParseResult parsed = ScriptParser().Parse(script);
    ASSERT_FALSE(parsed.Failed()) << parsed.ErrorMessage().toStdString();
    const StoryEngine engine(parsed.Instruction);
    XliffService service;
    XliffData data = service.CreateXliff(engine, script, *parsed.Instruction, "ru", "en", {"anna"}, &out.Warnings);
    service.SaveXliff(out.Dir.filePath("ep1"), data, [&](const QString& xliff, const QString& skeleton) {
        out.Xliff = xliff;
        out.Skeleton = skeleton;
    });
}

QString RunTool(const QString& program, const QStringList& arguments, int* exitCode = nullptr) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    if (exitCode) {
        *exitCode = process.exitCode();
    }
    return QString::fromUtf8(process.readAll());
}

std::vector<std::string> Lines(const QString& text) {
    std::vector<std::string> lines;
    for (const QString& line : text.trimmed().split('\n')) {
        lines.push_back(line.toStdString());
    }
    return lines;
}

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

TEST(XliffService, WritesAFileThatTheSchemaAndAnOutsideReaderAccept) {
    Exported out;
    Export(out);
    EXPECT_TRUE(out.Xliff.endsWith("ep1.xliff"));
    EXPECT_TRUE(out.Skeleton.endsWith("ep1Skeleton.xml"));
    EXPECT_TRUE(out.Warnings.isEmpty()) << out.Warnings.join('\n').toStdString();

    int exitCode = -1;
    const QString lint =
        RunTool("xmllint",
                {"--noout", "--schema", SourcePath("tests/editor/translation/schemas/xliff-core-1.2-transitional.xsd"),
                 out.Xliff},
                &exitCode);
    EXPECT_EQ(exitCode, 0) << lint.toStdString();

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
    EXPECT_THAT(xliff.toStdString(), HasSubstr(R"(<source id="anna_1">Привет, <g id="1">&lt;b&gt;</g>друг)"));
    const QString skeleton = ReadAll(out.Skeleton);
    EXPECT_THAT(skeleton.toStdString(), HasSubstr("@anna =) %anna_1%\n@anna\n%anna_"));
    EXPECT_THAT(skeleton.toStdString(), HasSubstr("*system \"%system_text_5%\" title=%system_title_5%\n"));
}

TEST(XliffService, ImportsTheTranslatedCopyIntoAScriptThatParses) {
    Exported out;
    Export(out);
    const QString translated = out.Dir.filePath("ep1.en.xliff");
    int exitCode = -1;
    const QString log =
        RunTool("/usr/bin/python3", {"-c", TRANSLATE, out.Xliff, translated, "New title", "system_title_5"}, &exitCode);
    ASSERT_EQ(exitCode, 0) << log.toStdString();

    QStringList warnings;
    const QString script = XliffService().CreateStoryScript(translated, out.Skeleton, warnings);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    EXPECT_THAT(script.toStdString(), HasSubstr("@anna =) EN Привет, <b>друг</b>!\n@anna\nEN Как дела?\n"
                                                "EN #anna, <i>смотри</i>\n"
                                                "*system \"EN Сохранено\" title=\"New title\"\n"));
    const ParseResult parsed = ScriptParser().Parse(script);
    EXPECT_FALSE(parsed.Failed()) << parsed.ErrorMessage().toStdString();
}

void WriteUnits(const QString& path, const QString& units) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QString(R"(<?xml version="1.0" encoding="utf-8"?><xliff xmlns="urn:oasis:names:tc:xliff:document:1.2" )"
                       R"(version="1.2"><file original="s" source-language="ru" target-language="en" )"
                       R"(datatype="plaintext"><body>)" +
                       units + "</body></file></xliff>")
                   .toUtf8());
}

void WriteSkeleton(const QString& path, const QString& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        QString(R"(<?xml version="1.0" encoding="utf-8"?><skeleton xmlns="urn:oasis:names:tc:xliff:document:1.2">)"
                "<![CDATA[" +
                text + "]]></skeleton>")
            .toUtf8());
}

QString Unit(const QString& id, const QString& source, const std::optional<QString>& target) {
    return "<trans-unit><source id=\"" + id + "\">" + source + "</source>" +
           (target ? "<target>" + *target + "</target>" : QString()) + "</trans-unit>";
}

TEST(XliffService, KeepsEveryTranslationInsideItsOwnPieceOfTheLine) {
    struct Case {
        const char* Skeleton;
        const char* Target;
        const char* Script;
        const char* Warning;
    };
    const Case cases[] = {
        {"%a_1%\n", "Hello", "Hello\n", nullptr},
        {"%a_1%\n", "*goto end", "Исходник\n", "the translation would begin its line as a command"},
        {"@anna %a_1%\n", "@bob hi", "@anna Исходник\n", "the translation would begin its line as a command"},
        {"%a_1%\n", "two\nlines", "Исходник\n", "line break"},
        {"*system \"%a_1%\"\n", "say \"hi\"", "*system 'say \"hi\"'\n", nullptr},
        {"*system \"%a_1%\"\n", "it's \"x\"", "*system \"Исходник\"\n", "both kinds of quotes"},
        {"*system x title=%a_1%\n", "Two words", "*system x title=\"Two words\"\n", nullptr},
        {"*choice \"%a_1%\"\n", "a | b", "*choice \"Исходник\"\n",
         "a_1: the text of a choice cannot hold \"|\". The original is kept: a | b"},
        {"%a_1% %b_2%\n", "%b_2%", "%b_2% B\n", nullptr},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString xliff = dir.filePath("t.xliff");
        const QString skeleton = dir.filePath("s.xml");
        WriteUnits(xliff, Unit("a_1", "Исходник", QString(c.Target)) + Unit("b_2", "Б", QString("B")));
        WriteSkeleton(skeleton, c.Skeleton);
        QStringList warnings;
        const QString script = XliffService().CreateStoryScript(xliff, skeleton, warnings);
        EXPECT_EQ(script, c.Script) << c.Skeleton;
        const QString all = warnings.join('\n');
        if (c.Warning) {
            EXPECT_THAT(all.toStdString(), HasSubstr(c.Warning)) << c.Skeleton;
        }
    }
}

TEST(XliffService, WarnsOfMissingAndEmptyTargetsAndOfHolesLeft) {
    QTemporaryDir dir;
    const QString xliff = dir.filePath("t.xliff");
    const QString skeleton = dir.filePath("s.xml");
    WriteUnits(xliff, Unit("a_1", "Один", std::nullopt) + Unit("b_2", "Два", QString()) +
                          "<trans-unit><source>Без id</source><target>x</target></trans-unit>");
    WriteSkeleton(skeleton, "%a_1%\n%b_2%\n%c_3%\n");
    QStringList warnings;
    const QString script = XliffService().CreateStoryScript(xliff, skeleton, warnings);
    EXPECT_EQ(script, "%a_1%\n\n%c_3%\n");
    EXPECT_THAT(Lines(warnings.join('\n')),
                testing::UnorderedElementsAre(
                    "Один", "Два", "%a_1% is left in the chapter as it is: the file has no translation for it.",
                    "%c_3% is left in the chapter as it is: the file has no translation for it."));
}

TEST(XliffService, RefusesHostileFilesQuicklyWithoutReadingAnythingElse) {
    QTemporaryDir dir;
    const QString secretPath = dir.filePath("secret.txt");
    {
        QFile secret(secretPath);
        ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
        secret.write("TOP-SECRET-CONTENT");
    }
    const QString head = R"(<?xml version="1.0" encoding="utf-8"?>)";
    const QString body = R"(<xliff xmlns="urn:oasis:names:tc:xliff:document:1.2" version="1.2"><file original="s" )"
                         R"(source-language="ru" target-language="en" datatype="plaintext"><body>)";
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
    const Case cases[] = {
        {"entity expansion",
         (head + laughs + body + Unit("a_1", "А", QString("&l9;")) + "</body></file></xliff>").toUtf8(),
         "document type"},
        {"external entity",
         (head + "<!DOCTYPE xliff [<!ENTITY x SYSTEM \"file://" + secretPath + "\">]>" + body +
          Unit("a_1", "А", QString("&x;")) + "</body></file></xliff>")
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
          R"(<source id="a_1">А</source><target>Hi</target></trans-unit></body></file></xliff>)")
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
        WriteSkeleton(skeleton, "%a_1%\n");
        QStringList warnings;
        if (c.Error) {
            try {
                const QString script = XliffService().CreateStoryScript(xliff, skeleton, warnings);
                ADD_FAILURE() << c.Name << " was read: " << script.left(200).toStdString();
            } catch (const std::runtime_error& failure) {
                EXPECT_THAT(failure.what(), HasSubstr(c.Error)) << c.Name;
                EXPECT_THAT(failure.what(), HasSubstr("t.xliff")) << c.Name;
                EXPECT_THAT(failure.what(), testing::Not(HasSubstr("TOP-SECRET"))) << c.Name;
            }
        } else {
            EXPECT_EQ(XliffService().CreateStoryScript(xliff, skeleton, warnings), "Hi\n") << c.Name;
        }
    }
}

QString XliffOf(const QString& units, const QString& languages = R"(source-language="ru" target-language="en")") {
    return R"(<?xml version="1.0" encoding="utf-8"?><xliff xmlns="urn:oasis:names:tc:xliff:document:1.2" )"
           R"(version="1.2"><file original="s" )" +
           languages + R"( datatype="plaintext"><body>)" + units + "</body></file></xliff>";
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

TEST(XliffService, KeepsEveryCharacterThatTheFileCarriesAndNamesWhatAChapterCannotHold) {
    struct Case {
        const char* Target; // as written in the file, on its third line
        const char16_t* Script;
        const char* Warning; // nullptr: none
    };
    const Case cases[] = {
        {"Before &#0; after", u"Исходник\n", "a_1: line 3 of the file holds U+0000"},
        {"&#xD800;", u"Исходник\n", "a_1: line 3 of the file holds U+D800"},
        {"&#55357;&#56832;", u"Исходник\n", "U+D83D"},
        {"bell \x07 raw", u"Исходник\n", "U+0007"},
        {"&#1;&#xFFFE;", u"Исходник\n", "U+0001"},
        {"no such &#x110000;", u"Исходник\n", "U+110000"},
        {"first\r\nsecond &#0;", u"Исходник\n", "a_1: line 4 of the file holds U+0000"},
        {"<![CDATA[x\x01]]>", u"Исходник\n", "U+0001"},
        {"&#x1F600; \xF0\x9F\x98\x80 &#128512;", u"\U0001F600 \U0001F600 \U0001F600\n", nullptr},
        {"a &lt;b&gt; &amp; &quot;q&quot; &apos; &#38;amp;", u"a <b> & \"q\" ' &amp;\n", nullptr},
        {"<![CDATA[x &#0; <y> &amp;]]>", u"x &#0; <y> &amp;\n", nullptr},
        {"tab&#9;here&#x9;", u"tab\there\t\n", nullptr},
        {"&unknown; & &#xZZ; &#;", u"&unknown; & &#xZZ; &#;\n", nullptr},
        {"  spaced  <g id=\"1\"> </g> ", u"  spaced    \n", nullptr},
        {"two&#xD;lines", u"Исходник\n", "a_1: the translation holds a line break"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString xliff = dir.filePath("t.xliff");
        const QString skeleton = dir.filePath("s.xml");
        WriteBytes(xliff,
                   XliffOf("\n\n").toUtf8().replace("\n\n", "\n\n<trans-unit><source id=\"a_1\" xml:space=\"preserve\">"
                                                            "Исходник</source><target xml:space=\"preserve\">" +
                                                                QByteArray(c.Target) + "</target></trans-unit>\n"));
        WriteSkeleton(skeleton, "%a_1%\n");
        QStringList warnings;
        const QString script = XliffService().CreateStoryScript(xliff, skeleton, warnings);
        EXPECT_EQ(script, QString::fromUtf16(c.Script)) << c.Target;
        if (c.Warning) {
            EXPECT_THAT(warnings.join('\n').toStdString(), HasSubstr(c.Warning)) << c.Target;
        } else {
            EXPECT_TRUE(warnings.isEmpty()) << c.Target << ": " << warnings.join('\n').toStdString();
        }
    }

    // An original that holds one is named too, and where it stays in its hole it keeps every other character.
    const struct {
        const char* Source; // on the third line
        const char* Target; // nullptr: none
        const char16_t* Script;
        QStringList Warnings;
    } sources[] = {
        {"Ис&#0;ходник",
         "&#1;",
         u"Исходник\n",
         {"a_1: line 3 of the file holds U+0000 in the original, which a chapter cannot hold. Where the original is "
          "kept, it is kept without that character.",
          "a_1: line 3 of the file holds U+0001, which a chapter cannot hold. The original is kept in its place."}},
        {"one\ntwo \x02 &#x1F600;",
         nullptr,
         u"%a_1%\n",
         {"a_1: line 4 of the file holds U+0002 in the original, which a chapter cannot hold. Where the original is "
          "kept, it is kept without that character.",
          QString::fromUtf16(u"one\ntwo  \U0001F600"), "%a_1% is left in the chapter as it is"}},
        {"&#xDFFF;Исходник", "Fine", u"Fine\n", {"a_1: line 3 of the file holds U+DFFF in the original"}},
    };
    for (const auto& c : sources) {
        QTemporaryDir dir;
        const QString xliff = dir.filePath("t.xliff");
        const QString skeleton = dir.filePath("s.xml");
        const QByteArray target = c.Target ? "<target>" + QByteArray(c.Target) + "</target>" : QByteArray();
        WriteBytes(xliff, XliffOf("\n\n").toUtf8().replace("\n\n", "\n\n<trans-unit><source id=\"a_1\">" +
                                                                       QByteArray(c.Source) + "</source>" + target +
                                                                       "</trans-unit>\n"));
        WriteSkeleton(skeleton, "%a_1%\n");
        QStringList warnings;
        EXPECT_EQ(XliffService().CreateStoryScript(xliff, skeleton, warnings), QString::fromUtf16(c.Script))
            << c.Source;
        ASSERT_EQ(warnings.size(), c.Warnings.size()) << c.Source << ": " << warnings.join('\n').toStdString();
        for (qsizetype i = 0; i < warnings.size(); ++i) {
            EXPECT_THAT(warnings[i].toStdString(), HasSubstr(c.Warnings[i].toStdString())) << c.Source;
        }
    }

    // The skeleton is the chapter itself: a character that it cannot hold refuses the import, and its references are
    // read like the file's.
    QTemporaryDir dir;
    WriteUnits(dir.filePath("t.xliff"), Unit("a_1", "А", QString("B")));
    const auto skeletonOf = [&](const QByteArray& text) {
        WriteBytes(dir.filePath("s.xml"),
                   R"(<?xml version="1.0" encoding="utf-8"?><skeleton xmlns="urn:oasis:names:tc:xliff:document:1.2">)" +
                       text + "</skeleton>");
        QStringList warnings;
        return XliffService().CreateStoryScript(dir.filePath("t.xliff"), dir.filePath("s.xml"), warnings);
    };
    EXPECT_EQ(skeletonOf("*set x &amp; %a_1%\n"), "*set x & B\n");
    try {
        skeletonOf("%a_1%\n\nnul &#0;\n");
        ADD_FAILURE() << "a NUL in the skeleton was read";
    } catch (const XliffRefusal& refusal) {
        EXPECT_EQ(refusal.Key, "#importSkeletonCharacter");
        EXPECT_EQ(refusal.Values.Get("line"), "3");
        EXPECT_EQ(refusal.Values.Get("character"), "U+0000");
    }
}

QByteArray Utf16(const QString& text, bool bom) {
    QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bom ? "\xff\xfe" + bytes : bytes;
}

TEST(XliffService, RefusesAnotherEncodingOrLanguageSayingWhichAndTakesTheChaptersOwn) {
    const QString unit = Unit("a_1", "Привет", QString("Hi"));
    const XliffLanguages english{.Source = "ru", .Target = "en"};
    struct Case {
        const char* Name;
        QByteArray Bytes;
        XliffLanguages Expected;
        const char* Key; // nullptr: imported
        Substitutions Values;
    };
    QString latin1 = XliffOf(Unit("a_1", "A", QString("caf\u00e9")));
    latin1.replace(R"(encoding="utf-8")", R"(encoding="ISO-8859-1")");
    QString utf16 = XliffOf(unit);
    utf16.replace(R"(encoding="utf-8")", R"(encoding="utf-16")");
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
         XliffOf("\n\n" + Unit("a_1", "A", QString("x"))).toUtf8().replace(">x<", ">caf\xe9<"),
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
    WriteSkeleton(skeleton, "%a_1%\n");
    for (const Case& c : cases) {
        WriteBytes(xliff, c.Bytes);
        QStringList warnings;
        try {
            const QString script = XliffService().CreateStoryScript(xliff, skeleton, warnings, c.Expected);
            EXPECT_EQ(c.Key, nullptr) << c.Name << " was imported";
            EXPECT_EQ(script, "Hi\n") << c.Name;
        } catch (const XliffRefusal& refusal) {
            ASSERT_NE(c.Key, nullptr) << c.Name << ": " << refusal.what();
            EXPECT_EQ(refusal.Key, c.Key) << c.Name;
            EXPECT_EQ(refusal.Values, c.Values) << c.Name;
        }
    }
}

TEST(XliffService, RefusesAFileLargerThanAnyChapterUnreadAndASkeletonThatRepeatsItsHoles) {
    QTemporaryDir dir;
    const QString xliff = dir.filePath("t.xliff");
    const QString skeleton = dir.filePath("s.xml");
    WriteSkeleton(skeleton, "%a_1%\n");
    {
        // Sparse: a refusal that read the file would take its time.
        QFile file(xliff);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(XliffService::MAX_FILE_BYTES + 1));
    }
    QStringList warnings;
    try {
        XliffService().CreateStoryScript(xliff, skeleton, warnings);
        ADD_FAILURE() << "a file above the limit was read";
    } catch (const XliffRefusal& refusal) {
        EXPECT_EQ(refusal.Key, "#importTooLarge");
        EXPECT_EQ(refusal.Values.Get("limit"), QString::number(XliffService::MAX_FILE_BYTES / 1024 / 1024));
    }
    WriteBytes(xliff, XliffOf(Unit("a_1", "A", QString(1000, u'x'))).toUtf8());
    WriteSkeleton(skeleton, QString("%a_1%").repeated(10'000));
    try {
        XliffService().CreateStoryScript(xliff, skeleton, warnings);
        ADD_FAILURE() << "ten thousand copies of a translation were made";
    } catch (const XliffRefusal& refusal) {
        EXPECT_EQ(refusal.Key, "#importTooLong");
    }
}

TEST(XliffService, ImportsInTimeThatGrowsWithTheFileHoweverItsUnitsAndHolesLie) {
    QTemporaryDir dir;
    const QString xliff = dir.filePath("t.xliff");
    const QString skeleton = dir.filePath("s.xml");
    // A million nested pieces once took the whole stack.
    WriteBytes(xliff, XliffOf("<trans-unit><source id=\"a_1\">A</source><target>" + QString("<g>").repeated(1'000'000) +
                              "deep" + QString("</g>").repeated(1'000'000) + "</target></trans-unit>")
                          .toUtf8());
    WriteSkeleton(skeleton, "%a_1%\n");
    QStringList warnings;
    EXPECT_EQ(XliffService().CreateStoryScript(xliff, skeleton, warnings), "deep\n");

    struct Shape {
        const char* Name;
        QString Separator; // between the holes of the skeleton
    };
    for (const Shape& shape : {Shape{"a unit a line", "\n"}, Shape{"all on one line", " "}}) {
        for (const int count : {4'000, 40'000}) {
            QString units;
            QString holes;
            for (int i = 1; i <= count; ++i) {
                const QString id = QString("anna_%1").arg(i);
                units += Unit(id, "Привет", QString("Hi %1").arg(i, 6, 10, QChar(u'0')));
                holes += u'%' + id + u'%' + shape.Separator;
            }
            WriteBytes(dir.filePath(QString("%1.xliff").arg(count)), XliffOf(units).toUtf8());
            WriteSkeleton(dir.filePath(QString("%1.xml").arg(count)), holes);
        }
        const auto import = [&](int count) {
            QStringList found;
            const QString script = XliffService().CreateStoryScript(dir.filePath(QString("%1.xliff").arg(count)),
                                                                    dir.filePath(QString("%1.xml").arg(count)), found);
            EXPECT_EQ(script.size(), qsizetype(count) * 10);
            EXPECT_TRUE(found.isEmpty()) << found.value(0).toStdString();
        };
        // Some ten when each unit is found at once, a hundred when each is looked for among the others or a line is
        // walked again for each of its holes.
        EXPECT_LT(TenfoldGrowth(import, 4'000, 2), LINEAR_GROWTH) << shape.Name;
    }
}

TEST(XliffService, SplitsMentionsAndTagsAndEndsOnAnUnclosedColour) {
    using Pieces = std::vector<std::pair<QString, bool>>;
    EXPECT_EQ(XliffService::SplitSource("#anna, <b>hi</b>", {"anna"}),
              (Pieces{{"#anna", true}, {", ", false}, {"<b>", true}, {"hi", false}, {"</b>", true}}));
    EXPECT_EQ(XliffService::SplitSource("<b>hi</b>", {}), (Pieces{{"<b>hi</b>", false}}));
    EXPECT_EQ(XliffService::SplitSource("<color=#fff>x</color>", {"a"}),
              (Pieces{{"<color=#fff>", true}, {"x", false}, {"</color>", true}}));
    EXPECT_EQ(XliffService::SplitSource("a <color #anna", {"anna"}), (Pieces{{"a ", false}, {"<color #anna", false}}));
}

TEST(XliffService, CutsHolesRightToLeftAndWarnsOfAnEvaluatedText) {
    QStringList warnings;
    const std::vector<XliffNode> items = {
        {.Id = "system_text_1", .Line = 1, .Source = "system", .Note = {}, .Parameter = {}},
        {.Id = "system_title_1", .Line = 1, .Source = "Привет, Аня", .Note = {}, .Parameter = {}},
    };
    EXPECT_EQ(XliffService::CreateSkeleton("*system \"system\" title=(\"Привет, \" + $name)\r", items, &warnings),
              "*system \"%system_text_1%\" title=(\"Привет, \" + $name)\n");
    EXPECT_THAT(Lines(warnings.join('\n')), ElementsAre(HasSubstr("system_title_1")));
}

} // namespace
} // namespace Taleon::Editor
