#include "netclient/io/MessageInput.h"

#include "netclient/io/ObjectDescriptor.h"
#include "netclient/io/SerializationContext.h"
#include "netclient/util/Limits.h"
#include "netclient/util/Time.h"

namespace Taleon::Net {

namespace {

QString NameWithAlias(const ObjectDescriptor& type, const QString& alias) {
    return FullTypeName(type.Type()) + ", alias: " + alias;
}

} // namespace

Value MessageInput::ReadObject() {
    return ReadValue(ReadCode());
}

MessageInput::Code MessageInput::ReadCode() {
    const auto type = DataType(ReadUnsignedByte());
    return {type, HasAlias(type) ? ReadUtf() : QString()};
}

int MessageInput::ReadByteCount() {
    const int count = ReadInt();
    if (count < 0 || count > _buffer.Remaining()) {
        throw ProtocolError(QString("count %1 exceeds the %2 bytes left").arg(count).arg(_buffer.Remaining()));
    }
    return count;
}

int MessageInput::ReadElementCount() {
    const int count = ReadByteCount();
    if (count > _elementsLeft) {
        throw ProtocolError("more elements than bytes");
    }
    _elementsLeft -= count;
    return count;
}

Value MessageInput::ReadValue(const Code& code) {
    switch (code.Type) {
        using enum DataType;
    case NULL_VALUE: return {};
    case BOOLEAN_FALSE: return false;
    case BOOLEAN_TRUE: return true;
    case BYTE: return ReadUnsignedByte();
    case CHAR: return ReadChar();
    case SHORT: return ReadShort();
    case INT: return ReadInt();
    case LONG: return ReadLong();
    case FLOAT: return ReadFloat();
    case DOUBLE: return ReadDouble();
    case STRING: return ReadUtf();
    case DATE: return DateTimeExtensions::FromMilliseconds(ReadLong());
    case REF: return ReadReference();
    case ARRAY:
    case TYPED_ARRAY:
    case OBJECT:
    case RAW_OBJECT:
    case MAP: return ReadContainer(code);
    }
    throw ProtocolError(QString("unsupported dataType: %1").arg(int(code.Type)));
}

Value MessageInput::ReadReference() {
    const int number = ReadInt();
    if (number < 1 || number > std::ssize(_references)) {
        throw ProtocolError(QString("refId not found: %1").arg(number));
    }
    const Reference& reference = _references[number - 1];
    _deepest = std::max(_deepest, _depth + reference.Height);
    NestingLevel::Check(_deepest);
    return reference.Container;
}

Value MessageInput::ReadContainer(const Code& code) {
    const NestingLevel level(_depth);
    const int deepestBefore = std::exchange(_deepest, _depth);
    Value container = ReadContents(code);
    _references.push_back({container, _deepest - _depth + 1});
    _deepest = std::max(_deepest, deepestBefore);
    return container;
}

Value MessageInput::ReadContents(const Code& code) {
    switch (code.Type) {
    case DataType::MAP: return ReadMap();
    case DataType::OBJECT: return ReadFields(code.Alias);
    case DataType::RAW_OBJECT: return ReadRawObject(code.Alias);
    default: return ReadList(code.Type == DataType::TYPED_ARRAY);
    }
}

Value MessageInput::ReadList(bool typed) {
    const int count = ReadElementCount();
    const std::optional<Code> elementCode = typed ? std::optional(ReadCode()) : std::nullopt;
    ValueList items;
    for (int i = 0; i < count; ++i) {
        items.push_back(elementCode ? ReadValue(*elementCode) : ReadObject());
    }
    return Value::List(std::move(items));
}

Value MessageInput::ReadMap() {
    ValueMap entries;
    for (int left = ReadElementCount(); left > 0; --left) {
        const QString key = ReadUtf();
        Value value = ReadObject();
        entries[key] = std::move(value);
    }
    return Value::Map(std::move(entries));
}

Value MessageInput::ReadFields(const QString& alias) {
    const ObjectDescriptor* type = SerializationContext::GetTypeByAlias(alias);
    if (!type) {
        WithErrorText([&] { SkipFields(); }, [&] { return "failed to deserialize unknown obj, alias: " + alias; });
        return {};
    }
    return WithErrorText([&] { return type->ReadInput(*this); },
                         [&] { return "failed to deserialize " + NameWithAlias(*type, alias); });
}

void MessageInput::SkipFields() {
    for (int left = ReadUnsignedShort(); left > 0; --left) {
        ReadUtf();
        ReadObject();
    }
}

Value MessageInput::ReadRawObject(const QString& alias) {
    const ObjectDescriptor* type = SerializationContext::GetTypeByAlias(alias);
    if (!type) {
        WithErrorText([&] { _buffer.ReadBytes(ReadByteCount()); },
                      [&] { return "failed to skip unknown obj, alias: " + alias; });
        return {};
    }
    if (type->IsTransferable()) {
        return WithErrorText([&] { return ReadTransferable(*type); },
                             [&] { return "failed to deserialize " + NameWithAlias(*type, alias); });
    }

    const auto serializer = SerializationContext::ResolveExternal(type->Type());
    if (!serializer) {
        throw ProtocolError("failed to deserialize " + NameWithAlias(*type, alias) +
                            ", should be ITransferable or has ExternalSerializer");
    }
    const auto readExternal = [&] {
        ReadByteCount();
        return serializer->ReadInput(*type, *this);
    };
    return WithErrorText(readExternal, [&] { return "failed to deserialize external " + NameWithAlias(*type, alias); });
}

Value MessageInput::ReadTransferable(const ObjectDescriptor& type) {
    const ObjectPtr instance = type.CreateInstance();
    const int length = ReadByteCount();
    const int end = _buffer.Position() + length;
    dynamic_cast<ITransferable&>(*instance).ReadInput(*this);
    if (_buffer.Position() > end) {
        throw ProtocolError("RAW_OBJ consumed length out of range");
    }
    _buffer.SetPosition(end);
    return instance;
}

} // namespace Taleon::Net
