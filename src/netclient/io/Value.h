#pragma once

#include "netclient/util/Errors.h"
#include "platform/base/OrderedMap.h"

#include <QDateTime>
#include <memory>
#include <variant>
#include <vector>

namespace Taleon::Net {

class MessageInput;
class MessageOutput;
class ObjectDescriptor;
class Value;

/// The root of every application class that travels. Derive from it virtually where a class has interfaces.
class TransferObject {
public:
    virtual ~TransferObject() = default;
};

/// An object that writes and reads its own raw contents.
class ITransferable : public virtual TransferObject {
public:
    virtual void ReadInput(MessageInput& input) = 0;
    virtual void WriteOutput(MessageOutput& output) const = 0;
    /// What the log shows of it.
    virtual QString ToString() const { return FullTypeName(typeid(*this)); }
};

using ValueList = std::vector<Value>;
using ValueMap = OrderedMap<QString, Value>;
using ListPtr = std::shared_ptr<ValueList>;
using MapPtr = std::shared_ptr<ValueMap>;
using ObjectPtr = std::shared_ptr<TransferObject>;

/// Defined in TransferClass.h, which every class that travels includes.
template <class T>
const ObjectDescriptor& DescriptorOf();

/// Any value of the protocol. Numbers keep their exact type; copies of a list, map or object share its identity.
class Value {
public:
    using Storage = std::variant<std::monostate, bool, uint8_t, char16_t, int16_t, int32_t, int64_t, float, double,
                                 QString, QDateTime, ListPtr, MapPtr, ObjectPtr>;

    template <class T>
    static constexpr bool IS_SCALAR =
        []<class... Types>(std::variant<Types...>*) {
            return (std::is_same_v<T, Types> || ...);
        }(static_cast<
            std::variant<bool, uint8_t, char16_t, int16_t, int32_t, int64_t, float, double, QString, QDateTime>*>(
            nullptr));

    Value() = default;
    Value(std::nullptr_t) {}
    Value(const char* text) : _storage(QString::fromUtf8(text)) {}

    template <class T>
        requires IS_SCALAR<T>
    Value(T scalar) : _storage(std::in_place_type<T>, std::move(scalar)) {}

    template <std::derived_from<TransferObject> T>
    Value(std::shared_ptr<T> object) {
        // From here on only the run-time type is known, so its description has to be on record.
        if constexpr (!std::is_same_v<T, TransferObject>) {
            DescriptorOf<T>();
        }
        if (object) {
            _storage = ObjectPtr(std::move(object));
        }
    }

    static Value List(ValueList items = {});
    static Value Map(ValueMap entries);

    bool IsNull() const { return _storage.index() == 0; }
    const Storage& Stored() const { return _storage; }
    /// The address of a list, map or object; null for everything else.
    const void* Identity() const;
    /// The scalar's type, ValueList, ValueMap, or the object's most derived class.
    std::type_index Type() const;

    /// The scalar, ValueList, ValueMap or object of type T (or of a class derived from it); null when this is something
    /// else.
    template <class T>
    const T* TryAs() const {
        if constexpr (IS_SCALAR<T>) {
            return std::get_if<T>(&_storage);
        } else if constexpr (std::is_same_v<T, Value>) {
            return this;
        } else if constexpr (std::is_same_v<T, ValueList> || std::is_same_v<T, ValueMap>) {
            const auto* container = std::get_if<std::shared_ptr<T>>(&_storage);
            return container ? container->get() : nullptr;
        } else {
            const auto* object = std::get_if<ObjectPtr>(&_storage);
            return object ? dynamic_cast<const T*>(object->get()) : nullptr;
        }
    }

    /// Throws ProtocolError for any other type: numbers are never widened or narrowed.
    template <class T>
    const T& As() const {
        if (const T* value = TryAs<T>()) {
            return *value;
        }
        throw ProtocolError(QString("cannot take %1 as %2").arg(FullTypeName(Type()), FullTypeName(typeid(T))));
    }

    /// Scalars compare by type and value, everything else by identity.
    bool operator==(const Value&) const = default;

private:
    Storage _storage;
};

} // namespace Taleon::Net
