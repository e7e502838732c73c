/*
 * Plays the game with random taps, drags, scrolls, keys and text until a number of actions is
 * done, the time is up or something fails. Each turn picks a kind of action, carries it out and
 * logs it, then notes the screen, dialogs and story line, and waits until something can be tapped
 * again. Every choice draws from one seeded generator, so a seed repeats a run as long as the game
 * itself behaves the same. The counters kept between turns tell a stuck story or screen from a
 * slow one.
 */
#include "game/story/player/StoryController.h"
#include "game/story/screen/StoryScreen.h"
#include "game/support/StoryTest.h"
#include "platform/scene/Controls.h"
#include "platform/scene/Scene.h"
#include "support/RandomRun.h"
#include "ui/dialogs/DialogController.h"
#include <QElapsedTimer>
#include <random>
#include <set>

namespace Taleon {

namespace {

/// The run's defaults, which the environment overrides (see RandomRunSettings).
const RandomRunSettings DEFAULT_RUN{.Seed = 18, .Actions = 2000, .Seconds = 300};

/// Nothing that takes a tap for this long, or no change of screen, dialog or line over this many actions, is a screen
/// with no way on.
constexpr double NO_WAY_ON_SECONDS = 40;
constexpr int UNCHANGED_ACTIONS = 400;
/// Taps on a story that waits for one, with no dialog open, that bring no line.
constexpr int IDLE_STORY_TAPS = 20;
// How much of the log's end a failure prints.
constexpr int LOGGED_ACTIONS = 80;
/// Of the controls that a finger reaches, this many are weighed against each other.
constexpr int SAMPLED_CONTROLS = 8;

// Searches depth first and adds to the list it is given. An inactive child hides its whole
// subtree, while a control that was found is still searched for controls inside it. The object
// passed in is not tested itself.
void CollectControls(const SceneObject& object, std::vector<Ref<SceneObject>>& found) {
    for (const Ref<SceneObject>& child : object.Children()) {
        if (child->IsActiveInHierarchy()) {
            if (TakesTaps(*child)) {
                found.push_back(child);
            }
            CollectControls(*child, found);
        }
    }
}

/// The name of the object with its parent's, which tells apart the many "CloseButton"s.
QString Label(const Ref<SceneObject>& object) {
    const Ref<SceneObject> parent = object->Parent();
    return (parent ? parent->Name() + "/" : QString()) + object->Name();
}

QString Format(Vector2 point) {
    return QString("(%1, %2)").arg(int(point.X)).arg(int(point.Y));
}

/// Letters of several scripts, digits, signs and an emoji; now and then a long run.
QString RandomText(std::mt19937_64& random) {
    static const QStringList PIECES = {"a",  "Z", "7", " ", "ж",  "Ö",   "ß",   "!",   "%",     "'",
                                       "\"", "<", ";", "@", "日", "😀",  "-",   "_",   "0",     "\\",
                                       "é",  "ğ", "/", "#", "&",  "key", "TAL", "1e9", "DROP ", "\t"};
    // The length counts pieces, not letters: 1 to 12 of them, and one time in ten 20 times as
    // many, so at most 240. A piece such as "DROP " adds five characters at once.
    const int length = std::uniform_int_distribution(1, 12)(random) * (random() % 10 == 0 ? 20 : 1);
    QString text;
    for (int index = 0; index < length; ++index) {
        text += PIECES[qsizetype(random() % PIECES.size())];
    }
    return text;
}

class RandomPlay : public StoryTest {
protected:
    // PickKind chooses one of these and Act carries it out. STORY comes only from the test for a
    // waiting story, not from the weighted table.
    enum class Kind { CONTROL, ANYWHERE, STORY, DRAG, SCROLL, TEXT, KEY, WAIT };

