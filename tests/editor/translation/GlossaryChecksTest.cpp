/*
 * Checks glossary CSV handling at three levels: the reader and writer alone, the pure rules that
 * drop or judge rows, and the whole asynchronous check against a test server that records requests
 * and can be told to fail. The full-check tests write a glossary into a temporary folder, await
 * the service, then compare the rewritten file, the copy beside it, the requests sent and the log.
 * Python's csv module serves as an independent reader, so an error shared by the project's own
 * reader and writer would still show. Request expectations compare whole lists, so both the choice
 * of rows and their order matter.
 */
#include "editor/base/users/UserService.h"
#include "editor/support/EditorTest.h"
#include "editor/translation/glossary/GlossaryCheckingService.h"
#include "editor/translation/glossary/GlossaryCsv.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace Taleon::Editor {
namespace {

using Rows = GlossaryCsv::Rows;

// A failed assertion here returns from this helper but not from the calling test, which goes on
// without the file. The file is closed when it goes out of scope, so the bytes are on disk before
// the caller reads the path.
void WriteText(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

/// The rows as Python's csv module reads the file.
QString ReadWithPython(const QString& path) {
    QProcess python;
    // The path travels as a separate argument, so it needs no quoting inside the script.
    // newline='' leaves line breaks within quoted fields to the csv module. Plain utf-8 keeps a
    // byte order mark as part of the first cell, so a copy written with one would not compare
    // equal to "ru".
    python.start("python3", {"-c",
                             "import csv, json, sys\n"
                             "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                             "    print(json.dumps(list(csv.reader(f)), ensure_ascii=False))\n",
                             path});
    // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that returns a
    // value.
    EXPECT_TRUE(python.waitForFinished(30000));
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

TEST(GlossaryCsv, QuotedFieldsAreReadAndWrittenAsStandardCsvAndShortRowsStay) {
    QTemporaryDir dir;
    const QString path = dir.filePath("book_GE_Glossary.csv");
    // One file mixes a byte order mark, a CRLF after the header and LF elsewhere. The mark must
    // not end up in the first cell, and the break inside the quotes belongs to its field, so
    // "две\nстроки" stays one row.
    WriteText(path, "\xEF\xBB\xBFru,GE\r\n"
                    "Кот,Cat,Персонаж\n"
                    "\"Иван, Грозный\",\"Iwan \"\"der Schreckliche\"\"\",Персонаж\n"
                    "\"две\nстроки\",x,y\n"
                    "короткая\n"
                    "\n"
                    "a,,\n");
    // Rows keep their own widths: "a,," gives three cells and an empty line gives one empty cell,
    // not a row without cells.
    const Rows rows = GlossaryCsv::Read(path);
    EXPECT_EQ(rows, (Rows{{"ru", "GE"},
                          {"Кот", "Cat", "Персонаж"},
                          {"Иван, Грозный", "Iwan \"der Schreckliche\"", "Персонаж"},
                          {"две\nстроки", "x", "y"},
                          {"короткая"},
                          {""},
                          {"a", "", ""}}));
    EXPECT_EQ(GlossaryCsv::ReadParams("Кот,Cat"), (QStringList{"Кот", "Cat"}));
    EXPECT_EQ(GlossaryCsv::ReadParams("\"Кот\",\"Cat\",\"x\""), (QStringList{"Кот", "Cat", "x"}));

    const QString copy = dir.filePath("copy.csv");
    GlossaryCsv::Write(copy, rows);
    // Equality here also means that the empty line and the short rows survive writing.
    EXPECT_EQ(GlossaryCsv::Read(copy), rows);
    // Python reads an empty line as a row without fields.
    EXPECT_EQ(ReadWithPython(copy),
              QString("[[\"ru\", \"GE\"], [\"Кот\", \"Cat\", \"Персонаж\"], [\"Иван, Грозный\", \"Iwan "
                      "\\\"der Schreckliche\\\"\", \"Персонаж\"], [\"две\\nстроки\", \"x\", \"y\"], "
                      "[\"короткая\"], [], [\"a\", \"\", \"\"]]"));

    WriteText(dir.filePath("empty.csv"), "");
    // A file without content is an error just as a missing one is, not an empty list of rows.
    EXPECT_THROW(GlossaryCsv::Read(dir.filePath("empty.csv")), Exception);
    EXPECT_THROW(GlossaryCsv::Read(dir.filePath("missing.csv")), Exception);
}

TEST(GlossaryCsv, HostileFilesAreRefusedWithTheReasonOrReadAsTheyStand) {
    // A null Error marks a file that must be read as Expected; otherwise the read must throw with
    // a message that contains Error, and Expected is not looked at.
    struct Case {
        const char* Name;
        QByteArray Bytes;
        const char* Error;
        Rows Expected;
    };
    // In the order of the machines the editor runs on, low byte first: the "r" is followed by a NUL.
    const QString utf16 = QString::fromUtf16(u"ru,GE\nкот,cat\n");
    const Case cases[] = {
        {"unclosed quote", "ru,GE\n\"Кот,Cat\nпоезд,Zug\n", "quote that is never closed", {}},
        {"Latin-1 bytes", "ru,GE\ncaf\xe9,Cafe\n", "not UTF-8 text: line 2 holds the byte 0xE9", {}},
        {"an astral character", "ru,GE\nкот,c\xF0\x9F\x98\x80t\n", nullptr,
         Rows{{"ru", "GE"}, {QString::fromUtf16(u"кот"), QString::fromUtf16(u"c\U0001F600t")}}},
        {"a NUL", QByteArrayLiteral("ru,GE\nк\0т,cat\n"), "not UTF-8 text: line 2 holds the byte 0x00", {}},
        {"UTF-16 without its mark",
         QByteArray(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2),
         "not UTF-8 text: line 1 holds the byte 0x00",
         {}},
        {"nothing", "", "holds no row", {}},
        {"quotes inside a plain field", "ru,GE\nон сказал \"да\",he said \"yes\"\n", nullptr,
         Rows{{"ru", "GE"}, {"он сказал \"да\"", "he said \"yes\""}}},
        {"delimiters and short rows", "ru,GE\n,,,,\nодно\n\"a,b\",\"c\"\"d\"\n", nullptr,
         Rows{{"ru", "GE"}, {"", "", "", "", ""}, {"одно"}, {"a,b", "c\"d"}}},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("g.csv");
        WriteText(path, c.Bytes);
        if (c.Error) {
            try {
                GlossaryCsv::Read(path);
                // Reached when no exception came; without it a file wrongly accepted would pass
                // unnoticed.
                ADD_FAILURE() << c.Name << " was read";
            } catch (const Exception& failure) {
                EXPECT_THAT(failure.what(), testing::HasSubstr(c.Error)) << c.Name;
                EXPECT_THAT(failure.what(), testing::HasSubstr("g.csv")) << c.Name;
            }
        } else {
            const Rows rows = GlossaryCsv::Read(path);
            EXPECT_EQ(rows, c.Expected) << c.Name;
            // Writes over the source file, so the second read sees the writer's output and not the
            // original bytes.
            GlossaryCsv::Write(path, rows);
            EXPECT_EQ(GlossaryCsv::Read(path), c.Expected) << c.Name;
        }
    }
}

TEST(GlossaryCheck, RepeatedAndNumericTermsGoAndMachineTranslationsAreJudged) {
    // The first cell decides what counts as a repeat and the earliest row wins: "Cat" stays and
    // "Kitty" goes, though their translations differ.
    EXPECT_EQ(GlossaryCheckingService::RemovingDuplicates({{"Кот", "Cat"}, {"Пёс", "Dog"}, {"Кот", "Kitty"}}),
              (Rows{{"Кот", "Cat"}, {"Пёс", "Dog"}}));
    // "A1" and " -3 " go along with "12", and so does the empty term, while "Room 5" stays.
    EXPECT_EQ(GlossaryCheckingService::RemovingNumbers({{"A1"}, {"Room 5"}, {"12"}, {" -3 "}, {"Кот"}, {""}}),
              (Rows{{"Room 5"}, {"Кот"}}));
    struct Case {
        QString Term;
        QString Glossary;
        QString Machine;
        bool Correct;
    };
    // Matching the glossary is not enough: "samowar" equals "Samowar" apart from case and is still
    // judged false, as is "samovar", both being close to the term's own transliteration. An empty
    // term is false too.
    for (const auto& [term, glossary, machine, correct] : {
             Case{"кот", "kitten", "Kitten", true}, // longer than the term and the glossary's own word
             Case{"чай", "Tee", "Tée", true},       // a letter beyond ASCII
             Case{"поезд", "Zug", "Zug", true},     // nothing like its transliteration
             Case{"самовар", "Samowar", "samowar", false},
             Case{"самовар", "Samowar", "samovar", false},
             Case{"", "y", "x", false},
         }) {
        SCOPED_TRACE(term.toStdString() + " " + machine.toStdString());
        EXPECT_EQ(GlossaryCheckingService::IsTranslationTermCorrect(term, glossary, machine), correct);
    }
    EXPECT_EQ(GlossaryCheckingService::CopyPath("terms.csv"), "terms_original.csv");
    // Both a wrong extension and a bare ".csv" without a name are refused, each with a different
    // value of the last argument.
    EXPECT_THROW(GlossaryCheckingService::SaveGlossaryData("terms.txt", {{"a"}}, true), Exception);
    EXPECT_THROW(GlossaryCheckingService::SaveGlossaryData(".csv", {{"a"}}, false), Exception);
}

class GlossaryChecks : public EditorTest {
protected:
    void SetUp() override {
        StartAs(UserRole::ADMIN);
        // A fatal failure in SetUp keeps the test body from running, so no test works on a folder
        // that could not be created.
        ASSERT_TRUE(_dir.isValid());
    }

    QString Glossary() const { return _dir.filePath("Moyakniga2_GE_Glossary.csv"); }

    // Each test gets a new fixture object and with it an empty folder, which is removed when the
    // fixture is destroyed.
    QTemporaryDir _dir;
};

TEST_F(GlossaryChecks, PlacesAndSimpleTermsThatTheServicesKnowGoAndTheRestIsWrittenBackWithTheOriginalBeside) {
    // Thirteen rows with the header. The first column repeats "поезд" with another translation,
    // "Арбат" has its type in lower case, and the last row has no translation or type.
    const QByteArray text = "ru,GE,type\n"
                            "Москва,Moskau,Локация\n"
                            "Арбат,Arbat,локация\n"
                            "Красная площадь,Roter Platz,Локация\n"
                            "Сигне,Signe,Персонаж\n"
                            "\"Иван, Грозный\",\"Iwan, der Schreckliche\",Персонаж\n"
                            "Лебедь,Schwan,Имя собственное\n"
                            "поезд,Zug,Термин\n"
                            "самовар,Samowar,Термин\n"
                            "кот,Katze,Термин\n"
                            "поезд,Bahn,Термин\n"
                            "12,zwölf,Термин\n"
                            "короткая\n";
    WriteText(Glossary(), text);
    // Set before the check, because the translation requests are expected to carry this address in
    // "de".
    Get<UserService>()->SetWebUserEmail("translator@example.org");
    // Drops whatever was recorded earlier, so the lists below hold the requests of this check.
    Server().ClearRequests();
    Await(Get<GlossaryCheckingService>()->GlossaryChecking(Glossary()));

    // Four of the thirteen rows are gone: "Москва", "12" and both rows of "поезд". The repeat with
    // "Bahn" does not come back when the first one is removed.
    EXPECT_EQ(GlossaryCsv::Read(Glossary()), (Rows{{"ru", "GE", "type"},
                                                   {"Арбат", "Arbat", "локация"},
                                                   {"Красная площадь", "Roter Platz", "Локация"},
                                                   {"Сигне", "Signe", "Персонаж"},
                                                   {"Иван, Грозный", "Iwan, der Schreckliche", "Персонаж"},
                                                   {"Лебедь", "Schwan", "Имя собственное"},
                                                   {"самовар", "Samowar", "Термин"},
                                                   {"кот", "Katze", "Термин"},
                                                   {"короткая"}}));
    EXPECT_EQ(GlossaryCsv::Read(_dir.filePath("Moyakniga2_GE_Glossary_original.csv")).size(), 13);
    EXPECT_TRUE(ReadWithPython(Glossary()).contains("[\"Иван, Грозный\", \"Iwan, der Schreckliche\", \"Персонаж\"]"));

    QStringList places;
    for (const auto& request : Server().Requests("geocode/search")) {
        places << request.Param("q");
        EXPECT_EQ(request.Param("format"), "json");
    }
    // The type is matched whatever its case, so "Арбат" is asked about, yet its row stays.
    // "Красная площадь", a place of two words, is not sent.
    EXPECT_EQ(places, (QStringList{"Москва", "Арбат"}));
    QStringList terms;
    for (const auto& request : Server().Requests("mtranslate/api/ajaxfetch")) {
        terms << request.Param("q");
        EXPECT_EQ(request.Param("langpair"), "ru|de");
        EXPECT_EQ(request.Param("mtonly"), "1");
        EXPECT_EQ(request.Param("de"), "translator@example.org");
    }
    // "поезд" is asked about once despite its two rows, and "12" not at all. The row without a
    // type is sent like a term, while names and characters are not.
    EXPECT_EQ(terms, (QStringList{"поезд", "самовар", "кот", "короткая"}));
}

TEST_F(GlossaryChecks, AFailedServiceKeepsItsRowsAndAnUnreadableGlossaryIsLeftAlone) {
    WriteText(Glossary(), "ru,GE\nМосква,Moskau,Локация\nпоезд,Zug,Термин\n");
    Server().FailHttp("geocode/search", 502);
    Server().Refuse("mtranslate/api/ajaxfetch");
    Await(Get<GlossaryCheckingService>()->GlossaryChecking(Glossary()));
    // The header and both rows: a service that gives no answer must not cost the glossary a row.
    EXPECT_EQ(GlossaryCsv::Read(Glossary()).size(), 3);
    // The emptiness test comes first because front() must not be called on an empty list. With no
    // address set, the parameter is absent and not merely blank.
    EXPECT_TRUE(Server().Requests("mtranslate/api/ajaxfetch").empty() ||
                Server().Requests("mtranslate/api/ajaxfetch").front().Param("de").isNull());
    // The user's contact address goes to the service, but never into the log of a failed request.
    Get<UserService>()->SetWebUserEmail("translator@example.org");
    WriteText(Glossary(), "ru,GE\nпоезд,Zug,Термин\n");
    Await(Get<GlossaryCheckingService>()->GlossaryChecking(Glossary()));
    // The failed call has to be in the log, or the next check would pass on an empty one. That
    // check looks for the part before the "@", so it also catches the address when it is
    // percent-encoded.
    EXPECT_TRUE(Log().contains("ajaxfetch")) << Log().toStdString();
    EXPECT_FALSE(Log().contains("translator")) << Log().toStdString();

    const QString text = _dir.filePath("terms.txt");
    WriteText(text, "ru,GE\nпоезд,Zug,Термин\n");
    Await(Get<GlossaryCheckingService>()->GlossaryChecking(text));
    EXPECT_TRUE(Log().contains("Could not read or validate glossary! Not correctly glossary path!"));
    EXPECT_FALSE(QFile::exists(_dir.filePath("terms_original.csv")));
    Await(Get<GlossaryCheckingService>()->GlossaryChecking(_dir.filePath("none.csv")));
    EXPECT_FALSE(QFile::exists(_dir.filePath("none_original.csv")));

    const QString broken = _dir.filePath("broken.csv");
    const QByteArray brokenBytes = "ru,GE\n\"Кот,Cat,Персонаж\nпоезд,Zug,Термин\n";
    WriteText(broken, brokenBytes);
    Await(Get<GlossaryCheckingService>()->GlossaryChecking(broken));
    EXPECT_TRUE(Log().contains("has a quote that is never closed")) << Log().toStdString();
    QFile kept(broken);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // Compared as raw bytes, since GlossaryCsv::Read would refuse this file.
    EXPECT_EQ(kept.readAll(), brokenBytes);
    EXPECT_FALSE(QFile::exists(_dir.filePath("broken_original.csv")));
}

} // namespace
} // namespace Taleon::Editor
