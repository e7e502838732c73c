#include "core/config/Configuration.h"
#include "engine/EngineVersionConfig.h"
#include "engine/instruction/RunCursors.h"
#include "platform/async/FrameClock.h"
#include "support/engine/Playthrough.h"

namespace Taleon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(StoryEngine, ShowsLinesWithTheirActorsAndEmotions) {
    Playthrough story("Dusk.\n@anna =) Hello\n=(\nStill me\n@ben\nOn the next line");
    EXPECT_THAT(story.Tap(), IsEmpty());
    EXPECT_THAT(story.Run(), ElementsAre("Dusk."));
    EXPECT_THAT(story.Tap(), ElementsAre("(happy)", "anna: Hello"));
    EXPECT_THAT(story.Tap(), ElementsAre("(sorrow)", "anna: Still me"));
    EXPECT_THAT(story.Tap(), ElementsAre("ben: On the next line"));
    EXPECT_TRUE(story.Engine->IsLastStep());
    EXPECT_THAT(story.Tap() + story.Tap(), ElementsAre("END", "END"));
}

TEST(StoryEngine, InALoopingMenuOnceOptionsGoAndShowOptionsCome) {
    Playthrough story(R"(
        *label menu
        *choice Now?
        *option Search | once=yes
            *set $key = true
            *goto menu
        *option Wait
            Time passes.
            *goto menu
        *option Unlock | show=($key == true)
        *end
        Out.)");
    EXPECT_THAT(story.ReadAll({1, 1, 0, 1}),
                ElementsAre("? Now? [Search, Wait]", "Time passes.", "? Now? [Search, Wait]", "Time passes.",
                            "? Now? [Search, Wait]", "? Now? [Wait, Unlock]", "Out.", "END"));
}

TEST(StoryEngine, PassesOverChoicesThatAreHiddenOrUsedUp) {
    Playthrough story(R"(
        *label again
        *set $round = $round + 1
        *choice First | show=($round == 1)
        *option A
            In A.
        *end
        *choice Second
        *option B | once=yes
            In B.
        *end
        *if $round < 2
            *goto again
        *end)");
    EXPECT_THAT(story.ReadAll(), ElementsAre("? First [A]", "In A.", "? Second [B]", "In B.", "END"));
}

TEST(StoryEngine, AnOptionAnsweredAgainRunsFromItsStart) {
    Playthrough story(R"(
        *choice Outer
        *option Stay
            *label inner
            *set $visits = $visits + 1
        *end
        *choice Again?
        *option Yes
            Back we go.
            *goto inner
        *option No
        *end)");
    EXPECT_THAT(story.ReadAll({0, 0, 0, 1}),
                ElementsAre("? Outer [Stay]", "? Again? [Yes, No]", "Back we go.", "? Again? [Yes, No]", "Back we go.",
                            "? Again? [Yes, No]", "END"));
    EXPECT_EQ(story.Engine->GetVarValue("visits")->AsInt(), 3);
}

TEST(StoryEngine, AJumpGoesToTheFirstLabelOfItsNameThatTheStoryCanReach) {
    // A label in the branch that runs comes before one later in the block around it; one in a branch that does not
    // run is not reached; of a name written twice in one block, the first is.
    const QString twice = "*set $n = 0\n*if $n == 0\n*label a\n*set $n = $n + 1\nIn\n*end\n*label a\nOut\n"
                          "*if $n < 2\n*goto a\n*end";
    const QString hidden = QString("*if 1 > 2\n*label a\nNever\n*end\n").repeated(12);
    const std::pair<QString, QStringList> cases[] = {
        {"*goto inside\n*goto nowhere\nOne\n*if 1 > 2\n*label inside\nNever\n*end", {"One", "END"}},
        {"*goto a\nSkipped\n*label a\nFirst\n*label a\nSecond", {"First", "Second", "END"}},
        {"*goto a\n*if 1 > 2\n*label a\nNever\n*end\n*label a\nAfter", {"After", "END"}},
        {twice, {"In", "Out", "In", "Out", "END"}},
        // Many labels of the name, in many blocks.
        {"*goto a\n" + hidden + "*label a\nReached\n*label a\nAgain", {"Reached", "Again", "END"}},
        {"*set $n = 0\n" + hidden + twice.sliced(twice.indexOf(u'\n') + 1), {"In", "Out", "In", "Out", "END"}},
    };
    for (const auto& [script, lines] : cases) {
        Playthrough story(script);
        EXPECT_EQ(story.ReadAll(), lines) << script.toStdString();
    }
}

