#pragma once

#include "netclient/io/Value.h"

#include <functional>

namespace Taleon::Net {

/// One member that travels, under its wire name. Values pass through the converters on their way in and out.
struct FieldDescriptor {
    QString Name;
    /// Empty for a property that cannot be read.
    std::function<Value(const TransferObject& parent)> ReadValue;
    /// Empty for a property that cannot be written.
    std::function<void(TransferObject& parent, const Value& value)> WriteValue;
    /// Throws if a wire value does not convert to the member's type.
    std::function<void(const Value& value)> CheckValue;

    bool IsReadOnly() const { return !WriteValue; }
    bool IsWriteOnly() const { return !ReadValue; }
};

/// What a class says about itself in its `Describe`; see TransferClass.h.
struct TransferDeclaration {
    const ObjectDescriptor* Base = nullptr;
    std::vector<std::type_index> Interfaces;
    std::vector<FieldDescriptor> Fields;
    std::vector<FieldDescriptor> Properties;
    std::function<ObjectPtr()> Create;
    QStringList InitValues;
    std::function<ObjectPtr(const ValueList& arguments)> Init;
    bool Transferable = false;
};

/// The run-time description of an application class: its ancestry, its wire fields in order, and how to build one.
class ObjectDescriptor {
public:
    ObjectDescriptor(std::type_index type, TransferDeclaration declaration);

    std::type_index Type() const { return _type; }
    const ObjectDescriptor* Base() const { return _declaration.Base; }
    /// Its own interfaces, then those of its base classes.
    std::vector<std::type_index> Interfaces() const;
    bool IsTransferable() const { return _declaration.Transferable; }
    const std::vector<FieldDescriptor>& Fields() const { return _fields; }

    ObjectPtr CreateInstance() const;
    void WriteOutput(const TransferObject& instance, MessageOutput& output) const;
    Value ReadInput(MessageInput& input) const;
    void ReadInput(TransferObject& instance, MessageInput& input) const;

private:
    void BuildFields(const TransferDeclaration& declaration);
    void ReadEntries(MessageInput& input, const std::function<void(const FieldDescriptor&, const Value&)>& store) const;

    std::type_index _type;
    TransferDeclaration _declaration;
    std::vector<FieldDescriptor> _fields;
};

} // namespace Taleon::Net
