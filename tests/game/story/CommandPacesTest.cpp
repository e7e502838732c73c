#include "game/story/calls/CommandPaces.h"
#include "engine/StoryEngine.h"
#include "engine/instruction/CallInstruction.h"
#include "engine/method/CallRegistrations.h"
#include "engine/parser/ScriptParser.h"
#include "game/ads/ui/AdAlert.h"
#include "game/ads/ui/HideAdDialog.h"
#include "game/common/Alert.h"
#include "game/story/context/StoryCharacterService.h"
#include "game/story/context/StoryContext.h"
#include "game/story/overlays/OverlayView.h"
#include "game/story/player/StoryController.h"
#include "game/story/scene/VisualView.h"
#include "game/story/screen/StoryScreen.h"
#include "game/support/StoryTest.h"
#include "resources/catalogue/AssetDescriptorAccess.h"

namespace Taleon {

namespace {

/// Longer than any picture or panel of these commands plays.
constexpr double LONGEST_PLAY = 8;

/// Every command of the command table with the values that change how it goes on, in an order in which each finds
/// what it needs (a call panel before the commands that move it).
const QStringList COMMANDS = {
    "*background name=bFerry",
    "*camera pan=60 duration=400",
    "*zoom scale=150 time=300",
    "*bShake duration=300 hideActor=false",
    "*heroName default=Wren",
    "*altName name=Ren",
    "*altNameEnd",
    "*chooseActorName actor=elias default=Eli",
    "*showAd",
    "*item",
    "*item id=iLogbook title=\"You found\" name=\"The keeper's log\" button=\"Open it\"",
    "*music name=mHearth",
    "*ambient name=off",
    "*sound name=sBell",
    "*system text=\"Your choices matter.\" title=\"Courage\"",
    "*relationUp actor=elias value=2",
    "*relationDown actor=elias value=1",
    "*relationSet actor=osgood value=5",
    "*instagram actor=elias photo=phBosun text=\"Opening night\" likes=15",
    "*blur value=on",
    "*blur value=off",
    "*inventory item=Starlight product=lh_starlight price=25",
    "*clothes actor=elias name=Oilskin",
    "*clothes actor=elias name=off",
    "*heroClothes name=off",
    "*appearance actor=elias name=off",
    "*heroAppearance name=off",
    "*confirmLook change=look",
    "*label look",
    "*youtube actor=elias channel=\"Harbour\" title=\"Knots\" likes=8 views=15 subscribers=15",
    "*youtubeOff",
    "*twitch actor=elias title=\"Live\" views=3 viewers=1",
    "*twitchOff",
    "*videoRec",
    "*videoRecOff",
    "*videoPlayer title=\"Take one\"",
    "*videoPlayerOff",
    "*actorName actor=elias name=Eli",
    "*effect effect=off",
    "*propSet name=courage value=3",
    "*propUp name=courage value=1",
    "*propDown name=courage value=1",
    "*propIf left=courage right=3",
    "*propIf nothing 1",
    "*relationIf left=elias right=osgood",
    "*relationIf nobody 1",
    "*relationType actor=elias type=friend",
    "*relationChange actor=elias type=lover",
    "*relationChange actor=elias type=nonsense",
    "*notice text=\"Elias will remember that.\"",
    "*changeHero actor=off",
    "*globalGet counter",
    "*globalGet",
    "*globalSet counter 1",
    "*globalSet value=1",
    "*silhouette actor=elias isOn=false",
    "*ballon actor=elias posY=0",
    "*saveCutscene name=bFerry",
    "*newAd category=unknown",
    "*vibr 100",
    "*vibr line=\"100, x\"",
    "*vibr",
    "*vibrStop",
    "*beep delay=100 repeat=1",
    "*beepStop",
    "*playAnim anim=fail",
    "*wardrobeAdd name=elias",
    "*wardrobeSet name=elias active=false",
    "*wardrobeRemove name=elias",
    "*switchAnim name=bCliffNight anim=sweep",
    "*videoSettings loop=false lockTime=0",
    "*callphoneHide",
    "*phone title=\"Elias\"",
    "*phoneEnd",
    "*callphone left=hero right=elias background=bHarbourDay incoming=true",
    "*callphoneHide",
    "*callphoneShow",
    "*callphoneEnd",
    "*callphoneShow",
    "*callphoneEnd",
};

/// The command of one line, as the engine fills its parameters.
class CaseCall {
public:
    explicit CaseCall(const QString& line) : _parsed(ScriptParser().Parse(line)) {
        _parsed.Instruction->Walk(
            [this](BaseInstruction& instruction) { _call = _call ? _call : instruction.As<CallInstruction>(); });
    }

