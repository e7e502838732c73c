/*
 * Exercises a book's cast: making, editing and copying characters, the check for old parts, and
 * the search for the original of a translated book. The fixture opens a book, then either its
 * existing cast or the creation form of a book made for the test. Tests that need a refusal, a
 * failure or an altered answer prepare the server before the action that sends the request. They
 * then compare three states that must agree or differ in a known way: the form, the Character
 * behind the row and what the server got or holds.
 */
#include "editor/base/dialogs/Alert.h"
#include "editor/base/ui/ScreenKeys.h"
#include "editor/books/chapters/ui/ChaptersPanel.h"
#include "editor/books/characters/CharacterDialogs.h"
#include "editor/books/characters/CharactersPanel.h"
#include "editor/books/ui/BookDetailScreen.h"
#include "editor/books/ui/BookPanel.h"
#include "editor/books/ui/BookScreen.h"
#include "editor/library/model/Book.h"
#include "editor/support/EditorTest.h"
#include "editor/translation/books/TranslatedBookDialogs.h"
#include "engine/characters/model/Character.h"
#include "game/common/WaitDialog.h"
#include "ui/forms/Dropdown.h"
#include "ui/screens/ScreenStructureManager.h"

namespace Taleon::Editor {
namespace {

class CharactersTab : public EditorTest {
protected:
    // A translated book whose original is book 2. Its cast has two characters, the last of them
    // "conductor", which the editing tests rely on.
    static constexpr int RUSSIAN_BOOK = 21;

    // Waits for the tab strip and not for chapters, so it also serves a new book that has none.
    // The cast is not opened here.
    void OpenBook(UserRole role, int bookId) {
        StartAs(role);
        const Ref<BookScreen> books = WaitForScreen<BookScreen>();
        WaitFor("the tiles", [&] { return books->BookPanels().size() >= 3; });
        for (const Ref<BookPanel>& panel : books->BookPanels()) {
            if (panel->GetBook()->Id == bookId) {
                Tap(panel->Owner());
            }
        }
        WaitForScreen<BookDetailScreen>();
        WaitFor("ChaptersTab");
    }

    /// A new book of the administrator's, its cast's tab and the form of a new character over it.
    /// `byKeys`: the tile is reached by Tab from the tab strip and opened by Return, as the pointer's tap would.
    void OpenNewCharacterFormOfANewBook(bool byKeys = false) {
        // A fresh book has no hero yet, so the hero box can be ticked. Its title "Salt" is looked
        // for again among the targets of a copy. It is created before the editor starts, so the
        // list has it on loading.
        const int bookId = PostEditorApi("books/create", EditorToken(UserRole::ADMIN),
                                         {{"title", "Salt"},
                                          {"summary", "Sea."},
                                          {"coverPrefix", ""},
                                          {"chaptersPlanned", 1},
                                          {"startBook", "False"},
                                          {"language", 1},
                                          {"bookKey", ""}})
                               .Parsed()["id"];
        OpenBook(UserRole::ADMIN, bookId);
        Tap("CharactersTab");
        WaitFor("pfCreateNewPersonagePanel");
        Step(SETTLE_SECONDS);
        if (byKeys) {
            const Ref<ScreenKeys> keys = Get<ScreenStructureManager>()->ScreenUiContainer()->GetComponent<ScreenKeys>();
            const Ref<SceneObject> tile = Find("pfCreateNewPersonagePanel");
            // Presses Tab until the tile is ringed, at most once more than there are stops: with 5
            // stops, 6 presses. That is a full round plus the step onto the first stop, so a tile
            // that cannot be reached ends the loop and fails the check below.
            for (std::size_t i = 0, stops = keys->Stops().size(); i <= stops && keys->Ringed() != tile; ++i) {
                PressKey(Qt::Key_Tab);
            }
            ASSERT_EQ(keys->Ringed(), tile) << "Tab reaches the new character's tile";
            EXPECT_TRUE(tile->View().Read<bool>("keyFocus"));
            PressKey(Qt::Key_Return);
        } else {
            Tap("pfCreateNewPersonagePanel");
        }
        WaitForDialog<CreateCharacterDialog>();
        Step(SETTLE_SECONDS);
    }

