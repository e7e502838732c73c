/*
 * Plays short scripts through the whole story screen and measures what is on it: where figures and
 * backgrounds stand, how high panels are, how long moves take. The usual path is PlayScript, then
 * TapScenery to start a step and watch it frame by frame, or ReadOn to go on to the next prompt,
 * then Find by object path. References to scene objects turn false once the object is destroyed,
 * and some tests rely on that. Durations of moves are taken on the frame clock; the video frames
 * and the long-text timing depend on real time.
 */
#include "engine/state/StoryState.h"
#include "game/story/background/BackgroundPanel.h"
#include "game/story/player/StoryController.h"
#include "game/story/reading/ReadingService.h"
#include "game/story/scene/StoryView.h"
#include "game/story/screen/StoryScreen.h"
#include "game/support/StoryTest.h"
#include "platform/animation/Animator.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/Scene.h"
#include "resources/catalogue/AssetDescriptorAccess.h"
#include "support/Growth.h"
#include <QElapsedTimer>
#include <QFont>
#include <QThread>

namespace Taleon {

namespace {

class StoryScene : public StoryTest {
protected:
    static Ref<BackgroundPanel> Backgrounds() {
        return Find("pfStoryView")->GetComponent<StoryView>()->BackgroundPanel();
    }
    static Ref<Label> LabelOf(const QString& path) { return Find(path)->GetComponent<Label>(); }
    static float CenterX(const QString& path) { return Find(path)->WorldRect().Center().X / Screen::Size().X; }

    /// Which part of the background is on the screen, 0 to 100.
    static float Pan() {
        // X is negative by as much as the picture hangs out on the left. A picture 1600 wide on a
        // screen of 600 hangs over by 1000, so X = -500 gives 50. It must be wider than the
        // screen, or the divisor is zero or negative.
        const Rect picture = Backgrounds()->GetBackground()->WorldRect();
        return -picture.X / (picture.Width - Screen::Size().X) * 100;
    }

    /// How long it takes from the first moment at which `begun` holds to the first at which `ended` does.
    double Between(const std::function<bool()>& begun, const std::function<bool()>& ended) {
        // Both moments are noticed on a frame, not between frames, so callers leave a tolerance
        // such as 2 * FRAME.
        WaitFor("it to begin", begun);
        const double start = FrameClock::Time();
        WaitFor("it to end", ended);
        return FrameClock::Time() - start;
    }

    void ReadAndShoot(const QString& name) {
        ReadOn();
        Step(1);
        Shot(name);
    }
};

TEST_F(StoryScene, TheHeroComesFromTheLeftAndOthersMirroredFromTheRight) {
    PlayScript(R"(*background name=bFerry pan=20
@author The last ferry to Saltmere leaves at sunset, whether or not anyone is on it.
@hero =0 Elias? Elias Holt? You used to put crabs in my boots!
@think =) He has grown into his ears, and rather well.
@elias =) One crab. And he was looking for a home. Hello, #hero.
)");
    Step(1);
    Shot("story-narration");
    TapScenery();
    WaitFor("ActorPanel");
    // Caught at the moment it appears, the figure still has its centre left of the screen; once
    // the prompt is there it has come in.
    EXPECT_LT(CenterX("ActorPanel"), 0);
    WaitForPrompt();
    EXPECT_GT(CenterX("ActorPanel"), 0.2);
    EXPECT_LT(CenterX("ActorPanel"), 0.4);
    EXPECT_EQ(Find("ActorPanel")->LocalScale().X, 1);
    EXPECT_EQ(TextOf("Bubble/Title"), "Wren");
    EXPECT_FALSE(Find("Description")->View().Read<QFont>("font").italic());
    Shot("story-hero");

    // Kept to show that a thought after a line of the same speaker reuses the figure instead of
    // bringing in another.
    const Ref<SceneObject> hero = Find("ActorPanel");
    ReadAndShoot("story-thought");
    EXPECT_EQ(Find("ActorPanel"), hero);
    EXPECT_TRUE(Find("Description")->View().Read<QFont>("font").italic());
    EXPECT_FALSE(Find("Bubble/Title"));

