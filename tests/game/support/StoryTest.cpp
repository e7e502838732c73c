/*
 * Reads a chapter the way a player does, by finding out what the story is waiting for and tapping
 * the thing that answers it. CurrentPrompt sorts the screen into one kind of prompt, Answer taps
 * for it, and ReadOn adds the wait for the next one; the longer reading helpers repeat that step.
 * Preview and Pick choose a given option in text choices, carousels and penta panels alike. The
 * reading helpers need an open chapter, which PlayScript provides.
 */
#include "game/support/StoryTest.h"

#include "game/story/context/StoryContext.h"
#include "game/story/context/StoryStateService.h"
#include "game/story/dialogs/CongratulationDialog.h"
#include "game/story/player/StoryController.h"
#include "game/story/reading/ReadingService.h"
#include "game/story/screen/StoryScreen.h"
#include "platform/scene/Scene.h"

namespace Taleon {

namespace {

// Stops the reading loops in a script that jumps back for ever, as one with a goto can.
constexpr int MAX_PROMPTS = 1000;
constexpr int MAX_OPTIONS = 10;
// Time given to a question to unfold before its button is tapped.
constexpr double TIME_TO_UNFOLD = 0.6;

QString OptionName(int option) {
    return "Option" + QString::number(option);
}

/// The first answer that can be tapped, or null.
Ref<SceneObject> FirstAnswer() {
    for (int option = 0; option < MAX_OPTIONS; ++option) {
        // Locked answers and those that are covered or scrolled away are passed over, so the
        // result may be a later option than the first.
        if (const auto answer = SceneTest::Find(OptionName(option));
            answer && answer->IsInteractable() && SceneTest::IsReachable(answer)) {
            return answer;
        }
    }
    return nullptr;
}

/// The button of a penta choice or a carousel, while one shows.
Ref<SceneObject> ConfirmButton() {
    for (const QString name : {"ConfirmButton", "pfPriceAnswerButtonPurchased", "pfPriceAnswerButton"}) {
        if (const auto button = SceneTest::Find("AnswerBar/" + name)) {
            return button;
        }
    }
    return nullptr;
}

Ref<SceneObject> OpenVisualChoice() {
    const auto carousel = SceneTest::Find("pfCarouselChoice");
    // A carousel that does not block touches is not open for an answer, for example while it
    // closes.
    if (carousel && carousel->BlocksRaycasts()) {
        return carousel;
    }
    return SceneTest::Find("Penta0") ? SceneTest::Find("pfVisualChoicePanel") : nullptr;
}

} // namespace

void StoryTest::OpenChapter(int bookId) {
    Get<ReadingService>()->RequestReadBook(bookId, nullptr, ChapterReadState::DEFAULT);
    WaitForScreen<StoryScreen>();
    WaitForPrompt();
}

void StoryTest::PlayScript(const QString& script) {
    // The script replaces the first chapter's text before the game starts, so one call covers the
    // whole way from the server to the first prompt.
    Server().SetScript(FIRST_CHAPTER, script);
    StartAtHome();
    OpenChapter();
}

void StoryTest::LeaveChapter() {
    TapMenuEntry("HomeButton");
    WaitFor("the chapter to be left", [] { return !IsScreen<StoryScreen>(); });
}

void StoryTest::TapMenuEntry(const QString& name) {
    // The entries can be tapped only after the menu button has opened them, and that button may
    // still be locked when the chapter begins.
    WaitFor("the menu to be unlocked", [] { return Find("pfStoryTopPanel/MenuButton")->IsInteractable(); });
    Tap("pfStoryTopPanel/MenuButton");
    Tap("pfStoryTopPanel/" + name);
}

Ref<StoryController> StoryTest::Controller() {
    const Ref<SceneObject> view = Find("pfStoryView");
    return view ? view->GetComponent<StoryController>() : nullptr;
}

Ref<StoryState> StoryTest::State() {
    return Get<StoryContext>()->StoryStateService()->State();
}

// Dialogs and panels are tested before the plain line, because a line can still be waiting beneath
// them. TAP is therefore reported only when nothing else asks for an answer.
StoryTest::Prompt StoryTest::CurrentPrompt() {
    if (HasDialog<CongratulationDialog>()) {
        return Prompt::END;
    }
    if (Find("pfConfirmLookDialog")) {
        return Prompt::LOOK;
    }
    if (Find("pfActorNamePanel")) {
        return Prompt::NAME;
    }
    if (const auto item = Find("pfItemChoicePanel"); item && item->BlocksRaycasts()) {
        return Prompt::ITEM;
    }
    if (FirstAnswer() || OpenVisualChoice()) {
        return Prompt::ANSWER;
    }
    return Controller() && Controller()->IsWaitingForTap() ? Prompt::TAP : Prompt::NONE;
}

StoryTest::Prompt StoryTest::WaitForPrompt() {
    WaitFor("the chapter to wait for the reader", [] { return CurrentPrompt() != Prompt::NONE; });
    return CurrentPrompt();
}

QString StoryTest::LineText() {
    return Controller()->LastTextFromStory;
}

void StoryTest::TapScenery() {
    // Low and to the right: on a 540 by 1200 screen the point is 459, 960.
    TapAt({Screen::Size().X * 0.85F, Screen::Size().Y * 0.8F});
}

void StoryTest::Answer() {
    const auto answerWith = [this](const Ref<SceneObject>& button) {
        Step(TIME_TO_UNFOLD);
        Tap(button);
        // A button may be destroyed or merely hidden with its panel; either one means that the
        // question has closed.
        WaitFor("the question to close", [&] { return !button || !button->IsActiveInHierarchy(); });
    };
    switch (WaitForPrompt()) {
    case Prompt::TAP: TapScenery(); break;
    // Takes the first text answer that can be tapped, or the visual option already in front.
    case Prompt::ANSWER: answerWith(OpenVisualChoice() ? Preview(0) : FirstAnswer()); break;
    case Prompt::ITEM: answerWith(WaitFor("pfItemChoicePanel/ConfirmButton")); break;
    case Prompt::LOOK: answerWith(WaitFor("pfConfirmLookDialog/OkButton")); break;
    case Prompt::NAME: answerWith(WaitFor("pfActorNamePanel/OkButton")); break;
    // At the end of a chapter there is nothing to tap, so ReadOn returns END again.
    default: break;
    }
}

StoryTest::Prompt StoryTest::ReadOn() {
    Answer();
    return WaitForPrompt();
}

QStringList StoryTest::ReadLines(int count) {
    QStringList lines;
    // The current line is not included: standing at "One", a count of 1 gives "Two".
    while (lines.size() < count) {
        ReadOn();
        lines.append(LineText());
    }
    return lines;
}

void StoryTest::ReadUntil(const QString& text) {
    // Looks at the current line first, so nothing is tapped when the text is already there.
    for (int prompts = 0; !LineText().contains(text); ++prompts) {
        if (prompts == MAX_PROMPTS || ReadOn() == Prompt::END) {
            throw Exception("The chapter never said: " + text);
        }
    }
}

void StoryTest::ReadToEnd() {
    for (int prompts = 0; ReadOn() != Prompt::END; ++prompts) {
        if (prompts == MAX_PROMPTS) {
            throw Exception("The chapter does not end; it stands at: " + LineText());
        }
    }
    WaitForDialog<CongratulationDialog>();
}

// Selects an option without confirming it, and returns the button that would. In a penta panel the
// index names the item itself; in a carousel it is the number of turns from the page in front, so
// a second call with 1 moves one page further.
Ref<SceneObject> StoryTest::Preview(int option) {
    Step(TIME_TO_UNFOLD);
    if (Find("pfVisualChoicePanel")) {
        Tap(WaitFor("Penta" + QString::number(option))->Parent());
        return ConfirmButton();
    }
    for (int turns = 0; turns < option; ++turns) {
        Tap("pfCarouselChoice/pfLeftButton");
        // The button is back only when the page has come to rest, and the next turn has to wait
        // for that.
        WaitFor("the carousel to rest", [] { return bool(ConfirmButton()); });
    }
    return ConfirmButton();
}

void StoryTest::Pick(int option) {
    WaitFor("a choice", [] { return CurrentPrompt() == Prompt::ANSWER; });
    if (const auto panel = OpenVisualChoice()) {
        Tap(Preview(option));
        // Waits for this panel to be destroyed, not for the absence of any panel, because another
        // visual choice may follow at once.
        WaitFor("the choice to close", [&] { return !panel; });
    } else {
        Tap(OptionName(option));
        WaitFor("the choice to close", [] { return !FirstAnswer(); });
    }
    WaitForPrompt();
}

} // namespace Taleon
