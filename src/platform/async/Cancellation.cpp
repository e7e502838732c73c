/*
 * A source and its tokens share one state: a message, present once cancelled, and an event that
 * fires a single time. A token without a state ignores registrations.
 */
#include "platform/async/Cancellation.h"

#include "platform/async/FrameClock.h"
#include "platform/base/Failures.h"

namespace Taleon {

struct CancellationState {
    std::optional<QString> Message;
    Event<> Canceled;

    static void Cancel(std::shared_ptr<CancellationState> state, const QString& message) {
        if (state && !state->Message) {
            // Set before the callbacks run, so that they already see the cancellation and a nested
            // Cancel does nothing.
            state->Message = message;
            state->Canceled();
            state->Canceled.Clear();
        }
    }
};

CancellationToken CancellationToken::Canceled() {
    const CancellationSource source;
    source.Cancel();
    return source.Token();
}

bool CancellationToken::IsCancellationRequested() const {
    return _state && _state->Message;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceledException(*_state->Message);
    }
}

void CancellationToken::Register(Object* owner, Action<> callback) const {
    if (IsCancellationRequested()) {
        callback();
    } else if (_state) {
        _state->Canceled.Subscribe(owner, [callback] { Failures::Guard(callback); });
    }
}

CancellationSource::CancellationSource() {
    _token._state = std::make_shared<CancellationState>();
}

CancellationSource CancellationSource::Linked(const std::vector<CancellationToken>& tokens) {
    const CancellationSource linked;
    for (const CancellationToken& token : tokens) {
        // Held weakly, so that a long-lived token does not keep the linked state alive. The first
        // token to cancel passes its message on.
        token.Register(nullptr, [weak = std::weak_ptr(linked._token._state), cause = token._state.get()] {
            CancellationState::Cancel(weak.lock(), *cause->Message);
        });
    }
    return linked;
}

void CancellationSource::Cancel(const QString& message) const {
    CancellationState::Cancel(_token._state, message);
}

void CancellationSource::CancelAfter(float seconds) const {
    // If the source is cancelled earlier, the delay fails through the same token, and this Cancel
    // finds Message set and changes nothing.
    Delay(seconds, _token).State()->OnCompleted([source = *this] { source.Cancel(); });
}

} // namespace Taleon