    // Waits for the panel first and for its rows second, as the panel exists before its cast is
    // loaded. It needs a cast of two or more; the tests on a new book fetch the panel themselves.
    Ref<CharactersPanel> OpenCast() {
        Tap("CharactersTab");
        WaitFor("the cast", [] { return bool(Find("PersonContent")->GetComponentInChildren<CharactersPanel>()); });
        const Ref<CharactersPanel> cast = Find("PersonContent")->GetComponentInChildren<CharactersPanel>();
        WaitFor("the rows", [&] { return cast->Panels().size() >= 2; });
        Step(SETTLE_SECONDS);
        return cast;
    }
};

TEST_F(CharactersTab, TheTranslatedBookFindsItsOriginalThroughItsHero) {
    OpenBook(UserRole::ADMIN, RUSSIAN_BOOK);
    const Ref<ChaptersPanel> chapters = Find("ChaptersContent")->GetComponentInChildren<ChaptersPanel>();
    // OriginalBook() is null while the lookup runs and also when it found nothing; BooksLoaded()
    // tells these apart and has to be awaited first.
    WaitFor("the original", [&] { return chapters->BooksLoaded(); });
    ASSERT_TRUE(chapters->OriginalBook());
    EXPECT_EQ(chapters->OriginalBook()->Id, 2);
    Tap("pfTranslatedButton");
    WaitForDialog<EditTranslatedChaptersDialog>();
    EXPECT_FALSE(HasDialog<Alert>()) << "no #noTranslatedBook";
}

TEST_F(CharactersTab, TheReportNamesOldHairAndTheBodiesGoOneSaveACharacter) {
    OpenBook(UserRole::ADMIN, RUSSIAN_BOOK);
    const Ref<CharactersPanel> cast = OpenCast();
    ASSERT_TRUE(cast);
    EXPECT_EQ(cast->Panels().size(), 2U);
    Shot("CharactersTab");

    Tap("pfCheckOldBundle");
    // The report is filled when the check ends, so its text doubles as the signal to go on.
    WaitFor("the report", [&] { return !cast->LastReport().isEmpty(); });
    EXPECT_TRUE(cast->LastReport().contains("Appearance. Contain old hair. conductor_Hair14_fHair14"));
    // The counterpart of the line above: the report must name the old hair alone and not list
    // every hair in use.
    EXPECT_FALSE(cast->LastReport().contains("fHair15"));
    EXPECT_TRUE(cast->LastReport().contains("Clothes. No custom body. conductor"));
    Step(SETTLE_SECONDS);
    Tap("OkButton");

    // Sets the counts back to zero, so the updates and cast loads counted below come from the
    // removal and not from opening the book.
    Server().ClearRequests();
    Tap("RemoveOldBody");
    WaitForDialog<Confirm>();
    Tap("YesButton");
    // One update for each of the two characters in the cast.
    WaitFor("the saves", [&] { return Server().Count("editor-api/characters/update") == 2; });
    WaitUntilClosed<WaitDialog>();
    WaitFor("the refresh", [&] { return Server().Count("editor-api/characters/byBook") == 2; });
    for (const auto& request : Server().Requests("editor-api/characters/update")) {
        // The character travels as JSON text in one parameter. Searching for the word with its
        // quotes keeps longer names that merely contain it from matching.
        EXPECT_EQ(request.Params["character"].get<std::string>().find("\"body\""), std::string::npos);
    }
}

TEST_F(CharactersTab, ANewHeroGetsItsPresetsAndAFullCopyIntoItsBookIsAppended) {
    OpenNewCharacterFormOfANewBook();
    // Typed without tapping a field first, which is how the next line can tell that the name had
    // the focus.
    Type("keeper");
    EXPECT_EQ(Find("ScriptName")->GetComponent<InputField>()->Text(), "keeper") << "the name takes the keyboard";
    // Remembered before the hero box hides the race switch; an unchanged position of Save shows
    // that the dialog did not shrink.
    const float saveAt = Find("SaveButton")->WorldRect().Y;
    Tap("HeroCheckbox");
    // Ticking the box overwrites the "keeper" typed before.
    EXPECT_EQ(Find("ScriptName")->GetComponent<InputField>()->Text(), "hero");
    // The hero's dialog has no race switch, and keeps its size without it.
    Step(SETTLE_SECONDS);
    EXPECT_FALSE(Find("RaceDependentCheckbox"));
    EXPECT_FLOAT_EQ(Find("SaveButton")->WorldRect().Y, saveAt);
    Tap("BookName");
    Type("Marin");
    Tap("SaveButton");
    WaitUntilClosed<CreateCharacterDialog>();
    const Ref<CharactersPanel> cast = Find("PersonContent")->GetComponentInChildren<CharactersPanel>();
    WaitFor("the hero's card", [&] { return cast->Panels().size() == 1; });
    const Ref<Character> hero = cast->Panels().begin()->second->GetCharacter();
    EXPECT_TRUE(hero->Hero);
    // No clothes or looks were chosen in the form, so these 11 and 3 are the presets that came
    // with the hero.
    EXPECT_EQ(hero->Clothes.size(), 11U);
    EXPECT_EQ(hero->Appearances.size(), 3U);

    Tap("pfCreateNewPersonagePanel");
    WaitForDialog<CreateCharacterDialog>();
    EXPECT_FALSE(Find("HeroCheckbox")->GetComponent<Toggle>()->IsInteractable()) << "the book has its hero";
    Tap("ScriptName");
    // Refused for its form. The later "sailor two" has no digit and is refused as well, so a space
    // alone is enough, while "sailorCopy" goes through.
    Type("sailor 2");
    Tap("BookName");
    Type("Sailor");
    Tap("SaveButton");
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(Translate("#characterNameLetters"))) << "a name the script could not write after @";
    Shot("CharacterNameRefused");
    Tap("OkButton");
    WaitUntilClosed<Alert>();
    // The refusal comes before anything is sent, so the hero's request is still the only one.
    EXPECT_EQ(Server().Count("editor-api/characters/create"), 1) << "the hero's alone";
    // The form stayed open behind the alert, so correcting the name is enough; "Sailor" is still
    // in the other field.
    Find("ScriptName")->GetComponent<InputField>()->SetText("sailor");
    Tap("SaveButton");
    WaitUntilClosed<CreateCharacterDialog>();
    WaitFor("the sailor's card", [&] { return cast->Panels().size() == 2; });

