/*
 * Counts references in a control block that can outlive its value. The strong count keeps the
 * value and the weak count keeps the block; all strong references together hold one weak count,
 * given back when the value ends.
 */
#include "platform/base/Ref.h"

#include "platform/base/Event.h"

namespace Taleon {

void RefControl::Adopt(void* value, void (*destroy)(void*)) {
    _value = value;
    _destroy = destroy;
}

RefControl* RefControl::Retain(RefControl* control) {
    // A count of zero means that the value is already being destroyed, and a new reference could
    // not keep it.
    if (control && control->_strong++ == 0) {
        qFatal("A Ref was made, or a coroutine started, from a destructor");
    }
    return control;
}

void RefControl::Release(RefControl* control) {
    if (control && --control->_strong == 0) {
        // The block must outlast this call, because the destructor of an Object still reads its
        // counts.
        control->_destroy(control->_value);
        ReleaseWeak(control);
    }
}

RefControl* RefControl::RetainWeak(RefControl* control) {
    if (control) {
        ++control->_weak;
    }
    return control;
}

void RefControl::ReleaseWeak(RefControl* control) {
    if (control && --control->_weak == 0) {
        delete control;
    }
}

Object::Object() : _control(new RefControl) {}

Object::~Object() {
    EndSubscriptions();
    if (_control->IsFreed()) {
        return;
    }
    // Not freed through a Ref: it lived on the stack or inside another object, or its constructor threw.
    if (--_control->_strong != 0) {
        qFatal("An object that was not made by New ended while a Ref or a coroutine still held it");
    }
    RefControl::ReleaseWeak(_control);
}

void Object::EndSubscriptions() {
    // The list is emptied before the loop, so changes to _subscriptions during End do not disturb
    // the iteration.
    for (const auto& weak : std::exchange(_subscriptions, {})) {
        if (const auto subscription = weak.lock()) {
            subscription->End();
        }
    }
}

void Object::MarkDestroyed() {
    _control->_destroyed = true;
    EndSubscriptions();
}

void ThrowNullReference(std::string_view typeName) {
    throw NullReferenceException("Object reference not set to an instance of " +
                                 QString::fromLatin1(typeName.data(), qsizetype(typeName.size())));
}

} // namespace Taleon
