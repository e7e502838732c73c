#include "editor/base/dialogs/Alert.h"
#include "editor/books/chapters/ui/ChapterDialogs.h"
#include "editor/books/ui/BookDescriptionPanel.h"
#include "editor/books/ui/BookDetailScreen.h"
#include "editor/books/ui/BookPanel.h"
#include "editor/books/ui/BookScreen.h"
#include "editor/library/model/Book.h"
#include "editor/library/model/Chapter.h"
#include "editor/library/ui/EditBookDialog.h"
#include "editor/support/EditorTest.h"
#include "platform/scene/Controls.h"
#include "ui/forms/Inputs.h"

namespace Taleon::Editor {
namespace {

class BookDialogs : public EditorTest {
protected:
    // Waits until at least three tiles stand and have come to rest, since tests go on to count
    // them, tap them or look for book 2 among them.
    Ref<BookScreen> OpenBooks(UserRole role) {
        StartAs(role);
        const Ref<BookScreen> books = WaitForScreen<BookScreen>();
        WaitFor("the tiles", [&] { return books->BookPanels().size() >= 3; });
        Step(SETTLE_SECONDS);
        return books;
    }

    /// The tags of book 2 as the server holds them.
    QStringList StoredTags() const {
        QStringList tags;
        // Asks the server directly with an administrator's token, so the answer depends neither on
        // the role under test nor on what the editor remembers.
        const auto book = PostEditorApi("books/get", EditorToken(UserRole::ADMIN), {{"id", 2}}).Parsed();
        for (const auto& tag : book.at("tags")) {
            tags << QString::fromStdString(tag.get<std::string>());
        }
        return tags;
    }

    /// The description tab of that book's screen.
    void OpenDescription(const Ref<BookScreen>& books, int bookId) {
        for (const Ref<BookPanel>& panel : books->BookPanels()) {
            // With no tile for that book nothing is tapped, and the wait for the detail screen
            // below fails.
            if (panel->GetBook()->Id == bookId) {
                Tap(panel->Owner());
            }
        }
        WaitForScreen<BookDetailScreen>();
        WaitFor("DescriptionTab");
        Tap("DescriptionTab");
    }

    // The tap gives the field the keyboard and the text is then typed into it, so what the field
    // already holds is not cleared first.
    void Fill(const QString& field, const QString& text) {
        Tap(field);
        Type(text);
    }
};

TEST_F(BookDialogs, AnUnknownCoverPrefixIsTintedAndASampleOneMakesATileWithItsBanner) {
    Allow("Unknown bundle");
    const Ref<BookScreen> books = OpenBooks(UserRole::ADMIN);
    const size_t tiles = books->BookPanels().size();
    Tap("pfCreateBookPanel");
    const Ref<EditBookDialog> dialog = WaitForDialog<EditBookDialog>();
    EXPECT_FALSE(Find("StateDropdown")->GetComponent<Selectable>()->IsInteractable()) << "a new book is a draft";
    Fill("TitleInput", "Moonlit Harbour");
    Fill("DescriptionInput", "Boats that come back with other sailors.");
    Fill("CoverPrefixInput", "Nowhere");
    // The list of users arrives after the dialog opens; the save below sends the choice made in
    // it.
    WaitFor("the users", [&] { return dialog->UserPanels().size() >= 3; });
    Tap("SaveButton");
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(Translate("#bookSaveCoverWarning")));
    EXPECT_EQ(Find("CoverPrefixInput")->View().Read<QColor>("tint"), EditBookDialog::COLOR_INVALID);
    Shot("EditBookDialogWarning");
    Tap("OkButton");
    WaitUntilClosed<Alert>();
    EXPECT_TRUE(HasDialog<EditBookDialog>());