    TapScenery();
    WaitFor("the next speaker", [] { return FindAll("ActorPanel").size() == 2; });
    const Ref<SceneObject> elias = FindAll("ActorPanel").back();
    EXPECT_GT(elias->WorldRect().Center().X, Screen::Size().X);
    Step(1.5);
    EXPECT_FALSE(hero->IsActiveSelf());
    EXPECT_EQ(elias->LocalScale().X, -1);
    // Right of the middle; on a tall phone the figure is larger and comes nearer to it.
    EXPECT_GT(CenterX("ActorPanel"), 0.52);
    EXPECT_LT(CenterX("ActorPanel"), 0.8);
    EXPECT_TRUE(Shows("Hello, Wren."));
    Shot("story-actor");

    for (const QSize screen : {QSize(540, 1200), QSize(768, 1024)}) {
        Screen::Resize(screen.width(), screen.height());
        Step(0.1);
        EXPECT_LE(Find("ActorContainer")->GetChild(0)->WorldRect().Y, 0) << "the figure's cut edge shows";
        const Rect picture = Backgrounds()->GetBackground()->WorldRect();
        EXPECT_TRUE(picture.Contains({0, 0}) && picture.Contains(Screen::Size()));
    }
}

TEST_F(StoryScene, NarrationPanelsFitTheirLinesAndTypingMovesNothing) {
    const auto lines = [](int count) { return "@author " + QStringList(count, "Line").join("<br>") + '\n'; };
    PlayScript("*background name=bHarbourDusk pan=55\n" + lines(2) + lines(4) + lines(7) + lines(9) + lines(7) +
               "@osgood We've had every hull in the harbour looking. But there's <b>forty</b> skerries out there, and "
               "<color=red>fog</color> on them thick as porridge.\n"
               "*system title=\"Courage\" text=\"Your choices shape who you are.\" align=center\n");
    EXPECT_EQ(Find("BottomPanel")->Height(), 273);
    // The heights belong to 4, 7, 9 and 7 lines. The second panel of seven lines keeps the 686 of
    // the nine before it, although the first had 552, so the order of the narrations matters.
    for (const float height : {485, 552, 686, 686}) {
        ReadOn();
        EXPECT_EQ(Find("BottomPanel")->Height(), height);
    }

    TapScenery();
    WaitFor("the typing", [] { return Find("Description") && !LabelOf("Description")->Text().isEmpty(); });
    const Ref<Label> text = LabelOf("Description");
    const float width = text->Owner()->View().Read<float>("contentWidth");
    int steps = 0;
    // What is not typed yet stands behind a colour tag, so the tag right after the last word means
    // that all of it is typed. Line count and width must hold on every frame until then: the text
    // is laid out whole from the start, and no word jumps to another line while it appears.
    for (; !text->Text().contains("porridge.<color"); ++steps) {
        ASSERT_LT(steps, 100);
        EXPECT_EQ(text->LineCount(), 4);
        EXPECT_NEAR(text->Owner()->View().Read<float>("contentWidth"), width, 0.5);
        Step();
    }
    EXPECT_GT(steps, 20);
    EXPECT_EQ(Find("Phrase")->Height(), 402);

    ReadOn();
    EXPECT_TRUE(Shows("Courage"));
    Shot("story-system-text");
}

TEST_F(StoryScene, ANarrationKeepsItsTextUntilItHasFoldedAwayForTheNextBackground) {
    PlayScript("*background name=bStage pan=50\n@author Start\n*background name=bHarbourDay\n@author Next\n");
    const Ref<Animator> box = Find("BottomPanel")->GetComponent<Animator>();
    const Ref<Label> text = LabelOf("Question");
    TapScenery();
    int emptyFrames = 0;
    WaitFor("the narration to fold away", [&] {
        // A destroyed panel counts as folded, hence the test of box before its animator is asked.
        // Otherwise the closing animation must be the current one and have run to its end, 1 in
        // normalized time.
        const bool folded = !box || (box->CurrentStateName() == "anCloseBottomPanel" && box->NormalizedTime() >= 1);
        // Counts the frames in which the panel is still to be seen but has already lost its text.
        emptyFrames += !folded && text && text->Text().isEmpty() ? 1 : 0;
        return folded;
    });
    EXPECT_EQ(emptyFrames, 0);
    WaitForPrompt();
    EXPECT_EQ(LineText(), "Next");
}