    Tap(FindAll("DublicateButton").back());
    WaitForDialog<CopyCharacterDialog>();
    // As a pick in the open list: the choice, then the list closing.
    const Ref<SceneObject> kinds = Find("TypeDropdown");
    kinds->View().Write("expanded", true);
    kinds->GetComponent<DropdownField>()->SetValue(1);
    kinds->View().Write("expanded", false);
    // The field for the copy's own name appears once kind 1, the full copy, is chosen.
    WaitFor("the name field", [] { return bool(Find("EditorName")); });
    Step(1);
    Find("EditorName")->GetComponent<InputField>()->SetText("sailor two");
    Tap("SaveButton");
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(Translate("#characterNameLetters"))) << "the script could not name it";
    Tap("OkButton");
    WaitUntilClosed<Alert>();
    Find("EditorName")->GetComponent<InputField>()->SetText("sailorCopy");
    const Ref<DropdownField> target = Find("BookDropdown")->GetComponent<DropdownField>();
    // Asserted, because the next line picks the last option by position and would otherwise copy
    // into some other book.
    ASSERT_EQ(target->Options().back(), "Salt") << "a full copy may stay in its book";
    // Positions count from 0, so with 4 options the last one is 3.
    target->SetValue(int(target->Options().size()) - 1);
    Shot("CopyCharacterDialog");
    Tap("SaveButton");
    WaitUntilClosed<CopyCharacterDialog>();
    WaitFor("the copy's card", [&] { return cast->Panels().size() == 3; });
    const std::string sent = Server().Requests("editor-api/characters/create").back().Params["character"];
    EXPECT_NE(sent.find(R"("name":"sailorCopy")"), std::string::npos);
    // The copy gets a new script name but keeps the name shown in the book from its source.
    EXPECT_NE(sent.find(R"("bookName":"Sailor")"), std::string::npos);

