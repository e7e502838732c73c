#pragma once

#include "platform/base/Geometry.h"
#include <QQmlComponent>
#include <QQuickWindow>

namespace Taleon {

class NodeItem;
class TextsSingleton;

/// The Qt objects behind the scene: one window and one QML engine, made on first use and kept until the program ends.
class Stage {
public:
    static Stage& Get();
    ~Stage();

    QQuickWindow& Window() const { return *_window; }
    /// The unseen parent, of the design size, of the objects that have none.
    QQuickItem* Limbo() const { return _limbo; }
    /// Takes the operations on destroyed objects.
    NodeItem* Spare() const { return _spare; }
    TextsSingleton& Texts() const { return *_texts; }

    /// Throws with the template's errors.
    NodeItem* CreateItem(const QString& embeddedPath, QQuickItem* parent);
    /// Takes the mouse away from the item that holds it.
    void ReleaseGrab() const;
    void AdvanceAnimations(double seconds);
    void TrimCaches() const;
    void CollectGarbage() const;

    Vector2 ToWorld(QPointF windowPoint) const { return {windowPoint.x(), _window->height() - windowPoint.y()}; }
    QPointF ToWindow(Vector2 world) const { return {world.X, _window->height() - double(world.Y)}; }

private:
    class Driver;

    Stage();

    std::unique_ptr<Driver> _driver;
    std::unique_ptr<TextsSingleton> _texts;
    std::unique_ptr<QQmlEngine> _engine;
    std::unique_ptr<QQuickWindow> _window;
    QQuickItem* _limbo;
    NodeItem* _spare;
    QHash<QString, QQmlComponent*> _components;
};

} // namespace Taleon
