/*
 * Drives the game's scene inside a test as a player would, in stepped time, and turns problems
 * that would otherwise pass unseen into test failures. Waiting, tapping, typing and dragging all
 * come down to `Step`, which first lets background work finish and then advances the scene one
 * frame at a time. Time limits therefore count frames and not the speed of the machine. Qt's
 * warnings and failures nobody handled meet in `ReportProblem`, which fails the test unless their
 * text was allowed.
 */
#include "support/SceneTest.h"

#include "platform/async/Background.h"
#include "platform/base/Failures.h"
#include "platform/device/Application.h"
#include "platform/quick/NodeItem.h"
#include "platform/quick/Stage.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Controls.h"
#include "platform/scene/Scene.h"
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

namespace Taleon {

namespace {

constexpr double TAP_TIMEOUT = 20;

// The test that Qt's messages are charged to; null between tests, when they are just printed.
std::atomic<SceneTest*> running = nullptr;

// Fails the running test for a warning or critical message of the main thread. Other threads'
// messages are only printed, since the lists that `ReportProblem` uses have no lock. A fatal
// message is printed too, because Qt ends the process as soon as this returns.
void OnQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    SceneTest* test = running;
    // Qt warns of this at the first video frame on any machine without a GPU.
    const bool harmless = message.contains("No RHI backend. Using CPU conversion");
    if (harmless || type == QtDebugMsg || type == QtInfoMsg || type == QtFatalMsg || !test ||
        QThread::currentThread() != qApp->thread()) {
        if (type == QtWarningMsg || type == QtCriticalMsg) {
            SceneTest::ShowProblem(harmless ? "allowed" : "qt", message);
        }
        fprintf(stderr, "%s\n", qPrintable(message));
    } else {
        test->ReportProblem(message);
    }
}

QQuickWindow& Window() {
    return Stage::Get().Window();
}

QPoint ToWindow(Vector2 world) {
    return Stage::Get().ToWindow(world).toPoint();
}

/// Off screen the frames are laid out but not painted, which would take most of a test's time.
void SetPainting(bool painting) {
    // Only the offscreen platform is ever made transparent; on a real display the window stays
    // visible throughout.
    Window().contentItem()->setOpacity(painting || QGuiApplication::platformName() != "offscreen" ? 1 : 0);
}

// Collects the active objects that match the path, at any depth. Levels between two names may be
// left out: "Shop/Buy" finds a Buy anywhere below a Shop. An inactive object hides everything
// below it.
void CollectNamed(const std::vector<Ref<SceneObject>>& objects, const QStringList& path,
                  std::vector<Ref<SceneObject>>& found) {
    for (const Ref<SceneObject>& object : objects) {
        if (!object->IsActiveSelf()) {
            continue;
        }
        const bool matches = object->Name() == path.front();
        if (matches && path.size() == 1) {
            found.push_back(object);
        }
        // A name is used up only by a match. The last one is kept, so a match inside another match
        // is found as well.
        CollectNamed(object->Children(), matches && path.size() > 1 ? path.mid(1) : path, found);
    }
}

void CollectTexts(const QQuickItem& item, QStringList& texts) {
    // The window's root item has no parent and is exempt from the opacity check: `SetPainting`
    // makes it transparent off screen, and no text would be found otherwise.
    if (!item.isVisible() || (item.opacity() == 0 && item.parentItem())) {
        return;
    }
    if (const QString text = item.property("shownText").toString(); !text.isEmpty()) {
        texts.append(text);
    }
    for (const QQuickItem* child : item.childItems()) {
        CollectTexts(*child, texts);
    }
}

// Moves each scroll view around the object so that the object comes to its middle, as far as the
// view's range allows.
void ScrollIntoView(const Ref<SceneObject>& object) {
    for (Ref<SceneObject> holder = object->Parent(); holder; holder = holder->Parent()) {
        const auto scroll = holder->GetComponent<ScrollView>();
        if (scroll && holder->WorldScale().X > 0) {
            // World distances are divided by the view's scale to get its own units, and Y is
            // flipped because offsets grow downwards. At scale 0.5, an object 300 below the middle
            // gives -600, so the offset grows by 600. A view scaled to 0 is skipped, as it would
            // divide by zero.
            const Vector2 away = (object->WorldRect().Center() - holder->WorldRect().Center()) / holder->WorldScale().X;
            const Vector2 wanted = scroll->Offset() + Vector2(away.X, -away.Y);
            scroll->SetOffset(
                {std::clamp(wanted.X, 0.0F, scroll->MaxOffset().X), std::clamp(wanted.Y, 0.0F, scroll->MaxOffset().Y)});
        }
    }
}

} // namespace

