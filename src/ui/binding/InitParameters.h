#pragma once

#include "platform/base/Ref.h"
#include <any>

namespace Taleon {

/// One argument for a controller's init method, of any type.
class InitParameter {
public:
    InitParameter(std::nullptr_t) {}
    InitParameter(const char* text) : InitParameter(QString::fromUtf8(text)) {}
    InitParameter(const QString& text);

    template <class T>
        requires(!std::is_same_v<T, InitParameter> && !std::is_same_v<T, std::vector<InitParameter>>)
    InitParameter(T value) : _type(RawTypeName<T>()) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            _number = double(value);
        } else if constexpr (requires { Ref<Object>(value); }) {
            _object = value;
        }
        if constexpr (!std::is_class_v<T> || !requires { std::function(value); }) {
            _value = std::move(value);
        } else {
            _value = std::function(std::move(value));
        }
    }

    /// No value when it cannot stand for a T. Null stands for an empty T, a Ref for one of a related class, an int for
    /// a float, and a value for an optional.
    template <class T>
    std::optional<T> As() const {
        if (const T* exact = std::any_cast<T>(&_value)) {
            return *exact;
        }
        if constexpr (std::is_arithmetic_v<T>) {
            return _number && std::is_floating_point_v<T> ? std::optional(T(*_number)) : std::nullopt;
        } else if constexpr (std::is_default_constructible_v<T> && !std::is_enum_v<T>) {
            return _value.has_value() ? Convert(static_cast<T*>(nullptr)) : std::optional<T>(std::in_place);
        } else {
            return std::nullopt;
        }
    }

    /// Throws InvalidCastException where As has no value.
    template <class T>
    T Get() const {
        std::optional<T> value = As<T>();
        if (!value) {
            ThrowNotA(RawTypeName<T>());
        }
        return std::move(*value);
    }

    /// Empty for null.
    QString TypeName() const;
    /// For the log. A text that is not a translation key is masked: it may be a password or a transfer code.
    QString ToString() const;

private:
    template <class T>
    std::optional<T> Convert(T*) const {
        return std::nullopt;
    }
    template <class T>
    std::optional<std::optional<T>> Convert(std::optional<T>*) const {
        const std::optional<T> value = As<T>();
        return value ? std::optional<std::optional<T>>(value) : std::nullopt;
    }
    template <class T>
    std::optional<Ref<T>> Convert(Ref<T>*) const {
        if constexpr (requires { sizeof(T); }) {
            if (const Ref<T> related = _object.As<T>()) {
                return related;
            }
        }
        return std::nullopt;
    }
    [[noreturn]] void ThrowNotA(std::string_view type) const;

    std::any _value;
    std::string_view _type;
    std::optional<double> _number;
    Ref<Object> _object;
};

using InitParameters = std::vector<InitParameter>;

/// The parameter types of a member function.
template <class... Parameters>
struct Signature {
    static InitParameters Pack(Parameters... values) { return {InitParameter(std::move(values))...}; }
};

template <class Class, class Result, class... Parameters>
Signature<std::remove_cvref_t<Parameters>...> SignatureOf(Result (Class::*)(Parameters...));

/// The arguments for a Controller. Where its `Init` is public they convert to its parameters here, as in a plain call,
/// and the compiler refuses those that do not fit.
template <class Controller, class... Args>
InitParameters InitParametersFor(Args&&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return {};
    } else if constexpr (std::is_same_v<void(std::remove_cvref_t<Args>...), void(InitParameters)>) {
        return (std::forward<Args>(args), ...);
    } else if constexpr (requires { SignatureOf(&Controller::Init); }) {
        return decltype(SignatureOf(&Controller::Init))::Pack(std::forward<Args>(args)...);
    } else {
        return {InitParameter(std::forward<Args>(args))...};
    }
}

} // namespace Taleon
