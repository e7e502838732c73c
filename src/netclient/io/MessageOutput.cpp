#include "netclient/io/MessageOutput.h"

#include "netclient/io/ObjectDescriptor.h"
#include "netclient/io/SerializationContext.h"
#include "netclient/util/Limits.h"
#include "netclient/util/Time.h"

namespace Taleon::Net {

void MessageOutput::WriteObject(const Value& value) {
    const DataType type = ResolveType(value);
    WriteCode(type, value);
    WriteValue(type, value);
}

DataType MessageOutput::ResolveType(const Value& value) {
    return IsRegistered(value) ? DataType::REF : ResolveTypeInFull(value);
}

DataType MessageOutput::ResolveTypeInFull(const Value& value) {
    using enum DataType;
    if (value.IsNull()) {
        return NULL_VALUE;
    }
    if (const auto* flag = value.TryAs<bool>()) {
        return *flag ? BOOLEAN_TRUE : BOOLEAN_FALSE;
    }
    if (value.TryAs<uint8_t>()) {
        return BYTE;
    }
    if (value.TryAs<char16_t>()) {
        return CHAR;
    }
    if (value.TryAs<int16_t>()) {
        return SHORT;
    }
    if (value.TryAs<int32_t>()) {
        return INT;
    }
    if (value.TryAs<int64_t>()) {
        return LONG;
    }
    if (value.TryAs<float>()) {
        return FLOAT;
    }
    if (value.TryAs<double>()) {
        return DOUBLE;
    }
    if (value.TryAs<QString>()) {
        return STRING;
    }
    if (value.TryAs<QDateTime>()) {
        return DATE;
    }
    if (const auto* list = value.TryAs<ValueList>()) {
        return IsTypedArray(*list) ? TYPED_ARRAY : ARRAY;
    }
    if (value.TryAs<ValueMap>()) {
        return MAP;
    }
    return value.TryAs<ITransferable>() || SerializationContext::ResolveExternal(value.Type()) ? RAW_OBJECT : OBJECT;
}

bool MessageOutput::IsTypedArray(const ValueList& list) {
    if (list.empty() || list.front().IsNull() || list.front().TryAs<bool>()) {
        return false;
    }
    const NestingLevel level(_depth);
    const std::type_index elementType = list.front().Type();
    const DataType code = ResolveType(list.front());
    return std::all_of(list.begin() + 1, list.end(),
                       [&](const Value& item) { return item.Type() == elementType && ResolveType(item) == code; });
}

bool MessageOutput::IsRegistered(const Value& value) const {
    return _references.contains(value.Identity());
}

void MessageOutput::WriteCode(DataType type, const Value& value) {
    WriteByte(uint8_t(type));
    if (HasAlias(type)) {
        WriteUtf(SerializationContext::GetAliasByType(value.Type()));
    }
}

void MessageOutput::WriteValue(DataType type, const Value& value) {
    switch (type) {
        using enum DataType;
    case NULL_VALUE:
    case BOOLEAN_FALSE:
    case BOOLEAN_TRUE: return;
    case BYTE: return WriteByte(value.As<uint8_t>());
    case CHAR: return WriteChar(value.As<char16_t>());
    case SHORT: return WriteShort(value.As<int16_t>());
    case INT: return WriteInt(value.As<int32_t>());
    case LONG: return WriteLong(value.As<int64_t>());
    case FLOAT: return WriteFloat(value.As<float>());
    case DOUBLE: return WriteDouble(value.As<double>());
    case STRING: return WriteUtf(value.As<QString>());
    case DATE: return WriteLong(DateTimeExtensions::ToMilliseconds(value.As<QDateTime>()));
    case REF: return WriteInt(_references.at(value.Identity()).Number);
    default: return WriteContainer(type, value);
    }
}

void MessageOutput::WriteContainer(DataType type, const Value& value) {
    const NestingLevel level(_depth);
    if (type == DataType::ARRAY) {
        WriteInt(int(value.As<ValueList>().size()));
        for (const Value& item : value.As<ValueList>()) {
            WriteObject(item);
        }
    } else if (type == DataType::TYPED_ARRAY) {
        WriteTypedArray(value.As<ValueList>());
    } else if (type == DataType::MAP) {
        WriteInt(value.As<ValueMap>().Count());
        for (const auto& [key, item] : value.As<ValueMap>()) {
            WriteUtf(key);
            WriteObject(item);
        }
    } else if (type == DataType::OBJECT) {
        SerializationContext::GetDescriptor(value.Type()).WriteOutput(value.As<TransferObject>(), *this);
    } else {
        WriteRawObject(value);
    }
    // A typed array repeats an element in full. It keeps its first number but spends another, as it does for the
    // reader.
    _references.try_emplace(value.Identity(), Reference{++_lastRef, value});
}

void MessageOutput::WriteTypedArray(const ValueList& list) {
    // An outer typed array may have fixed this list's code before some of its elements were written elsewhere.
    const bool allWritten = std::ranges::all_of(list, [this](const Value& item) { return IsRegistered(item); });
    DataType type = allWritten ? DataType::REF : ResolveTypeInFull(list.front());
    if (type == DataType::TYPED_ARRAY &&
        std::ranges::any_of(list, [this](const Value& item) { return !IsTypedArray(item.As<ValueList>()); })) {
        type = DataType::ARRAY;
    }

    WriteInt(int(list.size()));
    WriteCode(type, list.front());
    for (const Value& item : list) {
        WriteValue(type, item);
    }
}

void MessageOutput::WriteRawObject(const Value& value) {
    ByteBuffer contents;
    MessageOutput output(contents);
    output._depth = _depth;
    if (const auto* transferable = value.TryAs<ITransferable>()) {
        transferable->WriteOutput(output);
    } else {
        SerializationContext::ResolveExternal(value.Type())->WriteOutput(value.As<TransferObject>(), output);
    }
    WriteInt(contents.Length());
    Write(contents.Bytes());
}

} // namespace Taleon::Net
