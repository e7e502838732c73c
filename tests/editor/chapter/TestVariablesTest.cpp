#include "core/scene/SceneObjectExtensions.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/chapter/ChapterScreenTest.h"
#include "editor/chapter/service/TestVariablesService.h"
#include "editor/chapter/ui/ChapterEditorScreen.h"
#include "editor/chapter/ui/EditorCodePanel.h"
#include "editor/chapter/ui/left/EditorLeftPanel.h"
#include "editor/chapter/ui/left/TestVariablesPanel.h"
#include "editor/support/EditorTest.h"
#include "platform/scene/SceneObject.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"

#include <gtest/gtest.h>

namespace Taleon::Editor {
namespace {

constexpr int CHAPTER = 101; // The first chapter of "The Lighthouse", book 1.

/// The descendants of that name.
std::vector<Ref<SceneObject>> Named(const Ref<SceneObject>& root, const QString& name) {
    std::vector<Ref<SceneObject>> named;
    for (const Ref<SceneObject>& object : SceneObjectExtension::GetDescendants(root)) {
        if (object->Name() == name) {
            named.push_back(object);
        }
    }
    return named;
}

class TestVariablesSets : public EditorTest {
protected:
    void SetUp() override { StartAs(UserRole::EDITOR); }
};

TEST_F(TestVariablesSets, ASetTravelsAsJsonTextAndComesBackWithItsNamesCamelCased) {
    const Ref<TestVariablesService> service = Get<TestVariablesService>();
    // A chapter without a stored set is answered with null, not with an empty set or a failure.
    EXPECT_FALSE(Await(service->GetTestVariable(CHAPTER)));

    TestVariables set;
    set.ChapterId = CHAPTER;
    set.Variables.Set("Gold", "9");
    set.Variables.Set("name", "Ann Lee");
    set.Characteristics.Set("strength", "3");
    set.Relations.Set("Mark", "-12");
    Await(service->Save(set));
    EXPECT_EQ(Server().Count("editor-api/testVariables/save"), 1);
    // The parameter is compared as text, so the order of the keys counts too. Only the names
    // change: "Gold" is sent as "gold" and "Mark" as "mark", while the value "Ann Lee" keeps its
    // capitals and numbers stay strings.
    EXPECT_EQ(Server().Last("editor-api/testVariables/save").Param("testVariables"),
              R"({"chapterId":101,"variables":{"gold":"9","name":"Ann Lee"},"characteristics":{"strength":"3"},)"
              R"("relations":{"mark":"-12"}})");

    const Ref<TestVariables> read = Await(service->GetTestVariable(CHAPTER));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ChapterId, CHAPTER);
    EXPECT_EQ(read->Variables.Get("gold"), "9");
    EXPECT_EQ(read->Relations.Get("mark"), "-12");

    const Ref<TestVariables> copy = TestVariablesService::Copy(*read);
    // A copy keeps the values but drops the chapter, 101 becoming 0, so that it is not tied to the
    // chapter it came from.
    EXPECT_EQ(copy->ChapterId, 0);
    EXPECT_EQ(copy->Characteristics.Get("strength"), "3");
}

/// The test-values list of the chapter editor's left panel, against the stand-in's sets.
class ChapterTestValues : public ChapterScreenTest {
protected:
    void SetUp() override {
        // The copied set is static and would otherwise reach from one test into the next.
        TestVariablesPanel::Copied() = nullptr;
        StartAs(UserRole::ADMIN);
    }

    Ref<ChapterEditorScreen> Open(int chapterId) {
        // Chapter ids of this book start at 101, so 101 gives index 1 and 102 gives index 2.
        const int index = chapterId - 100;
        return OpenChapter(
            {.Id = chapterId, .BookId = 1, .Index = index, .Season = 1, .Serie = index, .Title = "The Lighthouse"});
    }