    const QString input = "CoverPrefixInput";
    // SetText replaces the refused prefix. Typing would have added to "Nowhere".
    Find(input)->GetComponent<InputField>()->SetText("Lighthouse");
    Tap("SaveButton");
    WaitUntilClosed<EditBookDialog>();
    WaitFor("the new tile", [&] { return books->BookPanels().size() == tiles + 1; });
    // The new book's tile is the last in the list.
    const Ref<BookPanel> tile = books->BookPanels().back();
    EXPECT_GE(tile->GetBook()->Id, 1000);
    EXPECT_EQ(tile->GetBook()->CoverPrefix, "Lighthouse");
    const auto create = Server().Requests("editor-api/books/create").back().Params;
    // The id read from the tile above was therefore given by the server, as the request for a new
    // book carries none.
    EXPECT_FALSE(create.contains("id") || create.contains("state") || create.contains("oldBook"));
    // The parameters are texts, so a list with nobody chosen is the two characters of an empty
    // JSON array.
    EXPECT_EQ(create["users"], "[]");
    EXPECT_FALSE(create.contains("wardrobeBack")) << "the book has no wardrobe picture";
    // The picture is loaded after the tile is made, so it has to be waited for.
    WaitFor("the banner",
            [&] { return bool(tile->Owner()->FindDescendant("ImageContainer")->GetComponent<Image>()->GetSprite()); });
}

TEST_F(BookDialogs, ANewBooksTitleTakesTheKeyboardAndTabWalksTheFieldsBothWays) {
    OpenBooks(UserRole::ADMIN);
    Tap("pfCreateBookPanel");
    WaitForDialog<EditBookDialog>();
    const auto field = [](const char* name) { return Find(name)->GetComponent<InputField>(); };
    // Typed without a tap, which works only if the title has the keyboard as soon as the dialog
    // opens.
    Type("The Salt Road");
    PressKey(Qt::Key_Tab);
    Type("A caravan");
    EXPECT_EQ(field("TitleInput")->Text(), "The Salt Road");
    EXPECT_EQ(field("DescriptionInput")->Text(), "A caravan");
    PressKey(Qt::Key_Tab);
    EXPECT_TRUE(field("CoverPrefixInput")->IsFocused());
    // Two steps back from the cover prefix: first to the description, then to the title.
    PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(field("TitleInput")->IsFocused());
    // What was typed goes only on Yes: Escape then Return keeps it.
    PressKey(Qt::Key_Escape);
    WaitForDialog<ConfirmKeeping>();
    Step(SETTLE_SECONDS);
    // Return alone takes the choice that keeps the text, so a hasty Escape and Return loses
    // nothing.
    PressKey(Qt::Key_Return);
    WaitUntilClosed<ConfirmKeeping>();
    EXPECT_EQ(field("DescriptionInput")->Text(), "A caravan");
    PressKey(Qt::Key_Escape);
    WaitForDialog<ConfirmKeeping>();
    Step(SETTLE_SECONDS);
    // Tab moves to the other choice, and the same Return now throws the text away and closes the
    // dialog.
    PressKey(Qt::Key_Tab);
    PressKey(Qt::Key_Return);
    WaitUntilClosed<EditBookDialog>();
}

TEST_F(BookDialogs, TheEndOfStoryTagCelebratesAndOneSaveSendsTheWholeList) {
    const Ref<BookScreen> books = OpenBooks(UserRole::ADMIN);
    OpenDescription(books, 2);
    WaitFor("TagsButton");
    Tap("TagsButton");
    WaitForDialog<TagsBookDialog>();
    WaitFor("the rows", [] { return FindAll("pfTagsBookSlot").size() == 2; });
    Fill("TagInput", "Завершена");
    Tap("TagsAddButton");
    WaitFor("the effect", [] { return bool(Find("pfClothesChoiceEffect")); });
    Shot("TagsBookDialog");
    Step(3.2);
    EXPECT_FALSE(Find("pfClothesChoiceEffect")) << "gone after 3 s";

    Server().ClearRequests();
    // Measured before the first tap, because the button may be gone by the second.
    const Rect save = Find("SaveButton")->WorldRect();
    const Vector2 middle = {save.X + save.Width / 2, save.Y + save.Height / 2};
    TapAt(middle);
    // The second tap comes while the first save may still be on its way and must not send another.
    TapAt(middle);
    WaitUntilClosed<TagsBookDialog>();
    // Leaves time for a second request to show up before they are counted.
    Step(SETTLE_SECONDS);
    EXPECT_EQ(Server().Count("editor-api/books/updateTags"), 1);
    // The request holds the two tags the book already had as well as the new one, in order,
    // because a save replaces the list instead of adding to it.
    EXPECT_EQ(Server().Requests("editor-api/books/updateTags").back().Params["tags"],
              R"(["Romance","Mystery","Завершена"])");
}

// The tags are saved only when the server holds them as they were sent: a save that the server says yes to but does
// not store keeps the dialog open with the tags as entered, and the alert says so. A tag typed a key to a character,
// one beyond U+FFFF, a letter and its combining accent and right-to-left letters among them, is held whole.
TEST_F(BookDialogs, TheTagsAreSavedOnlyWhenTheServerHoldsThemAsSent) {
    const struct {
        const char* name;
        const char* tag;
        bool stored;
    } cases[] = {{"held as sent", "\xF0\x9F\x8C\x8A e\xCC\x81 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", true},
                 {"answered yes but not stored", "Storm", false}};
    const Ref<BookScreen> books = OpenBooks(UserRole::ADMIN);
    OpenDescription(books, 2);
    WaitFor("TagsButton");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString tag = QString::fromUtf8(c.tag);
        // Read again for each case, since the first one stores its tag: from two tags, the second
        // case starts with three and shows four rows.
        const QStringList before = StoredTags();
        Tap("TagsButton");
        WaitForDialog<TagsBookDialog>();
        WaitFor("the rows", [&] { return FindAll("pfTagsBookSlot").size() == size_t(before.size()); });
        Fill("TagInput", tag);
        // Checked before the save, so that a character lost in typing is not put down to the
        // server.
        EXPECT_EQ(Find("TagInput")->GetComponent<InputField>()->Text(), tag);
        Tap("TagsAddButton");
        WaitFor("the new row", [&] { return FindAll("pfTagsBookSlot").size() == size_t(before.size()) + 1; });
        if (!c.stored) {
            // The server says yes without acting, so only reading the tags back can tell that they
            // were not stored.
            Server().Answer("editor-api/books/updateTags", true, 1);
        }
        Tap("SaveButton");
        if (c.stored) {
            WaitUntilClosed<TagsBookDialog>();
            EXPECT_EQ(StoredTags(), before + QStringList{tag});
            continue;
        }
        WaitForDialog<Alert>();
        WaitForText(Translate("#eTextNotStored"));
        Tap("OkButton");
        WaitUntilClosed<Alert>();
        EXPECT_TRUE(Dialogs()->GetNewestOpenDialog<TagsBookDialog>());
        EXPECT_EQ(FindAll("pfTagsBookSlot").size(), size_t(before.size()) + 1) << "the tag entered is still listed";
        EXPECT_TRUE(Shows(tag));
        // The list on screen and the one on the server now differ by the entered tag, which is
        // what lets the user try again.
        EXPECT_EQ(StoredTags(), before);
    }
}

