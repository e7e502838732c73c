#include "webview/TypedTextRelay.h"

#include "core/logging/LoggerFactory.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace Taleon::WebEngine {

namespace {

const auto LOG = LoggerFactory::GetLogger("TypedTextRelay");

constexpr char16_t BYTE_ORDER_MARK = 0xFEFF;

bool IsKey(const QEvent& event) {
    return event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease;
}

} // namespace

TypedTextRelay::TypedTextRelay(QQuickItem* view, Typist type) : _view(view), _type(std::move(type)) {
    if (view && view->window()) {
        view->window()->installEventFilter(this);
    }
    // A view that moves to another window takes the relay with it.
    connect(view, &QQuickItem::windowChanged, this, [this](QQuickWindow* window) {
        if (window) {
            window->installEventFilter(this);
        }
    });
}

TypedTextRelay::~TypedTextRelay() {
    *_alive = false;
}

bool TypedTextRelay::NeedsRelay(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
        return false;
    }
    const QString text = key.text();
    if (text.size() != 1) {
        return text.size() > 1;
    }
    const QChar unit = text[0];
    return unit.isSurrogate() || unit.unicode() == 0 || unit.unicode() == BYTE_ORDER_MARK;
}

bool TypedTextRelay::BoundForView() const {
    if (!_view || !_view->window()) {
        return false;
    }
    for (const QQuickItem* item = _view->window()->activeFocusItem(); item; item = item->parentItem()) {
        if (item == _view) {
            return true;
        }
    }
    return false;
}

bool TypedTextRelay::eventFilter(QObject* watched, QEvent* event) {
    if (_releasing || !IsKey(*event) || !_view || watched != _view->window() || !BoundForView()) {
        return false;
    }
    auto& key = static_cast<QKeyEvent&>(*event);
    if (_typing) {
        _held.emplace_back(key.clone());
        return true;
    }
    if (!NeedsRelay(key)) {
        return false;
    }
    Relay(key);
    return true;
}

QString TypedTextRelay::Joined(const QKeyEvent& key) {
    const QString text = std::exchange(_firstHalf, {}) + key.text();
    QString whole;
    whole.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar unit = text[at];
        if (!unit.isSurrogate()) {
            whole += unit;
        } else if (unit.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            whole += unit;
            whole += text[++at];
        } else if (unit.isHighSurrogate() && at + 1 == text.size()) {
            // Its other half comes with the next key.
            _firstHalf = unit;
        } else {
            LOG->Warn(QString("a key typed half a character (U+%1): it is left out")
                          .arg(QString::number(unit.unicode(), 16).toUpper()));
        }
    }
    return whole;
}

// The release of a key whose text went to the page is no key of the page's: the browser never saw it go down, and
// would stop at half a character in it.
void TypedTextRelay::Relay(const QKeyEvent& key) {
    if (key.type() != QEvent::KeyPress) {
        return;
    }
    const QString text = Joined(key);
    if (text.isEmpty()) {
        return;
    }
    _typing = true;
    _type(text, [this, alive = std::weak_ptr<bool>(_alive)] {
        if (alive.lock()) {
            _typing = false;
            SendMarker();
            Release();
        }
    });
}

// The marker goes the keys' own way, behind every key before it: where the page meets it, it puts the text in.
void TypedTextRelay::SendMarker() {
    if (!_view || !_view->window()) {
        return;
    }
    _releasing = true;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent marker(type, MARKER_KEY, Qt::NoModifier);
        QCoreApplication::sendEvent(_view->window(), &marker);
    }
    _releasing = false;
}

void TypedTextRelay::Release() {
    while (!_held.empty() && !_typing) {
        std::unique_ptr<QKeyEvent> key = std::move(_held.front());
        _held.pop_front();
        if (!_view || !_view->window()) {
            continue;
        }
        if (NeedsRelay(*key)) {
            Relay(*key);
            continue;
        }
        _releasing = true;
        QCoreApplication::sendEvent(_view->window(), key.get());
        _releasing = false;
    }
}

} // namespace Taleon::WebEngine
