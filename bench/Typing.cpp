/*
 * Sends keys to a window and finds the first frame that shows their effect. A caller grabs the
 * caret's area, gives that picture to `WatchFor` and then sends the key; `OnSwapped` compares each
 * later frame until one differs. The watch must begin before the key is sent, or the frame that
 * shows it could be missed.
 */
#include "Typing.h"

#include "Meters.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

namespace Taleon::Typing {

const char* const PAGE_PROBE = R"(
    (function () {
        var cm = document.querySelector(".CodeMirror").CodeMirror;
        cm.setOption("cursorBlinkRate", 0);
        var functions = window.taleonPage ? window.taleonPage.functions : window;
        functions.benchCaret = function () {
            var at = cm.cursorCoords(null, "window");
            return [at.left, at.top, at.bottom];
        };
    })();
)";

Frames::Frames(QQuickWindow& window) : _window(window) {
    QObject::connect(&window, &QQuickWindow::frameSwapped, [this] { OnSwapped(); });
}

QImage Frames::Grab(const QRect& area) const {
    return _window.screen()
        ->grabWindow(_window.winId(), area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

void Frames::WatchFor(const QRect& area, QImage before) {
    _area = area;
    _before = std::move(before);
    _changedAt = 0;
}

void Frames::OnSwapped() {
    ++_count;
    // Read before the grab, so that the grab's own cost stays out of the measured time.
    _lastAt = Meters::MonotonicSeconds();
    if (_area.isEmpty() || _changedAt > 0) {
        return;
    }
    if (Grab(_area) != _before) {
        _changedAt = _lastAt;
    }
}

void SendKey(QQuickWindow& window, int key, const QString& text) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&window, &event);
    }
}

int KeyOf(QChar character) {
    // Holds for a to z in either case: 'c' gives Key_A + 2, which is Key_C.
    return character == u' ' ? Qt::Key_Space : Qt::Key_A + (character.toLower().unicode() - u'a');
}

QRect CaretArea(const QQuickItem& view, double left, double top, double bottom) {
    const QPointF from = view.mapToScene({left, top});
    const QPointF to = view.mapToScene({left, bottom});
    constexpr int BEFORE = 4;
    constexpr int AFTER = 40;
    // In the window, a caret at x 100 from y 50 to 70 gives x 96, y 50, 44 wide, 20 high. The
    // height is at least 1, as `OnSwapped` ignores an empty area.
    return QRect(int(from.x()) - BEFORE, int(from.y()), BEFORE + AFTER, std::max(1, int(to.y() - from.y())));
}

} // namespace Taleon::Typing
