#pragma once

#include "platform/base/Event.h"

namespace Taleon {

struct CancellationState;

/// Tells whether work is still wanted. The default token never cancels.
class CancellationToken {
public:
    CancellationToken() = default;

    static CancellationToken Canceled();

    bool IsCancellationRequested() const;
    /// Throws OperationCanceledException.
    void ThrowIfCancellationRequested() const;
    /// Runs `callback` on cancellation, at once if that has happened, unless `owner` has been destroyed by then.
    void Register(Object* owner, Action<> callback) const;

private:
    friend class CancellationSource;

    std::shared_ptr<CancellationState> _state;
};

/// Cancels its tokens. Copies share them; assign a new source to start afresh.
class CancellationSource {
public:
    CancellationSource();

    /// A source that is also cancelled by any of `tokens`.
    static CancellationSource Linked(const std::vector<CancellationToken>& tokens);

    CancellationToken Token() const { return _token; }
    bool IsCancellationRequested() const { return _token.IsCancellationRequested(); }
    void Cancel(const QString& message = "The operation was canceled.") const;
    void CancelAfter(float seconds) const;

private:
    CancellationToken _token;
};

} // namespace Taleon