    const CallInstruction* Call() const { return _call; }
    CallParameters Parameters() {
        _engine = _engine ? _engine : New<StoryEngine>(_parsed.Instruction);
        return CallRegistrations::BuildParams(*_call, *_engine);
    }

private:
    ParseResult _parsed;
    const CallInstruction* _call = nullptr;
    Ref<StoryEngine> _engine;
};

class CommandPacing : public StoryTest {
protected:
    /// What decides the commands' pace in the chapter as it stands.
    static KnownCommandFacts::World World() {
        return {
            .IsCharacter =
                [](const QString& name) { return bool(Get<StoryContext>()->CharacterService()->GetCharacter(name)); },
            .IsProperty = [](const QString& name) { return Get<AssetDescriptorAccess>()->HasProperty(name); },
            .CanShowAd = Find("pfVisualView")->GetComponent<VisualView>()->CanShowAd(),
            .ShowsCallPhone = Find("pfOverlayView")->GetComponent<OverlayView>()->IsCallPhoneVisible(),
        };
    }

    /// Taps on past the line before the command and tells how the story then comes to the line after it: answering
    /// whatever it asks, as often as it asks.
    std::optional<GoesOn> PlayPast(int lineAfter) {
        const auto arrived = [lineAfter] { return Controller()->LastStepFromStory() >= lineAfter; };
        TapScenery();
        if (arrived()) {
            return GoesOn::AT_ONCE;
        }
        bool asked = false;
        for (double waited = 0; waited < LONGEST_PLAY; waited += 0.1) {
            Step(0.1);
            if (arrived()) {
                return asked ? GoesOn::AFTER_THE_READER : GoesOn::BY_ITSELF;
            }
            if (CurrentPrompt() != Prompt::NONE) {
                Answer();
                asked = true;
                waited = 0;
            }
        }
        return std::nullopt;
    }
};

// Whether a command waits for the reader is told in one place beside the game's handlers, and the editor's check reads
// it there. Here every command is carried out by those handlers, in a chapter, between two lines: the story must go
// on from the one to the other as the place tells, with what the chapter shows at that moment; and never stand still
// with nothing for the reader to tap.
TEST_F(CommandPacing, EveryCommandGoesOnAsItsHandlerCarriesItOut) {
    QSet<QString> played;
    QString script = "*background name=bFerry\n";
    for (int index = 0; index < COMMANDS.size(); ++index) {
        script += QString("@author Case %1.\n%2\n").arg(index).arg(COMMANDS[index]);
    }
    PlayScript(script + "@author End.\n");

    QStringList disagreements;
    // Two lines a case, after the background on line 1.
    for (int index = 0; index < COMMANDS.size(); ++index) {
        const QString& line = COMMANDS[index];
        // The line before it; within a chat it is no bubble's, so it is told by its number.
        const int before = 2 * index + 2;
        WaitFor("the line before the command", [before] { return Controller()->LastStepFromStory() == before; });
        WaitForPrompt();
        CaseCall command(line);
        if (!command.Call()) {
            TapScenery();
            continue;
        }
        played.insert(command.Call()->Method.toLower());
        const CallParameters parameters = command.Parameters();
        const KnownCommandFacts::World world = World();
        const WaysOn told = CommandPaces::Of(command.Call()->Method, KnownCommandFacts(parameters, world));
        const std::optional<GoesOn> went = PlayPast(before + 2);
        const bool agrees = went && (told.May(*went) || (*went == GoesOn::AT_ONCE && told.May(GoesOn::BY_ITSELF)));
        if (!agrees) {
            disagreements << QString("%1: told %2, went %3")
                                 .arg(line, told.Text(), went ? WaysOn(*went).Text() : "nowhere, with nothing to tap");
        }
    }
    EXPECT_THAT(disagreements, testing::IsEmpty()) << disagreements.join('\n').toStdString();

    for (const CallRegistration& registration : CallRegistrations::All()) {
        EXPECT_TRUE(CommandPaces::Knows(registration.Name())) << registration.Name().toStdString();
        EXPECT_TRUE(played.contains(registration.Name())) << registration.Name().toStdString() << " is not played";
    }
}

// A loop of pictures and panels that play by themselves leaves the reader nothing to tap for ever: once the story
// comes to such a command again as it was, or has shown a hundred of them since the reader's last part, the chapter
// is given up as one that never waits, also where a counter beside it changes the state on every pass.
TEST_F(CommandPacing, ALoopThatGoesOnByItselfAsItWasIsGivenUp) {
    // At its jump, come back with the story as it was.
    Allow("endless loop: the script never waits, line: 4");
    PlayScript("@author Start.\n*label a\n*relationChange nobody friend\n*goto a\n@author Never.\n");
    TapScenery();
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(Translate("#chapterUnreadableTitle")));
    Tap("OkButton");
    WaitFor("the book's page", [] { return !IsScreen<StoryScreen>(); });
}

// The picture that the screen shows already plays nothing: the reader waits for one fade, not for a hundred; and a
// loop that asks nothing on its way round is given up at its second jump.
TEST_F(CommandPacing, APictureBesideACounterThatNeverEndsIsGivenUp) {
    Allow("endless loop: the script never waits, line: 5");
    PlayScript("@author Start.\n*label top\n*background bFerry\n*set $n = $n + 1\n*goto top\n@author Never.\n");
    TapScenery();
    WaitForDialog<Alert>(3);
    EXPECT_TRUE(Shows(Translate("#chapterUnreadableTitle")));
    EXPECT_EQ(State()->Variables.Get("n"), "2") << "the picture shown twice, the third time not";
    Tap("OkButton");
    WaitFor("the book's page", [] { return !IsScreen<StoryScreen>(); });
}

struct EndlessLoop {
    const char* Name;
    QString Before;
    QString Body;
};

class EndlessLoops : public CommandPacing, public testing::WithParamInterface<EndlessLoop> {};

// Whatever a loop counts on its way, its pictures and panels play twice, and the third time that it comes to them the
// chapter is given up: the reader waits on the seconds of two passes, not on a hundred pictures or panels.
TEST_P(EndlessLoops, AreGivenUpWithinTheSecondsOfTwoPasses) {
    /// Two passes of the slowest of these, with room to spare; a hundred of any of them take a minute or more.
    constexpr double FEW_SECONDS = 12;
    Allow("endless loop: the script never waits");
    // A condition on the way round that never fails: the loop's pictures are what give it up.
    PlayScript("@author Start.\n" + GetParam().Before + "*label a\n" + GetParam().Body +
               "\n*set $n = $n + 1\n*if $n > 0\n*goto a\n*end\n@author Never.\n");
    TapScenery();
    const qint64 start = FrameClock::NowMs();
    ASSERT_TRUE(StepUntil([] { return HasDialog<Alert>(); }, FEW_SECONDS))
        << "no alert after " << FEW_SECONDS << " s, at pass " << State()->Variables.Get("n");
    EXPECT_LT(double(FrameClock::NowMs() - start) / 1000, FEW_SECONDS);
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(Translate("#chapterUnreadableTitle")));
    EXPECT_EQ(State()->Variables.Get("n"), "2") << "given up at the third pass";
    Tap("OkButton");
    WaitFor("the book's page", [] { return !IsScreen<StoryScreen>(); });
}