    Ref<TestVariablesPanel> ShowValues(const Ref<ChapterEditorScreen>& screen) {
        Tap("TestVariables");
        const Ref<TestVariablesPanel> panel = screen->LeftPanel()->TestVariablesPanel();
        // The panel can be active while its rows are still being made, so both conditions are
        // needed before a test looks for a row.
        WaitFor("the test values", [panel] { return panel->Owner()->IsActiveSelf() && !panel->CreatingItems(); });
        Step(0.3);
        return panel;
    }

    /// Picks the name in the list's drop-down and adds it.
    void Add(const Ref<TestVariablesPanel>& panel, const QString& list, const QString& name) {
        // The list's name is the prefix of its controls: "Vars" leads to "VarsDropdown" and
        // "VarsAddButton".
        const Ref<Dropdown> names = panel->Owner()->FindDescendant(list + "Dropdown")->GetComponent<Dropdown>();
        names->SetValue(name);
        // Catches a name that the drop-down does not offer. A failed assertion leaves only this
        // helper and the calling test goes on, which is why callers check the row themselves.
        ASSERT_EQ(names->Value(), name);
        Tap(panel->Owner()->FindDescendant(list + "AddButton"));
        Step(0.3);
    }

    /// The value input of a listed name.
    static Ref<TextInput> ValueOf(const Ref<TestVariablesPanel>& panel, const QString& name) {
        // The input does not know its name, so the title is looked up beside it under the same
        // parent. Spelling must match exactly, and a name that is not listed gives null.
        for (const Ref<SceneObject>& row : Named(panel->Owner(), "ValueText")) {
            const Ref<SceneObject> title = row->Parent()->FindDescendant("TitleText");
            if (title && title->GetComponent<UILabel>()->Text() == name) {
                return row->GetComponent<TextInput>();
            }
        }
        return nullptr;
    }

    void TypeInto(const Ref<TextInput>& input, const QString& text) {
        Tap(input->Owner());
        Type(text);
        Step(0.2);
    }

    /// Saves the set and closes the alert that says so, once the server has it.
    void SaveValues(int saves) {
        Tap("SaveTestVariables");
        WaitForText(Translate("#testVariablesSaved"));
        // The count runs from the start of the test and includes saves posted directly to the
        // server, so callers pass the total and not 1 for each call.
        EXPECT_EQ(Server().Count("editor-api/testVariables/save"), saves);
        Tap("OkButton");
        WaitUntilClosed<Alert>();
    }

    StandIn::Json StoredSet(int chapterId) const {
        // Asks the server past the screen and as an administrator, so the answer does not depend
        // on the role under test. It is null while nothing is stored.
        return PostEditorApi("testVariables/get", EditorToken(UserRole::ADMIN), {{"chapterId", chapterId}}).Parsed();
    }

