#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <deque>
#include <functional>
#include <memory>

class QKeyEvent;
class QQuickItem;

namespace Taleon::WebEngine {

/// Carries the text of a key that the browser's own key path would spoil past it, to the page's script: the browser
/// hands a page one UTF-16 unit of a key's text, so a character beyond U+FFFF lost its high bits (U+1F30A arrived as
/// U+F30A), a key that types several characters typed only its first, and a NUL or a byte-order mark typed nothing.
/// Such a key press bound for the view is held back and its text handed to the page (`Typist`); once the page has it,
/// a marker key (`MARKER_KEY`) takes the key's place on the keys' way, and the page puts the text in where it meets the
/// marker: behind every key typed before it, and before the keys after it, which wait meanwhile. Every other key goes
/// its usual way untouched. A character of two halves that comes in two key presses is joined again.
class TypedTextRelay final : public QObject {
public:
    /// The key that stands for a relayed text on the keys' way: the page knows it as "F24", a key no keyboard here has.
    static constexpr Qt::Key MARKER_KEY = Qt::Key_F24;
    /// Hands `text` to the page to put in at the next marker, and calls `done` once the page has it (or failed to).
    using Typist = std::function<void(const QString& text, std::function<void()> done)>;

    TypedTextRelay(QQuickItem* view, Typist type);
    ~TypedTextRelay() override;

    /// Whether the browser's key path would spoil the text of this press (or release): more than one unit, a half of a
    /// character, a NUL or a byte-order mark. With Control or Meta held, a key is a shortcut and keeps its way.
    static bool NeedsRelay(const QKeyEvent& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool BoundForView() const;
    /// The key's text, joined to a first half that the key before it typed; a first half at its end waits for the
    /// next key, and a half without its other is left out.
    QString Joined(const QKeyEvent& key);
    /// Gives the key's text to the page; the keys after it are held until the page has it.
    void Relay(const QKeyEvent& key);
    void SendMarker();
    /// Sends the held keys on, up to the next one whose text goes to the page.
    void Release();

    QPointer<QQuickItem> _view;
    Typist _type;
    bool _typing = false;
    bool _releasing = false;
    QString _firstHalf;
    std::deque<std::unique_ptr<QKeyEvent>> _held;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Taleon::WebEngine
