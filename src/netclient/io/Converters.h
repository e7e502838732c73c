/*
 * Converts between Value and C++ types through one Converter specialization per kind of type.
 * ConvertInput and ConvertOutput are the way in, and the container converters call them again for
 * their elements, so nested types resolve step by step. Enumeration names pass through
 * EncodeEnumName and DecodeEnumName and thus follow the convention set in SerializationContext.
 */
#pragma once

#include "netclient/io/SerializationContext.h"
#include "platform/base/Enums.h"

/// Between the shapes that the codec knows and the declared types of members: lists, dictionaries, arrays and
/// enumerations. The declared type picks its converter at compile time, so a type that cannot travel does not compile.
namespace Taleon::Net::Converters {

/// Null gives T's default. A value of another type throws ProtocolError.
template <class T>
T ConvertInput(const Value& value);
template <class T>
Value ConvertOutput(const T& value);

/// A copy in which every list and map is a new one.
Value CopyContainers(const Value& value, int depth = 0);
QString EncodeEnumName(const QString& memberName);
QString DecodeEnumName(const QString& text);

// A set has a key_type but no mapped_type, so it does not count as a dictionary.
template <class T>
concept Dictionary = requires {
    typename T::key_type;
    typename T::mapped_type;
};
// Scalars are excluded because a text type such as QString has push_back too and would be taken
// apart into characters.
template <class T>
concept List = !Value::IS_SCALAR<T> && requires(T list) { list.push_back(*list.begin()); };
// Having a tuple_size means the length is part of the type, as with std::array; the range test
// keeps out pairs and tuples.
template <class T>
concept Array = std::ranges::range<T> && requires { std::tuple_size<T>::value; };

/// Scalars, which travel as they are.
template <class T>
struct Converter {
    static_assert(Value::IS_SCALAR<T>, "this type cannot travel");
    static T Input(const Value& value) { return value.As<T>(); }
    static Value Output(const T& value) { return value; }
};

// Output copies the containers, so a later change to the caller's list or map does not reach the
// converted value. Input passes the value on unchanged.
template <>
struct Converter<Value> {
    static Value Input(const Value& value) { return value; }
    static Value Output(const Value& value) { return CopyContainers(value); }
};

// ConvertInput has already turned null into an empty optional, so Input always yields a filled
// one.
template <class T>
struct Converter<std::optional<T>> {
    static std::optional<T> Input(const Value& value) { return ConvertInput<T>(value); }
    static Value Output(const std::optional<T>& value) { return value ? ConvertOutput(*value) : Value(); }
};

template <class T>
struct Converter<std::shared_ptr<T>> {
    static std::shared_ptr<T> Input(const Value& value) {
        // Called only for its type check: without it, an object of another class would silently
        // become a null pointer in the cast below.
        value.As<T>();
        return std::dynamic_pointer_cast<T>(std::get<ObjectPtr>(value.Stored()));
    }
    static Value Output(const std::shared_ptr<T>& object) { return object; }
};

template <class T>
    requires std::is_enum_v<T>
struct Converter<T> {
    static T Input(const Value& value) {
        const auto& text = value.As<QString>();
        // Names are matched after decoding; an unknown one is an error and does not fall back to a
        // default member.
        if (const auto member = ParseEnum<T>(DecodeEnumName(text))) {
            return *member;
        }
        throw ProtocolError(QString("'%1' is no member of %2").arg(text, FullTypeName(typeid(T))));
    }
    static Value Output(T member) { return EncodeEnumName(EnumName(member)); }
};

template <class T>
    requires List<T> || Array<T>
struct Converter<T> {
    using Element = std::ranges::range_value_t<T>;

    static T Input(const Value& value) {
        const auto& items = value.As<ValueList>();
        T result{};
        if constexpr (Array<T>) {
            // The size must match exactly, since the transform below writes one element per item
            // without a bounds check. Two items for a std::array of three throw here.
            if (items.size() != result.size()) {
                throw ProtocolError(QString("expected %1 elements, got %2").arg(result.size()).arg(items.size()));
            }
            std::ranges::transform(items, result.begin(), &ConvertInput<Element>);
        } else {
            for (const Value& item : items) {
                // Going through ConvertInput lets a null item become a default element where the
                // converter alone would reject it.
                result.push_back(ConvertInput<Element>(item));
            }
        }
        return result;
    }

    static Value Output(const T& elements) {
        ValueList items;
        for (const auto& element : elements) {
            items.push_back(ConvertOutput<Element>(element));
        }
        return Value::List(std::move(items));
    }
};

template <Dictionary T>
struct Converter<T> {
    using Key = typename T::key_type;

    /// Keys arrive as text and become only text or enumeration values.
    static T Input(const Value& value) {
        T result;
        for (const auto& [key, item] : value.As<ValueMap>()) {
            // If two keys convert to the same Key, the later one overwrites the earlier.
            result[ConvertInput<Key>(key)] = ConvertInput<typename T::mapped_type>(item);
        }
        return result;
    }

    static Value Output(const T& dictionary) {
        ValueMap entries;
        for (const auto& [key, item] : dictionary) {
            entries[KeyText(key)] = ConvertOutput(item);
        }
        return Value::Map(std::move(entries));
    }

    // Map keys travel as text, so the integer 7 is written as "7". Any other key must convert to
    // text, which holds for strings and enumerations; As rejects the rest.
    static QString KeyText(const Key& key) {
        if constexpr (std::is_integral_v<Key>) {
            return QString::number(key);
        } else {
            return ConvertOutput(key).template As<QString>();
        }
    }
};

// Null is settled here once for all converters: it becomes 0 for an int, an empty optional, a null
// pointer or an empty vector.
template <class T>
T ConvertInput(const Value& value) {
    return value.IsNull() ? T{} : Converter<T>::Input(value);
}

template <class T>
Value ConvertOutput(const T& value) {
    return Converter<T>::Output(value);
}

} // namespace Taleon::Net::Converters
