#include "editor/script/service/validate/ReaderWays.h"
#include "engine/method/InstructionType.h"
#include "engine/parser/ScriptParser.h"
#include "game/story/calls/CommandPaces.h"
#include "game/story/calls/GlobalCalls.h"
#include "support/engine/Playthrough.h"

#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <random>

namespace Taleon::Editor {
namespace {

/// A short stretch, so that a counter that never ends costs little: the rule is the same at any bound.
constexpr int BOUND = 20'000;
/// The ways of a chapter that the reader's side tries, each answer of each choice; beyond them a chapter is not held.
constexpr int MAX_WAYS = 200;
constexpr int MAX_STEPS_OF_A_WAY = 60;

/// Makes chapters from the story language's pieces: labels and jumps back and forth, conditions, sets in each spelling
/// of a variable, choices whose answers are shown, hidden, taken once or hidden by what they set, commands of each
/// pace, and counters that end and that do not.
class ChapterMaker {
public:
    explicit ChapterMaker(std::uint32_t seed) : _random(seed) {}

    QString Make() {
        _labels = 0;
        QString script = "Start\n";
        const int pieces = Pick(3, 7);
        for (int piece = 0; piece < pieces; ++piece) {
            script += Piece(0);
        }
        // Jumps to the labels made so far, and some to labels further on.
        return script + "*label l" + QString::number(_labels++) + "\nEnd\n";
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution(low, high)(_random); }
    bool Chance(int percent) { return Pick(1, 100) <= percent; }

    QString Variable() {
        static const QString SPELLINGS[] = {"$door", "$Door", "$DOOR", "$door_open", "$doorOpen", "$DoorOpen", "$i"};
        return SPELLINGS[Pick(0, std::size(SPELLINGS) - 1)];
    }

    QString Label() { return "l" + QString::number(Pick(0, std::max(0, _labels))); }

    QString Command() {
        // The branch reveals and the call's commands play by themselves only on the book's cast and properties and
        // in an open call.
        static const QString COMMANDS[] = {"*music mHearth",
                                           "*camera pan=10",
                                           "*background bPier",
                                           "*system \"Hi\"",
                                           "*vibrStop",
                                           "*blur",
                                           "*zoom scale=2",
                                           "*globalSet seen 1",
                                           "*globalGet seen",
                                           "*relationIf elias 1",
                                           "*relationIf nobody 1",
                                           "*propIf courage 1",
                                           "*propIf nothing 1",
                                           "*relationSet elias 5",
                                           "@elias Hi",
                                           "*callphone left=hero right=elias",
                                           "*callphoneHide",
                                           "*callphoneShow",
                                           "*callphoneEnd"};
        return COMMANDS[Pick(0, std::size(COMMANDS) - 1)];
    }

    QString Piece(int depth) {
        switch (Pick(0, depth < 2 ? 8 : 5)) {
        case 0: return "Hello\n";
        case 1: return "*label l" + QString::number(_labels++) + "\n";
        case 2: return "*goto " + Label() + "\n";
        case 3:
            return "*set " + Variable() + " = " + (Chance(50) ? Variable() + " + 1" : QString::number(Pick(0, 2))) +
                   "\n";
        case 4: return Command() + "\n";
        case 5: return Counter();
        case 6:
            return "*if " + Variable() + (Chance(50) ? " < " : " == ") + QString::number(Pick(0, 3)) + "\n" +
                   Piece(depth + 1) + (Chance(40) ? "*else\n" + Piece(depth + 1) : QString()) + "*end\n";
        default: return Choice(depth);
        }
    }

    QString Counter() {
        const QString label = "c" + QString::number(_labels++);
        const QString limit = Chance(70) ? QString::number(Pick(1, 300)) : "0 - 1";
        const QString body = Chance(30) ? Command() + "\n" : QString();
        const QString test = limit == "0 - 1" ? "*if $n > " + limit : "*if $n < " + limit;
        return "*set $n = 0\n*label " + label + "\n*set $n = $n + 1\n" + body + test + "\n*goto " + label + "\n*end\n";
    }

