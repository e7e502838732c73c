#include "platform/scene/Scene.h"

#include "platform/async/Background.h"
#include "platform/async/FrameClock.h"
#include "platform/base/Failures.h"
#include "platform/device/Application.h"
#include "platform/net/Http.h"
#include "platform/quick/NodeItem.h"
#include "platform/quick/PictureItem.h"
#include "platform/quick/QmlBridge.h"
#include "platform/quick/Stage.h"
#include "platform/quick/TemplateCache.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/SceneObject.h"
#include <QElapsedTimer>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>
#include <csignal>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Taleon {

namespace {

volatile std::sig_atomic_t askedToQuit = 0;

/// Ctrl+C, or the end of the desktop session, quits as closing the window does. A second signal kills.
void AskToQuit(int signal) {
    askedToQuit = 1;
    std::signal(signal, SIG_DFL);
}

QHash<QString, Action<>> sceneBuilders;
Borders safeAreaInsets;
int scriptCollections = 0;

void SetDefaultVariable(const char* name, const char* value) {
    if (!qEnvironmentVariableIsSet(name)) {
        qputenv(name, value);
    }
}

bool HasGraphicsProcessor() {
    return !QDir("/dev/dri").isEmpty(QDir::System | QDir::NoDotAndDotDot) && QDir("/dev/dri").exists() &&
           qgetenv("QT_QPA_PLATFORM") != "offscreen";
}

/// Left to itself, glibc soon puts pictures into the heaps of the threads that decode them, which hardly ever shrink:
/// the game then grows by some 20 MB a chapter.
void ReturnFreedPicturesToSystem() {
#ifdef __GLIBC__
    constexpr int OWN_MAPPING_FROM_BYTES = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, OWN_MAPPING_FROM_BYTES);
#endif
}

/// Without TZ, glibc reads the zone file again at every conversion to local time, under one lock for the whole
/// process. The ZIP reader converts the date of every file that it reads, and the pool threads that check the bundles
/// at start spent most of their time waiting on each other there. Named as /etc/localtime names it, the same zone is
/// read once; one that is not named so is left for the C library to find.
void NameTimeZone() {
#ifdef __GLIBC__
    const QString zones = "/usr/share/zoneinfo/";
    const QString zone = QFileInfo("/etc/localtime").symLinkTarget();
    if (!qEnvironmentVariableIsSet("TZ") && zone.startsWith(zones) && QFileInfo(zone).isFile()) {
        qputenv("TZ", zone.mid(zones.size()).toUtf8());
    }
#endif
}

void DropPendingWork() {
    Http::AbandonAll();
    TaskFrame::AbandonSuspended();
}

void DestroyRoots(bool alsoKept) {
    for (const Ref<SceneObject>& root : SceneObject::Roots()) {
        if (alsoKept || !root->IsKeptOnLoad()) {
            root->DestroyImmediate();
        }
    }
}

void CollectHits(QQuickItem& item, QPointF windowPoint, std::vector<Ref<SceneObject>>& hits) {
    if (!item.isVisible() || !item.isEnabled() || &item == Stage::Get().Limbo()) {
        return;
    }
    const auto isInside = [&] {
        return item.itemTransform(nullptr, nullptr).isInvertible() && item.contains(item.mapFromScene(windowPoint));
    };
    if (item.clip() && !isInside()) {
        return;
    }
    // Most items keep their children in z order already, and copying the list for each would cost every touch.
    const QList<QQuickItem*>& children = item.childItems();
    const auto visit = [&](const QList<QQuickItem*>& ordered) {
        std::for_each(ordered.rbegin(), ordered.rend(),
                      [&](QQuickItem* child) { CollectHits(*child, windowPoint, hits); });
    };
    if (std::ranges::is_sorted(children, {}, &QQuickItem::z)) {
        visit(children);
    } else {
        QList<QQuickItem*> sorted = children;
        std::ranges::stable_sort(sorted, {}, &QQuickItem::z);
        visit(sorted);
    }

    const auto* node = qobject_cast<NodeItem*>(&item);
    if (!node || !node->BlocksInput() || !isInside()) {
        return;
    }
    // Decoration that takes touches does so for the object that it belongs to.
    for (const QQuickItem* holder = node; holder; holder = holder->parentItem()) {
        if (node = qobject_cast<const NodeItem*>(holder); node && node->Owner) {
            hits.emplace_back(node->Owner);
            return;
        }
    }
}

void ReportPause(Qt::ApplicationState state) {
    static bool wasPaused = false;
    const bool paused = state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden;
    if (std::exchange(wasPaused, paused) != paused) {
        Failures::Guard([paused] { Application::PauseChanged()(paused); });
    }
}

} // namespace

int Scene::Run(int argc, char** argv, const LaunchOptions& defaults, const Action<>& start) {
    ReturnFreedPicturesToSystem();
    PrepareProcess();
    const QGuiApplication application(argc, argv);
    Application::Options() = LaunchOptions::Parse(QCoreApplication::arguments(), defaults);
    QObject::connect(&application, &QGuiApplication::applicationStateChanged, &ReportPause);
    Open();
    std::signal(SIGINT, &AskToQuit);
    std::signal(SIGTERM, &AskToQuit);
    Failures::Guard(start);

    QElapsedTimer sinceLastFrame;
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.callOnTimeout([&] {
        const double seconds = double(sinceLastFrame.nsecsElapsed()) / 1e9;
        sinceLastFrame.start();
        Step(seconds);
        if (askedToQuit != 0) {
            Application::Quit();
        }
        if (const int interval = 1000 / Application::TargetFrameRate(); interval != frames.interval()) {
            frames.setInterval(interval);
        }
    });
    sinceLastFrame.start();
    frames.start();

    const int result = QGuiApplication::exec();
    Failures::Guard([] { Application::Quitting()(); });
    Http::Flush(1);
    Close();
    return result;
}

