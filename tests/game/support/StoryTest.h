#pragma once

#include "game/support/GameTest.h"

namespace Taleon {

class StoryController;
struct StoryState;

/// The whole game, with the moves of a reader in a chapter. Every move is a real tap.
class StoryTest : public GameTest {
protected:
    static constexpr int LIGHTHOUSE = 1;
    static constexpr int BACKSTAGE = 3;
    /// The id of the first chapter of The Lighthouse, which is free.
    static constexpr int FIRST_CHAPTER = 101;

    /// What the chapter waits for.
    enum class Prompt { NONE, TAP, ANSWER, LOOK, NAME, ITEM, END };

    /// Opens the chapter to read without going through the book's page, and waits for its first prompt.
    void OpenChapter(int bookId = LIGHTHOUSE);
    /// Starts the game and plays this script in place of the first chapter of The Lighthouse.
    void PlayScript(const QString& script);
    /// By the game menu. It returns once the story screen has gone.
    void LeaveChapter();
    void TapMenuEntry(const QString& name);

    /// Null outside a chapter.
    static Ref<StoryController> Controller();
    static Ref<StoryState> State();
    static Prompt CurrentPrompt();
    Prompt WaitForPrompt();
    /// The line or the choice that was shown last, as the script has it.
    static QString LineText();

    /// One touch on the scenery, whatever the chapter is doing.
    void TapScenery();
    /// Answers the present prompt in the plainest way: a tap, the first answer, yes, the proposed name.
    void Answer();
    /// The same, and waits for the next.
    Prompt ReadOn();
    /// The texts of the prompts that followed.
    QStringList ReadLines(int count);
    void ReadUntil(const QString& text);
    /// Until the award dialog has opened.
    void ReadToEnd();
    /// Takes the answer with that position in the script, and waits for the next prompt.
    void Pick(int option);
    /// Selects that picture of a penta choice, or turns a carousel that far, and gives the button that then answers.
    Ref<SceneObject> Preview(int option);
};

} // namespace Taleon