    QString Choice(int depth) {
        QString choice = "*choice Pick\n";
        const int answers = Pick(1, 3);
        for (int answer = 0; answer < answers; ++answer) {
            static const QString GATES[] = {"", " | once=yes", " | show=false", " | show=($door != 1)"};
            choice += "*option A" + QString::number(answer) + GATES[Pick(0, std::size(GATES) - 1)] + "\n";
            choice += Chance(50) ? Piece(depth + 1) : QString("*set $door = 1\n");
            if (Chance(50)) {
                choice += "*goto " + Label() + "\n";
            }
        }
        return choice + "*end\n";
    }

    std::mt19937 _random;
    int _labels = 0;
};

/// The book that the chapters are checked in and played from.
const ChapterBook BOOK = {.Cast = {"hero", "elias"}, .Properties = {"courage"}};

/// How each command goes on as the game's handlers carry it out in the book, with the call that the play has opened.
Playthrough::Paces PacesOfAPlay() {
    auto world = std::make_shared<KnownCommandFacts::World>();
    world->IsCharacter = [](const QString& name) { return BOOK.Cast.contains(name); };
    world->IsProperty = [](const QString& name) { return BOOK.Properties.contains(name); };
    return [world](const QString& command, const CallParameters& parameters) {
        const WaysOn ways = CommandPaces::Of(command, KnownCommandFacts(parameters, *world));
        if (command == QLatin1String(InstructionType::CALL_PHONE)) {
            world->ShowsCallPhone = true;
        } else if (command == QLatin1String(InstructionType::CALL_PHONE_END)) {
            world->ShowsCallPhone = false;
        }
        if (ways.PlaysByItself()) {
            return Playthrough::Pace::BY_ITSELF;
        }
        return ways.May(GoesOn::AT_ONCE) ? Playthrough::Pace::AT_ONCE : Playthrough::Pace::AFTER_THE_READER;
    };
}

/// What the reader's side finds: whether some way of answering is given up by the game's engine and rule, and
/// whether all ways were tried.
struct Played {
    bool GivenUp = false;
    bool AllWays = true;
};

/// Plays the chapter as the game does along every way of answering its choices, one playthrough a way.
Played PlayEveryWay(const QString& script) {
    Played played;
    std::vector<QList<int>> open{{}};
    int ways = 0;
    while (!open.empty()) {
        if (++ways > MAX_WAYS) {
            played.AllWays = false;
            return played;
        }
        QList<int> answers = open.back();
        open.pop_back();
        Playthrough story(script, 0, New<StoryState>(), PacesOfAPlay());
        story.Engine->MaxMovesWithoutTheReader = BOUND;
        story.Engine->Logs = false;
        // The global commands change the story's values, as the game's handlers carry them out.
        story.Engine->RequireCall("globalGet").Method(&GlobalCalls::Get);
        story.Engine->RequireCall("globalSet").Method(&GlobalCalls::Set);
        bool givenUp = false;
        story.Engine->OnEndlessLoop.Subscribe(nullptr, [&givenUp](int) { givenUp = true; });
        story.Run();
        qsizetype answered = 0;
        for (int step = 0; step < MAX_STEPS_OF_A_WAY && !story.Finished() && !givenUp; ++step) {
            const Ref<ChoiceModel> choice = story.Choice();
            if (!choice) {
                story.Tap();
                continue;
            }
            if (answered == answers.size()) {
                for (std::size_t option = 1; option < choice->Options.size(); ++option) {
                    open.push_back(answers + QList<int>{int(option)});
                }
                answers.append(0);
            }
            story.Choose(choice->Options.at(std::size_t(answers.at(answered++)))->Id);
        }
        if (!story.Finished() && !givenUp) {
            played.AllWays = false; // A way longer than the reader's side follows.
        }
        played.GivenUp = played.GivenUp || givenUp;
    }
    return played;
}

int ChaptersToMake() {
    // A few hundred in every run; many thousands by hand with TALEON_GENERATED_CHAPTERS.
    bool given = false;
    const int count = QProcessEnvironment::systemEnvironment().value("TALEON_GENERATED_CHAPTERS").toInt(&given);
    return given && count > 0 ? count : 300;
}

// The check plays each chapter along the reader's ways with the game's engine and rule; the reader's side plays every
// way of answering, one playthrough each, as the game and the editor's play bind the commands. Each chapter gets one
// verdict from both: given up on some way, or on none.
TEST(GeneratedChapters, TheCheckAndThePlayGiveTheGamesVerdict) {
    const int chapters = ChaptersToMake();
    int held = 0;
    int givenUp = 0;
    for (int seed = 1; seed <= chapters; ++seed) {
        const QString script = ChapterMaker(std::uint32_t(seed)).Make();
        const ParseResult parsed = ScriptParser().Parse(script);
        if (parsed.Failed()) {
            continue;
        }
        const Played played = PlayEveryWay(script);
        if (!played.AllWays) {
            continue;
        }
        const bool found =
            !FindGivenUp(parsed.Instruction, {.MovesWithoutTheReader = BOUND, .Reopens = false}, {}, BOOK).empty();
        EXPECT_EQ(found, played.GivenUp) << "seed " << seed << "\n" << script.toStdString();
        ++held;
        givenUp += played.GivenUp ? 1 : 0;
    }
    std::printf("generated chapters: %d made, %d held to one verdict, %d of them given up\n", chapters, held, givenUp);
    EXPECT_GT(held, chapters / 2);
    EXPECT_GT(givenUp, held / 10);
    EXPECT_LT(givenUp, held - held / 10);
}

} // namespace
} // namespace Taleon::Editor

