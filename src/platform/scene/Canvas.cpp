/*
 * Gives an object a drawing order of its own through a host item, which takes its size,
 * visibility, opacity and transform from the object's home in the tree. Sync does this for one
 * canvas, and SyncAll repeats it over the shared list, since the home of one canvas can lie inside
 * the host of another. A CanvasScaler replaces the home's geometry with the screen's size divided
 * by its factor.
 */
#include "platform/scene/Canvas.h"

#include "platform/quick/NodeItem.h"
#include "platform/quick/Stage.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateSettings.h"
#include <QScopedValueRollback>

namespace Taleon {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasScaler);

namespace {

std::vector<WeakRef<Canvas>> canvases;
// Set when a host has moved in the current pass, which calls for another pass.
bool hostMoved = false;

/// As far up as the window's own item, whose opacity is not ours.
qreal EffectiveOpacity(const QQuickItem& item) {
    return item.parentItem() ? item.opacity() * EffectiveOpacity(*item.parentItem()) : 1;
}

} // namespace

void Canvas::SetSortingOrder(int order) {
    _order = order;
    Sync();
}

void Canvas::SyncAll() {
    static bool syncing = false;
    // A call made while a sync is running asks the running loop for another pass and does not
    // recurse.
    if (syncing) {
        hostMoved = true;
        return;
    }
    const QScopedValueRollback guard(syncing, true);
    std::erase_if(canvases, [](const WeakRef<Canvas>& canvas) { return !canvas; });
    // A canvas may lie inside one that comes later in the list.
    hostMoved = true;
    // Capped at one pass per canvas, which settles the worst order and ends the loop even if hosts
    // keep moving: three nested canvases listed innermost first need three passes.
    for (size_t pass = 0; pass < canvases.size() && std::exchange(hostMoved, false); ++pass) {
        // Walks a copy, as OnAttached appends to the list and would invalidate the iterators.
        for (const WeakRef<Canvas>& canvas : std::vector(canvases)) {
            if (canvas) {
                canvas->Sync();
            }
        }
    }
}

void Canvas::OnAttached() {
    _inPixels = SettingOr<bool>(*this, "inPixels", false);
    _order = _inPixels ? 0 : Settings().Read<int>("order");
    Owner()->Item()->EnterHost();
    canvases.emplace_back(this);
    Sync();
}

void Canvas::OnEnable() {
    Sync();
}

void Canvas::OnDisable() {
    Sync();
}

void Canvas::OnDestroy() {
    if (!Owner()->DestroyToken().IsCancellationRequested()) {
        Owner()->Item()->LeaveHost();
    }
}

void Canvas::Sync() {
    NodeItem& item = *Owner()->Item();
    QQuickItem* host = item.Host();
    const QQuickItem* home = item.Home();
    if (!host || !home) {
        return;
    }
    if (_inPixels) {
        SyncInPixels(*host, *home);
        return;
    }
    host->setZ(_order);
    if (const auto scaler = Owner()->GetComponent<CanvasScaler>()) {
        const double factor = scaler->ScaleFactor();
        // With a factor of 2, a screen of 1080 x 1920 gives a host of 540 x 960 units, which the
        // transform below doubles to cover the window.
        host->setSize(QSizeF(Screen::Width(), Screen::Height()) / factor);
        host->setVisible(IsActiveAndEnabled());
        host->setOpacity(1);
        hostMoved |= item.MoveHost(QTransform::fromScale(factor, factor));
        return;
    }
    host->setSize(home->size());
    host->setVisible(IsActiveAndEnabled() && home->isVisible());
    host->setEnabled(home->isEnabled());
    host->setOpacity(EffectiveOpacity(*home));
    hostMoved |= item.MoveHost(home->itemTransform(nullptr, nullptr));
}

void Canvas::SyncInPixels(QQuickItem& host, const QQuickItem& home) {
    const QTransform toWindow = home.itemTransform(nullptr, nullptr);
    // In front of everything of its canvas's order, behind the next order.
    constexpr double IN_FRONT = 0.5;
    host.setZ(EnclosingOrder() + IN_FRONT);
    // The scale goes into the size, so that the transform below holds a shift alone: 100 units at
    // a scale of 1.5 make a host 150 wide.
    host.setSize(QSizeF(home.width() * toWindow.m11(), home.height() * toWindow.m22()));
    host.setVisible(IsActiveAndEnabled() && home.isVisible());
    host.setEnabled(home.isEnabled());
    host.setOpacity(EffectiveOpacity(home));
    hostMoved |= Owner()->Item()->MoveHost(QTransform::fromTranslate(toWindow.dx(), toWindow.dy()));
}

int Canvas::EnclosingOrder() const {
    for (Ref<SceneObject> object = Owner()->Parent(); object; object = object->Parent()) {
        if (const Ref<Canvas> canvas = object->GetComponent<Canvas>()) {
            return canvas->SortingOrder();
        }
    }
    return 0;
}

void CanvasScaler::OnAttached() {
    Owner()->Stretch();
    Canvas::SyncAll();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    _reference = resolution;
    Canvas::SyncAll();
}

void CanvasScaler::SetConstantScaleFactor(std::optional<float> factor) {
    _constantFactor = factor;
    Canvas::SyncAll();
}

float CanvasScaler::ScaleFactor() const {
    const Vector2 screen = Screen::Size();
    // The smaller ratio wins, so that the reference size fits both ways: 1080 x 2400 against 1080
    // x 1920 gives min(1, 1.25) = 1. The floor keeps Sync from dividing by zero.
    return std::max(_constantFactor.value_or(std::min(screen.X / _reference.X, screen.Y / _reference.Y)), 0.01F);
}

} // namespace Taleon