// A tag added and not saved is typed text: closing asks, and once thrown away nothing is sent and the book keeps the
// saved list, as opening the dialog again shows. So does a tag deleted and not saved.
TEST_F(BookDialogs, TagsAddedOrDeletedAndNotSavedAskBeforeTheyGoAndAreNotShownAsTheBooks) {
    const Ref<BookScreen> books = OpenBooks(UserRole::ADMIN);
    OpenDescription(books, 2);
    WaitFor("TagsButton");
    const QStringList stored = StoredTags();
    const auto open = [&] {
        Tap("TagsButton");
        WaitForDialog<TagsBookDialog>();
        WaitFor("the rows", [&] { return FindAll("pfTagsBookSlot").size() == size_t(stored.size()); });
        Step(SETTLE_SECONDS);
    };
    // Works only while there is something unsaved, since the question would not come up otherwise.
    // Tab leaves the choice that keeps the changes and Return confirms the other.
    const auto throwAway = [&] {
        PressKey(Qt::Key_Escape);
        WaitForDialog<ConfirmKeeping>();
        Step(SETTLE_SECONDS);
        PressKey(Qt::Key_Tab);
        PressKey(Qt::Key_Return);
        WaitUntilClosed<TagsBookDialog>();
    };
    Server().ClearRequests();
    open();
    // Goes to the tag field without a tap, and Return adds it as a row without saving the list.
    Type("Sea");
    PressKey(Qt::Key_Return);
    WaitFor("the new row", [&] { return FindAll("pfTagsBookSlot").size() == size_t(stored.size()) + 1; });
    throwAway();
    open();
    EXPECT_FALSE(Shows("Sea"));
    // Deletes a stored tag, which changes the list without any text left in a field.
    Tap(FindAll("DeleteButton").front());
    throwAway();
    open();
    EXPECT_EQ(FindAll("pfTagsBookSlot").size(), size_t(stored.size()));
    // Nothing has changed this time, so Escape closes the dialog without a question.
    PressKey(Qt::Key_Escape);
    WaitUntilClosed<TagsBookDialog>();
    EXPECT_EQ(Server().Count("editor-api/books/updateTags"), 0);
    EXPECT_EQ(StoredTags(), stored);
}

