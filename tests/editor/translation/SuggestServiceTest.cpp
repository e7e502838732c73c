/*
 * Checks the word difference that marks a suggestion's new parts, and below the dialog the service
 * that pages, filters and updates suggestions. The difference is tested first by its marked text,
 * then by its raw runs, which a Python child process computes a second time for comparison. The
 * service tests start as an administrator, call the service directly and rely on the seeded
 * suggestions, whose last id is 51. They look at the returned objects as well as at the request or
 * log line behind them.
 */
#include "editor/translation/suggest/SuggestService.h"
#include "editor/support/EditorTest.h"
#include "editor/translation/suggest/TextDiff.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

namespace Taleon::Editor {
namespace {

TEST(SuggestTextDiff, NewPartsAreGreenAndRemovedPartsAreLeftOut) {
    struct Case {
        QString Original;
        QString After;
        QString Marked;
    };
    // The color used when the caller passes none; the last check of this test passes its own.
    const QString green = QStringLiteral("<color=#008C00>");
    for (const auto& [original, after, marked] : {
             Case{"Пойдём домой.", "Пойдём домой.", "Пойдём домой."},
             Case{"", "Новый текст", green + "Новый текст</color>"},
             Case{"Старый текст", "", ""},
             Case{"The cat sat", "The dog sat", "The " + green + "dog</color> sat"},
             Case{"Ты пришла слишком рано.", "Ты пришла очень рано.", "Ты пришла " + green + "очень</color> рано."},
             Case{"one two three", "one three", "one three"},
             Case{"Hi there", "<b>Hi</b> there", green + "<b>Hi</b></color> there"},
         }) {
        SCOPED_TRACE(after.toStdString());
        // Removed words leave no trace, so a pure deletion gives plain text without a tag. In the
        // pair with <b>Hi</b> the unchanged Hi lies between two insertions and is taken into one
        // green run with them.
        EXPECT_EQ(TextDiff::GetAfterTextWithColor(original, after), marked);
    }
    // The color is written as two hex digits for each part: 255, 0 and 16 become FF, 00 and 10.
    // The blank after c belongs to the inserted run.
    EXPECT_EQ(TextDiff::GetAfterTextWithColor("a b", "a c b", QColor(255, 0, 16)), "a <color=#FF0010>c </color>b");
}

TEST(SuggestTextDiff, LongTextsAreComparedLineByLineAndStillMarkOnlyTheChangedWord) {
    QString original;
    QString after;
    for (int line = 0; line < 8; ++line) {
        const QString text = QStringLiteral("Строка %1 длинного текста, в которой игрок видел слова героя. ").arg(line);
        original += text + "\n";
        // Only the line with index 5 differs, and by one word. A result that stopped at whole
        // lines would color all of that line instead of the one word.
        after += (line == 5 ? QString(text).replace("слова", "речи") : text) + "\n";
    }
    const QString marked = TextDiff::GetAfterTextWithColor(original, after);
    EXPECT_EQ(marked.count("<color="), 1);
    EXPECT_TRUE(marked.contains("<color=#008C00>речи</color>")) << marked.toStdString();
    QList<TextDiff::Diff> diffs = TextDiff::Compute(original, after);
    QString rebuilt;
    // Everything but the deletions, joined in order, must give the new text exactly, however the
    // runs are cut.
    for (const TextDiff::Diff& diff : diffs) {
        if (diff.Op != TextDiff::Operation::DELETE) {
            rebuilt += diff.Text;
        }
    }
    EXPECT_EQ(rebuilt, after);
}

// The published library, run over the same pairs, is the reference for every run of the difference.
TEST(SuggestTextDiff, RunsMatchThePublishedLibrarysSemanticDiff) {
    const QList<std::pair<QString, QString>> pairs = {
        {"Ты пришла слишком рано.", "Ты пришла очень рано."},
        {"Hi there", "<b>Hi</b> there"},
        {"Я не знаю, что сказать.", "Ну, я не знаю, что и ответить!"},
        {"The quick brown fox jumps over the lazy dog.", "That quick brown fox jumped over a lazy dog."},
        {"abcdefghij", "axcyegzij"},
        {"Где ты была? Я ждал тебя весь вечер.", "Где же ты была? Я ждал весь вечер, а ты не пришла."},
        {QString("Строка длинного текста, в которой игрок видел слова героя.\n").repeated(6),
         QString("Строка длинного текста, в которой игрок видел слова героя.\n").repeated(3) +
             "Строка текста, где игрок заметил слова героини.\n" +
             QString("Строка длинного текста, в которой игрок видел слова героя.\n").repeated(2)},
    };
    // Reads the pairs as JSON from standard input and prints a list of [operation, text] runs for
    // each. It needs the diff_match_patch module to be installed for this Python.
    const QString script = QStringLiteral("import sys, json\n"
                                          "from diff_match_patch import diff_match_patch\n"
                                          "d = diff_match_patch()\n"
                                          "out = []\n"
                                          "for a, b in json.load(sys.stdin):\n"
                                          "    diffs = d.diff_main(a, b)\n"
                                          "    d.diff_cleanupSemantic(diffs)\n"
                                          "    out.append([[op, text] for op, text in diffs])\n"
                                          "print(json.dumps(out))\n");
    QJsonArray input;
    for (const auto& [before, after] : pairs) {
        input.append(QJsonArray{before, after});
    }
    QProcess python;
    python.start("/usr/bin/python3", {"-c", script});
    ASSERT_TRUE(python.waitForStarted());
    python.write(QJsonDocument(input).toJson());
    // json.load reads until the input ends, so without this the script would keep waiting and the
    // 30 seconds below would run out.
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished(30000));
    const QJsonArray expected = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    // A script that fails, for instance on its import, prints no JSON and leaves this array empty;
    // the message then shows Python's own error.
    ASSERT_EQ(expected.size(), pairs.size()) << python.readAllStandardError().toStdString();
    for (int i = 0; i < pairs.size(); ++i) {
        SCOPED_TRACE(pairs[i].second.toStdString());
        QList<TextDiff::Diff> diffs = TextDiff::Compute(pairs[i].first, pairs[i].second);
        // Cleans the runs in place, the same second step that the script takes after diff_main.
        TextDiff::CleanupSemantic(diffs);
        QJsonArray ours;
        for (const TextDiff::Diff& diff : diffs) {
            // Uses the library's numbers: 0 for equal, 1 for inserted and -1 for deleted.
            const int op = diff.Op == TextDiff::Operation::EQUAL ? 0 : diff.Op == TextDiff::Operation::INSERT ? 1 : -1;
            ours.append(QJsonArray{op, diff.Text});
        }
        // Compared as JSON text, so that a failure prints both lists of runs in readable form.
        EXPECT_EQ(QJsonDocument(ours).toJson().toStdString(),
                  QJsonDocument(expected[i].toArray()).toJson().toStdString());
    }
}

// Calls the service without any dialog; SetUp has the editor running before the test body asks for
// it.
class SuggestReview : public EditorTest {
protected:
    void SetUp() override { StartAs(UserRole::ADMIN); }