constexpr auto BRANCHING_STORY = R"(@anna First line
    *set $brave = true
    *label top
    *set $round = $round + 1
    *choice Door | choiceId=door
    *option Left
        // A comment
        Left one
        *if $brave == true && $round < 3
            *choice Deeper
            *option Down
                @ben Down one
                *if choosed(door, 0) == true
                    Down two
                *end
            *option Back
                Turning
                *goto top
            *end
            After deeper
        *else
            Too late
            *goto last
        *end
    *option Right
        Right one
        *if $round == 1
        *else
            Right again
        *end
    *end
    Between
    *if $round < 3
        *goto top
    *end
    *label last
    The last line)";

/// Reads on to the end. An answer depends only on the place and the saved state, so that a resumed reader repeats it.
QStringList ReadOn(Playthrough& story, unsigned answers, const std::function<void(qsizetype)>& onWaiting = {}) {
    QStringList shown = story.Run();
    while (!story.Finished()) {
        if (onWaiting) {
            onWaiting(shown.size() - 1);
        }
        const Ref<ChoiceModel> choice = story.Choice();
        const int round = story.Engine->GetVarValue("round").value_or(ExpressionValue()).AsInt();
        shown += choice ? story.Choose((answers >> (2 * (round - 1) + (choice->Text == "Door"))) & 1) : story.Tap();
    }
    return shown;
}

TEST(StoryEngine, ResumingOnAnyWaitingLineGivesTheSameRestOfTheStory) {
    struct Save {
        qsizetype Shown;
        int Step;
        QString State;
    };
    for (unsigned answers = 0; answers < 64; answers += 3) {
        std::vector<Save> saves;
        Playthrough whole(BRANCHING_STORY);
        const QStringList shown = ReadOn(whole, answers, [&](qsizetype position) {
            saves.push_back({position, whole.Engine->CurrentLine(), JsonRules::ToText(whole.State)});
        });
        for (const Save& save : saves) {
            Playthrough resumed(BRANCHING_STORY, save.Step, JsonRules::FromText<Ref<StoryState>>(save.State));
            EXPECT_EQ(ReadOn(resumed, answers).join(u'/'), shown.mid(save.Shown).join(u'/')) << "line " << save.Step;
        }
        EXPECT_THAT(whole.Problems.Messages(), IsEmpty());
    }
}

std::vector<int> CursorsOfTheWholeTree(BlockInstruction& root) {
    std::vector<int> marks;
    root.Walk([&marks](BaseInstruction& instruction) {
        if (const BlockInstruction* block = instruction.AsBlock()) {
            block->SaveRun(marks);
        }
    });
    return marks;
}

// A place holds the cursors of every block as the tree has them, though it reads only the blocks that changed, and
// going back to it puts them all back, however far the run has gone since and whoever has read the tree meanwhile:
// conditions taken, answers chosen, once-only answers used up and labels jumped to.
TEST(StoryEngine, GoingBackToAPlacePutsEveryCursorOfTheTreeBack) {
    Playthrough story(R"(
        *label menu
        *set $round = $round + 1
        *choice Now?
        *option Search | once=yes
            *if $round > 2
                Late.
            *else
                *choice Deeper
                *option Down
                    Down.
                *option Up
                    *goto menu
                *end
            *end
            *goto menu
        *option Wait
            Time passes.
            *if $round < 6
                *goto menu
            *end
        *end
        Out.)");
    BlockInstruction& tree = *story.Engine->Script();
    std::vector<StoryEngine::Place> places;
    story.Run();
    for (int step = 0; !story.Finished(); ++step) {
        ASSERT_LT(step, 40);
        places.push_back(story.Engine->Here());
        EXPECT_EQ(places.back().Marks.Flat(), CursorsOfTheWholeTree(tree)) << step;
        const Ref<ChoiceModel> choice = story.Choice();
        choice ? story.Choose(choice->Options.at(std::size_t(step) % choice->Options.size())->Id) : story.Tap();
    }
    ASSERT_GE(places.size(), 8U);
    for (std::size_t turn = 0; turn < places.size(); ++turn) {
        const StoryEngine::Place& place = places[turn * 5 % places.size()];
        if (turn == places.size() / 2) {
            RunCursors other;
            other.Read(tree);
        }
        story.Engine->GoBackTo(place);
        EXPECT_EQ(CursorsOfTheWholeTree(tree), place.Marks.Flat()) << turn;
        const StoryEngine::Place again = story.Engine->Here();
        EXPECT_EQ(again.Marks.Flat(), place.Marks.Flat()) << turn;
        EXPECT_EQ(again.Cursors, place.Cursors) << turn;
        story.Tap();
    }
}