INSTANTIATE_TEST_SUITE_P(
    OfPicturesAndPanels, EndlessLoops,
    testing::Values(EndlessLoop{"Backgrounds", "", "*background bFerry\n*background bHarbourDay"},
                    EndlessLoop{"Camera", "*background bFerry\n",
                                "*camera pan=60 duration=400\n*camera pan=10 duration=400"},
                    EndlessLoop{"Zoom", "*background bFerry\n", "*zoom scale=150 time=300\n*zoom reset=true time=300"},
                    EndlessLoop{"Shake", "*background bFerry\n", "*bShake duration=300"},
                    EndlessLoop{"RelationChange", "", "*relationChange elias friend"},
                    EndlessLoop{"BranchReveal", "", "*relationIf elias 1"},
                    EndlessLoop{"CallPanel", "*callphone left=hero right=elias background=bHarbourDay\n",
                                "*callphoneHide\n*callphoneShow"}),
    [](const testing::TestParamInfo<EndlessLoop>& info) { return std::string(info.param.Name); });

// The book's cast and properties and the open call decide whether a branch reveal or a call's panel plays by itself,
// as the editor's check reads them: a counter whose reveals and call commands have nothing to play ends, one that
// moves an open call's panel on each pass takes the reader's time and is given up at its third pass, and so is one
// that reveals a branch of one of the cast.
TEST_F(CommandPacing, ACounterIsGivenUpWhereItsRevealsAndCallPanelsPlay) {
    const auto counter = [](const QString& label, const QString& body, int passes) {
        return QString("*set $i = 0\n*label %1\n*set $i = $i + 1\n%2\n*if $i < %3\n*goto %1\n*end\n")
            .arg(label, body)
            .arg(passes);
    };
    Allow("endless loop: the script never waits");
    PlayScript("@author Start.\n" +
               counter("a", "*relationIf nobody 1\n*propIf nothing 1\n*callphoneHide\n*callphoneShow", 150) +
               "@author Between.\n*callphone left=hero right=elias background=bHarbourDay\n" +
               counter("b", "*callphoneHide\n*callphoneShow", 80) + "@author Never.\n");
    TapScenery();
    WaitFor("the line after the first counter", [] { return LineText() == "Between."; }, 30);
    EXPECT_FALSE(HasDialog<Alert>());
    WaitForPrompt();
    TapScenery();
    WaitForDialog<Alert>(600);
    EXPECT_TRUE(Shows(Translate("#chapterUnreadableTitle")));
    EXPECT_NE(State()->Variables.Get("i"), "80") << "given up within the counter";
}

