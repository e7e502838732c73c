#include "netclient/io/ObjectDescriptor.h"

#include "netclient/io/MessageInput.h"
#include "netclient/io/MessageOutput.h"

namespace Taleon::Net {

ObjectDescriptor::ObjectDescriptor(std::type_index type, TransferDeclaration declaration)
    : _type(type), _declaration(std::move(declaration)) {
    for (const ObjectDescriptor* level = this; level; level = level->Base()) {
        BuildFields(level->_declaration);
    }
}

void ObjectDescriptor::BuildFields(const TransferDeclaration& declaration) {
    for (const FieldDescriptor& field : declaration.Fields) {
        const auto present = std::ranges::find(_fields, field.Name, &FieldDescriptor::Name);
        if (present == _fields.end()) {
            _fields.push_back(field);
        } else {
            *present = field;
        }
    }
    for (const FieldDescriptor& property : declaration.Properties) {
        const auto present = std::ranges::find(_fields, property.Name, &FieldDescriptor::Name);
        if (present == _fields.end()) {
            _fields.push_back(property);
        } else if (present->IsReadOnly() && !property.IsReadOnly()) {
            *present = property;
        }
    }
}

std::vector<std::type_index> ObjectDescriptor::Interfaces() const {
    std::vector<std::type_index> interfaces;
    for (const ObjectDescriptor* level = this; level; level = level->Base()) {
        for (const std::type_index interface : level->_declaration.Interfaces) {
            if (std::ranges::count(interfaces, interface) == 0) {
                interfaces.push_back(interface);
            }
        }
    }
    return interfaces;
}

ObjectPtr ObjectDescriptor::CreateInstance() const {
    if (!_declaration.Create) {
        throw ProtocolError("no parameterless constructor, type: " + FullTypeName(_type));
    }
    return _declaration.Create();
}

void ObjectDescriptor::WriteOutput(const TransferObject& instance, MessageOutput& output) const {
    output.WriteUnsignedShort(uint16_t(_fields.size()));
    for (const FieldDescriptor& field : _fields) {
        if (field.IsWriteOnly()) {
            throw ProtocolError("property cannot be read: " + field.Name);
        }
        output.WriteUtf(field.Name);
        output.WriteObject(field.ReadValue(instance));
    }
}

Value ObjectDescriptor::ReadInput(MessageInput& input) const {
    if (!_declaration.Init) {
        const ObjectPtr instance = CreateInstance();
        ReadInput(*instance, input);
        return instance;
    }
    ValueList arguments(_declaration.InitValues.size());
    ReadEntries(input, [&](const FieldDescriptor& field, const Value& value) {
        field.CheckValue(value);
        if (const qsizetype index = _declaration.InitValues.indexOf(field.Name); index >= 0) {
            arguments[index] = value;
        }
    });
    return _declaration.Init(arguments);
}

void ObjectDescriptor::ReadInput(TransferObject& instance, MessageInput& input) const {
    ReadEntries(input, [&](const FieldDescriptor& field, const Value& value) {
        if (field.IsReadOnly()) {
            throw ProtocolError("property cannot be written: " + field.Name);
        }
        field.WriteValue(instance, value);
    });
}

void ObjectDescriptor::ReadEntries(MessageInput& input,
                                   const std::function<void(const FieldDescriptor&, const Value&)>& store) const {
    for (int left = input.ReadUnsignedShort(); left > 0; --left) {
        const QString name = input.ReadUtf();
        const auto readEntry = [&] {
            const Value value = input.ReadObject();
            if (const auto field = std::ranges::find(_fields, name, &FieldDescriptor::Name); field != _fields.end()) {
                store(*field, value);
            }
        };
        WithErrorText(readEntry, [&] { return "failed to deserialize field: " + name; });
    }
}

} // namespace Taleon::Net