TEST_F(BookDialogs, AnEditorOfAnotherBookReadsItsTagsAndChangesNone) {
    const Ref<BookScreen> books = OpenBooks(UserRole::EDITOR);
    OpenDescription(books, 2);
    WaitFor("TagsButton");
    Tap("TagsButton");
    WaitForDialog<TagsBookDialog>();
    WaitFor("the rows", [] { return FindAll("pfTagsBookSlot").size() == 2; });
    for (const char* control : {"TagInput", "TagsAddButton", "SaveButton"}) {
        const Ref<SceneObject> found = Find(control);
        // A control may be missing or merely hidden; either way it offers nothing to the user.
        EXPECT_FALSE(found && found->IsActiveInHierarchy()) << "nothing offers a change: " << control;
    }
    for (const auto& slot : FindAll("pfTagsBookSlot")) {
        EXPECT_FALSE(slot->FindDescendant("DeleteButton")->IsActiveSelf()) << "a tag that cannot go shows no delete";
    }
    // The keyboard must not find a way to save where the button is gone.
    PressKey(Qt::Key_Return);
    Step(SETTLE_SECONDS);
    EXPECT_EQ(Server().Count("editor-api/books/updateTags"), 0);
}

TEST_F(BookDialogs, AReviewerEditsAReleasedBooksBadgeButNotItsCoverPrefixOrKey) {
    const Ref<BookScreen> books = OpenBooks(UserRole::REVIEWER);
    OpenDescription(books, 2);
    WaitFor("EditButton");
    EXPECT_FALSE(Find("PublishButton"));
    Tap("EditButton");
    const Ref<EditBookDialog> dialog = WaitForDialog<EditBookDialog>();
    EXPECT_FALSE(Find("CoverPrefixInput")->GetComponent<InputField>()->IsInteractable());
    EXPECT_FALSE(Find("BookKeyInput")->GetComponent<InputField>()->IsInteractable());
    const Ref<DropdownField> state = Find("StateDropdown")->GetComponent<DropdownField>();
    EXPECT_EQ(state->Options().value(state->Value()), Translate("#new")) << "the seeded state";
    WaitFor("the users", [&] { return dialog->UserPanels().size() == 3; });
    // The value is an option's position, not the state sent: option 1 goes out as state "2" below.
    state->SetValue(1);
    Tap("SaveButton");
    WaitUntilClosed<EditBookDialog>();
    WaitFor("the update", [&] { return Server().Count("editor-api/books/update") == 1; });
    const auto update = Server().Requests("editor-api/books/update").back().Params;
    EXPECT_EQ(update["state"], "2");
    // A field that is locked is still sent with its stored value, so saving the badge does not
    // clear the cover.
    EXPECT_EQ(update["coverPrefix"], "Aurora");
    EXPECT_EQ(update["wardrobeBack"], "bAurora");
    // Three users are listed, but only the one already chosen goes out, so an untouched choice
    // survives the save.
    EXPECT_EQ(update["users"], "[3]") << "the content manager keeps book 2";
}