TEST_F(CommandPacing, ACounterThatRevealsABranchOfOneOfTheCastIsGivenUp) {
    Allow("endless loop: the script never waits");
    PlayScript("@author Start.\n*set $i = 0\n*label a\n*set $i = $i + 1\n*relationIf elias 1\n*if $i < 150\n*goto a\n"
               "*end\n@author Never.\n");
    TapScenery();
    WaitForDialog<Alert>(600);
    EXPECT_TRUE(Shows(Translate("#chapterUnreadableTitle")));
    EXPECT_NE(State()->Variables.Get("i"), "150") << "given up within the counter";
}

// A loop of writes costs what a counter of as many moves costs: its globals go to the server once, as they stand
// after it, and its notices of one property wait as one, from the value before the second to the last.
TEST_F(CommandPacing, ALoopOfWritesSendsItsGlobalsOnceAndTellsItsChangesInTwoNotices) {
    PlayScript("@author Start.\n*set $i = 0\n*label a\n*globalSet id=g value=1\n*globalSet id=g value=($i)\n"
               "*propUp name=courage value=1\n*set $i = $i + 1\n*if $i < 10000\n*goto a\n*end\n@author Done.\n");
    Server().ClearRequests();
    TapScenery();
    WaitFor("the line after the loop", [] { return LineText() == "Done."; }, 1);
    EXPECT_EQ(State()->Properties.Get("courage"), 10'000);
    Step(1);
    EXPECT_EQ(Server().Count("progress/updateGlobal"), 1);
    EXPECT_EQ(Server().Last("progress/updateGlobal").Param("state"), R"({"variables":{"g":"9999"}})");
    // The first notice, of the first change, and then the one of all the others.
    WaitFor("the notice of the loop's changes", [] { return Shows("+9.999") && Shows("10.000"); }, 10);
    Shot("CommandPacing the notice of a loop of changes");
}

// A loop that counts its passes and shows its pictures twice ends.
TEST_F(CommandPacing, ALoopThatGoesOnByItselfAndCountsItsPassesEnds) {
    PlayScript("@author Start.\n*set $i = 0\n*label a\n*relationChange elias friend\n*camera pan=20 duration=200\n"
               "*set $i = $i + 1\n*if $i < 2\n*goto a\n*end\n@author Done.\n");
    TapScenery();
    WaitFor("the line after the loop", [] { return LineText() == "Done."; }, 30);
    EXPECT_FALSE(HasDialog<Alert>());
}

// Where an ad can be shown, the ad break waits for the reader: the ad is closed, the offer after it too, and then the
// reader taps on.
TEST_F(CommandPacing, AnAdBreakWaitsForTheReaderWhereAnAdCanBeShown) {
    Server().SetConfig("adGeneral.fakeAd", "false");
    PlayScript("@author Before.\n*showAd\n@author After.\n");
    const CallParameters none;
    EXPECT_EQ(CommandPaces::Of("showAd", KnownCommandFacts(none, World())), GoesOn::AFTER_THE_READER);
    TapScenery();
    WaitForDialog<AdAlert>();
    Tap("CloseStandInAd");
    WaitForDialog<HideAdDialog>();
    Tap("pfHideAdDialog/CloseButton");
    Step(2);
    EXPECT_EQ(WaitForPrompt(), Prompt::TAP);
    EXPECT_EQ(Controller()->LastStepFromStory(), 2) << "the reader taps on";
    ReadOn();
    EXPECT_EQ(LineText(), "After.");
}

} // namespace

} // namespace Taleon
