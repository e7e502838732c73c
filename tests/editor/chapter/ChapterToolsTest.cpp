/*
 * Runs the chapter editor's tools against a fake code page and checks what a user would see. A
 * test opens the screen, feeds it a script by letting the page report an edit, taps a button by
 * its name, and then reads labels and scene objects of the dialog or panel that appears. The
 * screen has to be open before a script is set, because the page in use is the newest fake one.
 * The tests of the measure and of the time format need no chapter and call their classes directly.
 */
#include "core/scene/SceneObjectExtensions.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/ui/ToolHint.h"
#include "editor/books/characters/CharactersPanel.h"
#include "editor/chapter/ChapterScreenTest.h"
#include "editor/chapter/ui/ChapterEditorScreen.h"
#include "editor/chapter/ui/EditorCodePanel.h"
#include "editor/chapter/ui/EditorTopPanel.h"
#include "editor/chapter/ui/common/CharactersDialog.h"
#include "editor/chapter/ui/left/EditorLeftPanel.h"
#include "editor/chapter/ui/statistic/StatisticDialog.h"
#include "editor/script/ui/TextSizePanel.h"
#include "platform/scene/Graphics.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

namespace Taleon::Editor {
namespace {

/// The statistics, the characters dialog, the phrase measure and the toolbar's hints and drop-down.
class ChapterTools : public ChapterScreenTest {
protected:
    void SetUp() override { StartAs(UserRole::ADMIN); }

    // Season and series keep their default of 1, and the settings and the translation stay at
    // theirs.
    Ref<ChapterEditorScreen> Open() { return OpenChapter({.Id = 101, .BookId = 1, .Index = 1, .Title = "Arrival"}); }

    // Replaces the whole script: the page compares the text with what it last reported and sends
    // the difference as one edit.
    static void SetText(const QString& text) { Page()->ReportText(text); }

    static QString Shown(const Ref<Component>& dialog, const QString& name) {
        return dialog->Owner()->FindDescendant(name)->GetComponent<UILabel>()->Text();
    }

    /// Lines of one text each, without anything else.
    static QString TextAlone(int characters) {
        // Rows hold at most 100 characters, so 1300 gives 13 full rows and 1250 gives 12 and one
        // of 50. The division by ten drops a remainder, so ask for multiples of ten.
        QStringList lines;
        for (; characters > 0; characters -= 100) {
            lines.append(QString("abcdefghij").repeated(std::min(characters, 100) / 10));
        }
        // The 12 line breaks between 13 rows come on top of the characters asked for; the
        // statistics are expected to leave them out.
        return lines.join('\n');
    }