namespace Taleon::Editor {
namespace {

// A reader who leaves the chapter on a line and opens it again gets the values back as their texts: the check, which
// leaves and reopens on its ways too and goes on from there, gives the verdict of the reopened game. A number that
// comes back as its text compares as a text with another text, so that only the reopened reader's loop never ends.
TEST(GeneratedChapters, TheCheckFindsWhatTheGameGivesUpAfterAReopening) {
    const std::pair<QString, bool> counters[] = {
        {"*set $i = 0\n@author Saved here.\n*label a\n*set $i = $i + 1\n*if $i != 5\n*goto a\n*end\n@author Out.",
         false},
        {"*set $i = 0\n@author Saved here.\n*label a\n*set $i = $i + 1\n*if $i < 5\n*goto a\n*end\n@author Out.",
         false},
        {"*set $b = true\n@author Saved here.\n*label a\n*if $b != true\n*goto a\n*end\n@author Out.", false},
        {"*set $b = 1 > 2\n@author Saved here.\n*label a\n*if $b != false\n*goto a\n*end\n@author Out.", false},
        {"*set $s = \"x\"\n@author Saved here.\n*label a\n*set $s = $s + \"x\"\n*if $s != \"xxxx\"\n*goto a\n*end\nOut",
         false},
        {"*set $x = 1\n@author Saved here.\n*label a\n*if $x != \"01\"\n*goto a\n*end\n@author Out.", true},
        {"*set $x = 1\n@author Saved here.\n@author Tap on.\n*label a\n*if $x != \"01\"\n*goto a\n*end\nOut", true},
    };
    for (const auto& [script, loopsWhenReopened] : counters) {
        SCOPED_TRACE(script.toStdString());
        Playthrough first(script, 0, New<StoryState>(), PacesOfAPlay());
        first.Run();
        Playthrough reopened(script, 2, first.State, PacesOfAPlay());
        reopened.Engine->MaxMovesWithoutTheReader = BOUND;
        reopened.Engine->Logs = false;
        bool givenUp = false;
        reopened.Engine->OnEndlessLoop.Subscribe(nullptr, [&givenUp](int) { givenUp = true; });
        reopened.Run();
        for (int tap = 0; tap < 2 && !givenUp; ++tap) {
            reopened.Tap();
        }
        EXPECT_EQ(givenUp, loopsWhenReopened);
        const ParseResult parsed = ScriptParser().Parse(script);
        EXPECT_EQ(!FindGivenUp(parsed.Instruction, {.MovesWithoutTheReader = BOUND}).empty(), givenUp);
        EXPECT_TRUE(FindGivenUp(parsed.Instruction, {.MovesWithoutTheReader = BOUND, .Reopens = false}).empty())
            << "played on without leaving, it ends";
    }
}

} // namespace
} // namespace Taleon::Editor
