#include "core/l10n/IL10nService.h"
#include "core/scene/SceneObjectExtensions.h"
#include "editor/base/ui/ScreenKeys.h"
#include "editor/base/ui/ToolHint.h"
#include "editor/chapter/ChapterScreenTest.h"
#include "editor/chapter/ui/ChapterEditorScreen.h"
#include "editor/chapter/ui/EditorCodePanel.h"
#include "editor/chapter/ui/EditorTopPanel.h"
#include "editor/chapter/ui/SaveScriptDialog.h"
#include "editor/chapter/ui/left/EditorLeftPanel.h"
#include "editor/chapter/ui/left/NavigatePanel.h"
#include "editor/chapter/ui/left/VariablePanel.h"
#include "editor/script/service/ScriptNavigator.h"
#include "editor/script/service/validate/FindingText.h"
#include "platform/scene/Controls.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/StoredSettings.h"
#include "ui/forms/Inputs.h"
#include "ui/screens/ScreenStructureManager.h"

#include <gtest/gtest.h>

namespace Taleon::Editor {
namespace {

/// The labels' texts below a list, in order.
QStringList TextsIn(const Ref<SceneObject>& list, const QString& label) {
    QStringList texts;
    for (const Ref<SceneObject>& object : SceneObjectExtension::GetDescendants(list)) {
        if (object->Name() == label) {
            texts.append(object->GetComponent<UILabel>()->Text());
        }
    }
    return texts;
}

/// The navigation, findings and variables lists of the chapter editor's left panel.
class ChapterLeftPanel : public ChapterScreenTest {
protected:
    void SetUp() override {
        StoredSettings::DeleteKey(EditorTopPanel::NAVIGATE_PANEL_ENABLED);
        StartAs(UserRole::ADMIN);
    }

    Ref<ChapterEditorScreen> Open() {
        const Ref<ChapterEditorScreen> screen = OpenChapter({.Id = 101, .BookId = 1, .Index = 1, .Title = "Arrival"});
        _left = screen->LeftPanel();
        return screen;
    }

    static int LastRow() { return Page()->CallsOf("goToRow").back().Args.at(0).get<int>(); }
    /// The rows that are shown, from the top.
    QStringList Navigation() const {
        QStringList texts;
        for (const Ref<SceneObject>& row : NavigationRows()) {
            texts.append(TextsIn(row, "Text"));
        }
        return texts;
    }
    std::vector<Ref<SceneObject>> NavigationRows() const {
        return RowsOf(_left->NavigatePanel()->Owner()->FindDescendant("NavigateScroller"));
    }
    std::vector<Ref<SceneObject>> FindingRows() const {
        return RowsOf(_left->ValidatePanel()->Owner()->FindDescendant("ValidateScroller"));
    }
    /// The findings that are shown, from the top.
    QStringList Findings() const {
        QStringList texts;
        for (const Ref<SceneObject>& row : FindingRows()) {
            texts.append(TextsIn(row, "Text"));
        }
        return texts;
    }
    static std::vector<Ref<SceneObject>> RowsOf(const Ref<SceneObject>& scroller) {
        std::vector<Ref<SceneObject>> rows;
        for (const Ref<SceneObject>& row : scroller->GetComponent<ScrollView>()->Content()->Children()) {
            if (row->IsActiveSelf()) {
                rows.push_back(row);
            }
        }
        std::ranges::sort(rows, {}, [](const Ref<SceneObject>& row) { return row->View().Read<float>("y"); });
        return rows;
    }
    bool Shown(const QString& list) const { return _left->Owner()->FindDescendant(list)->IsActiveSelf(); }