void Scene::PrepareProcess() {
    // The frame clock drives the animations, which only the basic loop allows.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Compiled templates are kept between runs where the program asks, in a folder that their bytes name.
    TemplateCache::Prepare();
    SetDefaultVariable("QT_MEDIA_BACKEND", "ffmpeg");
    NameTimeZone();
    if (!HasGraphicsProcessor()) {
        SetDefaultVariable("QT_QUICK_BACKEND", "software");
        // Nothing draws with OpenGL then. Qt WebEngine would still make its shared context on X, and with it load
        // Mesa's software driver and its compiler: some 50 MB of the editor's resident set that draw nothing.
        SetDefaultVariable("QT_XCB_GL_INTEGRATION", "none");
    }
}

void Scene::Open() {
    [[maybe_unused]] static const bool SUBSCRIBED = [] {
        Application::PauseChanged().Subscribe(nullptr, &Component::BroadcastPause);
        Application::Quitting().Subscribe(nullptr, &Component::BroadcastQuit);
        return true;
    }();
    safeAreaInsets = {};
    Screen::Resize(Application::Options().WindowSize.width(), Application::Options().WindowSize.height());
    Stage::Get().Window().show();
}

void Scene::Step(double seconds) {
    FrameClock::Step(seconds);
    Stage::Get().AdvanceAnimations(seconds);
    Canvas::SyncAll();
}

void Scene::AfterFrameShown(Object* owner, float atMostSeconds, Action<> action) {
    auto pending = std::make_shared<Action<>>(std::move(action));
    const auto once = Bind(owner, [pending] {
        if (const Action<> action = std::exchange(*pending, nullptr)) {
            action();
        }
    });
    // Either way from the event loop, as the caller's own events come: after the frame that was shown, and outside the
    // frame clock's phases.
    QQuickWindow* window = &Stage::Get().Window();
    QObject::connect(window, &QQuickWindow::frameSwapped, window, once,
                     Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    Timer::Once(owner, atMostSeconds, [window, once] { QTimer::singleShot(0, window, once); });
}

void Scene::Close() {
    DropPendingWork();
    DestroyRoots(true);
    QThreadPool::globalInstance()->waitForDone();
    DropPendingWork();
    FrameClock::Clear();
    SetTranslator(nullptr);
    // Twice: deleting an item schedules its host's deletion.
    for (int pass = 0; pass < 2; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void Scene::Register(const QString& name, Action<> build) {
    sceneBuilders[name] = std::move(build);
}

void Scene::Load(const QString& name) {
    static std::optional<QString> wanted;
    if (!sceneBuilders.contains(name)) {
        throw ArgumentException("No scene is named '" + name + "'");
    }
    DropPendingWork();
    wanted = name;
    FrameClock::Add(FramePhase::DESTROY, [] {
        if (const auto scene = std::exchange(wanted, std::nullopt)) {
            DestroyRoots(false);
            DropPendingWork();
            sceneBuilders[*scene]();
        }
        return false;
    });
}

std::vector<Ref<SceneObject>> Scene::Raycast(Vector2 point) {
    Canvas::SyncAll();
    std::vector<Ref<SceneObject>> hits;
    CollectHits(*Stage::Get().Window().contentItem(), Stage::Get().ToWindow(point), hits);
    return hits;
}

void Scene::SetTranslator(std::function<QString(const QString&)> translate) {
    Stage::Get().Texts().SetTranslator(std::move(translate));
}

void Scene::ReleaseUnusedAssets() {
    Stage::Get().TrimCaches();
}

void Scene::CollectScriptGarbage() {
    Stage::Get().CollectGarbage();
    ++scriptCollections;
}

int Scene::ScriptCollections() {
    return scriptCollections;
}

void Scene::GiveBackFreeMemory() {
#ifdef __GLIBC__
    Background::Run([] { malloc_trim(0); }).Forget();
#endif
}

QImage Scene::Screenshot() {
    Canvas::SyncAll();
    PictureItem::RefreshResolutions();
    return Stage::Get().Window().grabWindow();
}

int Screen::Width() {
    return Stage::Get().Window().width();
}

int Screen::Height() {
    return Stage::Get().Window().height();
}

Vector2 Screen::Size() {
    return {Width(), Height()};
}

float Screen::Dpi() {
    return float(Stage::Get().Window().screen()->logicalDotsPerInch());
}

Rect Screen::SafeArea() {
    const auto [left, bottom, right, top] = safeAreaInsets;
    return {left, bottom, float(Width()) - left - right, float(Height()) - bottom - top};
}

void Screen::SetSafeAreaInsets(Borders insets) {
    safeAreaInsets = insets;
}

void Screen::Resize(int width, int height) {
    Stage::Get().Window().resize(width, height);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    Canvas::SyncAll();
}

Event<>& Screen::Resized() {
    static Event<> event;
    return event;
}

} // namespace Taleon