    static Ref<SuggestService> Service() { return Get<SuggestService>(); }
};

TEST_F(SuggestReview, FiftyOneSuggestionsGivePagesOfFiftyAndOne) {
    const SuggestService::Page first = Await(Service()->GetAll(1, 50));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Suggests.size(), 50);
    EXPECT_EQ(first->Pages, 2);
    const SuggestService::Page second = Await(Service()->GetAll(2, 50));
    ASSERT_TRUE(second);
    ASSERT_EQ(second->Suggests.size(), 1);
    EXPECT_EQ(second->CurrentPage, 2);
    const SuggestObject& last = second->Suggests.front();
    // With fifty to a page, the one suggestion left over is the one with the highest seeded id.
    EXPECT_EQ(last.Id, 51);
    EXPECT_FALSE(last.OriginalText.isEmpty());
    EXPECT_FALSE(last.SuggestText.isEmpty());
    // Guards the unit of the stored time: seconds read as milliseconds would land in 1970.
    EXPECT_GT(last.UpdateTimeUtc().date().year(), 2000);
    EXPECT_EQ(last.UpdateTimeUtc().offsetFromUtc(), 0);
}

TEST_F(SuggestReview, EachFilterAsksItsPathWithItsFieldsAndGetsOnlyItsSuggestions) {
    const SuggestService::BooksWithSuggests books = Await(Service()->GetExistsBooks());
    ASSERT_TRUE(books);
    ASSERT_FALSE(books->empty());
    const BookFromSuggests book = books->front();
    EXPECT_FALSE(book.Title.isEmpty());
    // The two lookups are not awaited, and they are made after GetExistsBooks has answered.
    EXPECT_EQ(Service()->GetBookName(book.BookId), book.Title);
    ASSERT_NE(Service()->GetBook(book.BookId), nullptr);
    // No book has the id -5: the lookup gives null, and the name comes back empty.
    EXPECT_EQ(Service()->GetBook(-5), nullptr);
    EXPECT_EQ(Service()->GetBookName(-5), "");
    ASSERT_FALSE(book.Chapters.empty());

    const SuggestService::Page byStatusAndBook = Await(Service()->GetByStatusAndBook(1, book.BookId, 1, 50));
    const auto sent = Server().Last("editor-api/suggestTranslation/getByStatusAndBook").Params;
    EXPECT_EQ(sent["status"], "1");
    EXPECT_EQ(sent["bookId"], QString::number(book.BookId).toStdString());
    EXPECT_EQ(sent["currentPage"], "1");
    EXPECT_EQ(sent["pageSize"], "50");
    ASSERT_TRUE(byStatusAndBook);
    // Without at least one suggestion the loop below would pass without having checked anything.
    ASSERT_FALSE(byStatusAndBook->Suggests.empty());
    for (const SuggestObject& suggest : byStatusAndBook->Suggests) {
        EXPECT_EQ(suggest.Status, 1);
        EXPECT_EQ(suggest.BookId, book.BookId);
    }

    const int chapter = book.Chapters.front();
    // Takes the status, book and chapter first, then the page and its size, as the shorter filters
    // do with theirs.
    const SuggestService::Page byAll = Await(Service()->GetBy(0, book.BookId, chapter, 1, 50));
    ASSERT_TRUE(byAll);
    for (const SuggestObject& suggest : byAll->Suggests) {
        EXPECT_EQ(suggest.Status, 0);
        EXPECT_EQ(suggest.BookId, book.BookId);
        EXPECT_EQ(suggest.ChapterIndex, chapter);
    }
    const SuggestService::Page skipped = Await(Service()->GetByStatus(4, 1, 50));
    ASSERT_TRUE(skipped);
    ASSERT_FALSE(skipped->Suggests.empty());
    for (const SuggestObject& suggest : skipped->Suggests) {
        EXPECT_EQ(suggest.Status, 4);
    }
    const SuggestService::Page inBooksLanguage = Await(Service()->GetByLang(book.LangId, 1, 50));
    ASSERT_TRUE(inBooksLanguage);
    EXPECT_FALSE(inBooksLanguage->Suggests.empty());
}

TEST_F(SuggestReview, AStatusChangeIsStoredAndAnUnknownIdIsFalseWithAWarning) {
    EXPECT_TRUE(Await(Service()->UpdateStatus(7, 3)));
    EXPECT_TRUE(Log().contains("updating 'status' was successful"));
    // Reads the status back from the server, so the change is known to be stored and not merely
    // reported as successful.
    const SuggestService::Page fixed = Await(Service()->GetByStatus(3, 1, 50));
    ASSERT_TRUE(fixed);
    EXPECT_TRUE(std::any_of(fixed->Suggests.begin(), fixed->Suggests.end(),
                            [](const SuggestObject& suggest) { return suggest.Id == 7; }));
    // An unknown id is an ordinary false with a line in the log, and the call can still be awaited
    // like any other.
    EXPECT_FALSE(Await(Service()->UpdateStatus(9999, 1)));
    EXPECT_TRUE(Log().contains("No 'Suggest' was found for such an index"));
}

} // namespace
} // namespace Taleon::Editor
