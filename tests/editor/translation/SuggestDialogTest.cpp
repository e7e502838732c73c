/*
 * Drives the suggestions dialog through its buttons, lists and fields against the test server, and
 * compares what the rows show, what the clipboard holds and which requests went out. The tests
 * reach the dialog through Open and follow a load with WaitIdle, because a new page brings new
 * rows; Rows is therefore read again after a load instead of being kept. Tests that need a wording
 * of their own send it as a player before the dialog opens, so that it joins the seeded suggestion
 * on page two.
 */
#include "editor/books/ui/BookScreen.h"
#include "editor/support/EditorTest.h"
#include "editor/translation/suggest/SuggestService.h"
#include "editor/translation/suggest/SuggestTextDialog.h"
#include "editor/translation/suggest/SuggestTranslationDialog.h"
#include "platform/device/Application.h"
#include "platform/scene/Graphics.h"
#include "platform/scene/TextLiteral.h"
#include "ui/UIService.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"

namespace Taleon::Editor {
namespace {

class SuggestDialog : public EditorTest {
protected:
    // With start false the test has already started the editor itself, which it needs to do when a
    // suggestion must be on the server before the dialog loads its first page.
    Ref<SuggestTranslationDialog> Open(bool start = true) {
        if (start) {
            StartAs(UserRole::ADMIN);
        }
        WaitForScreen<BookScreen>();
        Tap("SuggestTranslationsButton");
        const Ref<SuggestTranslationDialog> dialog = WaitForDialog<SuggestTranslationDialog>();
        WaitIdle();
        return dialog;
    }

    void WaitIdle() {
        // The search button being active is taken as the sign that a page has arrived. Find is
        // tested for null first, since the condition is polled and the button may not exist yet.
        WaitFor("the page", [] { return Find("SearchButton") && Find("SearchButton")->IsActiveInHierarchy(); });
        Step(SETTLE_SECONDS);
    }

    static std::vector<Ref<SuggestItem>> Rows() {
        std::vector<Ref<SuggestItem>> rows;
        for (const Ref<SceneObject>& row : Find("ContentItems")->Children()) {
            // A destroyed row can still be listed among the children. If such rows were counted,
            // the fifty of page one would join the single row of page two and give 51.
            if (const Ref<SuggestItem> item = row->GetComponent<SuggestItem>(); item && !Taleon::IsDestroyed(row)) {
                rows.push_back(item);
            }
        }
        return rows;
    }

    static Ref<Dropdown> Drop(const QString& name) { return Find(name)->GetComponent<Dropdown>(); }

    /// As the user picks an option: the list reports its opening and its closing.
    static void Choose(const QString& dropdown, int index) {
        const Ref<Dropdown> list = Drop(dropdown);
        // The first call repeats the old index and value, which stands for the opening.
        // SetValueIndex has to come before the second call, so that list->Value() there is already
        // the new option.
        list->OnDropdownValueChanged(list->ValueIndex(), list->Value());
        list->SetValueIndex(index);
        list->OnDropdownValueChanged(index, list->Value());
    }

    void Search() {
        Tap("SearchButton");
        WaitIdle();
    }

    // Builds the expected counter from the same message key in the interface language, so that a
    // check such as PageOf(1, 2) holds in whichever language the tests run.
    static QString PageOf(int page, int pages) {
        return Get<IL10nService>()->Message(
            "#suggestPageCounter", {{"currentPage", QString::number(page)}, {"pages", QString::number(pages)}});
    }
    /// The editor speaks the system's language.
    static QString InLanguage(const char* english, const char* russian) {
        // Only a Russian system gets the Russian text; any other language falls back to English.
        return QLocale::system().language() == QLocale::Russian ? russian : english;
    }

