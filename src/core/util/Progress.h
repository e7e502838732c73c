#pragma once

#include "platform/base/Event.h"

namespace Taleon {

/// A progress value that tells its listeners whenever it has climbed by a hundredth.
class Progress final : public IDisposable {
public:
    /// Reports nothing.
    Progress& Add(float amount) {
        _size += amount;
        return *this;
    }

    void Update(float value) {
        _size = value;
        if (_size - _current >= STEP) {
            Report();
        }
    }

    void CompleteAll() {
        _size = 1;
        Report();
    }

    void Dispose() override { OnProgress.Clear(); }

    Event<float> OnProgress;

private:
    static constexpr float STEP = 0.01F;

    void Report() {
        _current = _size;
        OnProgress(_current);
    }

    float _size = 0;
    /// What was reported last.
    float _current = 0;
};

} // namespace Taleon