// A run taken up where it was left need not search for it by its line where the lines of the blocks above it show
// that the search would come to it; where another instruction begins on the line first, as the chapter's own block on
// the line of its first instruction, the search is made.
TEST(StoryEngine, AnInstructionToldByItsLineIsTheOneTheSearchFinds) {
    Playthrough story(R"(
        First.
        *choice Now?
        *option Up
            Up.
            *if $x == 1
                In.
            *else
                Out.
            *end
            Still up.
        *option Down
            Down.
        *end
        Last.)");
    BlockInstruction& tree = *story.Engine->Script();
    std::vector<BaseInstruction*> all;
    tree.Walk([&all](BaseInstruction& instruction) { all.push_back(&instruction); });
    for (const BaseInstruction* instruction : all) {
        tree.Find2(instruction->Line);
    }
    int told = 0;
    for (BaseInstruction* instruction : all) {
        if (BlockInstruction::FoundAt(*instruction, instruction->Line)) {
            ++told;
            EXPECT_EQ(tree.Find2(instruction->Line), instruction) << instruction->Line;
        }
    }
    EXPECT_GE(told, 7);
    const BaseInstruction& first = *tree.Instructions().front();
    EXPECT_EQ(first.Line, tree.Line);
    EXPECT_FALSE(BlockInstruction::FoundAt(first, first.Line));
}

TEST(StoryEngine, AStepOnWhichNothingBeginsStartsTheChapter) {
    EXPECT_THAT(Playthrough("One\n// comment\nTwo", 2).Run(), ElementsAre("One"));
}

TEST(StoryEngine, TheLineForASaveMovesOnButNeverPastTheEnd) {
    Playthrough story("One\nTwo");
    story.Run();
    story.Engine->GoToNextLineForSave();
    EXPECT_EQ(story.Engine->CurrentLine(), 2);
    story.Engine->GoToNextLineForSave();
    EXPECT_EQ(story.Engine->CurrentLine(), 2);
}

TEST(StoryEngine, ReportsTheLineAStepEndsOnOncePerInstruction) {
    Playthrough story("*set $a = 1\n*music theme\n*label here\nText\n*set $a = 2");
    std::vector<int> lines;
    story.Engine->OnLineChanged.Subscribe(nullptr, [&lines](int line) { lines.push_back(line); });
    story.ReadAll();
    EXPECT_THAT(lines, ElementsAre(4, 4, 4, 4));
}

TEST(StoryEngine, LogsUnknownCommandsAndFailuresAndGoesOn) {
    Playthrough story("*Dance wildly\n*set $a = missing()\n*choice\n*backOption b | pan=left\nNever\n*end\nOn");
    EXPECT_THAT(story.Run(), IsEmpty());
    EXPECT_THAT(story.Tap(), ElementsAre("On"));
    EXPECT_THAT(story.Problems.Messages(),
                ElementsAre("undefined method call: Dance, line: 1",
                            "Instruction execution failed: Taleon::SetInstruction, line: 2",
                            "Instruction execution failed: Taleon::ChoiceInstruction, line: 3"));
}

/// The lines that the engine gives up on, and what the reader saw, tapping a few times after the start.
struct Verdict {
    QStringList Shown;
    std::vector<int> GivenUp;
    QStringList Problems;
};

