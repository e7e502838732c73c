// The real game, in real time, played by a script that reports what it measures. report.py starts it.
// TALEON_BENCH_CHAPTERS says how many chapters it reads after reaching home; with none it only launches.
// TALEON_BENCH_HOSTILE=1 reads instead the book's one chapter, a hostile one that report.py wrote: a greeting, then a
// huge line or a choice of many answers, then the end; it reports how long each takes and what it costs.

#include "Meters.h"
#include "core/ioc/AppContext.h"
#include "game/app/GameApplication.h"
#include "game/books/service/MainMenuService.h"
#include "game/home/HomeScreen.h"
#include "game/story/dialogs/CongratulationDialog.h"
#include "game/story/player/StoryController.h"
#include "game/story/reading/ReadingService.h"
#include "game/story/screen/StoryExit.h"
#include "platform/async/Background.h"
#include "platform/device/Application.h"
#include "platform/quick/Stage.h"
#include "platform/scene/Scene.h"
#include <QCoreApplication>

namespace Taleon {
namespace {

// Drives the running game with synthetic mouse events from a chain of coroutines, and hands the
// times, memory and processor figures to Meters. Launch starts the game and, once the app
// container exists, Play, which awaits the measuring steps one after another and quits the
// application when it ends. The steps find their way by polling the game's own state: the current
// screen, the top dialog, the StoryController found in the scene tree and its last text. Order
// matters, since a step starts from where the one before left the game: MeasureHome goes back to
// the home panel, and ReadChapter to the home screen with its dialogs hidden.
constexpr int BOOK = 1;
constexpr float SETTLE_SECONDS = 2;
constexpr float REST_SECONDS = 5;
constexpr float READING_SECONDS = 0.2F;
constexpr int SWIPES = 6;
constexpr int SWIPE_FRAMES = 30;
// Bounds the loop in MeasureStartUpDialogs, so that dialogs which keep coming can't hold up the
// run; HideAll clears what is left after the eighth.
constexpr int MAX_START_UP_DIALOGS = 8;

Ref<DialogManager> Dialogs() {
    return AppContext::Resolve<DialogManager>();
}

// Depth-first search that looks at an object before its children and stops at the first match. An
// empty list or a tree without the component gives null, which is why callers can poll it until
// the story screen is there.
Ref<StoryController> FindStory(const std::vector<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& object : objects) {
        if (const auto own = object->GetComponent<StoryController>()) {
            return own;
        }
        if (const auto below = FindStory(object->Children())) {
            return below;
        }
    }
    return nullptr;
}

// Follows Qt's rule for mouse events: a move names no button as its cause but has the left one
// held, while a release names the left one and has none held. sendEvent delivers at once, so the
// handlers have run when this returns and the event can live on the stack.
void SendMouseAt(QEvent::Type type, QPointF point) {
    QQuickWindow& window = Stage::Get().Window();
    QMouseEvent event(type, point, point, window.mapToGlobal(point),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
    // Qt wants milliseconds and the frame clock counts seconds; a press and release one frame
    // apart get stamps one frame apart.
    event.setTimestamp(quint64(FrameClock::Time() * 1000));
    QCoreApplication::sendEvent(&window, &event);
}

/// `height` is a share of the window's, from the top.
void SendMouse(QEvent::Type type, double height) {
    const QQuickWindow& window = Stage::Get().Window();
    SendMouseAt(type, QPointF(window.width() * 0.85, window.height() * height));
}

// Sends one move per frame, so the gesture lasts `frames` frames. From 0.8 to 0.3 in 30 frames,
// frame 15 is at 0.55 and frame 30 exactly at 0.3, where the release follows. `frames` must be at
// least 1 for any move to be sent.
Task<> Swipe(double from, double to, int frames) {
    SendMouse(QEvent::MouseButtonPress, from);
    for (int frame = 1; frame <= frames; ++frame) {
        co_await NextFrame();
        SendMouse(QEvent::MouseMove, std::lerp(from, to, double(frame) / frames));
    }
    SendMouse(QEvent::MouseButtonRelease, to);
}

// A swipe that goes nowhere: press, one move on the same spot a frame later, release. In a window
// of 1000 by 2000 it lands at 850, 400.
Task<> TapScenery() {
    return Swipe(0.2, 0.2, 1);
}

// The home screen can be current while background work is still running, so both conditions must
// hold in the same check.
Task<> HomeIsLoaded() {
    co_await WaitUntil([] {
        return AppContext::Resolve<ScreenManager>()->CurrentScreenType() == ControllerType::Of<HomeScreen>() &&
               Background::ActivityCount() == 0;
    });
    co_await NextFrame();
}

// Lets the screen settle for 2 seconds first, so the work of opening it stays out of the figure.
// The result is processor time as a percentage of elapsed time: 0.25 s used over 5 s gives 5. It
// divides by the measured time, as the delay may overrun.
Task<> MeasureRest(std::string name) {
    co_await Delay(SETTLE_SECONDS);
    const double began = Meters::MonotonicSeconds();
    const double used = Meters::ProcessorSeconds();
    co_await Delay(REST_SECONDS);
    Meters::Report(name.c_str(), 100 * (Meters::ProcessorSeconds() - used) / (Meters::MonotonicSeconds() - began));
}

// Asks about every known controller type in turn; an empty ControllerType, which tests as false,
// means that no dialog is on top.
ControllerType TopDialog() {
    const auto& types = ControllerType::All();
    const auto top = std::ranges::find_if(types, [](ControllerType type) { return Dialogs()->IsDialogTop(type); });
    return top == types.end() ? ControllerType() : *top;
}

/// Taps the dialog's own button that takes or closes it, or else the dialog, as the reader would: the dialogs that
/// follow it wait for its answer.
Task<> Dismiss(ControllerType dialog) {
    const Ref<SceneObject> root = Dialogs()->GetDialog(dialog)->Owner();
    Ref<SceneObject> button = root;
    // RewardButton goes first, so a dialog showing both is answered by taking the reward. A button
    // that exists but is hidden is passed over, and with neither the tap goes to the middle of the
    // dialog.
    for (const char* name : {"RewardButton", "CloseButton"}) {
        if (const Ref<SceneObject> found = root->FindDescendant(name); found && found->IsActiveInHierarchy()) {
            button = found;
            break;
        }
    }
    // Worked out once, before the press, so the release lands on the same point even if the button
    // moves in the frame between.
    const QPointF point = Stage::Get().ToWindow(button->WorldRect().Center());
    SendMouseAt(QEvent::MouseButtonPress, point);
    co_await NextFrame();
    SendMouseAt(QEvent::MouseButtonRelease, point);
}

/// Rests under each dialog that the home screen opens by itself, and dismisses it, until the next has had time to come.
Task<> MeasureStartUpDialogs() {
    co_await Delay(SETTLE_SECONDS);
    for (int shown = 0; shown < MAX_START_UP_DIALOGS; ++shown) {
        const ControllerType dialog = TopDialog();
        if (!dialog) {
            break;
        }
        co_await MeasureRest("dialog_rest_percent_" + dialog.Name().toStdString());
        co_await Dismiss(dialog);
        co_await Delay(SETTLE_SECONDS);
        // The tap didn't close it, or another of the same type took its place: hide it directly,
        // or the next round would measure the same type again.
        if (TopDialog() == dialog) {
            Dialogs()->Hide(Dialogs()->GetDialog(dialog));
            co_await Delay(SETTLE_SECONDS);
        }
    }
    Dialogs()->HideAll();
}

Task<> MeasureShop() {
    AppContext::Resolve<MainMenuService>()->SwitchMenuPanel(HomePanelType::SHOP, false);
    co_await MeasureRest("shop_rest_percent");
    AppContext::Resolve<MainMenuService>()->SwitchMenuPanel(HomePanelType::HOME, false);
}

Task<> MeasureHome() {
    co_await MeasureStartUpDialogs();
    co_await MeasureRest("home_rest_percent");
    Meters::Report("home_mb", Meters::ResidentMegabytes());
    Meters::ReportFrames();
    for (int swipe = 0; swipe < SWIPES; ++swipe) {
        // Swipes 0 to 2 drag from 0.8 up to 0.3 and swipes 3 to 5 drag back, so the scrolling
        // covers both directions.
        const bool down = swipe < SWIPES / 2;
        co_await Swipe(down ? 0.8 : 0.3, down ? 0.3 : 0.8, SWIPE_FRAMES);
    }
    Meters::ReportFrames("scroll_frame_ms", "scroll_draw_ms");
    co_await MeasureShop();
}

Task<> ReadChapter(bool restOnFirstLine) {
    // Taken before the request, and both times below count from it, so first_line_s includes
    // story_screen_s.
    const double asked = Meters::MonotonicSeconds();
    AppContext::Resolve<ReadingService>()->RequestReadBook(BOOK, nullptr, ChapterReadState::DEFAULT);
    Ref<StoryController> story;
    // The assignment inside the condition is meant: it keeps the controller that ended the wait.
    co_await WaitUntil([&] { return bool(story = FindStory(SceneObject::Roots())); });
    Meters::Report("story_screen_s", Meters::MonotonicSeconds() - asked);
    co_await WaitUntil([&] { return !story->LastTextFromStory.isEmpty(); });
    Meters::Report("first_line_s", Meters::MonotonicSeconds() - asked);
    Meters::Report("first_line_step", story->LastStepFromStory());
    if (restOnFirstLine) {
        co_await MeasureRest("line_rest_percent");
    }
    Meters::ReportFrames();
    // The text is checked before each wait, so the closing line itself isn't tapped here; the loop
    // further down taps on until the congratulation dialog exists.
    while (!story->LastTextFromStory.contains("The end")) {
        co_await WaitUntil([&] { return story->IsWaitingForTap(); });
        co_await Delay(READING_SECONDS);
        co_await TapScenery();
    }
    Meters::ReportFrames("read_frame_ms", "read_draw_ms");
    Meters::Report("chapter_mb", Meters::ResidentMegabytes());
    while (!Dialogs()->HasDialog<CongratulationDialog>()) {
        co_await TapScenery();
        co_await Delay(READING_SECONDS);
    }
    StoryExit::ToHome(HomeScreenArguments::Normal());
    co_await HomeIsLoaded();
    Dialogs()->HideAll();
}

/// The longest wait between two frames, and the highest resident set, since the last call.
struct Stalls {
    double Last = Meters::MonotonicSeconds();
    double LongestGap = 0;
    double PeakMb = 0;

    // Call it once per object: the callback returns true to stay registered and holds `this`, so
    // the object must outlive the frame clock's use of it. Resetting Last keeps the time since
    // construction from counting as a stall.
    void Watch() {
        Last = Meters::MonotonicSeconds();
        FrameClock::Add(FramePhase::END_OF_FRAME, [this] {
            const double now = Meters::MonotonicSeconds();
            // The exchange yields the previous frame's time while storing this one's. Frames at
            // 10.00, 10.02 and 10.52 give gaps of 0.02 and 0.50, and 0.50 is kept.
            LongestGap = std::max(LongestGap, now - std::exchange(Last, now));
            PeakMb = std::max(PeakMb, Meters::ResidentMegabytes());
            return true;
        });
    }
    // Zeroes both maxima but leaves Last alone, so a gap still open at this moment counts in full
    // towards the next name reported.
    void Report(const std::string& name) {
        Meters::Report((name + "_stall_s").c_str(), std::exchange(LongestGap, 0));
        Meters::Report((name + "_peak_mb").c_str(), std::exchange(PeakMb, 0));
    }
};

Ref<SceneObject> FindNamed(const std::vector<Ref<SceneObject>>& objects, const QString& name) {
    for (const Ref<SceneObject>& object : objects) {
        if (object->Name() == name) {
            return object;
        }
        if (const auto below = FindNamed(object->Children(), name)) {
            return below;
        }
    }
    return nullptr;
}

Task<> TapObject(Ref<SceneObject> object) {
    const QPointF point = Stage::Get().ToWindow(object->WorldRect().Center());
    SendMouseAt(QEvent::MouseButtonPress, point);
    co_await NextFrame();
    SendMouseAt(QEvent::MouseButtonRelease, point);
}

/// Greeting, hostile part, end: the greeting's tap leads onto the hostile part, whose line or answers are timed.
Task<> ReadHostileChapter() {
    // Static because the frame callback keeps pointing at it after this coroutine's frame is gone.
    static Stalls stalls;
    const double asked = Meters::MonotonicSeconds();
    AppContext::Resolve<ReadingService>()->RequestReadBook(BOOK, nullptr, ChapterReadState::DEFAULT);
    Ref<StoryController> story;
    co_await WaitUntil([&] { return bool(story = FindStory(SceneObject::Roots())); });
    co_await WaitUntil([&] { return story->IsWaitingForTap(); });
    Meters::Report("first_line_s", Meters::MonotonicSeconds() - asked);
    co_await Delay(SETTLE_SECONDS);
    Meters::Report("before_mb", Meters::ResidentMegabytes());
    stalls.Watch();
    stalls.Report("greeting");
    const double tapped = Meters::MonotonicSeconds();
    co_await TapScenery();
    co_await WaitUntil([&] { return story->LastTextFromStory != "Hi"; });
    Meters::Report("next_text_s", Meters::MonotonicSeconds() - tapped);
    // Zero when the variable is unset or isn't a number, which selects the branch for a huge line.
    const int answers = qEnvironmentVariableIntValue("TALEON_BENCH_ANSWERS");
    if (answers == 0) {
        co_await WaitUntil([&] { return story->IsWaitingForTap(); });
        Meters::Report("line_shown_s", Meters::MonotonicSeconds() - tapped);
        stalls.Report("line");
        co_await Delay(READING_SECONDS);
        co_await TapScenery();
    } else {
        // The first answer takes taps once it has faded in; the last is there once all are built.
        Ref<SceneObject> first;
        co_await WaitUntil(
            [&] { return (first = FindNamed(SceneObject::Roots(), "Option0")) && first->BlocksRaycasts(); });
        Meters::Report("first_answer_s", Meters::MonotonicSeconds() - tapped);
        // The list may show fewer than the script has: it is built once no button has come for a while.
        const Ref<SceneObject> list = first->Parent();
        size_t built = 0;
        double builtAt = Meters::MonotonicSeconds();
        co_await WaitUntil([&] {
            const double now = Meters::MonotonicSeconds();
            // Each change in the count restarts the 2 second quiet period. If the last button
            // comes 3.1 s after the tap, the wait ends a little past 5.1 s, yet answers_built_s is
            // 3.1, since it uses builtAt.
            if (const size_t count = list->Children().size(); count != built) {
                built = count;
                builtAt = now;
            }
            return now - builtAt > SETTLE_SECONDS;
        });
        Meters::Report("answers_built_s", builtAt - tapped);
        Meters::Report("answers_shown", double(built));
        stalls.Report("choice");
        const double answered = Meters::MonotonicSeconds();
        co_await TapObject(FindNamed(SceneObject::Roots(), "Option0"));
        co_await WaitUntil([&] { return story->LastTextFromStory.contains("Took 0"); });
        Meters::Report("answered_s", Meters::MonotonicSeconds() - answered);
    }
    while (!story->LastTextFromStory.contains("The end")) {
        co_await WaitUntil([&] { return story->IsWaitingForTap(); });
        co_await Delay(READING_SECONDS);
        co_await TapScenery();
    }
    stalls.Report("end");
    Meters::Report("end_mb", Meters::ResidentMegabytes());
}

Task<> Play(int chapters) {
    // Runs when the coroutine's locals are destroyed, so the game quits whether Play reaches its
    // end or leaves by an exception.
    const Finally quit([] { Application::Quit(); });
    co_await HomeIsLoaded();
    // The raw clock reading, not a duration.
    Meters::Report("home_at", Meters::MonotonicSeconds());
    if (chapters > 0) {
        Meters::WatchFrames();
        co_await MeasureHome();
    }
    for (int chapter = 0; chapter < chapters; ++chapter) {
        co_await ReadChapter(chapter == 0);
    }
    // Only the variable's presence counts, not its value. With no chapters asked for, MeasureHome
    // hasn't run, so the start-up dialogs are still to be hidden here.
    if (qEnvironmentVariableIsSet("TALEON_BENCH_HOSTILE")) {
        Dialogs()->HideAll();
        co_await ReadHostileChapter();
    }
}

void Launch() {
    GameApplication::Launch();
    // Loading the game's scene drops every waiting task, so the script starts after it.
    FrameClock::Add(FramePhase::END_OF_FRAME, [] {
        if (!AppContext::Container()) {
            return true;
        }
        Play(qEnvironmentVariableIntValue("TALEON_BENCH_CHAPTERS"));
        return false;
    });
}

} // namespace
} // namespace Taleon

int main(int argc, char** argv) {
    return Taleon::Scene::Run(argc, argv, {}, &Taleon::Launch);
}
