#pragma once

namespace Taleon {

/// A callback as an object, so that it can travel in an untyped parameter list.
template <class... Args>
class ICallbackObject {
public:
    virtual ~ICallbackObject() = default;
    virtual void Invoke(Args... params) const = 0;
};

/// Calls a function with the arguments it is given.
template <class... Args>
class CallbackObject final : public ICallbackObject<Args...> {
public:
    explicit CallbackObject(std::function<void(Args...)> callback) : _callback(std::move(callback)) {}

    void Invoke(Args... params) const override { _callback(std::move(params)...); }

private:
    std::function<void(Args...)> _callback;
};

/// Calls a function with the argument it is given and a second one fixed in advance.
template <class T1, class T2>
class CallbackObjectParam final : public ICallbackObject<T1> {
public:
    CallbackObjectParam(std::function<void(T1, T2)> callback, T2 param)
        : _callback(std::move(callback)), _param(std::move(param)) {}

    void Invoke(T1 param) const override { _callback(std::move(param), _param); }

private:
    std::function<void(T1, T2)> _callback;
    T2 _param;
};

} // namespace Taleon
