/*
 * Builds the single window, QML engine and animation clock that the scene runs on, and creates
 * scene nodes from embedded QML templates. Window events go to the Qt Quick items first and then
 * to Input, with pointer and wheel positions turned into world coordinates. Qt's own animations
 * move only as far as the stage is told to advance them.
 */
#include "platform/quick/Stage.h"

#include "platform/base/Failures.h"
#include "platform/quick/NodeItem.h"
#include "platform/quick/PictureItem.h"
#include "platform/quick/QmlBridge.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Embedded.h"
#include <QAnimationDriver>
#include <QFontDatabase>
#include <QResource>

namespace Taleon {

namespace {

constexpr QSizeF DESIGN_SIZE(1080, 1920);
constexpr qreal FAR_AWAY = -16384;

std::unique_ptr<Stage> instance;

/// Tells Input of every touch and key after the items have had it.
class SceneWindow final : public QQuickWindow {
public:
    QPointer<QQuickItem> Grabber;

protected:
    bool event(QEvent* event) override {
        // Read before the items handle the event, so that the raycast of a new touch sees the
        // scene as it was when pressed, not as a handler left it.
        const std::vector<PointerEvent> touches = ReadTouches(*event);
        const bool handled = QQuickWindow::event(event);
        // A non-empty list means a mouse or touch event with at least one point, which the cast
        // and `point(0)` rely on. A cancel is left out, as its list comes from `_down` and the
        // event itself may carry no points.
        if (!touches.empty() && event->type() != QEvent::TouchCancel) {
            auto& pointer = static_cast<QPointerEvent&>(*event);
            Grabber = qobject_cast<QQuickItem*>(pointer.exclusiveGrabber(pointer.point(0)));
        }
        for (const PointerEvent& touch : touches) {
            Failures::Guard([&] { Input::Pointer()(touch); });
        }
        if (event->type() == QEvent::KeyPress) {
            const auto& key = static_cast<QKeyEvent&>(*event);
            Failures::Guard([&] { Input::KeyPressed()(key.key(), key.modifiers()); });
        } else if (event->type() == QEvent::Wheel) {
            const auto& wheel = static_cast<QWheelEvent&>(*event);
            // A standard step is 120, so a delta of 240 gives 2 notches and a fine-grained 60
            // gives 0.5.
            const QPointF notches = QPointF(wheel.angleDelta()) / int(QWheelEvent::DefaultDeltasPerStep);
            Failures::Guard(
                [&] { Input::Wheel()(Stage::Get().ToWorld(wheel.position()), {notches.x(), notches.y()}); });
        } else if (event->type() == QEvent::Resize) {
            // Canvases are synced first, so that the handlers of `Resized` run after it.
            Canvas::SyncAll();
            Failures::Guard([] { Screen::Resized()(); });
        }
        return handled;
    }

private:
    std::vector<PointerEvent> ReadTouches(QEvent& event) {
        switch (event.type()) {
        case QEvent::MouseButtonPress: return ReadMouse(static_cast<QMouseEvent&>(event), PointerPhase::BEGAN);
        case QEvent::MouseMove: return ReadMouse(static_cast<QMouseEvent&>(event), PointerPhase::MOVED);
        case QEvent::MouseButtonRelease: return ReadMouse(static_cast<QMouseEvent&>(event), PointerPhase::ENDED);
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: return ReadFingers(static_cast<QTouchEvent&>(event));
        case QEvent::TouchCancel: return CancelAll();
        default: return {};
        }
    }

    std::vector<PointerEvent> ReadMouse(const QMouseEvent& event, PointerPhase phase) {
        // A move names no button of its own, so the held ones are asked; on a release the left
        // button is no longer among the held ones, so the event's own button counts.
        const bool left =
            phase == PointerPhase::MOVED ? event.buttons().testFlag(Qt::LeftButton) : event.button() == Qt::LeftButton;
        // Mouse events that stem from a touch screen are dropped, as the same finger already
        // arrives through `ReadFingers`.
        if (!left || event.deviceType() == QInputDevice::DeviceType::TouchScreen) {
            return {};
        }
        return {Track(0, phase, event.position())};
    }

    std::vector<PointerEvent> ReadFingers(const QTouchEvent& event) {
        std::vector<PointerEvent> touches;
        for (const QEventPoint& point : event.points()) {
            if (point.state() != QEventPoint::Stationary) {
                const PointerPhase phase = point.state() == QEventPoint::Pressed    ? PointerPhase::BEGAN
                                           : point.state() == QEventPoint::Released ? PointerPhase::ENDED
                                                                                    : PointerPhase::MOVED;
                touches.push_back(Track(point.id(), phase, point.scenePosition()));
            }
        }
        return touches;
    }

    std::vector<PointerEvent> CancelAll() {
        std::vector<PointerEvent> touches;
        // Empties `_down` before reporting, so each pointer still down is canceled once, at its
        // last known position.
        for (PointerEvent touch : std::exchange(_down, {})) {
            touch.Phase = PointerPhase::CANCELED;
            touches.push_back(touch);
        }
        return touches;
    }

    PointerEvent Track(int id, PointerPhase phase, QPointF windowPoint) {
        const Vector2 position = Stage::Get().ToWorld(windowPoint);
        // Only the press is tested against the scene. A finger that lands on a control and slides
        // off it keeps `BeganOnControl` true until its release.
        const bool onControl =
            phase == PointerPhase::BEGAN ? !Scene::Raycast(position).empty() : _down.value(id).BeganOnControl;
        _down[id] = {id, phase, position, onControl};
        // An ended pointer is handed out and forgotten in one step, so a later press with the same
        // id starts afresh.
        return phase == PointerPhase::ENDED ? _down.take(id) : _down[id];
    }

