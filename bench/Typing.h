#pragma once

#include <QImage>
#include <QRect>

class QQuickItem;
class QQuickWindow;

/// How the editor's benchmark and the bare page type into a code page and find the frame that shows each key: the
/// same keys, sent the same way, seen the same way, so that their figures compare.
namespace Taleon::Typing {

/// An author types some ten characters a second.
constexpr double KEY_SPACING_SECONDS = 0.1;
constexpr double SHOWN_WITHIN_SECONDS = 2;
constexpr int KEYS = 200;
/// In each of the sample book's chapters.
constexpr int SAMPLE_KEYS = 100;
/// Typed in turns with the other program in blocks of this many keys, each program going first in every other pair of
/// blocks (ABBA), so that neither always types just after the other's idle spell.
constexpr int KEYS_A_TURN = 10;
constexpr auto TYPED = "the lamp turned once more over the harbour ";

/// Holds the caret still, so that only the typed text changes what the page shows, and adds "benchCaret", which
/// says where the caret is in the view: [left, top, bottom]. On the code page it is one of the page's functions.
extern const char* const PAGE_PROBE;

/// Counts the frames that the window shows; `WatchFor` also checks each new frame against a picture of part of it.
class Frames {
public:
    explicit Frames(QQuickWindow& window);

    int Count() const { return _count; }
    double LastAt() const { return _lastAt; }

    /// The window's pixels in that rectangle now.
    QImage Grab(const QRect& area) const;
    /// From now on, each frame shown is compared with `before` in `area`; the first that differs is kept.
    void WatchFor(const QRect& area, QImage before);
    /// When the first frame that differs was shown, or 0.
    double ChangedAt() const { return _changedAt; }
    void StopWatching() { _area = {}; }

private:
    void OnSwapped();

    QQuickWindow& _window;
    int _count = 0;
    double _lastAt = 0;
    QRect _area;
    QImage _before;
    double _changedAt = 0;
};

/// A press and a release, as the keyboard gives them to the window.
void SendKey(QQuickWindow& window, int key, const QString& text = {});
/// The key of a letter or a blank.
int KeyOf(QChar character);
/// Around the caret of the page that `view` shows, in the window: the character typed there and the caret after it.
QRect CaretArea(const QQuickItem& view, double left, double top, double bottom);

} // namespace Taleon::Typing