    // Builds a measuring component in the screen's own container and waits for it, so that a test
    // can use the ruler without an open chapter.
    template <class T>
    Ref<T> Ruler() {
        return Await(Get<UIService>()->CreateAsync<T>(
            UiModel::Create<T>().Container(Get<ScreenStructureManager>()->ScreenUiContainer())));
    }
};

// 1300 characters at 13 a second make 100 seconds, which is 01:40. Without choices there is one
// way through the text, so the shortest, mean and longest times are equal.
TEST_F(ChapterTools, StatisticsOfThirteenHundredCharactersOfTextReadOneMinuteFortyAtEachOpening) {
    Open();
    SetText(TextAlone(1300));
    // The second round shows that the figures are counted afresh and don't add up from one opening
    // to the next.
    for (int opening = 0; opening < 2; ++opening) {
        Tap("Statistic");
        const Ref<StatisticDialog> dialog = WaitForDialog<StatisticDialog>();
        // The page must not listen while the dialog is up, and must listen again once it has
        // closed.
        EXPECT_FALSE(Page()->Listening);
        EXPECT_EQ(Shown(dialog, "CharactersText"), "1300");
        EXPECT_EQ(Shown(dialog, "ChoicesText"), "0");
        EXPECT_EQ(Shown(dialog, "PaidChoicesText"), "0");
        EXPECT_EQ(Shown(dialog, "DiamondsText"), "0");
        EXPECT_EQ(Shown(dialog, "TimeText"), "01:40 / 01:40 / 01:40");
        Tap("CloseButton");
        WaitUntilClosed<StatisticDialog>();
        EXPECT_TRUE(Page()->Listening);
    }

    // A script with errors gets an alert in place of the figures. Waiting for the alert first
    // means the check for the missing dialog runs after the choice between them was made.
    SetText("*choice\n*option\n");
    Tap("Statistic");
    WaitForDialog<Alert>();
    WaitForText(Translate("#scriptErrors"));
    EXPECT_FALSE(HasDialog<StatisticDialog>());
}

TEST_F(ChapterTools, ReadingTimesAreMinutesAndSecondsOfTheShortestMeanAndLongest) {
    EXPECT_EQ(StatisticDialog::FormatTime(65 / 13), "00:05");
    EXPECT_EQ(StatisticDialog::FormatTime(1300 / 13), "01:40");
    // 6500 seconds are 108 minutes and 20 seconds: minutes run on past 59 and are not turned into
    // hours.
    EXPECT_EQ(StatisticDialog::FormatTime(6500), "108:20");
    // The five times add up to 56 seconds, a mean of 11.2 that is shown as 11. Their order doesn't
    // matter, as the shortest stands second here.
    EXPECT_EQ(StatisticDialog::TimesText({12, 10, 11, 11, 12}), "00:10 / 00:11 / 00:12");
}

TEST_F(ChapterTools, ThePhraseMeasureCountsTheBubblesLinesAndAThoughtInItalic) {
    const Ref<CheckPhrases> phrases = Ruler<CheckPhrases>();
    const Ref<CheckSystemText> systemText = Ruler<CheckSystemText>();
    Step(0.1);
    EXPECT_FALSE(phrases->Owner()->IsActiveSelf()) << "a ruler hides itself";
    // Numbers joined by forced breaks, such as "1<br>2<br>3" for three, so that the line count
    // doesn't depend on where the text wraps.
    const auto lines = [](int count) {
        QStringList text;
        for (int line = 1; line <= count; ++line) {
            text.append(QString::number(line));
        }
        return text.join("<br>");
    };
    EXPECT_EQ(phrases->TextCountLines(false, "Hello"), 1);
    // Nine lines are 603 units high and fit; ten are 670 and do not.
    EXPECT_TRUE(phrases->IsTextFitSize(false, lines(9), 9));
    EXPECT_FALSE(phrases->IsTextFitSize(false, lines(10), 9));
    EXPECT_TRUE(systemText->IsTextFitSize(lines(9), 9));
    EXPECT_FALSE(systemText->IsTextFitSize(lines(10), 9));

    const QString words = QString("Words that wrap across the width of a bubble. ").repeated(20);
    const int asSpeech = phrases->TextCountLines(false, words);
    EXPECT_GT(asSpeech, 5);
    // Italic letters differ in width, so the same words may wrap into one line fewer as a thought.
    EXPECT_EQ(phrases->TextCountLines(true, words) >= asSpeech - 1, true);
    EXPECT_TRUE(phrases->Owner()->FindDescendant("Text")->View().Read<bool>("font.italic"));
    // The style stays on the label between calls, so measuring speech after a thought has to
    // switch italic off again.
    phrases->TextCountLines(false, words);
    EXPECT_FALSE(phrases->Owner()->FindDescendant("Text")->View().Read<bool>("font.italic"));
}

TEST_F(ChapterTools, ThePhraseButtonListsTheLongPhrasesOrSaysAllFit) {
    const Ref<ChapterEditorScreen> screen = Open();
    // Only the second phrase is too long, so the caret must be sent to row 1, counting from zero.
    SetText("Mary: Hello\nMary: " + QString("Words that wrap across the width of a bubble. ").repeated(60));
    Tap("Phrases");
    const Ref<SceneObject> findings = screen->LeftPanel()->Owner()->FindDescendant("ValidatePanel");
    WaitFor("the long phrases", [findings] { return findings->IsActiveSelf(); });
    Step(0.3);
    EXPECT_TRUE(findings->FindDescendant("MessagesTitle")->IsActiveSelf());
    EXPECT_EQ(Page()->CallsOf("goToRow").back().Args.at(0).get<int>(), 1);

    SetText("Mary: Hello");
    Tap("Phrases");
    WaitForDialog<Alert>();
    WaitForText(Translate("#phrasesOk"));
    // The same panel that listed the long phrase before must be gone once the script fits.
    EXPECT_FALSE(findings->IsActiveSelf());
}

TEST_F(ChapterTools, TheCharactersDialogHoldsTheCastAndItsCloseRefreshesThePagesNames) {
    Open();
    // Names may have been sent while the screen opened, so the test compares with this count and
    // waits for a further call.
    const size_t updates = Page()->CallsOf("updateCharacters").size();
    Tap("Characters");
    const Ref<CharactersDialog> dialog = WaitForDialog<CharactersDialog>();
    WaitFor("the cast", [dialog] {
        return bool(dialog->Owner()->FindDescendant("Container")->GetComponentInChildren<CharactersPanel>());
    });
    EXPECT_FALSE(Page()->Listening);
    // A card's icon buttons say what they do while the pointer is over them.
    Ref<CharacterPanel> card;
    // The assignment inside the condition keeps the card that ended the wait for the steps below.
    WaitFor("a card", [&] { return bool(card = dialog->Owner()->GetComponentInChildren<CharacterPanel>()); });
    const Ref<ToolHint> clothes = card->Owner()->FindDescendant("ClothesButton")->GetComponent<ToolHint>();
    ASSERT_TRUE(clothes);
    clothes->OnPointerEnter();
    WaitForText(Translate("#hintCharacterClothes"));
    // The row closes the card, so the hint stands over its button, inside the card.
    const Rect within = card->Owner()->WorldRect();
    for (const Ref<SceneObject>& object : SceneObjectExtension::GetDescendants(card->Owner(), true)) {
        if (object->GetComponent<HintPanel>()) {
            const Rect shown = object->WorldRect();
            EXPECT_GE(shown.Y, within.Y);
            EXPECT_LE(shown.Y + shown.Height, within.Y + within.Height);
        }
    }
    Shot("CharacterCardHint");
    clothes->OnPointerExit();
    Tap("CloseButton");
    WaitUntilClosed<CharactersDialog>();
    EXPECT_TRUE(Page()->Listening);
    WaitFor("the names", [updates] { return Page()->CallsOf("updateCharacters").size() > updates; });
}

TEST_F(ChapterTools, AHintHangsBelowItsButtonWhileThePointerIsOverIt) {
    const Ref<ChapterEditorScreen> screen = Open();
    const Ref<SceneObject> save = screen->Toolbar()->Owner()->FindDescendant("Save");
    const Ref<ToolHint> hint = save->GetComponent<ToolHint>();
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->Text(), "#hintSave");
    // Searches anew at every call, because the hint panel comes and goes with the pointer.
    const auto hints = [save] {
        std::vector<Ref<HintPanel>> found;
        for (const Ref<SceneObject>& object : SceneObjectExtension::GetDescendants(save, true)) {
            if (const Ref<HintPanel> panel = object->GetComponent<HintPanel>()) {
                found.push_back(panel);
            }
        }
        return found;
    };
    hint->OnPointerEnter();
    WaitFor("the hint", [&] { return hints().size() == 1; });
    EXPECT_TRUE(Shows(Translate("#hintSave")));
    Shot("ToolHint");
    // The offset is the height of the button's parent, so the hint starts below the whole bar and
    // not just below the button.
    EXPECT_FLOAT_EQ(hints()[0]->Owner()->AnchoredPosition().Y, -save->Parent()->Height());
    // The leftmost button's hint would hang over the window's edge: it is moved in, whole in sight.
    const Rect shown = hints()[0]->Owner()->WorldRect();
    EXPECT_GE(shown.X, 0);
    EXPECT_LE(shown.X + shown.Width, float(Screen::Width()));
    hint->OnPointerExit();
    Step(0.1);
    EXPECT_TRUE(hints().empty());