    // Escape leaves the copy unmade.
    const int made = Server().Count("editor-api/characters/create");
    Tap(FindAll("DublicateButton").back());
    WaitForDialog<CopyCharacterDialog>();
    Step(SETTLE_SECONDS);
    PressKey(Qt::Key_Escape);
    WaitUntilClosed<CopyCharacterDialog>();
    EXPECT_EQ(Server().Count("editor-api/characters/create"), made);
}

// The new character's form by keys alone: Tab walks the names, the type, both boxes and Save, each ringed in turn,
// Space opens the list and ticks a box, and Return saves from any place.
TEST_F(CharactersTab, ANewCharacterIsMadeByKeysAlone) {
    OpenNewCharacterFormOfANewBook(true);
    // Names the controls that show the key ring, joined by spaces. Two ringed at once would give
    // two names and fail the comparison, and an empty result means the focus is elsewhere, as in a
    // text field, which is checked by IsFocused instead.
    const auto ringed = [] {
        QStringList names;
        for (const char* name : {"TypeDropdown", "HeroCheckbox", "RaceDependentCheckbox", "SaveButton"}) {
            if (Find(name)->View().Read<bool>("keyFocus")) {
                names << name;
            }
        }
        return names.join(' ');
    };
    // The step after each key lets the focus move before the next key is sent or the ring is read.
    const auto press = [this](int key, Qt::KeyboardModifiers modifiers = {}) {
        PressKey(key, modifiers);
        Step();
    };
    Type("sailor");
    press(Qt::Key_Tab);
    EXPECT_TRUE(Find("BookName")->GetComponent<InputField>()->IsFocused());
    Type("Sailor");
    press(Qt::Key_Tab);
    EXPECT_EQ(ringed(), "TypeDropdown");
    EXPECT_FALSE(Find("BookName")->GetComponent<InputField>()->IsFocused());
    // Space opens the list, Down moves to the next type and Return takes it; the request checked
    // at the end must therefore say FEMALE. Return belongs to the list while it is open and must
    // not save the form yet.
    press(Qt::Key_Space);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_FALSE(Find("TypeDropdown")->View().Read<bool>("expanded")) << "Return takes the choice and stays";
    ASSERT_TRUE(HasDialog<CreateCharacterDialog>());
    press(Qt::Key_Tab);
    EXPECT_EQ(ringed(), "HeroCheckbox");
    press(Qt::Key_Tab);
    EXPECT_EQ(ringed(), "RaceDependentCheckbox");
    press(Qt::Key_Space);
    EXPECT_TRUE(Find("RaceDependentCheckbox")->GetComponent<Toggle>()->IsOn());
    press(Qt::Key_Tab);
    EXPECT_EQ(ringed(), "SaveButton");
    press(Qt::Key_Tab);
    EXPECT_TRUE(Find("ScriptName")->GetComponent<InputField>()->IsFocused()) << "round to the first name";
    EXPECT_EQ(ringed(), "");
    // Two steps back from the first name: past it to Save, then to the race box. The order thus
    // wraps both ways.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(ringed(), "RaceDependentCheckbox");
    Shot("CreateCharacterDialogByKeys");
    // Pressed with the race box ringed: Return must save and not flip the box, or the request
    // would carry false instead of true.
    press(Qt::Key_Return);
    WaitUntilClosed<CreateCharacterDialog>();
    // The dialog can close before the request is counted, and back() on an empty list must not be
    // reached.
    WaitFor("the sent character", [this] { return Server().Count("editor-api/characters/create") > 0; });
    const std::string sent = Server().Requests("editor-api/characters/create").back().Params["character"];
    EXPECT_NE(sent.find(R"("name":"sailor")"), std::string::npos) << sent;
    EXPECT_NE(sent.find(R"("bookName":"Sailor")"), std::string::npos) << sent;
    EXPECT_NE(sent.find(R"("characterType":"FEMALE")"), std::string::npos) << sent;
    EXPECT_NE(sent.find(R"("raceDependent":true)"), std::string::npos) << sent;
}