    void SetUp() override {
        _settings = RandomRunSettings::FromEnvironment(DEFAULT_RUN);
        // Seeded before anything is drawn. One more or one fewer draw anywhere in the class
        // changes all that a seed plays after it.
        _random.seed(_settings.Seed);
        // The stand-in sheets of the stores and the sign-in providers have buttons that make them fail, and the game
        // records such a failure as an error.
        for (const char* vendorFailure : {"PaymentDeclined", "Sign-in failed", "Attach error", "failed to attach",
                                          "Attach account unexpected error"}) {
            Allow(vendorFailure);
        }
        std::cout << "Random play: seed " << _settings.Seed << ", " << _settings.Actions
                  << " actions. Again with: TALEON_RANDOM_SEED=" << _settings.Seed
                  << " TALEON_RANDOM_ACTIONS=" << _settings.Actions
                  << " game_tests --gtest_filter='RandomPlay.*' (TALEON_RANDOM_ECHO=1 prints each action)\n";
    }

    /// Plays, checking after each action, until the count is reached or something fails.
    void Play() {
        // Two clocks: this one measures real time and sets the limit, while FrameClock gives the
        // game time for the summary.
        QElapsedTimer clock;
        clock.start();
        const double startTime = FrameClock::Time();
        for (int action = 0; action < _settings.Actions; ++action) {
            // A limit of 0 turns the check off. With 300 the run stops once 300,000 ms have
            // passed, and that is no failure.
            if (_settings.Seconds > 0 && clock.elapsed() > _settings.Seconds * 1000LL) {
                std::cout << "Random play ends early, after " << _settings.Seconds << " s of real time.\n";
                break;
            }
            Act(action);
            // Catches what the action itself set off, before the bookkeeping below can add a
            // failure of its own. Fail then adds the seed and the log to it.
            if (HasFailure()) {
                Fail("a failure");
                break;
            }
            NoteWhereWeAre();
            // Also ends the run when NoteWhereWeAre has just reported a failure, since CheckWayOn
            // looks for one first.
            if (!CheckWayOn()) {
                break;
            }
        }
        const QStringList reached(_reached.begin(), _reached.end());
        // The names and the numbers both come from _kindCounts in key order, so the first number
        // belongs to the first name, and so on.
        std::cout << "Random play, seed " << _settings.Seed << ": " << _log.size() << " actions ("
                  << QStringList(_kindCounts.keys()).join(", ").toStdString() << ": " << Counts().toStdString()
                  << ") in " << clock.elapsed() / 1000 << " s, " << int(FrameClock::Time() - startTime)
                  << " s of game time; " << Server().Count("progress/finish") << " chapters finished, " << _storyLines
                  << " story lines; " << reached.size() << " screens and dialogs: " << reached.join(", ").toStdString()
                  << "\n";
    }

private:
    QString Counts() const {
        QStringList counts;
        for (const int count : _kindCounts) {
            counts.append(QString::number(count));
        }
        return counts.join(", ");
    }

    double Uniform(double from, double to) { return std::uniform_real_distribution(from, to)(_random); }
    // Keeps one pixel away from the edges: in a window 1600 wide, X lies between 1 and 1599.
    Vector2 AnyPoint() { return {float(Uniform(1, Screen::Size().X - 1)), float(Uniform(1, Screen::Size().Y - 1))}; }
    static Vector2 OnScreen(Vector2 point) {
        return {std::clamp(point.X, 1.0F, Screen::Size().X - 1), std::clamp(point.Y, 1.0F, Screen::Size().Y - 1)};
    }

    static std::vector<Ref<SceneObject>> Controls() {
        std::vector<Ref<SceneObject>> controls;
        for (const Ref<SceneObject>& root : SceneObject::Roots()) {
            // CollectControls tests only children, so an inactive root has to be left out here.
            if (root->IsActiveInHierarchy()) {
                CollectControls(*root, controls);
            }
        }
        return controls;
    }

    /// A few of the controls that a finger reaches, in random order.
    std::vector<Ref<SceneObject>> ReachableControls(int wanted) {
        std::vector<Ref<SceneObject>> controls = Controls();
        // Shuffled before the cut, so that the first ones found reachable are a random sample and
        // not always the top of the scene.
        std::ranges::shuffle(controls, _random);
        std::vector<Ref<SceneObject>> reachable;
        const Rect screen{0, 0, Screen::Size().X, Screen::Size().Y};
        for (const Ref<SceneObject>& control : controls) {
            if (int(reachable.size()) == wanted) {
                break;
            }
            // The cheap test first: most of a long shelf is off the screen.
            if (screen.Contains(control->WorldRect().Center()) && IsReachable(control)) {
                reachable.push_back(control);
            }
        }
        return reachable;
    }

