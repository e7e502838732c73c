#include "Turns.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace Taleon::Turns {

Input::Input() : _notifier(STDIN_FILENO, QSocketNotifier::Read) {
    QObject::connect(&_notifier, &QSocketNotifier::activated, [this] { Read(); });
}

QString Input::TakeLine() {
    return _lines.isEmpty() ? QString() : _lines.takeFirst();
}

void Input::Read() {
    // The notifier says that a read will not wait; what it gives may end within a line.
    char buffer[4096];
    const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) {
        return;
    }
    if (count <= 0) {
        _closed = true;
        _notifier.setEnabled(false);
        return;
    }
    _pending.append(buffer, count);
    for (qsizetype end = _pending.indexOf('\n'); end >= 0; end = _pending.indexOf('\n')) {
        _lines.append(QString::fromUtf8(_pending.left(end)).trimmed());
        _pending.remove(0, end + 1);
    }
}

void Say(const QString& line) {
    // On a line of its own, whatever the programs' other output left unfinished.
    std::printf("\n%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace Taleon::Turns