TEST_F(CharactersTab, WhatAnEditWroteGoesBackWhenItIsClosedOrRefused) {
    OpenBook(UserRole::ADMIN, RUSSIAN_BOOK);
    const Ref<CharactersPanel> cast = OpenCast();
    // Takes the last entry of Panels(), to match the last EditButton tapped below. The assertion
    // on its name makes sure that the row and the model object are the same character.
    const Ref<Character> conductor = std::prev(cast->Panels().end())->second->GetCharacter();
    ASSERT_EQ(conductor->Name, "conductor");

    Tap(FindAll("EditButton").back());
    WaitForDialog<CreateCharacterDialog>();
    Tap("RaceDependentCheckbox");
    // The form writes into the shared Character while it is still open. Closing without saving
    // therefore has to restore the old value, which the second check proves on the same object.
    EXPECT_TRUE(conductor->RaceDependent) << "written at once";
    Tap("CloseButton");
    WaitForDialog<ConfirmKeeping>();
    Tap("YesButton");
    WaitUntilClosed<CreateCharacterDialog>();
    EXPECT_FALSE(conductor->RaceDependent) << "and taken back unsaved";

    // Prepared before Save, so that the update is answered as not done.
    Server().Answer("editor-api/characters/update", {{"succeed", false}});
    Tap(FindAll("EditButton").back());
    WaitForDialog<CreateCharacterDialog>();
    Find("ScriptName")->GetComponent<InputField>()->SetText("guard");
    Tap("SaveButton");
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(Translate("#characterNotSaved")));
    // Read while the alert is still up: the model has gone back to the old name by then, whereas
    // the form goes on holding "guard".
    EXPECT_EQ(conductor->Name, "conductor") << "the row shows what the server has";
    Tap("OkButton");
    WaitUntilClosed<Alert>();
    EXPECT_EQ(Find("ScriptName")->GetComponent<InputField>()->Text(), "guard") << "the form keeps what was typed";
    Tap("CloseButton");
    WaitForDialog<ConfirmKeeping>();
    Tap("YesButton");
    WaitUntilClosed<CreateCharacterDialog>();
    // The refused save is the only update sent: neither the first edit, closed unsaved, nor the
    // closing after the refusal sends another.
    EXPECT_EQ(Server().Count("editor-api/characters/update"), 1);
    EXPECT_EQ(conductor->Name, "conductor");
    EXPECT_FALSE(Shows("guard"));
}

// A name is saved only when the server holds it as it was sent: an answer that names the character otherwise keeps
// the form open as typed, the row as the server has it, and the alert says so.
TEST_F(CharactersTab, ANameIsSavedOnlyWhenTheServerHoldsItAsSent) {
    OpenBook(UserRole::ADMIN, RUSSIAN_BOOK);
    const Ref<CharactersPanel> cast = OpenCast();
    const Ref<Character> conductor = std::prev(cast->Panels().end())->second->GetCharacter();
    ASSERT_EQ(conductor->Name, "conductor");
    // The character as the server holds it before the edit. It serves as the answer to the first
    // save and so carries the old name.
    const auto stored =
        PostEditorApi("characters/byId", EditorToken(UserRole::ADMIN), {{"id", conductor->Id}}).Parsed();
    ASSERT_EQ(stored.value("name", ""), "conductor");

    // The answer reports success but returns "conductor" where "guard" was sent, so success alone
    // must not count as saved. The final 1 limits it to a single use, which lets the second Save
    // below reach the server's own handling.
    Server().Answer("editor-api/characters/update", {{"succeed", true}, {"result", stored}}, 1);
    Tap(FindAll("EditButton").back());
    WaitForDialog<CreateCharacterDialog>();
    Find("ScriptName")->GetComponent<InputField>()->SetText("guard");
    Tap("SaveButton");
    WaitForDialog<Alert>();
    WaitForText(Translate("#eTextNotStored"));
    EXPECT_EQ(conductor->Name, "conductor") << "the row shows what the server has";
    Tap("OkButton");
    WaitUntilClosed<Alert>();
    EXPECT_TRUE(HasDialog<CreateCharacterDialog>());
    EXPECT_EQ(Find("ScriptName")->GetComponent<InputField>()->Text(), "guard") << "the form keeps what was typed";

    // The same form is saved again without retyping, which works only if it kept both its text and
    // its link to the character.
    Tap("SaveButton");
    WaitUntilClosed<CreateCharacterDialog>();
    EXPECT_EQ(conductor->Name, "guard");
    // Read back from the server, since the model's new name alone would not prove that it was
    // stored.
    EXPECT_EQ(PostEditorApi("characters/byId", EditorToken(UserRole::ADMIN), {{"id", conductor->Id}})
                  .Parsed()
                  .value("name", ""),
              "guard");
}