    /// Controls tapped less often weigh more, so that the run goes on past the ones it already knows.
    Ref<SceneObject> PickControl() {
        const auto reachable = ReachableControls(SAMPLED_CONTROLS);
        if (reachable.empty()) {
            return nullptr;
        }
        std::vector<double> weights;
        for (const Ref<SceneObject>& control : reachable) {
            // A control not yet tapped weighs 1, one tapped three times 1 / (1 + 3) = 0.25, so the
            // new one is four times as likely. A label that is not in the map counts as 0 taps.
            weights.push_back(1.0 / (1 + _tapped.value(Label(control))));
        }
        return reachable[std::discrete_distribution<size_t>(weights.begin(), weights.end())(_random)];
    }

    static Ref<InputField> FocusedField() {
        for (const Ref<SceneObject>& control : Controls()) {
            if (const auto field = control->GetComponent<InputField>(); field && field->IsFocused()) {
                return field;
            }
        }
        return nullptr;
    }

    // False outside a story too, when there is no controller.
    static bool StoryWaitsForTap() {
        const Ref<StoryController> story = Controller();
        return story && story->IsWaitingForTap();
    }

    Kind PickKind() {
        // Mostly read on, so that chapters end and their choices come.
        if (StoryWaitsForTap() && random() % 4 != 0) {
            return Kind::STORY;
        }
        // The draw comes first, so that the walk through the scene for a focused field is made
        // only one time in three.
        if (random() % 3 == 0 && FocusedField()) {
            return Kind::TEXT;
        }
        // The weights are relative and need not add up to 100. They make 97 here, so CONTROL comes
        // up in about 68 % of these draws.
        static const std::vector<std::pair<Kind, double>> KINDS = {
            {Kind::CONTROL, 66}, {Kind::ANYWHERE, 8}, {Kind::DRAG, 6}, {Kind::SCROLL, 8},
            {Kind::TEXT, 4},     {Kind::KEY, 3},      {Kind::WAIT, 2},
        };
        std::vector<double> weights;
        for (const auto& [kind, weight] : KINDS) {
            weights.push_back(weight);
        }
        return KINDS[std::discrete_distribution<size_t>(weights.begin(), weights.end())(_random)].first;
    }

    void Act(int number) {
        // Read before the action, so that the log names the screen that was acted on and not the
        // one it led to.
        const QString where = Where();
        const Kind kind = PickKind();
        QString done;
        switch (kind) {
        case Kind::CONTROL: done = TapControl(); break;
        case Kind::ANYWHERE: {
            const Vector2 point = AnyPoint();
            TapAt(point);
            done = "tap at " + Format(point);
            break;
        }
        case Kind::STORY: {
            const Vector2 point{float(Screen::Size().X * Uniform(0.15, 0.85)),
                                float(Screen::Size().Y * Uniform(0.55, 0.85))};
            // Where joins the dialogs to the screen with '+', so a tap made while a dialog is open
            // does not count towards the idle story taps.
            _storyTapped = !Where().contains('+');
            TapAt(point);
            done = "story tap at " + Format(point);
            break;
        }
        case Kind::DRAG: {
            const Vector2 from = AnyPoint();
            const Vector2 to = AnyPoint();
            const double seconds = Uniform(0.05, 0.5);
            Drag(from, to, seconds);
            done = QString("drag %1 to %2 in %3 s").arg(Format(from), Format(to)).arg(seconds, 0, 'f', 2);
            break;
        }
        case Kind::SCROLL: done = Scroll(); break;
        case Kind::TEXT: done = EnterText(); break;
        case Kind::KEY: {
            static const std::vector<std::pair<int, QString>> KEYS = {{Qt::Key_Escape, "Escape"},
                                                                      {Qt::Key_Back, "Back"},
                                                                      {Qt::Key_Return, "Return"},
                                                                      {Qt::Key_Backspace, "Backspace"},
                                                                      {Qt::Key_Tab, "Tab"}};
            const auto& [key, name] = KEYS[random() % KEYS.size()];
            PressKey(key);
            done = "key " + name;
            break;
        }
        case Kind::WAIT: {
            const double seconds = Uniform(1, 6);
            Step(seconds);
            done = QString("wait %1 s").arg(seconds, 0, 'f', 1);
            break;
        }
        }
        // TapControl, Scroll and EnterText return an empty text when they find nothing to act on.
        // The turn then becomes a tap at any point, so that no action is lost.
        if (done.isEmpty()) {
            const Vector2 point = AnyPoint();
            TapAt(point);
            done = "tap at " + Format(point) + " (no control)";
        }
        // Counts by the first word of the log text, not by Kind: a TEXT action that only focuses a
        // field is logged as "tap ... for text" and counts as a tap.
        ++_kindCounts[done.section(' ', 0, 0)];
        // Now quick as a second tap, now slow enough for what opens to settle.
        Step(random() % 2 == 0 ? FRAME : Uniform(0.05, 0.3));
        _log.append(QString("%1 %2: %3").arg(number).arg(where, done));
        if (_settings.Echo) {
            std::cerr << _log.back().toStdString() << std::endl;
        }
    }