    // Searches below the row's own object, because the same child names occur in each row of the
    // list.
    static QString Label(const Ref<SuggestItem>& row, const QString& name) {
        return row->Owner()->FindDescendant(name)->GetComponent<UILabel>()->Text();
    }
};

// The end stops are proved by request counts: an arrow that cannot move must send nothing, which
// the page number alone would not show.
TEST_F(SuggestDialog, FiftyOneSuggestionsGivePagesOfFiftyAndOneAndTheArrowsStopAtTheEnds) {
    const Ref<SuggestTranslationDialog> dialog = Open();
    EXPECT_EQ(Rows().size(), 50u);
    EXPECT_TRUE(Shows(PageOf(1, 2))) << VisibleTexts().join(" | ").toStdString();
    EXPECT_FALSE(dialog->IsFirstStart());
    EXPECT_EQ(Drop("TranslateTypeDropdown")->GetOptionValue(1), InLanguage("New", "Новое"));
    EXPECT_EQ(Drop("TranslateLangDropdown")->GetOptionValue(2), InLanguage("English", "Английский"));
    EXPECT_EQ(Drop("TranslateBookDropdown")->GetOptionValue(0), InLanguage("All", "Все"));

    // The first seeded wording replaces a middle word: that word alone is green, the replaced one is gone.
    const Ref<SuggestItem> first = Rows().front();
    EXPECT_EQ(Label(first, "CommentPlayerText"), "Ты пришла <color=#008C00>очень</color> рано.");
    // The badge names the status in the interface language, as the status filter does.
    EXPECT_EQ(Label(first, "TypeListText"), InLanguage("New", "Новое"));
    EXPECT_TRUE(first->IsOpen());
    Tap(first->Owner()->FindDescendant("CopySuggest"));
    // The label carries the color tag and the clipboard does not, so the copy has to come from the
    // suggestion's text and not from the label.
    EXPECT_EQ(Application::Clipboard(), "Ты пришла очень рано.");
    Shot("SuggestDialog page 1");

    // Drops the requests made while opening, so that the counts below belong to the arrows alone:
    // none for left on page one, one for right, and still one after a second right on the last
    // page.
    Server().ClearRequests();
    Tap("LeftButton");
    Step(SETTLE_SECONDS);
    EXPECT_EQ(Server().Count("editor-api/suggestTranslation/*"), 0);
    Tap("RightButton");
    WaitIdle();
    EXPECT_EQ(Server().Last("editor-api/suggestTranslation/getAll").Params["currentPage"], "2");
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(dialog->CurrentPage(), 2);
    EXPECT_TRUE(Shows(PageOf(2, 2)));
    Tap("RightButton");
    Step(SETTLE_SECONDS);
    EXPECT_EQ(Server().Count("editor-api/suggestTranslation/getAll"), 1);

    // A press elsewhere puts the field away without a search.
    Tap("ScrollPage");
    Step(SETTLE_SECONDS);
    Tap("PageInputField");
    Type("1");
    Tap(Rows().front()->Owner()->FindDescendant("CopyOriginal"));
    Step(SETTLE_SECONDS);
    // The typed 1 is thrown away with the field: the count of getAll stays at the one request that
    // the arrow made.
    EXPECT_FALSE(dialog->Owner()->FindDescendant("PageInputField")->IsActiveSelf());
    EXPECT_EQ(Server().Count("editor-api/suggestTranslation/getAll"), 1);
    // The press that closes the field still does its own work, so the original is on the
    // clipboard.
    EXPECT_EQ(Application::Clipboard(), Rows().front()->Suggest().OriginalText);

    // The page field: 0 asks the first page, -3 the third, sent as typed.
    for (const auto& [typed, asked] : {std::pair{"0", "1"}, std::pair{"-3", "3"}}) {
        Tap("ScrollPage");
        Step(SETTLE_SECONDS);
        Find("PageInputField")->GetComponent<TextInput>()->SetText(typed);
        // Setting the text does not end the edit, so the test raises that event itself. The third
        // page is asked for although the counter showed only two.
        Find("PageInputField")->GetComponent<TextInput>()->OnTextEndEdit(typed);
        WaitIdle();
        EXPECT_EQ(Server().Last("editor-api/suggestTranslation/getAll").Params["currentPage"], asked);
    }
}

TEST_F(SuggestDialog, StatusAndBookAskTheirPathFromTheFirstPageAndAChapterAsksGetBy) {
    const Ref<SuggestTranslationDialog> dialog = Open();
    // Leaves page one on purpose: a search that kept the current page would then send 2 and fail
    // the check for page 1 below.
    Tap("RightButton");
    WaitIdle();
    ASSERT_EQ(dialog->CurrentPage(), 2);

    // The language comes before the book, because choosing a language refills the books and puts
    // that list back on its first option.
    Choose("TranslateLangDropdown", 2);
    // The list runs one ahead of the status numbers: index 1 is status 0, New, and index 2 is
    // status 1, Actual, which the request must carry.
    Choose("TranslateTypeDropdown", 2);
    // A value that is not in the list has index -1, so a sum above -2 means that at least one of
    // the books 1 and 2 is offered. With only book 1, at index 1, the sum is 1 - 1 = 0.
    ASSERT_GT(Drop("TranslateBookDropdown")->GetOptionIndex("1") + Drop("TranslateBookDropdown")->GetOptionIndex("2"),
              -2);
    Choose("TranslateBookDropdown", 1);
    const int bookId = Drop("TranslateBookDropdown")->Value().toInt();
    // The chapters of the chosen book, in ascending order.
    const Ref<Dropdown> chapters = Drop("TranslateEpisodeDropdown");
    // Index 0 stands for all chapters, so the numbers begin at index 1. Without one there the loop
    // below would end at once and prove nothing.
    ASSERT_GT(Drop("TranslateEpisodeDropdown")->GetOptionValue(1).toInt(), 0);
    // Starts at 2 to compare each chapter with the one before it, and stops at the empty value
    // that an index past the end gives.
    for (int index = 2; !chapters->GetOptionValue(index).isEmpty(); ++index) {
        EXPECT_LT(chapters->GetOptionValue(index - 1).toInt(), chapters->GetOptionValue(index).toInt());
    }
    Server().ClearRequests();
    Search();
    ASSERT_EQ(Server().Count("editor-api/suggestTranslation/getByStatusAndBook"), 1);
    const auto sent = Server().Last("editor-api/suggestTranslation/getByStatusAndBook");
    EXPECT_EQ(sent.Param("status"), "1");
    EXPECT_EQ(sent.Param("bookId"), QString::number(bookId));
    EXPECT_EQ(sent.Param("currentPage"), "1");
    // A language is chosen as well, yet the request for a book goes out without a langId.
    EXPECT_TRUE(sent.Param("langId").isNull());
    for (const Ref<SuggestItem>& row : Rows()) {
        EXPECT_EQ(row->Suggest().Status, 1);
        EXPECT_EQ(Label(row, "TypeListText"), InLanguage("Actual", "Актуальное"));
    }

    // Adding a chapter to the status and the book moves the search to another path, getBy, which
    // also takes the chapterIndex.
    Choose("TranslateEpisodeDropdown", 1);
    Search();
    const auto byAll = Server().Last("editor-api/suggestTranslation/getBy");
    EXPECT_EQ(byAll.Param("chapterIndex"), chapters->Value());

    // A language of its own refills the books with its own and leaves the chapters on "all".
    Choose("TranslateLangDropdown", 0);
    EXPECT_EQ(Drop("TranslateBookDropdown")->ValueIndex(), 0);
    // An empty second option means that only the entry for all chapters is left.
    EXPECT_TRUE(Drop("TranslateEpisodeDropdown")->GetOptionValue(1).isEmpty());
}

TEST_F(SuggestDialog, APlayersTagsShowAsTypedAndAStatusChangeStaysOnItsRow) {
    StartAs(UserRole::ADMIN);
    // The seeded suggestion lends its book and chapter ids, so that the new one points to a
    // chapter the server knows.
    const SuggestService::Page page = Await(Get<SuggestService>()->GetAll(1, 50));
    ASSERT_TRUE(page);
    const SuggestObject& seeded = page->Suggests.front();
    const int player = Server().CreatePlayer("suggesting player");
    Server().Call("suggestTranslation/send",
                  {{"bookId", seeded.BookId},
                   {"chapterId", seeded.ChapterId},
                   {"chapterIndex", seeded.ChapterIndex},
                   {"currentStep", 4},
                   {"version", "1.2.0"},
                   {"langId", 0},
                   {"originalText", "Hi there"},
                   {"suggestText", "<b>Hi</b> there #anna"}},
                  player);
    // Opened after the sending, so the dialog loads 52 suggestions: fifty on page one, and on page
    // two the seeded one followed by the player's.
    const Ref<SuggestTranslationDialog> dialog = Open(false);
    Tap("RightButton");
    WaitIdle();
    ASSERT_EQ(Rows().size(), 2u);
    const Ref<SuggestItem> row = Rows().back();
    const Ref<UILabel> wording = row->Owner()->FindDescendant("CommentPlayerText")->GetComponent<UILabel>();
    // Turns the label's markup into the styled text that is drawn. There the player's own tag must
    // appear escaped, as &lt;, while the green of the difference stays a working color, written
    // with its alpha first as #ff008c00.
    const QString styled = TagsToStyledText(wording->Text(), 10);
    EXPECT_TRUE(styled.contains("&lt;")) << styled.toStdString();
    EXPECT_FALSE(styled.contains("<b>")) << styled.toStdString();
    EXPECT_TRUE(styled.contains("#anna"));
    EXPECT_TRUE(styled.contains("color=\"#ff008c00\"")) << styled.toStdString();
    Tap(row->Owner()->FindDescendant("CopySuggest"));
    EXPECT_EQ(Application::Clipboard(), "<b>Hi</b> there #anna");
    Shot("SuggestDialog player tags");

    Tap(row->Owner()->FindDescendant("FixedButton"));
    WaitFor("the status", [&] { return Label(row, "TypeListText") == InLanguage("Fixed", "Исправлено"); });
    EXPECT_EQ(row->Suggest().Status, 3);
    EXPECT_EQ(Server().Last("editor-api/suggestTranslation/updateStatus").Param("status"), "3");
    // The row still stands beside its neighbour after the change: the new status is shown in place
    // and takes no row off the page.
    EXPECT_EQ(Rows().size(), 2u);
    (void)dialog;
}

TEST_F(SuggestDialog, AWordingComesInWithEveryCharacterThatThePlayerSent) {
    StartAs(UserRole::ADMIN);
    const SuggestService::Page page = Await(Get<SuggestService>()->GetAll(1, 50));
    ASSERT_TRUE(page);
    const SuggestObject& seeded = page->Suggests.front();
    // The zero is added as a QChar, since fromUtf16 without a length stops at the first zero.
    // After it come a surrogate pair, a combining accent, Hebrew letters and a tab.
    const QString wording =
        QString::fromUtf16(u"a") + QChar(0) + QString::fromUtf16(u"b \U0001F600 e\u0301 \u05E9\u05DC\u05D5\u05DD\ttab");
    Server().Call("suggestTranslation/send",
                  {{"bookId", seeded.BookId},
                   {"chapterId", seeded.ChapterId},
                   {"chapterIndex", seeded.ChapterIndex},
                   {"currentStep", 4},
                   {"version", "1.2.0"},
                   {"langId", 0},
                   {"originalText", "Hi"},
                   {"suggestText", wording.toStdString()}},
                  Server().CreatePlayer("suggesting player"));
    const Ref<SuggestTranslationDialog> dialog = Open(false);
    Tap("RightButton");
    WaitIdle();
    ASSERT_EQ(Rows().size(), 2u);
    // Compares the whole strings, so a wording cut off at the zero character would fail here.
    EXPECT_EQ(Rows().back()->Suggest().SuggestText, wording);
    Tap(Rows().back()->Owner()->FindDescendant("CopySuggest"));
    EXPECT_EQ(Application::Clipboard(), wording);
    (void)dialog;
}

TEST_F(SuggestDialog, ALongWordingShowsItsHeadAndReadsWholeAPageAtATime) {
    const Ref<SuggestTranslationDialog> dialog = Open();
    // 200 KB without a blank, and a character of two halves where the first page ends.
    const QString wording = QString(SuggestTextDialog::PAGE_LENGTH - 1, u'w') + QString::fromUtf8("😀") +
                            QString(200'000 - SuggestTextDialog::PAGE_LENGTH - 1, u'x');
    SuggestObject suggest;
    suggest.Id = 9'999;
    suggest.OriginalText = "Hi there";
    suggest.SuggestText = wording;
    // The row is made directly, without the server. Its last argument is the text to display,
    // which lets the test tell the label apart from the stored wording that the copy button takes.
    const Ref<SuggestItem> row = Await(Get<UIService>()->CreateAsync<SuggestItem>(
        Find("ContentItems"), suggest, QString("Book"), Find("ContentItems"), dialog, QString("shown")));
    Step(SETTLE_SECONDS);
    EXPECT_EQ(Label(row, "CommentPlayerText"), "shown");
    // The comparison sits inside EXPECT_TRUE so that a failure does not print 200,000 characters.
    EXPECT_TRUE(SuggestItem::Shown(wording) == wording.first(SuggestItem::SHOWN_LENGTH) + u'…');
    EXPECT_EQ(SuggestItem::Shown("Hi there"), "Hi there");
    // The reader is offered for the wording, which is too long to show whole, and not for the
    // short original.
    EXPECT_TRUE(row->Owner()->FindDescendant("ReadSuggest")->IsActiveInHierarchy());
    EXPECT_FALSE(row->Owner()->FindDescendant("ReadOriginal")->IsActiveInHierarchy());
    Tap(row->Owner()->FindDescendant("CopySuggest"));
    EXPECT_TRUE(Application::Clipboard() == wording);

    Tap(row->Owner()->FindDescendant("ReadSuggest"));
    const Ref<SuggestTextDialog> reader = WaitForDialog<SuggestTextDialog>();
    // Rounds up, so that a remainder gets a page of its own.
    const int pages = int((wording.size() + SuggestTextDialog::PAGE_LENGTH - 1) / SuggestTextDialog::PAGE_LENGTH);
    EXPECT_EQ(reader->Pages(), pages);
    EXPECT_TRUE(Shows(PageOf(1, pages)));
    const auto page = [] { return FromLiteralText(Find("PageText")->GetComponent<UILabel>()->Text()); };
    // The emoji's first half falls on the last place of page one. The page therefore ends one unit
    // early, at PAGE_LENGTH - 1, and page two opens with the whole character followed by the first
    // x.
    EXPECT_TRUE(page() == wording.first(SuggestTextDialog::PAGE_LENGTH - 1)) << page().size();
    Shot("SuggestDialog long wording reader");
    Tap("RightButton");
    EXPECT_TRUE(page().startsWith(QString::fromUtf8("😀x"))) << page().left(10).toStdString();
    EXPECT_TRUE(Shows(PageOf(2, pages)));
    // The pages together are the wording, each character whole.
    QString whole;
    for (int i = 0; i < pages; ++i) {
        // This PageOf counts from 0, unlike the counter in the dialog, so index `pages` is already
        // past the end and gives an empty text.
        whole += SuggestTextDialog::PageOf(wording, i);
    }
    EXPECT_TRUE(whole == wording) << whole.size();
    EXPECT_TRUE(SuggestTextDialog::PageOf(wording, pages).isEmpty());
    Tap("CloseButton");
    WaitUntilClosed<SuggestTextDialog>();
    EXPECT_TRUE(HasDialog<SuggestTranslationDialog>());
}

TEST_F(SuggestDialog, AFailedSearchLeavesTheDialogReadyForTheNext) {
    const Ref<SuggestTranslationDialog> dialog = Open();
    Allow("Api Request error [suggestTranslation/getByStatus]");
    // Only the first request fails, with status 501; the second search reaches the server's real
    // answer.
    Server().Fail("editor-api/suggestTranslation/getByStatus", 501, 1);
    Choose("TranslateTypeDropdown", 1);
    Tap("SearchButton");
    WaitIdle();
    EXPECT_FALSE(dialog->Owner()->FindDescendant("IconLoad")->IsActiveInHierarchy());
    // The failed search leaves the earlier fifty rows standing and takes the loading icon away.
    EXPECT_EQ(Rows().size(), 50u);
    Search();
    EXPECT_EQ(Server().Count("editor-api/suggestTranslation/getByStatus"), 2);
    for (const Ref<SuggestItem>& row : Rows()) {
        EXPECT_EQ(row->Suggest().Status, 0);
    }
}

} // namespace
} // namespace Taleon::Editor
