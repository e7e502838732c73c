#include "platform/base/Event.h"

namespace Taleon {

std::shared_ptr<Subscription> Subscription::Start(Object* owner, QByteArray key, Handler handler) {
    auto subscription = std::make_shared<Subscription>();
    if (owner && owner->IsDestroyed()) {
        return subscription;
    }
    subscription->_owner = owner;
    subscription->_key = std::move(key);
    subscription->_handler = std::make_shared<Handler>(std::move(handler));
    if (owner) {
        std::erase_if(owner->_subscriptions, [](const auto& weak) { return weak.expired(); });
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
    std::erase_if(_subscriptions, [](const auto& subscription) { return subscription->HasEnded(); });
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