    Ref<EditorLeftPanel> _left;
};

constexpr auto SCRIPT =
    "*background bg1\nHello\n*choice Where do we go this evening?\n*option Home\n*end\n  *label out";

TEST_F(ChapterLeftPanel, TheNavigationListsChoicesBackgroundsAndLabelsAtEachCheckAndGoesToOne) {
    Open();
    EXPECT_TRUE(Shown("NavigatePanel"));
    EXPECT_FALSE(Shown("CloseIcon"));
    Page()->ReportText(SCRIPT);
    Step(ScriptNavigator::CHECK_INTERVAL + 0.5);
    EXPECT_EQ(Navigation(), QStringList({"[1] bg1", "[3] Where do we go this ...", "[6] out"}));
    Shot("NavigatePanel");

    Tap(NavigationRows().back());
    EXPECT_EQ(LastRow(), 5);
}

// Only the rows near the view are made, and reused as the list scrolls: a chapter of a thousand rows costs a
// screenful of them.
TEST_F(ChapterLeftPanel, TheNavigationOfAThousandRowsMakesTheRowsInViewAndScrollsToTheLast) {
    Open();
    QStringList chapter;
    for (int label = 0; label < 1'000; ++label) {
        chapter.append(QString("*label part%1\nHello").arg(label));
    }
    Page()->ReportText(chapter.join(u'\n'));
    Step(ScriptNavigator::CHECK_INTERVAL + 0.5);
    const auto made = [this] { return int(NavigationRows().size()); };
    EXPECT_GT(made(), 5);
    EXPECT_LT(made(), 200);
    EXPECT_EQ(Navigation().first(), "[1] part0");

    const auto scroll = _left->NavigatePanel()->Owner()->FindDescendant("NavigateScroller")->GetComponent<ScrollView>();
    // Rows are made ahead in spare time a screen below the view, no further.
    Step(1);
    const float screenful = scroll->Owner()->Height() / NavigationRows().front()->Height();
    EXPECT_GT(made(), int(screenful));
    EXPECT_LE(made(), int(std::ceil(2 * screenful)) + 2);
    scroll->SetNormalizedPosition({0, 0});
    Step(0.5);
    EXPECT_LT(made(), 200);
    Tap(NavigationRows().back());
    Step(0.1);
    EXPECT_EQ(LastRow(), 1'998);
}

// End and Home reach the real last and first rows of the navigation, though only the rows near the view are made
// when the key comes, the ring on the row and the row in view.
TEST_F(ChapterLeftPanel, EndAndHomeReachTheRealEndsOfANavigationOfAThousandRows) {
    Open();
    QStringList chapter;
    for (int label = 0; label < 1'000; ++label) {
        chapter.append(QString("*label part%1\nHello").arg(label));
    }
    Page()->ReportText(chapter.join(u'\n'));
    Step(ScriptNavigator::CHECK_INTERVAL + 0.5);
    const Ref<ScreenKeys> keys = Get<ScreenStructureManager>()->ScreenUiContainer()->GetComponent<ScreenKeys>();
    PressKey(Qt::Key_F6);
    Step(SETTLE_SECONDS);
    keys->Ring(NavigationRows().front()->FindDescendant("RowButton"));
    const auto ringedRow = [&] {
        const Ref<SceneObject> ringed = keys->Ringed();
        return ringed ? TextsIn(ringed->Parent(), "Text").join(' ') : QString();
    };
    ASSERT_EQ(ringedRow(), "[1] part0");
    PressKey(Qt::Key_End);
    Step(1);
    EXPECT_EQ(ringedRow(), "[1999] part999");
    EXPECT_TRUE(keys->Ringed() && InSight(keys->Ringed()));
    Shot("NavigationEnd");
    PressKey(Qt::Key_Home);
    Step(1);
    EXPECT_EQ(ringedRow(), "[1] part0");
    EXPECT_TRUE(keys->Ringed() && InSight(keys->Ringed()));
}

// A chapter that keeps CRLF lists the rows and the variables that it would with LF: no row, preview or name holds a
// line end's character.
TEST_F(ChapterLeftPanel, ACrlfChapterListsItsRowsAndVariablesWithoutTheirLineEnds) {
    const QString token = EditorToken(UserRole::ADMIN);
    SaveOverCurrent(101,
                    "*background bg1\r\n@elias Hello\r\n*choice Where to?\r\n*option Home\r\n*set $gold = 5\r\n"
                    "*end\r\n  *label out\r\n*globalGet id=score var=points\r\n",
                    "crlf", token);
    Open();
    Step(ScriptNavigator::CHECK_INTERVAL + 0.5);
    EXPECT_EQ(Navigation(), QStringList({"[1] bg1", "[3] Where to?", "[7] out"}));
    Shot("NavigatePanel of a CRLF chapter");

    Tap("Variable");
    WaitFor("the variables", [this] { return !TextsIn(_left->VariablePanel()->Owner(), "VariableText").isEmpty(); });
    Step(0.3);
    EXPECT_EQ(TextsIn(_left->VariablePanel()->Owner(), "VariableText"), QStringList({"gold", "points", "nadiaHelps"}));
}

TEST_F(ChapterLeftPanel, WithItsSwitchOffTheNavigationIsReadOnlyOnItsUpdateButton) {
    Open();
    Tap("NavigatePanelOff");
    Page()->ReportText(SCRIPT);
    Step(ScriptNavigator::CHECK_INTERVAL * 2);
    EXPECT_NE(Navigation().size(), 3);
    Tap("NavigateUpdate");
    Step(0.3);
    EXPECT_EQ(Navigation().size(), 3);
    Tap("NavigatePanelOff");
}

TEST_F(ChapterLeftPanel, FindingsOpenAtTheFirstAndTheCloseIconGoesBackClearingThem) {
    Open();
    Page()->ReportText("*label start\n*goto nowhere\n*goto elsewhere");
    Tap("BugCheck");
    WaitFor("the findings", [this] { return Shown("ValidatePanel"); });
    Step(0.3);
    EXPECT_EQ(LastRow(), 1);
    EXPECT_TRUE(Shown("ErrorsTitle"));
    EXPECT_FALSE(Shown("MessagesTitle"));
    EXPECT_FALSE(Shown("NavigatePanel"));
    const QStringList findings = Findings();
    ASSERT_EQ(findings.size(), 2);
    Shot("ValidatePanel");
    EXPECT_EQ(findings,
              QStringList({"[2] The label 'nowhere' does not exist", "[3] The label 'elsewhere' does not exist"}));

    Tap(FindingRows().back());
    EXPECT_EQ(LastRow(), 2);
    Tap("CloseIcon");
    EXPECT_TRUE(Shown("NavigatePanel"));
    EXPECT_FALSE(Shown("ValidatePanel"));
    EXPECT_FALSE(Page()->CallsOf("clearAnnotations").empty());
}

// The marks and the list show what the newest check found, the save's own as well: a finding of a text that is no
// longer there goes, and one of the text as it stands comes in its place.
TEST_F(ChapterLeftPanel, TheSavesOwnCheckReplacesTheFindingsOfTheCheckBefore) {
    Open();
    Page()->ReportText("*label ask\nWho?\n*goto lost");
    Tap("BugCheck");
    WaitFor("the findings", [this] { return Shown("ValidatePanel"); });
    EXPECT_EQ(Findings(), QStringList({"[3] The label 'lost' does not exist"}));
    Step(0.3);
    Shot("ValidatePanelBeforeSave");

    // A Hangul filler before a command looks like indentation, and the game shows the line as a phrase.
    Page()->ReportText("*label ask\nWho?\n*goto ask\n\u3164*set $gold = 100");
    Tap("Save");
    WaitForDialog<SaveScriptDialog>();
    ASSERT_EQ(Findings().size(), 1);
    EXPECT_TRUE(Findings().front().startsWith("[4] U+3164 stands before the script on this line"));
    const auto marked = Page()->CallsOf("showAnnotations").back().Args.at(0);
    ASSERT_EQ(marked.size(), 1U);
    EXPECT_EQ(marked.at(0).at("line").get<int>(), 3);
    Tap("CloseButton");
    WaitUntilClosed<SaveScriptDialog>();
    Step(0.3);
    Shot("ValidatePanelAfterSave");

    Page()->ReportText("*label ask\nWho?\n*goto ask");
    const std::size_t cleared = Page()->CallsOf("clearAnnotations").size();
    Tap("Save");
    WaitForDialog<SaveScriptDialog>();
    EXPECT_FALSE(Shown("ValidatePanel"));
    EXPECT_TRUE(Shown("NavigatePanel"));
    EXPECT_GT(Page()->CallsOf("clearAnnotations").size(), cleared);
}

// A finding is whole in its row: a long one wraps and its row grows, so that it covers none below it, and no hint is
// needed to read it.
TEST_F(ChapterLeftPanel, AFindingIsWholeInItsRowAndCoversNoneBelow) {
    Open();
    Page()->ReportText("*label start\n*goto nowhere\n*zoom posX=500\n*goto start2");
    Tap("BugCheck");
    WaitFor("the findings", [this] { return Shown("ValidatePanel"); });
    Step(0.3);
    const QStringList findings = Findings();
    const QString zoom = Translate("#findingZoomPosXCanTBeLess100OrMore100");
    ASSERT_EQ(findings, QStringList({"[2] The label 'nowhere' does not exist", "[3] " + zoom,
                                     "[4] The label 'start2' does not exist; did you mean 'start'?"}));
    const std::vector<Ref<SceneObject>> rows = FindingRows();
    ASSERT_EQ(rows.size(), 3U);
    Shot("ValidatePanelWhole");
    for (std::size_t row = 0; row < rows.size(); ++row) {
        EXPECT_EQ(rows[row]->FindDescendant("RowButton")->GetComponent<ToolHint>()->Text(), "");
        // Y is the bottom edge: the text lies within its row, and the next row starts below it.
        const Rect text = rows[row]->FindDescendant("Text")->WorldRect();
        const Rect shown = rows[row]->WorldRect();
        EXPECT_GE(text.Y, shown.Y - 0.5F) << row;
        EXPECT_LE(text.Y + text.Height, shown.Y + shown.Height + 0.5F) << row;
        if (row + 1 < rows.size()) {
            const Rect next = rows[row + 1]->WorldRect();
            EXPECT_LE(next.Y + next.Height, shown.Y + 0.5F) << row;
        }
    }
    // At the list's width the zoom's finding takes more than one line, and its row is taller than a one-line row.
    EXPECT_GT(rows[1]->WorldRect().Height, rows[0]->WorldRect().Height);
}

// Only the findings near the view are made, and reused as the list scrolls: ten times the findings make no more rows.
// Each stays within reach, by the scroll bar and by F8 and Shift+F8, and takes the caret to its row.
TEST_F(ChapterLeftPanel, ManyFindingsMakeTheRowsInViewAndEachIsReachedByScrollAndKeys) {
    Open();
    const auto findings = [](int count) {
        ValidateResult result;
        for (int line = 0; line < count; ++line) {
            result.Annotations.push_back(RowAnnotation::Warning(2 * line, QString("finding %1").arg(line)));
        }
        return result;
    };
    const auto scroll = _left->Owner()->FindDescendant("ValidateScroller")->GetComponent<ScrollView>();
    const auto made = [scroll] { return int(scroll->Content()->Children().size()); };
    const auto marked = [](const Ref<SceneObject>& row) { return row->GetChild(0)->View().Read<bool>("marked"); };
    std::vector<int> rowsMade;
    for (const int count : {2'000, 20'000}) {
        SCOPED_TRACE(count);
        _left->ShowValidatePanel(findings(count), ValidatePanel::ShowType::ERRORS);
        Step(1);
        ASSERT_FALSE(FindingRows().empty());
        EXPECT_EQ(Findings().first(), "[1] Finding 0");
        EXPECT_TRUE(marked(FindingRows().front()));
        // The bar at the list's right edge, below the close icon, is dragged from the top to the bottom in one move.
        const Rect list = scroll->Owner()->WorldRect();
        Drag({list.X + list.Width - 2, list.Y + list.Height - 12}, {list.X + list.Width - 2, list.Y + 2});
        Step(0.5);
        Tap(FindingRows().back());
        EXPECT_EQ(LastRow(), 2 * (count - 1));
        EXPECT_EQ(_left->ValidatePanel()->Current(), count - 1);
        EXPECT_TRUE(marked(FindingRows().back()));
        rowsMade.push_back(made());
    }
    EXPECT_LT(rowsMade.back(), 100);
    EXPECT_LE(rowsMade.back(), rowsMade.front() + 2) << "ten times the findings";

    // From the top, the keys walk the findings one by one, bringing each into view.
    scroll->SetNormalizedPosition({0, 1});
    Step(0.5);
    const Ref<ValidatePanel> panel = _left->ValidatePanel();
    panel->Select(0);
    PressKey(Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(panel->Current(), 0) << "no finding before the first";
    const int screenful = int(FindingRows().size());
    for (int step = 1; step <= 3 * screenful; ++step) {
        PressKey(Qt::Key_F8);
        Step(0.05);
    }
    EXPECT_EQ(panel->Current(), 3 * screenful);
    EXPECT_EQ(LastRow(), 6 * screenful);
    const std::vector<Ref<SceneObject>> rows = FindingRows();
    const auto current = std::ranges::find_if(rows, marked);
    ASSERT_NE(current, rows.end());
    EXPECT_EQ(TextsIn(*current, "Text").value(0), QString("[%1] Finding %2").arg(6 * screenful + 1).arg(3 * screenful));
    const Rect view = scroll->Owner()->WorldRect();
    const Rect shown = (*current)->WorldRect();
    EXPECT_GE(shown.Y, view.Y - 0.5F);
    EXPECT_LE(shown.Y + shown.Height, view.Y + view.Height + 0.5F);
    EXPECT_EQ(std::ranges::count_if(rows, marked), 1);
    PressKey(Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(panel->Current(), 3 * screenful - 1);
    EXPECT_EQ(LastRow(), 6 * screenful - 2);
}

TEST_F(ChapterLeftPanel, FindingsAreShownInTheEditorsLanguageWithTheNamesTheyCarry) {
    const Ref<IL10nService> texts = Get<IL10nService>();
    texts->SetLang(Lang::RU);
    Open();
    Page()->ReportText("*label start\n*goto nowhere\n*musik mFog");
    Tap("BugCheck");
    WaitFor("the findings", [this] { return Shown("ValidatePanel"); });
    const QStringList findings = Findings();
    // What the finding is about, and the word that was likely meant, in the list as in the code page's gutter.
    EXPECT_EQ(findings, QStringList({"[2] Метки «nowhere» нет", "[3] «*musik» — не команда; может быть, «*music»?"}));
    EXPECT_EQ(Page()->CallsOf("showAnnotations").back().Args.at(0)[0]["text"], "Метки «nowhere» нет");

    const std::pair<const char*, const char*> cases[] = {
        {"missing character: Nadia", "Нет персонажа: Nadia"},
        {"missing character", "Нет персонажа"},
        {"parametr 'pan' is not a number", "Параметр «pan» — не число"},
        {"parametr 'delay' cannot be less than 0", "Параметр «delay» не может быть меньше 0"},
        {"vibration parameter 'x1' is incorrect", "Неверный параметр вибрации «x1»"},
        {"zoom pos X can't be less -100 or more 100", "Зум по горизонтали должен быть от -100 до 100"},
        // The parser's own: what it met and what the line expects there, in the author's words.
        {"mismatched input '=' expecting {VarName, '!', '(', BooleanLiteral, DecimalLiteral}",
         "«=» здесь не к месту; в строке ожидается переменная вида $name, «!», «(», true/false или число"},
        {"missing End at '<EOF>'", "Не хватает: *end (а встретилось: конец сценария)"},
        {"Variable '$gold' is not defined.",
         "Переменная «$gold» читается раньше, чем ей задано значение, в этой главе или в прежних"},
        {"a condition needs an operator, as in `$flag == true`", "Условию нужно сравнение, например $flag == true"},
        // One with a name after a colon that no text knows is shown as found, with a capital.
        {"unknown: thing", "Unknown: thing"},
    };
    for (const auto& [finding, shown] : cases) {
        EXPECT_EQ(FindingText(*texts, finding), shown) << finding;
    }
    texts->SetLang(Lang::EN);
    EXPECT_EQ(FindingText(*texts, "missing character: Nadia"), "The book has no character 'Nadia'");
    const std::pair<const char*, const char*> english[] = {
        {"mismatched input '=' expecting {VarName, '!', '(', BooleanLiteral, DecimalLiteral}",
         "'=' does not fit here; the line expects a variable such as $name, '!', '(', true/false or a number"},
        {"extraneous input '$b' expecting CommandEnd",
         "'$b' is one too many here; the line expects the end of the line"},
        {"missing Ident at '\\n'", "A name is missing before the end of the line"},
        {"no viable alternative at input '*end'", "A line that starts with '*end' cannot stand here"},
        {"token recognition error at: '@1'", "'@1' is not part of the script language"},
        {"'1.5' is not a 32-bit whole number", "'1.5' is not a whole number from -2147483648 to 2147483647"},
    };
    for (const auto& [finding, shown] : english) {
        EXPECT_EQ(FindingText(*texts, finding), shown) << finding;
    }
}

// The author's first day: a condition with no comparison on line 29 is marked on line 29, its row in the list takes
// the caret there, and the missing label further down is still reported.
TEST_F(ChapterLeftPanel, AParserFindingIsMarkedOnItsRowAndItsRowGoesThere) {
    Open();
    QString scene;
    for (int line = 1; line <= 28; ++line) {
        scene += QString("@author Line %1.\n").arg(line);
    }
    scene += "*if $lanternLit\n    @author Lit.\n*end\n*goto lighthouse";
    Page()->ReportText(scene);
    Tap("BugCheck");
    WaitFor("the findings", [this] { return Shown("ValidatePanel"); });
    Step(0.3);
    const JsonValue marks = Page()->CallsOf("showAnnotations").back().Args.at(0);
    ASSERT_EQ(marks.size(), 2U);
    EXPECT_EQ(marks[0]["line"], 28);
    EXPECT_EQ(marks[0]["type"], "error");
    EXPECT_EQ(marks[0]["text"], Translate("#findingAConditionNeedsAnOperatorAsInFlagTrue").toStdString());
    EXPECT_EQ(marks[1]["line"], 31);
    EXPECT_EQ(LastRow(), 28);
    const QStringList findings = Findings();
    ASSERT_EQ(findings.size(), 2);
    EXPECT_TRUE(findings[0].startsWith("[29] ")) << findings[0].toStdString();
    EXPECT_TRUE(findings[1].startsWith("[32] ")) << findings[1].toStdString();

    Tap(FindingRows().back());
    EXPECT_EQ(LastRow(), 31);
    Tap(FindingRows().front());
    EXPECT_EQ(LastRow(), 28);
}

TEST_F(ChapterLeftPanel, VariablesAreListedOnceAChapterAndADoubleClickPutsOneAtTheCaret) {
    Open();
    Tap("Variable");
    WaitFor("the variables", [this] { return !TextsIn(_left->VariablePanel()->Owner(), "VariableText").isEmpty(); });
    Step(0.3);
    EXPECT_TRUE(Shown("CloseIcon"));
    // The third chapter sets it twice.
    EXPECT_EQ(TextsIn(_left->VariablePanel()->Owner(), "VariableText"), QStringList({"nadiaHelps"}));
    EXPECT_EQ(TextsIn(_left->VariablePanel()->Owner(), "ChapterText"), QStringList({"3"}));
    Shot("VariablePanel");

    const Ref<VariableItemPanel> item = _left->VariablePanel()
                                            ->Owner()
                                            ->FindDescendant("VariableContent")
                                            ->Children()
                                            .front()
                                            ->GetComponent<VariableItemPanel>();
    item->OnClick();
    Step(VariableItemPanel::DOUBLE_CLICK_SECONDS + 0.1);
    item->OnClick();
    EXPECT_TRUE(Page()->CallsOf("insertAtCurrentPlace").empty());
    Step(0.1);
    item->OnClick();
    ASSERT_EQ(Page()->CallsOf("insertAtCurrentPlace").size(), 1U);
    EXPECT_EQ(Page()->CallsOf("insertAtCurrentPlace")[0].Args.at(0), "$nadiaHelps");

    const Ref<TextInput> search =
        _left->VariablePanel()->Owner()->FindDescendant("SearchInput")->GetComponent<TextInput>();
    search->SetText("zz");
    Step(0.3);
    EXPECT_TRUE(TextsIn(_left->VariablePanel()->Owner(), "VariableText").isEmpty());
    search->SetText("HELP");
    Step(0.3);
    EXPECT_EQ(TextsIn(_left->VariablePanel()->Owner(), "VariableText").size(), 1);
}

TEST(VariableSearch, AFilterMatchesAnyPartInAnyCase) {
    EXPECT_TRUE(VariablePanel::Passes("nadiaHelps", ""));
    EXPECT_TRUE(VariablePanel::Passes("nadiaHelps", "AHE"));
    EXPECT_FALSE(VariablePanel::Passes("nadiaHelps", "gold"));
}

} // namespace
} // namespace Taleon::Editor