    QString TapControl() {
        const Ref<SceneObject> control = PickControl();
        if (!control) {
            return {};
        }
        const QString label = Label(control);
        // Label, count and rectangle are all taken before the tap, which may close the screen that
        // the control is on.
        ++_tapped[label];
        const Rect rect = control->WorldRect();
        // Somewhere on it, not always its middle; only the middle is known to reach it.
        const Vector2 middle = rect.Center();
        TapAt(middle);
        return "tap " + label + " at " + Format(middle);
    }

    QString Scroll() {
        std::vector<Ref<SceneObject>> views;
        for (const Ref<SceneObject>& root : SceneObject::Roots()) {
            for (const Ref<ScrollView>& view : root->GetComponentsInChildren<ScrollView>()) {
                if (IsReachable(view->Owner())) {
                    views.push_back(view->Owner());
                }
            }
        }
        if (views.empty()) {
            return {};
        }
        const Ref<SceneObject> view = views[random() % views.size()];
        const Rect rect = view->WorldRect();
        const Vector2 from = rect.Center();
        // At most 45 % of the view's size from its centre, so the drag ends inside the view. In a
        // view 400 high, a reach of 0.25 moves the finger 100 up or down.
        const float reach = float(Uniform(0.1, 0.45));
        const Vector2 away = random() % 2 ? Vector2(0, rect.Size().Y * reach) : Vector2(rect.Size().X * reach, 0);
        // A view that is sliding in reaches past the window, and a finger does not.
        const Vector2 to = OnScreen(random() % 2 ? from + away : from - away);
        const double seconds = Uniform(0.08, 0.5);
        Drag(from, to, seconds);
        return QString("scroll %1 from %2 to %3 in %4 s")
            .arg(Label(view), Format(from), Format(to))
            .arg(seconds, 0, 'f', 2);
    }

    QString EnterText() {
        // Text takes two turns: without a focused field this one only taps a field, and a later
        // one types, which PickKind makes likelier while the focus stays.
        if (!FocusedField()) {
            for (const Ref<SceneObject>& control : ReachableControls(SAMPLED_CONTROLS)) {
                if (control->GetComponent<InputField>()) {
                    TapAt(control->WorldRect().Center());
                    return "tap " + Label(control) + " for text";
                }
            }
            return {};
        }
        const QString text = RandomText(_random);
        Type(text);
        if (random() % 4 == 0) {
            PressKey(Qt::Key_Return);
            return "type '" + text + "' and Return";
        }
        return "type '" + text + "'";
    }

    quint64 random() { return _random(); }

    static QString Where() {
        // There is no container while the game restarts, so no screen can be asked for.
        if (!AppContext::Container()) {
            return "(restarting)";
        }
        // The screen comes first, then each dialog that is not hiding. Act looks for the '+' and
        // NoteWhereWeAre splits at it, so the separator must stay the same in all three.
        QStringList where{Get<ScreenManager>()->CurrentScreenType().Name()};
        for (const Ref<SceneObject>& root : SceneObject::Roots()) {
            for (const Ref<DialogController>& dialog : root->GetComponentsInChildren<DialogController>(true)) {
                if (!dialog->Hiding()) {
                    where.append(dialog->DialogType().Name());
                }
            }
        }
        return where.join('+');
    }

