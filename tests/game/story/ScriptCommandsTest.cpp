/*
 * Runs script commands through the story player and checks what they leave behind in the story
 * state, the character and inventory services, the requests to the test server, and the sounds and
 * vibrations. Commands ahead of a line have taken effect when that line is on display, so a test
 * plays a script, reads on to a line and compares the state there. Signals such as
 * Vibrator::Played are collected in a list that is cleared between phases. The last test taps
 * quickly through whole chapters to find skipped choices and locks.
 */
#include "game/story/context/InventoryService.h"
#include "game/story/context/StoryCharacterService.h"
#include "game/story/context/StoryContext.h"
#include "game/story/context/StoryStateService.h"
#include "game/story/dialogs/CongratulationDialog.h"
#include "game/story/dialogs/NotificationDialog.h"
#include "game/story/player/StoryController.h"
#include "game/support/StoryTest.h"
#include "platform/device/Application.h"
#include "platform/media/AudioSource.h"
#include "platform/vendors/Vibrator.h"
#include "resources/audio/AudioManager.h"

namespace Taleon {

namespace {

using ScriptCommands = StoryTest;

// Starting at 990, a rise of 20 would give 1010 and is held at 999. The minus sign given to
// relationDown does not turn the fall into a rise, so osgood ends at -3. The type "uncle" and the
// property "juggling" leave no entry at all, which the comparisons of whole maps verify.
TEST_F(ScriptCommands, RelationsAndPropertiesChangeAtOnceWithinTheirBounds) {
    PlayScript(R"(*relationSet actor=elias value=990
*relationUp actor=elias value=20
*relationDown actor=osgood value=(-3)
*relationType actor=elias type=lover
*relationType actor=osgood type=uncle
*propUp name=courage value=1
*propUp name=courage value=2
*propUp name=juggling value=2
*if propLevel("courage") == 3
    @author Brave already.
*end
@author Too late.
)");

    // The condition sees 1 + 2 = 3 without a tap in between, so the changes are applied before the
    // *if is evaluated.
    EXPECT_EQ(LineText(), "Brave already.");
    EXPECT_EQ(State()->Relations, (OrderedMap<QString, int>{{"elias", 999}, {"osgood", -3}}));
    EXPECT_EQ(State()->RelationTypes, (OrderedMap<QString, QString>{{"elias", "lover"}}));
    EXPECT_EQ(State()->Properties, (OrderedMap<QString, int>{{"courage", 3}}));
}

TEST_F(ScriptCommands, ABackgroundRemembersItsElementsAndItsPanIsBounded) {
    PlayScript(R"(*background name=bCottage in=30 shown="fire+letter"
@author First.
*background name=bCottage pan=150 hidden=fire
*zoom scale=250 time=100
@author Second.
)");
    // Without a pan, the camera rests at the value given by "in".
    EXPECT_EQ(State()->Camera, 30);

    ReadOn();
    // A pan of 150 is held at 100, and the zoom of 250 at 99. The second command names only the
    // fire, so the letter stays shown from the first one; the hidden list keeps a leading plus
    // sign as its stored form.
    EXPECT_EQ(State()->Camera, 100);
    EXPECT_EQ(State()->ShownBackElements.Get("bCottage"), "letter");
    EXPECT_EQ(State()->HiddenBackElements.Get("bCottage"), "+fire");
    EXPECT_EQ(State()->ZoomBackground->Scale, 99);
}

TEST_F(ScriptCommands, GlobalsAndCutscenesReachTheServer) {
    PlayScript(R"(*globalGet id=Visits default=5
*globalSet id=Visits value=($Visits + 1)
*saveCutscene name=bCottage shown="a+b" hidden=c
@author Saved.
)");
    // Saving is not checked at once; ten seconds of game time give the requests time to go out.
    Step(10);

    // The default of 5 is used for the first read, so the sum is 6. The id arrives in lower case
    // and the number as a string.
    EXPECT_EQ(Server().Last("progress/updateGlobal").Param("state"), R"({"variables":{"visits":"6"}})");
    // The cutscene key joins name, shown and hidden elements as name^shown_hidden, and serves as
    // both the map key and its single entry.
    EXPECT_EQ(Server().Last("progress/update").Param("cutscenes"),
              R"({"cutscenes":{"bCottage^a+b_c":["bCottage^a+b_c"]}})");
}

TEST_F(ScriptCommands, AForcedLookLocksTheWardrobeUntilItIsTakenBack) {
    PlayScript(R"(*choice What now?
*clothesOption Breton
*clothesOption Raincoat
*end
*heroClothes name=Ember
*wardrobeAdd name=elias
*changeHero actor=elias
*altName name=Nobody
@elias Forced.
*changeHero actor=off
*heroClothes name=off
*wardrobeSet name=elias active=false
@hero Free.
)");
    const auto inventory = Get<StoryContext>()->InventoryService();
    const auto characters = Get<StoryContext>()->CharacterService();
    using Wardrobes = OrderedMap<QString, bool>;

    // The index counts from zero, so this picks Raincoat. Ember covers it while forced, and
    // Raincoat has to come back after "off", so the player's pick must outlive the forced look.
    Pick(1);
    EXPECT_TRUE(characters->GetWornPresetNames("hero").contains("Ember"));
    EXPECT_EQ(inventory->GetActorWardrobes(), (Wardrobes{{"hero", false}, {"elias", true}}));
    // The altName command names no actor; it applies to elias because changeHero has just made him
    // the hero, and it ends when that is taken back.
    EXPECT_EQ(characters->GetActorName("elias"), "Nobody");

    ReadOn();
    EXPECT_TRUE(characters->GetWornPresetNames("hero").contains("Raincoat"));
    EXPECT_EQ(inventory->GetActorWardrobes(), (Wardrobes{{"hero", true}, {"elias", false}}));
    EXPECT_EQ(characters->GetActorName("elias"), "Elias");
}

TEST_F(ScriptCommands, ActorsAreRenamedDressedAndHidden) {
    PlayScript(R"(*heroAppearance name=Braid
*silhouette actor=elias isOn=true
*actorName actor=elias name="A voice"
*ballon actor=elias posY=(-80)
*appearance actor=bosun name=Sailor
*wardrobeAdd name=elias
*wardrobeRemove name=elias
*altName name=Nobody
*altNameEnd
*propDown name=courage value=2
@elias Who is there?
*chooseActorName actor=bosun default="Biscuit"
@author Named.
)");
    const auto characters = Get<StoryContext>()->CharacterService();
    EXPECT_TRUE(characters->GetWornPresetNames("hero").contains("Braid"));
    EXPECT_TRUE(Shows("A voice"));
    EXPECT_TRUE(State()->Characters.Get("elias")->IsSilhouette);
    EXPECT_EQ(State()->Characters.Get("elias")->BallonPosY, -80);
    EXPECT_EQ(State()->Characters.Get("bosun")->CustomAppearance, "Sailor");
    EXPECT_FALSE(Get<StoryContext>()->InventoryService()->GetActorWardrobes().Get("elias"));
    // The property had no entry before, so taking 2 away counts from zero and may go below it.
    EXPECT_EQ(State()->Properties.Get("courage"), -2);
    Shot("silhouette");

    // Reading on passes the name prompt, after which the script's default is the actor's name.
    ReadUntil("Named.");
    EXPECT_EQ(characters->GetActorName("bosun"), "Biscuit");
}

TEST_F(ScriptCommands, SoundsVibrationsAndAnimationsStartAndStop) {
    // The handler captures this reference by value, so the list lives as long as the subscription
    // that writes to it.
    const auto patterns = New<std::vector<Vibrator::Pattern>>();
    Vibrator::Played().Subscribe(this, [patterns](const Vibrator::Pattern& pattern) { patterns->push_back(pattern); });
    // A source can be without a clip, so that is tested before the name is read.
    const auto isHeard = [](const QString& clip) {
        return std::ranges::any_of(Get<AudioManager>()->Sources(), [&](const Ref<AudioSource>& source) {
            return source->Clip() && source->Clip()->Name() == clip;
        });
    };
    PlayScript(R"(*background name=bCliffNight pan=50
*ambient name=aHarbour
*sound name=sThunder
*switchAnim name=bCliffNight anim=sweep
*blur value=on
*beep delay=400 repeat=3
@author On.
*beepStop
*vibr line="100,200" repeat=1
*blur value=off
*playAnim anim=fail
@author Changed.
*vibrStop
@author Off.
)");
    // The sounds are waited for because they need not be playing yet when the first line appears.
    WaitFor("both sounds", [&] { return isHeard("aHarbour") && isHeard("sThunder"); });
    EXPECT_EQ(State()->BackAnimations.Get("bCliffNight"), "sweep");
    EXPECT_TRUE(State()->Blur);
    EXPECT_FALSE(patterns->empty());
    Shot("animation-sweep");

    ReadOn();
    EXPECT_FALSE(State()->Blur);
    // The playAnim command names no background, so it replaces the animation of the one on
    // display, "sweep", with "fail".
    EXPECT_EQ(State()->BackAnimations.Get("bCliffNight"), "fail");
    // Clearing here leaves only what follows the line "Changed". An empty pattern is a
    // cancellation, and two seconds would have room for several beeps at a delay of 400 ms.
    patterns->clear();
    ReadOn();
    Step(2);
    EXPECT_EQ(*patterns, std::vector{Vibrator::Pattern{}}) << "one cancellation, and no further beep";
}

TEST_F(ScriptCommands, VibrationsEndWhenTheGameGoesToTheBackground) {
    const auto patterns = New<std::vector<Vibrator::Pattern>>();
    Vibrator::Played().Subscribe(this, [patterns](const Vibrator::Pattern& pattern) { patterns->push_back(pattern); });
    PlayScript(R"(*vibr line="0,200,100,200" repeat=(-1)
*beep delay=100 repeat=(-1)
@author Buzzing.
)");
    // One pattern could be the endless vibration alone; a second one shows that the beeps have
    // started too.
    WaitFor("a beep", [&] { return patterns->size() > 1; });

    // Raises the signal by hand, as if the game had gone to the background.
    Application::PauseChanged()(true);
    EXPECT_EQ(patterns->back(), Vibrator::Pattern{}) << "the endless pattern is cancelled";
    patterns->clear();
    // At a delay of 100 ms, beeps that went on through the pause would pile up well past the one
    // allowed below.
    Step(2);
    Application::PauseChanged()(false);
    EXPECT_LE(patterns->size(), 1U) << "at most the beep that was already waiting";
}

TEST_F(ScriptCommands, ARefusedLookIsChosenAgain) {
    PlayScript(R"(*label look
*choice Who?
*heroOption FaceEUR
*heroOption FaceASN
*end
*confirmLook change=look
@author Done.
)");
    // Picks the second option, FaceASN, whose effect on the hero is visible before the look is
    // confirmed.
    Pick(1);
    EXPECT_EQ(State()->Characters.Get("hero")->RaceType, "ASIAN");

    // Cancelling jumps to the label named by "change" and undoes the pick as well, so the hero is
    // back at NONE when the choice returns.
    Tap("pfConfirmLookDialog/CancelButton");
    WaitFor("the choice", [] { return CurrentPrompt() == Prompt::ANSWER; });
    EXPECT_EQ(State()->Characters.Get("hero")->RaceType, "NONE");
}

TEST_F(ScriptCommands, AChoiceKeepsItsPricesWhenTheOfferCannotBeLoaded) {
    Allow("bookOffer");
    PlayScript(R"(@author First.
*choice Well?
*option Dear | price=12 product=dear
*option Cheap
*end
)");
    // The failure is set up after the first line is shown and before the choice is reached, so it
    // hits the offer request that comes with the choice.
    Server().Fail("bookOffer/*");

    EXPECT_EQ(ReadOn(), Prompt::ANSWER);
    // Without this check the test would also pass if no request had failed.
    EXPECT_NE(Server().Last("bookOffer/*").Code, 0);
    EXPECT_TRUE(Shows("12"));
}

TEST_F(ScriptCommands, AVibrationThatCannotBeReadWaitsForATap) {
    // The handler overwrites the list, so it holds the durations of the latest pattern and stays
    // empty until one is played.
    const auto played = New<std::vector<int>>();
    Vibrator::Played().Subscribe(this, [played](const Vibrator::Pattern& pattern) { *played = pattern.Durations; });
    PlayScript("*vibr line=\"100, x\"\n*vibr line=\"100, -200.7,300\" repeat=1\n@author Buzz.\n");
    // The "x" stops the script at the first command: nothing has vibrated and no line has
    // appeared. The tap lets it go on to the second, where -200.7 loses its sign and fraction and
    // becomes 200.
    EXPECT_TRUE(played->empty() && LineText().isEmpty());

    TapScenery();
    EXPECT_EQ(*played, std::vector({100, 200, 300}));
}

TEST_F(ScriptCommands, ANoticeStaysForItsReadingTime) {
    // Even an empty text gets three seconds, and forty characters get 4.4.
    EXPECT_FLOAT_EQ(NotificationDialog::CalculateDuration(""), 3);
    EXPECT_FLOAT_EQ(NotificationDialog::CalculateDuration(QString(40, 'x')), 4.4F);

    PlayScript("*background name=bFerry\n*notice text=\"Elias will remember that.\"\n@author On we go.\n");
    Step(1);
    Shot("notice");
    EXPECT_TRUE(Shows("Elias will remember that."));
    // Together with the first step this makes 3.5 seconds, enough for a notice of 25 characters to
    // be gone.
    Step(2.5);
    EXPECT_FALSE(Find("pfNotificationPanel"));
}

TEST_F(ScriptCommands, TheMenuSwallowsTheTapThatLeavesIt) {
    PlayScript("@author One.\n@author Two.\n@author Three.\n");
    Tap("pfStoryTopPanel/MenuButton");
    Step(0.5);
    // This script changes no relation or property, so the menu leaves out both entries.
    EXPECT_TRUE(Find("WardrobeButton") && !Find("RelationsButton") && !Find("PropertiesButton"));

    // The menu is still open here. If the tap that closes it also read on, "One." would be missing
    // from the lines read.
    EXPECT_EQ(ReadLines(2), QStringList({"One.", "Two."}));
    EXPECT_FALSE(IsReachable(Find("pfStoryTopPanel/HomeButton")));
}

// StoryTest already brings the testing::Test base, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class FastTapping : public StoryTest, public testing::WithParamInterface<int> {};

TEST_P(FastTapping, NeitherSkipsAChoiceNorLocksTheScreen) {
    constexpr double TAP_INTERVAL = 0.1;
    // A screen that no longer reacts would keep the loop going for ever; this limit turns it into
    // a failure that names the line.
    constexpr int MAX_TAPS = 10'000;
    StartAtHome();
    OpenChapter(GetParam());

    int answered = 0;
    for (int taps = 0; CurrentPrompt() != Prompt::END; ++taps) {
        ASSERT_LT(taps, MAX_TAPS) << "locked at: " << LineText().toStdString();
        // Prompts other than TAP and NONE need an answer. Ten taps over one second must leave the
        // story at the same step before the answer is given.
        if (const Prompt prompt = CurrentPrompt(); prompt != Prompt::TAP && prompt != Prompt::NONE) {
            const int line = Controller()->LastStepFromStory();
            for (int more = 0; more < 10; ++more) {
                TapScenery();
                Step(TAP_INTERVAL);
            }
            ASSERT_EQ(Controller()->LastStepFromStory(), line);
            // Adds one for a choice and nothing for other prompts, such as dialogs, which are
            // answered all the same.
            answered += prompt == Prompt::ANSWER;
            Answer();
        }
        TapScenery();
        Step(TAP_INTERVAL);
    }
    // A choice that was tapped away would not be counted, so the total has to match the chapter's
    // exactly.
    EXPECT_EQ(answered, GetParam() == LIGHTHOUSE ? 6 : 10);
}

// The values go to OpenChapter, and each runs as a test of its own.
INSTANTIATE_TEST_SUITE_P(Books, FastTapping, testing::Values(1, 3));

} // namespace

} // namespace Taleon