SceneTest::SceneTest() {
    running = this;
    // Installed before the scene opens, so that warnings raised while opening count against the
    // test.
    qInstallMessageHandler(OnQtMessage);
    // Qt complains on a display without a sound server, which the game does without.
    Allow("pa_context_connect");
    Application::Options() = {.DataDir = _dataDir.path(), .WindowSize = ChosenWindowSize(), .UseKeyStore = false};
    Application::UrlOpened().Subscribe(this, [] {});
    for (auto* notice : {&Failures::Unhandled(), &Failures::UnobservedTask(), &Failures::UnhandledRejection()}) {
        notice->Subscribe(this,
                          [this](const std::exception_ptr& failure) { ReportProblem(DescribeException(failure)); });
    }
    // From here on time moves by steps, starting at the real date.
    FrameClock::SetSteppedNow(QDateTime::currentMSecsSinceEpoch());
    Scene::Open();
    Window().requestActivate();
    SetPainting(false);
}

SceneTest::~SceneTest() {
    // Closed while `running` is still set, so that a warning during closing still fails the test.
    Scene::Close();
    FrameClock::SetSteppedNow(std::nullopt);
    running = nullptr;
}

// An allowed text need only be part of the message. A failure is recorded without stopping the
// test, so one run can report several.
void SceneTest::ReportProblem(const QString& text) {
    if (std::ranges::any_of(_allowed, [&](const QString& allowed) { return text.contains(allowed); })) {
        _passed.append(text);
        ShowProblem("allowed", text);
    } else {
        ShowProblem("failed", text);
        ADD_FAILURE() << text.toStdString();
    }
}

void SceneTest::ShowProblem(const QString& kind, const QString& text) {
    static const bool shown = qEnvironmentVariableIsSet("TALEON_PROBLEMS");
    if (shown) {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        const QString name = test ? QString("%1.%2").arg(test->test_suite_name(), test->name()) : QString("-");
        fprintf(stderr, "PROBLEM %s %s: %s\n", qPrintable(kind), qPrintable(name), qPrintable(text));
    }
}

// Waits in real time, with the frame clock standing still, until background work is done, so that
// its results land in the same frame on a slow machine as on a fast one. Work that outlasts the
// patience is given up and no longer waited for.
void SceneTest::HoldForOutstandingWork() {
    QDeadlineTimer deadline;
    for (qint64 begun = -1; Background::ActivityCount() > _givenUp; QThread::usleep(200)) {
        // A default deadline has already expired; the -1 makes the first pass set it. Later, each
        // newly begun activity renews it, so a long chain of short jobs is not cut off.
        if (std::exchange(begun, Background::ActivitiesBegun()) != Background::ActivitiesBegun()) {
            deadline.setRemainingTime(qint64(_patience * 1000));
        }
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (deadline.hasExpired()) {
            break;
        }
    }
    // With two jobs stuck this becomes 2, and only a third holds the next frame. It falls again
    // once the stuck ones finish.
    _givenUp = Background::ActivityCount();
}

void SceneTest::Step(double seconds) {
    // The small margin keeps rounding in the sum of frames from adding one frame too many.
    for (double passed = 0; passed < seconds - 1e-6; passed += FRAME) {
        HoldForOutstandingWork();
        Scene::Step(FRAME);
        // `processEvents` alone does not carry out `deleteLater` here, so those events are sent by
        // hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        // Makes the window draw now instead of when the display asks for it.
        QEvent draw(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&Window(), &draw);
    }
}

// The condition is tested before the first frame and again after the last, so one that already
// holds costs no time, and 0 seconds tests it just once.
bool SceneTest::StepUntil(const std::function<bool()>& condition, double seconds) {
    for (const double end = FrameClock::Time() + seconds; !condition(); Step()) {
        if (FrameClock::Time() >= end) {
            return false;
        }
    }
    return true;
}

void SceneTest::WaitFor(const QString& what, const std::function<bool()>& condition, double seconds) {
    if (!StepUntil(condition, seconds)) {
        Shot(QString("timeout-") + testing::UnitTest::GetInstance()->current_test_info()->name());
        throw TimeoutException("Waited in vain for " + what + ". On the screen: " + VisibleTexts().join(" | "));
    }
}

std::vector<Ref<SceneObject>> SceneTest::FindAll(const QString& path) {
    std::vector<Ref<SceneObject>> found;
    CollectNamed(SceneObject::Roots(), path.split('/'), found);
    return found;
}

Ref<SceneObject> SceneTest::Find(const QString& path) {
    const auto found = FindAll(path);
    return found.empty() ? nullptr : found.front();
}

Ref<SceneObject> SceneTest::WaitFor(const QString& path, double seconds) {
    WaitFor(path, [&] { return bool(Find(path)); }, seconds);
    return Find(path);
}

QStringList SceneTest::VisibleTexts(const Ref<SceneObject>& below) {
    QStringList texts;
    CollectTexts(below ? *below->Item() : *Window().contentItem(), texts);
    return texts;
}

// The middle must lie on the screen and the first thing hit there must belong to the object, so a
// button under a popup does not count.
bool SceneTest::IsReachable(const Ref<SceneObject>& object) {
    const Vector2 middle = object->WorldRect().Center();
    const auto hits = Scene::Raycast(middle);
    return Rect{0, 0, Screen::Size().X, Screen::Size().Y}.Contains(middle) && !hits.empty() &&
           hits.front()->IsChildOf(object);
}