TEST_F(BookDialogs, ABookWhoseWardrobePictureIsClearedSendsNoneAndKeepsNone) {
    const Ref<BookScreen> books = OpenBooks(UserRole::ADMIN);
    OpenDescription(books, 2);
    WaitFor("EditButton");
    Tap("EditButton");
    const Ref<EditBookDialog> dialog = WaitForDialog<EditBookDialog>();
    WaitFor("the users", [&] { return !dialog->UserPanels().empty(); });
    Find("WardrobeBackInput")->GetComponent<InputField>()->SetText(QString());
    Tap("SaveButton");
    WaitUntilClosed<EditBookDialog>();
    WaitFor("the update", [&] { return Server().Count("editor-api/books/update") == 1; });
    // An empty picture is sent by leaving the parameter out, and the server has to take that as
    // clearing it.
    EXPECT_FALSE(Server().Requests("editor-api/books/update").back().Params.contains("wardrobeBack"));
    const auto stored = PostEditorApi("books/get", EditorToken(UserRole::ADMIN), {{"id", 2}}).Parsed();
    // The stored book may lack the field or hold an empty text; the default makes both count as
    // none.
    EXPECT_EQ(stored.value("wardrobeBack", ""), "");
}

// The question before a chapter goes names the chapter, by its number and its stored title, or its number alone.
TEST_F(BookDialogs, TheQuestionBeforeAChapterGoesNamesIt) {
    StartAs(UserRole::ADMIN);
    // The second title is a single space, which counts as no title, so the question falls back to
    // the number alone.
    for (const auto& [title, question] : {std::pair<QString, QString>{"The Storm", "Delete chapter 7, “The Storm”?"},
                                          std::pair<QString, QString>{" ", "Delete chapter 7?"}}) {
        auto chapter = New<Chapter>();
        chapter->Id = 107;
        chapter->BookId = 1;
        // Unlike the id 107, this is the number the question has to show.
        chapter->Index = 7;
        chapter->Title = title;
        // The dialog is shown directly with empty callbacks, because only the question is of
        // interest and it is answered with No.
        Dialogs()->ShowModal<ChapterDescriptionDialog>(chapter, false, ChapterDescriptionDialog::SaveAction(),
                                                       Action<>(), Action<>());
        WaitForDialog<ChapterDescriptionDialog>();
        Tap("DeleteButton");
        WaitForDialog<ConfirmKeeping>();
        EXPECT_TRUE(Shows(question)) << VisibleTexts().join(" | ").toStdString();
        Shot("DeleteChapterQuestion");
        // No closes just the question. The dialog beneath stays open and has to be closed too
        // before the next title is tried.
        Tap("NoButton");
        WaitUntilClosed<ConfirmKeeping>();
        Tap("CloseButton");
        WaitUntilClosed<ChapterDescriptionDialog>();
    }
}

// So does the question before a whole book goes, by the book's title.
TEST_F(BookDialogs, TheQuestionBeforeABookGoesNamesIt) {
    StartAs(UserRole::ADMIN);
    const Ref<BookScreen> books = WaitForScreen<BookScreen>();
    WaitFor("the tiles", [&] { return !books->BookPanels().empty(); });
    const Ref<BookPanel> panel = books->BookPanels().front();
    const QString title = panel->GetBook()->Title;
    // A blank title would leave the question with nothing to name, and the check below would prove
    // little.
    ASSERT_FALSE(title.trimmed().isEmpty());
    // Searched for within this tile, so that the button tapped belongs to the book whose title was
    // read.
    Tap(panel->Owner()->FindDescendant("DeleteButton"));
    WaitForDialog<ConfirmKeeping>();
    EXPECT_TRUE(Shows("Delete “" + title + "” with all its chapters and its cast?"))
        << VisibleTexts().join(" | ").toStdString();
    Shot("DeleteBookQuestion");
    Tap("NoButton");
    WaitUntilClosed<ConfirmKeeping>();
    EXPECT_EQ(Server().Count("editor-api/books/delete"), 0);
}

} // namespace
} // namespace Taleon::Editor