Verdict PlayOut(const QString& script, int bound = StoryEngine::MAX_MOVES_WITHOUT_THE_READER) {
    Playthrough story(script);
    story.Engine->MaxMovesWithoutTheReader = bound;
    Verdict verdict;
    story.Engine->OnEndlessLoop.Subscribe(nullptr, [&verdict](int line) { verdict.GivenUp.push_back(line); });
    verdict.Shown = story.Run();
    for (int tap = 0; tap < 3; ++tap) {
        verdict.Shown += story.Tap();
    }
    verdict.Problems = story.Problems.Messages();
    return verdict;
}

QString Counter(int passes) {
    return QString("Start\n*set $i = 0\n*label loop\n*set $i = $i + 1\n*blur\n*if $i < %1\n*goto loop\n*end\nDone")
        .arg(passes);
}

// The verdict counts moves, never time: a counter of 300,000 passes plays to its end on any machine and at any load,
// and one that the bound cuts is given up on the same line every time. After the tap on "Start", the moves are the
// two lines before the loop, four a pass (the jump goes on after its label) and the line that ends it.
TEST(StoryEngine, LongLoopsNeedNoStackAndEndlessOnesAreGivenUpByTheirCount) {
    EXPECT_TRUE(PlayOut(Counter(300'000)).Shown.contains("Done"));

    constexpr int BOUND = 10'000;
    constexpr int LAST_TO_END = (BOUND - 3) / 4;
    for (const auto& [passes, ends] : {std::pair{LAST_TO_END, true}, std::pair{LAST_TO_END + 1, false}}) {
        SCOPED_TRACE(passes);
        const Verdict verdict = PlayOut(Counter(passes), BOUND);
        EXPECT_EQ(verdict.Shown.contains("Done"), ends);
        EXPECT_EQ(verdict.GivenUp, ends ? std::vector<int>{} : std::vector<int>{5}) << "where the bound is reached";
    }

    for (const char* script : {"*label loop\n*goto loop", "Before\n*label loop\n*set $i = 1\n*goto loop\nNever",
                               "Before\n*label a\n*goto b\n*label b\n*if 1 < 2\n*goto a\n*end\nNever",
                               "Before\n*label loop\n*set $i = $i + 1\n*goto loop\nNever",
                               "Before\n*label loop\n*music theme\n*goto loop\nNever"}) {
        SCOPED_TRACE(script);
        const Verdict verdict = PlayOut(script, BOUND);
        EXPECT_FALSE(verdict.Shown.contains("Never"));
        ASSERT_EQ(verdict.Problems.size(), 1);
        EXPECT_TRUE(verdict.Problems.front().startsWith("endless loop: the script never waits"));
        EXPECT_EQ(verdict.GivenUp.size(), 1U) << "the reader is told once, and no step follows";
    }
}

// The counter that the guide gives, at the game's bound: three moves a pass (the jump goes on after its label), with
// the label and the line after it, so that 666,666 passes end and 666,667 are given up.
TEST(StoryEngine, TheGuidesCounterEndsWithinTheBoundByItsThreeMovesAPass) {
    for (const auto& [passes, ends] : {std::pair{666'666, true}, std::pair{666'667, false}}) {
        SCOPED_TRACE(passes);
        const Verdict verdict =
            PlayOut(QString("Before\n*label a\n*set $i = $i + 1\n*if $i < %1\n*goto a\n*end\nDone").arg(passes));
        EXPECT_EQ(verdict.Shown.contains("Done"), ends);
        EXPECT_EQ(verdict.GivenUp.size(), ends ? 0U : 1U);
    }
}

// Where nothing changes from one pass to the next, or the way round asks nothing of what changes, the loop is given
// up at once, long before the bound; where a value changes and the loop asks it, it is the count that ends it.
TEST(StoryEngine, ALoopThatChangesNothingOrAsksNothingIsGivenUpAtOnce) {
    const std::pair<QString, bool> cases[] = {
        {"Before\n*label a\n*set $x = 1\n*goto b\n*label b\n*goto a", true},
        {"Before\n*label a\n*set $x = $x + 1\n*goto a", true},
        {"Before\n*label a\n*set $x = $x + 1\n*goto b\n*label b\n*globalSet g ($x)\n*goto a", true},
        {"Before\n*label a\n*set $x = $x + 1\n*if $x > 0\n*goto a\n*end", false},
    };
    for (const auto& [script, atOnce] : cases) {
        SCOPED_TRACE(script.toStdString());
        Playthrough story(script);
        story.Engine->MaxMovesWithoutTheReader = 100;
        story.Run();
        story.Tap();
        if (atOnce) {
            EXPECT_LT(story.Engine->MovesWithoutTheReader(), 20);
        } else {
            EXPECT_EQ(story.Engine->MovesWithoutTheReader(), 101);
        }
        EXPECT_EQ(story.Problems.Messages().size(), 1);
    }
}

/// A story whose `*propSet` and `*propUp` write the saved story's properties as the game's handlers do, counting each
/// change, and go on at once.
struct PropertyStory : Playthrough {
    PropertyStory(const QString& script, int bound, int values = 0) : Playthrough(script) {
        Engine->MaxMovesWithoutTheReader = bound;
        for (int value = 0; value < values; ++value) {
            State->Variables.Set("value" + QString::number(value), value);
        }
        const auto write = [state = State](bool raise) {
            return [state, raise](StoryEngine& engine, const CallParameters& call) {
                const QString name = call.GetString("name");
                const int by = call.GetInt("value");
                state->ChangeEntry(state->Properties, name, raise ? state->Properties.Get(name) + by : by);
                engine.Next();
            };
        };
        Engine->RequireCall("propSet").Method(write(false));
        Engine->RequireCall("propUp").Method(write(true));
        Engine->OnEndlessLoop.Subscribe(nullptr, [this](int line) { GivenUpAt = line; });
    }

    QStringList Play() {
        QStringList shown = Run();
        return shown + Tap();
    }

    int GivenUpAt = 0;
};

// A loop whose only change is in the saved story is told by the count of the story's changes: one that writes it as
// it was comes round at once, one that sets a value and sets it back within a few passes, one that raises a value and
// never asks it at once, one that asks it meets the bound, or ends where the story reads it as it ends.
TEST(StoryEngine, ALoopThatOnlyWritesTheSavedStoryComesRoundAsItsValuesDo) {
    constexpr int BOUND = 3'000;
    const struct {
        QString Body;
        /// The moves after which it is given up; 0 where it ends.
        int GivenUpAfter;
    } cases[] = {
        {"*propSet name=courage value=3", 20},
        {"*propSet name=courage value=1\n*propSet name=courage value=2", 40},
        {"*propUp name=courage value=1", 20},
        {"*propUp name=courage value=1\n*if propLevel(courage) > 0\n*goto top\n*end", BOUND + 1},
        {"*propUp name=courage value=1\n*if propLevel(courage) < 500\n*goto top\n*end\nDone", 0},
    };
    for (const auto& [body, givenUpAfter] : cases) {
        SCOPED_TRACE(body.toStdString());
        PropertyStory story("Before\n*label top\n" + body + "\n*goto top\nNever", BOUND);
        const QStringList shown = story.Play();
        EXPECT_FALSE(shown.contains("Never"));
        EXPECT_EQ(shown.contains("Done"), givenUpAfter == 0);
        EXPECT_EQ(story.GivenUpAt != 0, givenUpAfter != 0);
        if (givenUpAfter == BOUND + 1) {
            EXPECT_EQ(story.Engine->MovesWithoutTheReader(), BOUND + 1);
        } else if (givenUpAfter != 0) {
            EXPECT_LE(story.Engine->MovesWithoutTheReader(), givenUpAfter);
        }
    }
}

// Whether the story is as it was costs the same whatever it holds: a loop that writes the saved story on every pass
// reads it whole a few times, as many for ten times the passes as for one, and as many with two hundred values.
TEST(StoryEngine, ALoopThatWritesTheSavedStoryReadsItWholeAFewTimesAtAnyLength) {
    const auto readings = [](int bound, int values) {
        PropertyStory story("Before\n*label top\n*propUp name=courage value=1\n*if propLevel(courage) > 0\n*goto "
                            "top\n*end",
                            bound, values);
        story.Play();
        EXPECT_EQ(story.Engine->MovesWithoutTheReader(), bound + 1);
        return story.Engine->SavedStoryReadings();
    };
    const std::uint64_t few = readings(5'000, 0);
    EXPECT_LE(few, 12U) << "about one for each doubling of the jumps";
    EXPECT_LE(readings(50'000, 0), few + 4);
    EXPECT_LE(readings(5'000, 200), few);
}

// A picture that plays by itself leaves the reader nothing to tap: a loop shows its pictures twice, and whatever it
// counts on its way it is given up where it comes to one of them a third time; a loop of pictures that comes back as
// it was, or asks nothing on its way round, is given up at its second jump. A counter of two passes, and a row of
// forty pictures, play on; the reader's tap starts the count afresh.
TEST(StoryEngine, PicturesThatPlayByThemselvesCountTowardsTheBound) {
    int pictures = 0;
    const auto paces = [&pictures](const QString& command, const CallParameters&) {
        const bool picture = command == "background" || command == "camera";
        pictures += picture ? 1 : 0;
        return picture ? Playthrough::Pace::BY_ITSELF : Playthrough::Pace::AT_ONCE;
    };
    const QString counter =
        "Before\n*label top\n*background bPier\n*globalSet counter ($n)\n*set $n = $n + 1\n*if $n < "
        "%1\n*goto top\n*end\nDone";
    const struct {
        QString Script;
        bool Ends;
        int Pictures;
    } cases[] = {
        {"Before\n*label top\n*background bPier\n*set $n = $n + 1\n*goto top\nNever", false, 2},
        {"Before\n*label top\n*background bPier\n*background bFerry\n*set $n = $n + 1\n*goto top\nNever", false, 4},
        {"Before\n*label top\n*background bPier\n*set $n = $n + 1\n*if $n > 0\n*goto top\n*end\nNever", false, 3},
        {"Before\n*label top\n*background bPier\n*camera pan=10\n*goto top\nNever", false, 4},
        {counter.arg(2), true, 2},
        {counter.arg(3), false, 3},
        {"Before\n" + QString("*camera pan=10\n").repeated(40) + "Done", true, 40},
        {"Before\n" + QString("*camera pan=10\nHi\n").repeated(300) + "Done", true, 300},
        {"Before\n*label top\n*camera pan=10\nHi\n*set $n = $n + 1\n*if $n < 300\n*goto top\n*end\nDone", true, 300},
    };
    for (const auto& [script, ends, count] : cases) {
        SCOPED_TRACE(script.left(80).toStdString());
        pictures = 0;
        Playthrough story(script, 0, New<StoryState>(), paces);
        QStringList shown = story.Run();
        for (int tap = 0; tap < 400 && !story.Finished(); ++tap) {
            shown += story.Tap();
        }
        EXPECT_EQ(shown.contains("Done"), ends);
        EXPECT_EQ(pictures, count) << "told of a picture that ends the chapter, the handler shows nothing\n"
                                   << shown.join('\n').toStdString()
                                   << story.Problems.Messages().join('\n').toStdString();
        EXPECT_EQ(story.Problems.Messages().size(), ends ? 0 : 1);
    }
}

TEST(StoryEngine, PlayingToAnOptionSkipsTextAndPresentation) {
    Playthrough story("One\n*ZOOM\n*music theme\n=)\nTwo\n*choice Stop\n*option A\n*end");
    story.Engine->IsPlayToOption = true;
    EXPECT_THAT(story.Run(), ElementsAre("*music", "? Stop [A]"));
}

TEST(StoryEngine, HandlersBelongToOneEngine) {
    Playthrough first("*music a\nFirst");
    const Playthrough second("*music b\nSecond");
    second.Engine->RequireCall("MUSIC").Method(nullptr);
    EXPECT_THAT(first.Run(), ElementsAre("*music", "First"));
    EXPECT_THROW(first.Engine->RequireCall("dance"), ArgumentException);
}

TEST(StoryEngine, StopWaitsForAListenerAndEndsTheRun) {
    Playthrough story("One\nTwo");
    story.Run();
    const auto listener = std::exchange(story.Engine->StoryController, nullptr);
    bool stopped = false;
    story.Engine->Stop([&stopped] { stopped = true; });
    FrameClock::Step(0.1);
    EXPECT_FALSE(stopped);

    story.Engine->StoryController = listener;
    FrameClock::Step(0.1);
    EXPECT_TRUE(stopped && story.Finished());
    EXPECT_THAT(story.Tap(), ElementsAre("END", "END"));
}

TEST(Choices, CarryKeysPricesAndGates) {
    const auto state = New<StoryState>();
    state->Relations["anna"] = 5;
    Playthrough story(R"(
        *choice Go left, now! | id=3 choiceId=turn
        *option Hidden | show=no
        *option Да, идём! | price=12 product=walk relation=(checkRelation(anna, ">", 4, FRIEND))
        *option Plain | relation=yes prop=(checkProp(gold, ">=", 3)) ad=yes pan=20
        *end)",
                      0, state);
    story.Run();
    const Ref<ChoiceModel> choice = story.Choice();
    EXPECT_EQ(choice->Key, "go_left_now_3");
    ASSERT_EQ(choice->Options.size(), 2U);

    const ChoiceOptionModel& paid = *choice->Options[0];
    EXPECT_EQ(std::tie(paid.Id, paid.Index, paid.Price, paid.Pan, paid.ChoiceId), std::tuple(1, 0, 12, 50, 3));
    EXPECT_THAT((QStringList{paid.Key, paid.ChoiceStringId, paid.RelationActor, paid.RelationType}),
                ElementsAre("da_idem", "turn", "anna", "FRIEND"));
    EXPECT_TRUE(paid.RelationActive && paid.PropActive);

    const ChoiceOptionModel& gated = *choice->Options[1];
    EXPECT_FALSE(gated.RelationActive || gated.PropActive);
    EXPECT_EQ(std::tie(gated.PropType, gated.PropCount, gated.IsAd, gated.Pan), std::tuple("gold", 3, true, 20));
}

TEST(Choices, AnActorChoiceFillsTheWardrobeButABadAnswerChangesNothing) {
    Playthrough story("*choice | choiceId=look\n*actorOption Fair | actor=anna\n"
                      "*actorOption Dark | actor=anna price=5 product=dark\n*end");
    story.Run();
    EXPECT_EQ(story.Choice()->Key, "actor_0");
    EXPECT_THROW(story.Choose(2), ArgumentException);
    EXPECT_TRUE(story.State->Choices.IsEmpty() && story.State->Inventory->Actors.IsEmpty());

    story.Choose(1);
    EXPECT_EQ(story.State->Choices.Get("look"), "1");
    const InventoryItems items = story.State->Inventory->GetItemsByCategory("anna", InventoryItemType::ALL_APPEARANCE);
    ASSERT_EQ(items.size(), 2U);
    EXPECT_FALSE(items[0]->Used || items[0]->Purchased);
    EXPECT_EQ(JsonRules::ToText(items[1]),
              R"({"key":"Dark","product":"dark","price":5,"used":true,)"
              R"("type":"ALL_APPEARANCE","purchased":true,"usedOffer":false,"premium":true})");

    story.Engine->Choose("look", 0);
    EXPECT_THAT(story.Problems.Messages(),
                ElementsAre("StoryEngine.Choose: currentInstruction is not ChoiceInstruction"));
}

TEST(EngineVersions, TheHighestIdIsCurrent) {
    const EngineVersionConfig config(*Configuration::Parse(
        R"(<config><versions><version id="3"/><version id="x"/><version id="2" description="two"/></versions></config>)"));
    EXPECT_EQ(config.Current().Id, 3);
    EXPECT_EQ(config.Versions().front().Id, 0);
    EXPECT_EQ(config.Find(2).value().Description, "two");
    EXPECT_FALSE(config.Find(1));
    EXPECT_GE(EngineVersionConfig::Load()->Current().Id, 1);
}

} // namespace
} // namespace Taleon