    QMap<int, PointerEvent> _down;
};

/// The font database keeps the font's bytes as it is given them: the embedded file itself, rather than a copy in the
/// heap, where the file is stored uncompressed.
void AddEmbeddedFont(const QString& path) {
    const QResource resource(path);
    if (resource.compressionAlgorithm() == QResource::NoCompression && resource.data()) {
        QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size())));
    } else {
        QFontDatabase::addApplicationFont(path);
    }
}

} // namespace

/// Puts Qt's own animations on the frame clock.
class Stage::Driver final : public QAnimationDriver {
public:
    void Advance(double seconds) {
        if (isRunning()) {
            // Added up before `advance()`, which reads `elapsed()`. Summing unrounded seconds
            // avoids drift: 60 frames of 1/60 s make 1000 ms, where rounding each to 17 ms would
            // make 1020.
            _seconds += seconds;
            advance();
        }
    }

    // Qt counts from the driver's latest start.
    qint64 elapsed() const override { return qRound64(_seconds * 1000); }

private:
    void start() override {
        _seconds = 0;
        QAnimationDriver::start();
    }

    double _seconds = 0;
};

Stage& Stage::Get() {
    if (!instance) {
        // `instance` stays null until the constructor returns, so nothing the constructor runs may
        // call `Get()`. The post routine destroys the stage as the Qt application shuts down,
        // ahead of static destruction.
        instance.reset(new Stage);
        qAddPostRoutine([] { instance.reset(); });
    }
    return *instance;
}

Stage::Stage() : _driver(std::make_unique<Driver>()), _texts(std::make_unique<TextsSingleton>()) {
    for (const QString& font : Embedded::List("otf")) {
        AddEmbeddedFont(font);
    }
    qmlRegisterType<NodeItem>("Taleon.Scene", 1, 0, "Node");
    qmlRegisterType<PictureItem>("Taleon.Scene", 1, 0, "PictureItem");
    // The engine does not own this object, so `_texts` has to outlive it.
    qmlRegisterSingletonInstance("Taleon.Scene", 1, 0, "Texts", _texts.get());
    _engine = std::make_unique<QQmlEngine>();
    _engine->addImportPath("qrc:/taleon");
    // The engine reads the modules that templates import on its loader thread, the first time while the first template
    // waits for it; started here, that goes on while the window opens.
    (new QQmlComponent(_engine.get(), _engine.get()))
        ->loadUrl(QUrl("qrc:/taleon/src/platform/quick/EngineWarmUp.qml"), QQmlComponent::Asynchronous);

    _window = std::make_unique<SceneWindow>();
    _window->setTitle("Taleon");
    _window->setColor(Qt::black);
    // Emitted on the GUI thread before the scene graph is synchronized, so repainted pictures show
    // in the same frame.
    QObject::connect(_window.get(), &QQuickWindow::afterAnimating, &PictureItem::RefreshResolutions);
    _driver->install();

    // Not hidden: Qt's positioners go stale below a hidden item.
    _limbo = new QQuickItem(_window->contentItem());
    _limbo->setSize(DESIGN_SIZE);
    _limbo->setPosition({FAR_AWAY, FAR_AWAY});
    _limbo->setOpacity(0);
    _spare = new NodeItem(_limbo);
}

Stage::~Stage() = default;

NodeItem* Stage::CreateItem(const QString& embeddedPath, QQuickItem* parent) {
    // A reference into the map, so the component made below is stored for later calls; the engine
    // owns it as its parent.
    QQmlComponent*& component = _components[embeddedPath];
    if (!component) {
        // Expects a resource path that starts with a colon: ":/a/B.qml" becomes "qrc:/a/B.qml".
        component = new QQmlComponent(_engine.get(), QUrl("qrc" + embeddedPath), _engine.get());
    }
    std::unique_ptr<QObject> object(component->isReady() ? component->beginCreate(_engine->rootContext()) : nullptr);
    if (!object) {
        throw InvalidOperationException(component->errorString().trimmed());
    }
    auto* node = qobject_cast<NodeItem*>(object.get());
    if (node) {
        // Before the bindings run, so that they find a parent.
        node->setParentItem(parent);
    }
    // Runs even for a root of the wrong type, since each `beginCreate` has to be completed;
    // `object` then deletes that root on the throw.
    component->completeCreate();
    if (!node) {
        throw InvalidOperationException("The root of " + embeddedPath + " is not a Node");
    }
    // Keeps the QML garbage collector from deleting the node; from here on its lifetime is up to
    // C++.
    QQmlEngine::setObjectOwnership(object.release(), QQmlEngine::CppOwnership);
    return node;
}

void Stage::TrimCaches() const {
    // Collected first, so that component types held only by garbage count as unused when the cache
    // is trimmed.
    _engine->collectGarbage();
    _engine->trimComponentCache();
    _window->releaseResources();
}

void Stage::CollectGarbage() const {
    _engine->collectGarbage();
}

void Stage::ReleaseGrab() const {
    // The cast holds because the constructor always makes a `SceneWindow`. A grabber destroyed
    // since the last touch reads as null and is skipped.
    if (const QPointer<QQuickItem> grabber = static_cast<SceneWindow&>(*_window).Grabber) {
        grabber->ungrabMouse();
    }
}

void Stage::AdvanceAnimations(double seconds) {
    _driver->Advance(seconds);
}

} // namespace Taleon