// Taps once a candidate is reachable and its middle has moved less than 1 since the previous
// check, a step earlier: 100 then 140 waits on, 140 then 140.4 taps. This keeps a tap from missing
// a control that is still sliding in.
void SceneTest::TapWhenReady(const QString& what, const std::function<std::vector<Ref<SceneObject>>()>& candidates) {
    // A button that pulses about its middle is at rest too.
    std::optional<Vector2> before;
    WaitFor(
        "something to tap at " + what,
        [&] {
            const auto objects = candidates();
            const auto reachable = std::ranges::find_if(objects, &IsReachable);
            if (reachable == objects.end()) {
                if (!objects.empty()) {
                    // Only the first candidate is scrolled to when none can be reached.
                    ScrollIntoView(objects.front());
                }
                // Forgets the old place, so that rest is measured anew once something is
                // reachable.
                before.reset();
                return false;
            }
            const Vector2 now = (*reachable)->WorldRect().Center();
            const auto last = std::exchange(before, now);
            return last && (*last - now).Magnitude() < 1;
        },
        TAP_TIMEOUT);
    // Set for certain, since a wait in vain throws.
    TapAt(*before);
}

void SceneTest::Tap(const QString& path) {
    TapWhenReady(path, [&] { return FindAll(path); });
}

void SceneTest::Tap(const Ref<SceneObject>& object) {
    TapWhenReady(object->Name(), [&] { return std::vector{object}; });
}

void SceneTest::TapAt(Vector2 point) {
    Press(point);
    Release(point);
}

void SceneTest::Press(Vector2 point) {
    QTest::mousePress(&Window(), Qt::LeftButton, {}, ToWindow(point));
    Step();
}

void SceneTest::MoveTo(Vector2 point) {
    QTest::mouseMove(&Window(), ToWindow(point), int(FRAME * 1000));
    Step();
}

void SceneTest::Release(Vector2 point) {
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, ToWindow(point));
    Step();
}

void SceneTest::Drag(Vector2 from, Vector2 to, double seconds) {
    // Even a drag shorter than a frame makes one move, and the last move lands exactly on `to`.
    const int frames = std::max(int(seconds / FRAME), 1);
    Press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        MoveTo(from + (to - from) * (float(frame) / float(frames)));
    }
    Release(to);
}

void SceneTest::Type(const QString& text) {
    // A key's text is a whole character, as the platform's input gives it: a half of a pair beyond U+FFFF alone is no
    // character, and a text field drops it.
    for (const char32_t character : text.toUcs4()) {
        // Qt's key codes for letters are those of the capitals, so "a" is sent as key A with the
        // text "a".
        QTest::sendKeyEvent(QTest::Click, &Window(), Qt::Key(QChar::toUpper(character)),
                            QString::fromUcs4(&character, 1), {});
    }
    Step();
}

void SceneTest::PressKey(int key, Qt::KeyboardModifiers modifiers) {
    QTest::sendKeyEvent(QTest::Click, &Window(), Qt::Key(key), QString(), modifiers);
    Step();
}

Ref<SceneObject> SceneTest::CreateCanvas(int order) {
    const auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>()->SetSortingOrder(order);
    canvas->AddComponent<CanvasScaler>();
    return canvas;
}

Ref<SceneObject> SceneTest::Instantiate(const QString& templateName, const Ref<SceneObject>& parent) {
    return ObjectTemplate::FindEmbedded(templateName)->Instantiate(parent);
}

// TALEON_SIZE comes before the program's own size, and that before the default. A malformed value
// such as "540 x 1200" ends the run, so that nobody tests at a size they did not ask for.
QSize SceneTest::ChosenWindowSize(QSize programs) {
    static const QRegularExpression FORM(R"(^(\d+)x(\d+)$)");
    const QString chosen = qEnvironmentVariable("TALEON_SIZE");
    if (chosen.isEmpty()) {
        return programs.isEmpty() ? LaunchOptions().WindowSize : programs;
    }
    const QRegularExpressionMatch size = FORM.match(chosen);
    if (!size.hasMatch()) {
        qFatal("TALEON_SIZE should read WIDTHxHEIGHT, as 540x1200");
    }
    return {size.captured(1).toInt(), size.captured(2).toInt()};
}

QString SceneTest::ChosenLanguage() {
    return qEnvironmentVariable("TALEON_LANG", "en").toUpper();
}

// Painting is switched on just for the picture, which would be blank off screen otherwise.
QImage SceneTest::Screenshot() {
    SetPainting(true);
    const QImage image = Scene::Screenshot();
    SetPainting(false);
    return image;
}

// Does nothing unless TALEON_SHOTS names a folder, which is made if need be; a second picture of
// the same name replaces the first.
void SceneTest::Shot(const QString& name) {
    // An empty value would name the working folder.
    if (const QString path = qEnvironmentVariable("TALEON_SHOTS"); !path.isEmpty()) {
        const QDir folder(path);
        folder.mkpath(".");
        Screenshot().save(folder.filePath(name + ".png"));
    }
}

} // namespace Taleon