    hint->SetText("");
    hint->OnPointerEnter();
    // A hint that stays away can't be waited for, so time has to pass before the check means
    // something.
    Step(0.3);
    EXPECT_TRUE(hints().empty());
}

// The list opens below its button, where the button's hint hangs: the hint goes while the list is open.
TEST_F(ChapterTools, TheAnswersDropDownHidesItsButtonsHintAndClosesWhenThePointerLeavesIt) {
    const Ref<ChapterEditorScreen> screen = Open();
    const Ref<SceneObject> button = screen->Toolbar()->Owner()->FindDescendant("DropdownOptions");
    const Ref<ToolHint> hint = button->GetComponent<ToolHint>();
    const auto hinted = [button] { return bool(button->GetComponentInChildren<HintPanel>()); };
    hint->OnPointerEnter();
    WaitFor("the hint", hinted);
    Tap("DropdownOptions");
    const Ref<SceneObject> answers = screen->Toolbar()->Owner()->FindDescendant("ContentContainer");
    EXPECT_TRUE(answers->IsActiveSelf());
    Step(0.3);
    EXPECT_FALSE(hinted());
    // Entering the button again must not bring the hint back over the open list.
    hint->OnPointerEnter();
    Step(0.3);
    EXPECT_FALSE(hinted());
    Shot("AnswersDropDown");

    // Leaving the list closes it at once, and from then on the button may show its hint again.
    answers->GetComponent<OptionDropdownHiding>()->OnPointerExit();
    EXPECT_FALSE(answers->IsActiveSelf());
    hint->OnPointerEnter();
    WaitFor("the hint again", hinted);
}

} // namespace
} // namespace Taleon::Editor