TEST_F(StoryScene, TheNarratorsBubbleIsMadeAheadAndClosesNothingBeforeItsFirstLine) {
    Server().SetScript(FIRST_CHAPTER, "*background name=bStage pan=50\n*background name=bHarbourDay\n@author Start\n");
    StartAtHome();
    Get<ReadingService>()->RequestReadBook(LIGHTHOUSE, nullptr, ChapterReadState::DEFAULT);
    WaitForScreen<StoryScreen>();
    int framesAhead = 0;
    QStringList states;
    WaitFor("the first line", [&] {
        const Ref<StoryController> story = Controller();
        if (story && !story->LastTextFromStory.isEmpty()) {
            return true;
        }
        // Runs on each check until the story has a text: it records that the bubble exists early
        // and which animation states it passes through.
        if (const Ref<SceneObject> box = Find("pfAuthorBubblePanel/BottomPanel")) {
            ++framesAhead;
            if (const QString state = box->GetComponent<Animator>()->CurrentStateName(); !states.contains(state)) {
                states.append(state);
            }
        }
        return false;
    });
    EXPECT_GT(framesAhead, 0) << "made before its first line";
    EXPECT_FALSE(states.contains("anCloseBottomPanel"))
        << "the backgrounds waited for it to close: " << states.join(", ").toStdString();
    EXPECT_EQ(FindAll("pfAuthorBubblePanel").size(), 1);
    WaitForPrompt();
    EXPECT_TRUE(Shows("Start"));
}

