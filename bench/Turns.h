#pragma once

#include <QByteArray>
#include <QSocketNotifier>
#include <QStringList>

/// How the editor's benchmark and the bare page type in turns within one stretch of time, so that whatever the machine
/// does meanwhile weighs on both alike. report.py runs both with pipes: the editor's script says when it has come to
/// a turn ("turn show 0", "turn type key_ms 10"), report.py hands that to the bare page, which does it and says
/// "done", and report.py then answers the editor with a line, on which it goes on.
namespace Taleon::Turns {

/// The lines that come on the standard input, read as they come: the main thread, which is also the web engine's,
/// never waits for them.
class Input {
public:
    Input();

    bool HasLine() const { return !_lines.isEmpty(); }
    /// The input was closed: no line will come any more.
    bool Closed() const { return _closed; }
    /// The first line not yet taken, without its end; empty when there is none.
    QString TakeLine();

private:
    void Read();

    QSocketNotifier _notifier;
    QByteArray _pending;
    QStringList _lines;
    bool _closed = false;
};

/// Writes one line for report.py at once.
void Say(const QString& line);

} // namespace Taleon::Turns