TEST_F(CharactersTab, ALinkedCopyIsCheckedByTheNameItCarries) {
    OpenBook(UserRole::ADMIN, 20);
    const Ref<CharactersPanel> cast = OpenCast();
    Tap(FindAll("DublicateButton").back());
    WaitForDialog<CopyCharacterDialog>();
    const Ref<SceneObject> kinds = Find("TypeDropdown");
    // Opens, chooses and closes as a user's pick would, then waits for the form to change its
    // fields to the chosen kind.
    const auto pick = [&](int kind) {
        kinds->View().Write("expanded", true);
        kinds->GetComponent<DropdownField>()->SetValue(kind);
        kinds->View().Write("expanded", false);
        Step(SETTLE_SECONDS);
    };
    pick(1);
    WaitFor("EditorName");
    // Leaves "anton" in the name field and then changes to kind 0, the link, which keeps its
    // source's name. The check must go by "gardener" and pay no heed to the text left over.
    Find("EditorName")->GetComponent<InputField>()->SetText("anton");
    pick(0);
    // The target books may arrive after the kind has changed, and indexOf on an empty list would
    // give -1.
    WaitFor("the books", [] { return !Find("BookDropdown")->GetComponent<DropdownField>()->Options().isEmpty(); });
    const Ref<DropdownField> target = Find("BookDropdown")->GetComponent<DropdownField>();
    // Chosen by title and not by position, so the order of the books does not matter here.
    target->SetValue(int(target->Options().indexOf("The Aurora Express")));
    Tap("SaveButton");
    WaitUntilClosed<CopyCharacterDialog>();
    EXPECT_FALSE(HasDialog<Alert>()) << "the copy is named gardener, which book 2 has not";
    // A link has its own request; waiting for it also shows that the form did not send a full
    // copy.
    WaitFor("the link", [&] { return Server().Count("editor-api/characters/createCharacterLink") == 1; });
    EXPECT_TRUE(Find("LinkImage"));
}

TEST_F(CharactersTab, AFailedBookLookupStillShowsTheChaptersWithoutOriginals) {
    // The failure and the message it may log are set up before the book is opened, because the
    // lookup starts with the opening.
    Server().Fail("editor-api/characters/heroByBook");
    Allow("failed by a test");
    OpenBook(UserRole::ADMIN, RUSSIAN_BOOK);
    WaitFor("the rows", [] { return FindAll("SeasonText").size() == 2; });
    const Ref<ChaptersPanel> chapters = Find("ChaptersContent")->GetComponentInChildren<ChaptersPanel>();
    // Loaded means that the lookup has ended, not that it found something: after the failure it is
    // true while OriginalBook() stays null, so whoever waits for it is not left hanging.
    EXPECT_TRUE(chapters->BooksLoaded());
    EXPECT_FALSE(chapters->OriginalBook());
}

} // namespace
} // namespace Taleon::Editor
