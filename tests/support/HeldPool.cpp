#include "support/HeldPool.h"

#include <QThreadPool>

namespace Taleon {

HeldPool::HeldPool() : _threads(QThreadPool::globalInstance()->maxThreadCount()) {
    for (int thread = 0; thread < _threads; ++thread) {
        QThreadPool::globalInstance()->start([this] {
            _held.release();
            _release.acquire();
            _left.release();
        });
    }
    // Every thread is inside the hold before the test hands over any work.
    _held.acquire(_threads);
}

HeldPool::~HeldPool() {
    _release.release(_threads);
    _left.acquire(_threads);
}

} // namespace Taleon