TEST_F(StoryScene, ALongTextWithoutBlanksBreaksInItsBubbleAndItsAnswerQuickly) {
    const QString word = QString("x").repeated(100'000);
    // The second long text is ten times the first: linear work takes about ten times as long,
    // quadratic work about a hundred times. The short Hello comes before them so that both
    // measured steps go from a line of the same speaker to the next.
    Server().SetScript(FIRST_CHAPTER, "@osgood Hello\n@osgood " + word.left(10'000) + "\n@osgood " + word +
                                          "\n*choice Which?\n*option " + word + "\n*option Short\n*end\n");
    StartAtHome();
    OpenChapter();
    // Moving onto a line takes time that grows with its length: the frames are the same for both lines.
    const auto readOn = [this] {
        QElapsedTimer timer;
        timer.start();
        ReadOn();
        // At least 1, because the first result is used as a divisor.
        return double(std::max<qint64>(timer.nsecsElapsed(), 1));
    };
    const double shorter = readOn();
    EXPECT_LT(readOn() / shorter, LINEAR_GROWTH);
    const Ref<Label> line = LabelOf("Description");
    EXPECT_LT(line->Text().size(), 10'000) << "the bubble lays out more than it can show";
    EXPECT_GT(line->LineCount(), 1);
    EXPECT_LE(line->Owner()->View().Read<float>("contentWidth"), line->Owner()->Width() + 1);
    ReadOn();
    Step(1);
    const Ref<SceneObject> answer = Find("Option0");
    EXPECT_GT(answer->GetComponentInChildren<Label>()->LineCount(), 1);
    const Rect bounds = answer->WorldRect();
    EXPECT_TRUE(bounds.X >= 0 && bounds.X + bounds.Width <= Screen::Size().X);
    Shot("story-long-word");
}

// What the stand-in stored is played as it stands: a line with a NUL, characters beyond U+FFFF, a combining mark,
// right-to-left text and a byte-order mark is shown whole, and the chapter goes on after it.
TEST_F(StoryScene, EveryCharacterOfALineIsShownAndTheChapterGoesOnAfterIt) {
    // The NUL and the byte-order mark are added as characters; a NUL inside the literal would end
    // the text there.
    const QString line = QString("Hi") + QChar(0) +
                         QString::fromUtf8("there \xF0\x9F\x8C\x8A e\xCC\x81 \xD7\xA9\xD7\x9C ") + QChar(0xFEFF) + "!";
    PlayScript("@osgood " + line + "\r\n@osgood The rest.\n");
    EXPECT_EQ(LineText(), line);
    Step(3);
    // The typewriter's mark of what is still to come follows it, empty by now.
    EXPECT_TRUE(LabelOf("Description")->Text().startsWith(line)) << LabelOf("Description")->Text().toStdString();
    EXPECT_EQ(ReadLines(1), QStringList{"The rest."});
}

TEST_F(StoryScene, AFigureThatWasStillLeavingIsNotTakenForTheNextSpeaker) {
    PlayScript("@bosun Mrrow.\n@elias One.\n@osgood Two.\n@bosun Mrrow again.\n");
    const auto view = Find("pfStoryView")->GetComponent<StoryView>();
    for (const char* speaker : {"elias", "osgood"}) {
        // Drives the view directly, past the script, so that the next speaker is set while the
        // figures before are still moving out.
        view->ChangeActor(speaker);
        Await(view->ChangeText("Quick!", ""));
    }
    Step(2);
    ASSERT_EQ(FindAll("ActorPanel").size(), 1);
    EXPECT_EQ(TextOf("Bubble/Title"), "Osgood");
    EXPECT_TRUE(Find("ActorContainer/clothes")) << "the cat is still there";
    EXPECT_NEAR(CenterX("Bubble"), 0.5, 0.001);
}

TEST_F(StoryScene, AWideBackgroundPansZoomsAndShakesAndTheCurtainTakesItsTime) {
    PlayScript(R"(*background name=bStage pan=50
@author Start
*background name=bHarbourDay in=0 pan=100
@author Panned
*camera pan=30 duration=1000
@elias Moved
*zoom scale=50 posX=0 posY=0 time=500
@author Zoomed
*zoom reset=true time=100
*bShake duration=600 forceX=2500 vibrato=15 fadeOut=true
@author Shaken
)");
    const Ref<SceneObject> curtain = Find("Curtain");
    TapScenery();
    // First the curtain closes, then it opens, each in 0.35 seconds. The second call picks up
    // where the first ended, so their order matters.
    EXPECT_NEAR(Between([&] { return curtain->Alpha() > 0; }, [&] { return curtain->Alpha() == 1; }), 0.35, 2 * FRAME);
    EXPECT_NEAR(Between([&] { return curtain->Alpha() < 1; }, [&] { return curtain->Alpha() == 0; }), 0.35, 2 * FRAME);
    EXPECT_NEAR(Pan(), 0, 0.01);
    // 2560 pixels, at 1080 a second.
    EXPECT_NEAR(Between([] { return Pan() > 0.01; }, [] { return Pan() > 99.999; }), 2.37, 2 * FRAME);

    WaitForPrompt();
    ReadOn();
    EXPECT_NEAR(Pan(), 45, 0.01) << "30, and 15 towards the speaker";
    const float height = Backgrounds()->GetBackground()->WorldRect().Height;
    ReadOn();
    EXPECT_NEAR(Backgrounds()->GetBackground()->WorldRect().Height, 2 * height, 0.1);

    TapScenery();
    float highest = 0;
    WaitFor("the shake to end", [&] {
        // The largest swing is gathered on each check, since the shake is over by the time its
        // line appears.
        highest = std::max(highest, std::abs(Find("BackContainer")->LocalPosition().Y));
        return LineText() == "Shaken";
    });
    EXPECT_GT(highest, 5);
    // The zoom's reset and the shake leave no trace: pan and height are back at their values from
    // before the zoom.
    EXPECT_NEAR(Pan(), 45, 0.01);
    EXPECT_NEAR(Backgrounds()->GetBackground()->WorldRect().Height, height, 0.1);
}

TEST_F(StoryScene, AnimatedAndVideoBackgroundsPlay) {
    PlayScript(R"(*background name=bCottage shown=fire hidden=letter
@author A fire burns.
*videoSettings loop=true lockTime=3
*background name=vStorm pan=50
*effect effect=eRain
@elias =< Hold on to something!
*effect effect=off
*background name=bStage
@author Calm
*background name=vStorm
@author Again
)");
    EXPECT_FALSE(Find("Letter"));
    const Vector2 flames = Find("Flames")->LocalScale();
    Step(0.2);
    EXPECT_NE(Find("Flames")->LocalScale(), flames);

    TapScenery();
    const Ref<SceneObject> video = WaitFor("BackContainer/VideoImage")->Parent();
    const auto player = video->GetComponent<VideoPlayer>();
    // lockTime=3 holds the script for three seconds from the start of the video, so the rain comes
    // no earlier.
    EXPECT_NEAR(Between([&] { return player->IsPlaying(); }, [] { return Find("EffectContainer")->ChildCount() > 0; }),
                3, 0.1);
    EXPECT_TRUE(player->IsLooping());
    // Frames come in real time.
    const QImage first = player->Frame();
    WaitFor("another frame", [&] {
        // The pause lets real time pass between checks, which stepping the frame clock alone would
        // not ensure.
        QThread::msleep(5);
        return player->Frame() != first;
    });
    WaitForPrompt();
    Shot("story-video-background");

    ReadOn();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(Find("EffectContainer")->ChildCount(), 0);
    ReadOn();
    // Coming back to vStorm finds the same object again: it was stopped, not destroyed, when
    // bStage took its place.
    EXPECT_EQ(Backgrounds()->GetBackground(), video);
    EXPECT_TRUE(player->IsPlaying());
    Backgrounds()->Hide();
    Backgrounds()->Show();
    EXPECT_TRUE(player->IsPlaying());
    LeaveChapter();
    Step();
    EXPECT_FALSE(video);
}

TEST_F(StoryScene, AVideoThatNeverComesDoesNotHoldTheChapterUp) {
    // The video's file is answered with unusable data, so the chapter must go on over the old
    // background instead of waiting for it.
    Server().Garbage("*vStorm.mp4");
    PlayScript("*background name=bStage\n@author Before\n*background name=vStorm\n@author After\n");
    const Ref<SceneObject> stage = Backgrounds()->GetBackground();
    ReadOn();
    EXPECT_EQ(LineText(), "After");
    EXPECT_EQ(Backgrounds()->GetBackground(), stage);
    EXPECT_TRUE(Log().contains("was not prepared in time"));
}

TEST_F(StoryScene, TheReaderConfirmsALookAndGivesAnAcceptableName) {
    PlayScript(R"(*background name=bFerry
*label look
@author Look
*confirmLook change=look
*heroName default="Wren"
@elias #hero, meet #bosun and #Bosun.
)");
    EXPECT_EQ(ReadOn(), Prompt::LOOK);
    Step(1);
    Shot("story-confirm-look");
    Tap("CancelButton");
    Step(0.1);
    // Cancelling jumps to the label given as change, so the line Look is read a second time before
    // the question returns.
    EXPECT_EQ(WaitForPrompt(), Prompt::TAP);
    EXPECT_EQ(ReadOn(), Prompt::LOOK);
    EXPECT_EQ(ReadOn(), Prompt::NAME);
    Step(1);
    Shot("story-name");

    Type("Zoë");
    Tap("OkButton");
    Step(0.5);
    Shot("story-wrong-name");
    Tap("pfWrongActorNameDialog/OkButton");
    Step(0.5);
    TapScenery();
    EXPECT_EQ(Find("StandaloneInput")->GetComponent<InputField>()->Text(), "Zoë");

    Find("StandaloneInput")->GetComponent<InputField>()->SetText("  mary Ann ");
    ReadOn();
    // Outer blanks are cut off, but the state keeps the small m; the capital appears when the name
    // is put into a line. #bosun names an actor and is replaced, while #Bosun differs in case and
    // stays as written.
    EXPECT_EQ(State()->HeroName, "mary Ann");
    ReadUntil("meet");
    EXPECT_TRUE(Shows("Mary Ann, meet Bosun and #Bosun."));
}

TEST_F(StoryScene, ABranchIsRevealedAndTheChapterGoesOnByItself) {
    PlayScript(R"(*background name=bHarbourDusk pan=55
*propSet name=courage value=3
@author Start
*propIf left=courage right=3 branch=true
*relationIf left=elias right=osgood branch=false
@author End
)");
    TapScenery();
    // Nothing is tapped from here to the last line: both branch panels come and go by themselves.
    WaitFor("pfOnePentaBranchPanel");
    Step(2);
    EXPECT_TRUE(Shows(Get<AssetDescriptorAccess>()->GetPropertyByName("courage")->Title));
    Shot("story-branch-property");
    WaitFor("pfTwoPentaBranchPanel");
    Step(2);
    EXPECT_GT(Find("LeftChoice")->WorldRect().Width, Find("RightChoice")->WorldRect().Width);
    Shot("story-branch-relation");
    WaitForPrompt();
    EXPECT_EQ(LineText(), "End");
}

} // namespace

} // namespace Taleon