    /// The first actor of the book other than the hero.
    static QString Actor(const Ref<TestVariablesPanel>& panel) {
        const Ref<Dropdown> names = panel->Owner()->FindDescendant("RelationsDropdown")->GetComponent<Dropdown>();
        // An empty drop-down gives an empty name, which the caller has to check before it adds
        // anything.
        return names->IsEmpty() ? QString() : names->GetOptionValue(0);
    }
};

TEST_F(ChapterTestValues, TypedValuesLoseLeadingZerosAndRelationsStayWholeNumbers) {
    const Ref<ChapterEditorScreen> screen = Open(101);
    const Ref<TestVariablesPanel> panel = ShowValues(screen);
    EXPECT_TRUE(screen->LeftPanel()->Owner()->FindDescendant("CloseIcon")->IsActiveSelf());

    Add(panel, "Vars", "nadiaHelps");
    ASSERT_TRUE(ValueOf(panel, "nadiaHelps"));
    EXPECT_EQ(ValueOf(panel, "nadiaHelps")->Text(), "");
    TypeInto(ValueOf(panel, "nadiaHelps"), "007");
    // One pass of the rule takes off a single zero, "007" to "07", as the table in the next test
    // shows. The field ends at "7" because the rule is applied again while the text goes in.
    EXPECT_EQ(ValueOf(panel, "nadiaHelps")->Text(), "7");

    const QString actor = Actor(panel);
    ASSERT_FALSE(actor.isEmpty());
    EXPECT_NE(actor.toLower(), "hero");
    Add(panel, "Relations", actor);
    TypeInto(ValueOf(panel, actor), "-0");
    EXPECT_EQ(ValueOf(panel, actor)->Text(), "-");
    Shot("TestVariablesPanel");
    Add(panel, "Relations", actor);
    // The two rows are nadiaHelps and the actor; the second Add of the actor must leave the number
    // unchanged.
    EXPECT_EQ(Named(panel->Owner(), "ValueText").size(), 2U) << "a name already listed is not added again";

    SaveValues(1);
    const StandIn::Json stored = StoredSet(101);
    EXPECT_EQ(stored.at("variables").at("nadiaHelps"), "7");
    // The actor's name is camel-cased when stored, so the only entry is taken by position and not
    // by name.
    EXPECT_EQ(stored.at("relations").begin().value(), "-");
}

TEST_F(ChapterTestValues, EachListKeepsItsRuleForTypedText) {
    // One text and what a single correction makes of it. No value in Kept means that the text
    // needs no correction and stands as typed.
    struct Case {
        const char* Type;
        const char* Typed;
        std::optional<QString> Kept;
    };
    // Variables are free text that loses one leading zero, and a lone "0" stays. Characteristics
    // keep digits only, at most three, so "-5" becomes "5". Relations also allow a minus, but only
    // in front and not counted among the three digits: "-1234" becomes "-123", while "1-2x"
    // becomes "12".
    for (const auto& [type, typed, kept] : {
             Case{TestVariableItemPanel::VARIABLE, "007", "07"},
             Case{TestVariableItemPanel::VARIABLE, "0", std::nullopt},
             Case{TestVariableItemPanel::VARIABLE, "Ann-0", std::nullopt},
             Case{TestVariableItemPanel::CHARACTERISTIC, "1a2", "12"},
             Case{TestVariableItemPanel::CHARACTERISTIC, "-5", "5"},
             Case{TestVariableItemPanel::CHARACTERISTIC, "1234", "123"},
             Case{TestVariableItemPanel::RELATION, "-0", "-"},
             Case{TestVariableItemPanel::RELATION, "1234", "123"},
             Case{TestVariableItemPanel::RELATION, "-123", std::nullopt},
             Case{TestVariableItemPanel::RELATION, "-1234", "-123"},
             Case{TestVariableItemPanel::RELATION, "1-2x", "12"},
         }) {
        SCOPED_TRACE(std::string(type) + " " + typed);
        EXPECT_EQ(TestVariableItemPanel::Corrected(typed, type), kept);
    }
}

TEST_F(ChapterTestValues, ASetCopiedInOneChapterIsPastedAndSavedUnderAnother) {
    Ref<TestVariablesPanel> panel = ShowValues(Open(101));
    Add(panel, "Vars", "nadiaHelps");
    TypeInto(ValueOf(panel, "nadiaHelps"), "5");
    SaveValues(1);
    Tap("CopyTestVariables");

    // Opening the second chapter gives a new panel, so the old reference is replaced. Only the
    // static copy carries over.
    panel = ShowValues(Open(102));
    EXPECT_TRUE(Named(panel->Owner(), "ValueText").empty());
    Tap("PasteTestVariables");
    Step(0.3);
    ASSERT_TRUE(ValueOf(panel, "nadiaHelps"));
    EXPECT_EQ(ValueOf(panel, "nadiaHelps")->Text(), "5");
    EXPECT_EQ(Server().Count("editor-api/testVariables/save"), 1) << "nothing is saved before the author saves";
    SaveValues(2);

    // The pasted set is saved under the open chapter, 102, and the source must still be stored
    // under 101.
    EXPECT_EQ(StoredSet(102).at("chapterId"), 102);
    EXPECT_EQ(StoredSet(102).at("variables").at("nadiaHelps"), "5");
    EXPECT_EQ(StoredSet(101).at("chapterId"), 101);
}

TEST_F(ChapterTestValues, ACamelCasedStoredNameIsListedOnceUnderTheScriptsSpelling) {
    const QString token = EditorToken(UserRole::ADMIN);
    // The script of another chapter spells the name "Gold" while the stored set below has "gold".
    // The variable gold2 only begins alike and must not be taken for it.
    SaveOverCurrent(102, "*set $Gold = 1\n*set $gold2 = 1", "gold", token);
    PostEditorApi("testVariables/save", token, {{"testVariables", R"({"chapterId":101,"variables":{"gold":"9"}})"}});

    const Ref<TestVariablesPanel> panel = ShowValues(Open(101));
    // The lookup is exact, so this fails if the row is listed under the stored spelling "gold".
    ASSERT_TRUE(ValueOf(panel, "Gold"));
    EXPECT_EQ(ValueOf(panel, "Gold")->Text(), "9");
    Add(panel, "Vars", "Gold");
    EXPECT_EQ(Named(panel->Owner(), "ValueText").size(), 1U);

    // The set posted at the start was the first save, so the panel's own is the second.
    SaveValues(2);
    EXPECT_EQ(StoredSet(101).at("variables").dump(), R"({"gold":"9"})");
}

// The server knows the saved texts only: a variable that the open text sets is offered before the text is saved.
TEST_F(ChapterTestValues, TheOpenTextsNewVariablesAreOfferedBeforeItIsSaved) {
    const Ref<ChapterEditorScreen> screen = Open(101);
    // The command is found in capitals and with two spaces after it as well. The name nadiaHelps
    // is known from the saved chapters already and must not be offered twice.
    Page()->ReportText("*set $lanternLit = true\n*SET  $nadiaHelps = 1\nHi");
    Step(0.2);
    const Ref<TestVariablesPanel> panel = ShowValues(screen);
    const Ref<Dropdown> names = panel->Owner()->FindDescendant("VarsDropdown")->GetComponent<Dropdown>();
    QStringList offered;
    // An empty option value marks the end of the list, so the loop needs no count.
    for (int at = 0; !names->GetOptionValue(at).isEmpty(); ++at) {
        offered.append(names->GetOptionValue(at));
    }
    EXPECT_EQ(offered, QStringList({"nadiaHelps", "lanternLit"})) << "each once, the saved chapters' first";
    Add(panel, "Vars", "lanternLit");
    TypeInto(ValueOf(panel, "lanternLit"), "true");
    SaveValues(1);
    EXPECT_EQ(StoredSet(101).at("variables").dump(), R"({"lanternLit":"true"})") << "stored as the text typed";
}

// A failed save is told as a failed request, never as saved.
TEST_F(ChapterTestValues, AFailedSaveIsToldAndNotCalledSaved) {
    Allow("failed by a test");
    Allow("a request of the chapter editor failed");
    const Ref<TestVariablesPanel> panel = ShowValues(Open(101));
    Add(panel, "Vars", "nadiaHelps");
    Server().Fail("editor-api/testVariables/save", 501, 1);
    Tap("SaveTestVariables");
    WaitForDialog<Alert>();
    Step(0.3);
    EXPECT_FALSE(Shows(Translate("#testVariablesSaved")));
    // Read from the server itself: the failed request must have left no set behind.
    EXPECT_TRUE(StoredSet(101).is_null());

    // An answer that holds other values than those sent is no save either.
    Tap("OkButton");
    WaitUntilClosed<Alert>();
    // This time the request succeeds, but its answer holds "other" in place of nadiaHelps. The
    // panel has to compare the answer with what it sent and cannot rely on success alone.
    Server().Answer("editor-api/testVariables/save", {{"chapterId", 101}, {"variables", {{"other", "1"}}}}, 1);
    Tap("SaveTestVariables");
    WaitForDialog<Alert>();
    WaitForText(Translate("#eTextNotStored"));
    EXPECT_FALSE(Shows(Translate("#testVariablesSaved")));
}

/// The same list for a content manager, who may not change book 1.
class ReadOnlyTestValues : public ChapterTestValues {
protected:
    void SetUp() override {
        // This override does not call the base SetUp, which would start as an administrator, so it
        // clears the copied set itself.
        TestVariablesPanel::Copied() = nullptr;
        StartAs(UserRole::CM);
    }
};

TEST_F(ReadOnlyTestValues, ARoleThatMayNotChangeTheBookReadsTheStoredValuesAndFindsNothingThatChangesThem) {
    // The set is stored as an administrator before the screen opens, because the role under test
    // has no way to save one.
    PostEditorApi("testVariables/save", EditorToken(UserRole::ADMIN),
                  {{"testVariables", R"({"chapterId":101,"variables":{"gold":"9"},"relations":{"mark":"-12"}})"}});
    const Ref<TestVariablesPanel> panel = ShowValues(Open(101));
    WaitFor("the stored rows", [&] { return Named(panel->Owner(), "ValueText").size() == 2; });
    for (const char* editing : {"VarsDropdown", "VarsAddButton", "CharacteristicsDropdown", "CharacteristicsAddButton",
                                "RelationsDropdown", "RelationsAddButton", "SaveTestVariables", "PasteTestVariables"}) {
        // The controls are expected to exist and be hidden: the result of FindDescendant is used
        // without a null check, so a control removed from the panel would crash here and not pass.
        EXPECT_FALSE(panel->Owner()->FindDescendant(editing)->IsActiveInHierarchy()) << editing;
    }
    for (const Ref<SceneObject>& value : Named(panel->Owner(), "ValueText")) {
        EXPECT_FALSE(value->IsInteractable()) << "a stored value is read, not typed over";
        EXPECT_FALSE(value->Parent()->FindDescendant("DeleteButton")->IsActiveInHierarchy());
    }
    const Ref<TextInput> gold = Named(panel->Owner(), "ValueText").front()->GetComponent<TextInput>();
    // Makes sure that the first row is the variable gold and not the relation mark, whose value is
    // "-12".
    ASSERT_EQ(gold->Text(), "9");
    TypeInto(gold, "5");
    EXPECT_EQ(gold->Text(), "9");
    // What may be read may still be copied, for a chapter of a book that the role may change.
    Tap("CopyTestVariables");
    ASSERT_TRUE(TestVariablesPanel::Copied());
    EXPECT_EQ(TestVariablesPanel::Copied()->Variables.Count(), 1);
}

TEST_F(ChapterTestValues, AFailedRequestLeavesTheButtonWorking) {
    Allow("failed by a test");
    const Ref<ChapterEditorScreen> screen = Open(101);
    // The failure holds for one request only, so the second try further down gets a real answer.
    Server().Fail("editor-api/testVariables/get", 501, 1);
    Tap("TestVariables");
    WaitFor("the failure", [this] { return Server().Count("editor-api/testVariables/get") == 1; });
    Step(0.5);
    // The flag has to be cleared after a failure too. If it stayed set, the wait in ShowValues
    // below would not end.
    EXPECT_FALSE(screen->LeftPanel()->TestVariablesPanel()->CreatingItems());
    // The author is told, and the code page lends its keys to the alert until it closes.
    WaitForDialog<Alert>();
    EXPECT_FALSE(FakeWebView::Last()->Listening);
    Tap("OkButton");
    WaitUntilClosed<Alert>();
    EXPECT_TRUE(FakeWebView::Last()->Listening);
    ShowValues(screen);
    // Showing the panel again sends a new request; the failed one is not remembered as an answer.
    EXPECT_EQ(Server().Count("editor-api/testVariables/get"), 2);
}

} // namespace
} // namespace Taleon::Editor
