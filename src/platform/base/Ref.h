#pragma once

#include "platform/base/Exception.h"
#include "platform/base/TypeName.h"
#include <atomic>
#include <concepts>
#include <memory>
#include <vector>

namespace Taleon {

class Object;
class Subscription;

/// The counts behind Ref and WeakRef.
class RefControl {
public:
    void Adopt(void* value, void (*destroy)(void*));
    static RefControl* Retain(RefControl* control);
    static void Release(RefControl* control);
    static RefControl* RetainWeak(RefControl* control);
    static void ReleaseWeak(RefControl* control);

    bool IsFreed() const { return _strong == 0; }
    bool IsDestroyed() const { return _destroyed; }

private:
    friend class Object;

    // The first count belongs to whoever constructs the value, so a constructor may already hand out references.
    std::atomic<int> _strong = 1;
    std::atomic<int> _weak = 1;
    bool _destroyed = false;
    void* _value = nullptr;
    void (*_destroy)(void*) = nullptr;
};

/// The counted base: derive from it, once, to make a Ref from `this`, own subscriptions or have coroutine members.
/// Interfaces do not derive from it.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    bool IsDestroyed() const { return _control->IsDestroyed(); }
    RefControl* Control() const { return _control; }

    /// Ends every subscription that names this object as its owner.
    void EndSubscriptions();

protected:
    /// From here on every Ref to this object tests false, although its memory stays valid.
    void MarkDestroyed();

private:
    friend class Subscription;

    RefControl* _control;
    std::vector<std::weak_ptr<Subscription>> _subscriptions;
    /// Ended subscriptions are dropped when the list reaches this size.
    std::size_t _pruneSubscriptionsAt = 0;
};

[[noreturn]] void ThrowNullReference(std::string_view typeName);

/// A shared pointer that throws NullReferenceException instead of crashing, and tests false once its target is
/// destroyed. T may be incomplete, and may be any type: see New.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const Ref& other) : Ref(other._pointer, other._control) {}
    Ref(Ref&& other) noexcept { Swap(other); }
    ~Ref() { RefControl::Release(_control); }

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get(), other.Control()) {}

    /// From `this`, or any other pointer to an Object.
    template <class U>
        requires std::is_convertible_v<U*, T*> && std::is_convertible_v<U*, const Object*>
    Ref(U* object) : Ref(object, object ? static_cast<const Object*>(object)->Control() : nullptr) {}

    /// Points at `pointer` and shares the counts of `control`.
    Ref(T* pointer, RefControl* control)
        : _pointer(pointer), _control(pointer ? RefControl::Retain(control) : nullptr) {}

    Ref& operator=(Ref other) noexcept {
        Swap(other);
        return *this;
    }

    T* operator->() const {
        if (!_pointer) {
            ThrowNullReference(RawTypeName<T>());
        }
        return _pointer;
    }
    std::add_lvalue_reference_t<T> operator*() const { return *operator->(); }
    explicit operator bool() const { return _pointer && !_control->IsDestroyed(); }

    T* Get() const { return _pointer; }
    RefControl* Control() const { return _control; }

    /// The same object as a U, or null when it is none.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(_pointer), _control);
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _control == other.Control();
    }
    bool operator==(const T* other) const { return _pointer == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    void Swap(Ref& other) noexcept {
        std::swap(_pointer, other._pointer);
        std::swap(_control, other._control);
    }

    T* _pointer = nullptr;
    RefControl* _control = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

/// Makes a T, which need not derive from Object: plain records are shared the same way.
template <class T, class... Args>
Ref<T> New(Args&&... args) {
    T* value = new T(std::forward<Args>(args)...);
    RefControl* control = nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
        control = static_cast<Object*>(value)->Control();
    } else {
        control = new RefControl;
    }
    control->Adopt(value, [](void* owned) { delete static_cast<T*>(owned); });
    Ref<T> result(value, control);
    RefControl::Release(control);
    return result;
}

template <class T>
bool IsDestroyed(const Ref<T>& ref) {
    return !ref;
}

/// Refers to an object without keeping it: for pointers back to a parent or an owner.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(const WeakRef& other) : _pointer(other._pointer), _control(RefControl::RetainWeak(other._control)) {}
    ~WeakRef() { RefControl::ReleaseWeak(_control); }

    template <class U>
    WeakRef(const Ref<U>& ref) : _pointer(ref.Get()), _control(RefControl::RetainWeak(ref.Control())) {}

    template <class U>
    WeakRef(U* object) : WeakRef(Ref<U>(object)) {}

    WeakRef& operator=(WeakRef other) noexcept {
        std::swap(_pointer, other._pointer);
        std::swap(_control, other._control);
        return *this;
    }

    /// Null once the object's memory has gone.
    Ref<T> Lock() const { return _control && !_control->IsFreed() ? Ref<T>(_pointer, _control) : nullptr; }
    Ref<T> operator->() const { return Lock(); }
    explicit operator bool() const { return _control && !_control->IsFreed() && !_control->IsDestroyed(); }

private:
    T* _pointer = nullptr;
    RefControl* _control = nullptr;
};

template <class... Args>
using Action = std::function<void(Args...)>;

/// A callback to hand to others: it does not keep `owner`, holds it while it runs, and does nothing once it is gone or
/// destroyed. `function` is a member function of the owner, or a lambda that may capture `this`.
template <class T, class Function>
auto Bind(T* owner, Function function) {
    return [weak = WeakRef<T>(owner), function = std::move(function)](auto&&... args) mutable {
        if (const Ref<T> alive = weak.Lock()) {
            if constexpr (std::is_member_function_pointer_v<Function>) {
                (alive.Get()->*function)(std::forward<decltype(args)>(args)...);
            } else {
                function(std::forward<decltype(args)>(args)...);
            }
        }
    };
}

/// Something that a scope or an owner releases explicitly.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace Taleon