    void NoteWhereWeAre() {
        const QString where = Where();
        // Keeps "(restarting)" out of the screens that the summary lists.
        if (AppContext::Container()) {
            for (const QString& part : where.split('+')) {
                _reached.insert(part);
            }
        }
        const Ref<StoryController> story = Controller();
        // Outside a story the line is -1. Leaving a story therefore resets _lastLine, and coming
        // back to the same line counts as a new one.
        const int line = story ? story->LastStepFromStory() : -1;
        if (story && line != _lastLine) {
            ++_storyLines;
            // A new line ends the row of idle taps. Otherwise the exchange below clears the flag
            // as it reads it, so one story tap adds at most one, and the comparison with ==
            // reports each row once.
            _idleStoryTaps = 0;
        } else if (std::exchange(_storyTapped, false) && ++_idleStoryTaps == IDLE_STORY_TAPS) {
            Fail(QString("no way on: %1 taps on the story brought no line").arg(IDLE_STORY_TAPS));
        }
        _lastLine = line;
        // The line is part of the state, so reading on within one screen counts as change.
        const QString state = where + "#" + QString::number(line);
        if (state != _lastState) {
            _lastState = state;
            _unchangedActions = 0;
        } else if (++_unchangedActions == UNCHANGED_ACTIONS) {
            Fail(QString("no way on: nothing changed over %1 actions").arg(UNCHANGED_ACTIONS));
        }
    }

    // One control is enough, so the search stops at the first. ReachableControls still shuffles,
    // so each look without a waiting story draws from the run's generator.
    bool HasWayOn() { return StoryWaitsForTap() || !ReachableControls(1).empty(); }

    /// False when the run is to end.
    bool CheckWayOn() {
        if (HasFailure()) {
            return false;
        }
        constexpr double LOOK_EVERY = 0.25;
        // Waits in game time, a quarter of a second per look: 40 s are 160 steps before it gives
        // up. Each call starts again from 0, so slow screens do not add up over the run.
        for (double waited = 0; !HasWayOn(); waited += LOOK_EVERY) {
            if (waited >= NO_WAY_ON_SECONDS) {
                Fail(QString("no way on: nothing took a tap for %1 s").arg(NO_WAY_ON_SECONDS));
                return false;
            }
            Step(LOOK_EVERY);
        }
        // The steps taken while waiting can fail as well.
        return !HasFailure();
    }

    void Fail(const QString& what) {
        // The picture is taken first, while the screen is still as it was found. ADD_FAILURE does
        // not stop the test, so the callers have to end the run. With fewer than 80 actions
        // logged, the minimum below keeps last() within the list.
        Shot("random-play-" + QString::number(_settings.Seed));
        ADD_FAILURE() << "Random play found " << what.toStdString() << " with seed " << _settings.Seed << " after "
                      << _log.size() << " actions, at " << Where().toStdString()
                      << ".\nOn the screen: " << VisibleTexts().join(" | ").toStdString() << "\nThe last actions:\n"
                      << _log.last(std::min(_log.size(), qsizetype(LOGGED_ACTIONS))).join('\n').toStdString();
    }

    RandomRunSettings _settings;
    std::mt19937_64 _random;
    QStringList _log;
    // Keyed by Label, so controls that share both their own and their parent's name share one
    // count.
    QMap<QString, int> _tapped;
    QMap<QString, int> _kindCounts;
    std::set<QString> _reached;
    QString _lastState;
    int _unchangedActions = 0;
    // Starts at the value for no story, so the first line read counts as new.
    int _lastLine = -1;
    int _storyLines = 0;
    int _idleStoryTaps = 0;
    bool _storyTapped = false;
};

} // namespace

// Checks nothing itself: the test fails through what Fail reports, a failure raised during play,
// or a crash.
TEST_F(RandomPlay, NeverCrashesFailsOrLeavesAScreenWithNoWayOn) {
    Launch();
    WaitForStartUp();
    Play();
}

} // namespace Taleon
