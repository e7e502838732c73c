#include "platform/base/Event.h"

namespace Taleon {
namespace {

constexpr std::size_t FIRST_PRUNE_SIZE = 16;

/// Drops the ended entries only once the list has doubled since it was last pruned, so that adding one costs the same
/// however many there are: an event or an owner may have a hundred thousand subscriptions.
template <class List, class Ended>
void PruneNowAndThen(List& list, std::size_t& pruneAt, Ended ended) {
    if (list.size() < pruneAt) {
        return;
    }
    std::erase_if(list, ended);
    pruneAt = std::max(FIRST_PRUNE_SIZE, 2 * list.size());
}

} // namespace

std::shared_ptr<Subscription> Subscription::Start(Object* owner, QByteArray key, Handler handler) {
    auto subscription = std::make_shared<Subscription>();
    if (owner && owner->IsDestroyed()) {
        return subscription;
    }
    subscription->_owner = owner;
    subscription->_key = std::move(key);
    subscription->_handler = std::make_shared<Handler>(std::move(handler));
    if (owner) {
        PruneNowAndThen(owner->_subscriptions, owner->_pruneSubscriptionsAt,
                        [](const auto& weak) { return weak.expired(); });
        owner->_subscriptions.push_back(subscription);
    }
    return subscription;
}

void Subscription::Call(void* arguments) const {
    const auto handler = _handler;
    if (!handler || (_owner && _owner->Control()->IsFreed())) {
        return;
    }
    const Ref<Object> keepAlive = _owner;
    (*handler)(arguments);
}

bool Subscription::Matches(const Object* owner, const QByteArray& key) const {
    return _owner == owner && (key.isEmpty() || key == _key);
}

void EventBase::Add(Object* owner, QByteArray key, Subscription::Handler handler) {
    PruneNowAndThen(_subscriptions, _pruneAt, [](const auto& subscription) { return subscription->HasEnded(); });
    _subscriptions.push_back(Subscription::Start(owner, std::move(key), std::move(handler)));
}

void EventBase::Remove(const Object* owner, const QByteArray& key) {
    for (const auto& subscription : std::vector(_subscriptions)) {
        if (subscription->Matches(owner, key)) {
            subscription->End();
        }
    }
}

void EventBase::Call(void* arguments) const {
    for (const auto& subscription : std::vector(_subscriptions)) {
        subscription->Call(arguments);
    }
}

void EventBase::Clear() {
    for (const auto& subscription : std::exchange(_subscriptions, {})) {
        subscription->End();
    }
}

bool EventBase::IsEmpty() const {
    return std::ranges::all_of(_subscriptions, [](const auto& subscription) { return subscription->HasEnded(); });
}

} // namespace Taleon
