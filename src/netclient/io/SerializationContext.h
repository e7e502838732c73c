#pragma once

#include "netclient/io/ObjectDescriptor.h"

namespace Taleon::Net {

/// Writes and reads the raw contents of a class that does not do so itself.
class IExternalSerializer {
public:
    virtual ~IExternalSerializer() = default;
    virtual Value ReadInput(const ObjectDescriptor& type, MessageInput& input) const = 0;
    virtual void WriteOutput(const TransferObject& object, MessageOutput& output) const = 0;
};

/// How the members of an enumeration are spelled on the wire: as declared, or "MaxValue" as "MAX_VALUE".
enum class EnumConventionType { UPPER_UNDERSCORE, CAMEL_CASE };

/// The process-wide registry of the classes that travel. Safe to use from any thread.
namespace SerializationContext {

void AddAlias(const QString& alias, const ObjectDescriptor& type);
template <class T>
void AddAlias(const QString& alias) {
    AddAlias(alias, DescriptorOf<T>());
}
bool HasAlias(const QString& alias);
/// Null, with a logged warning, for an unknown alias.
const ObjectDescriptor* GetTypeByAlias(const QString& alias);
QString GetAliasByType(std::type_index type);

/// Enters the alias of every TransferClass constant in the program.
void ScanAliases();
void DeclareAlias(const char* alias, const ObjectDescriptor& (*type)());

void AddExternal(const QString& alias, const ObjectDescriptor& type, std::shared_ptr<IExternalSerializer> serializer);
template <class T>
void AddExternal(const QString& alias, std::shared_ptr<IExternalSerializer> serializer) {
    AddExternal(alias, DescriptorOf<T>(), std::move(serializer));
}
/// The serializer of the type or of its nearest base class; null when there is none.
std::shared_ptr<IExternalSerializer> ResolveExternal(std::type_index type);

/// Descriptors live as long as the process. A class that never described itself gets an empty one.
const ObjectDescriptor& GetDescriptor(std::type_index type);
const ObjectDescriptor& AddDescriptor(ObjectDescriptor descriptor);

/// Forgets the aliases and the external serializers.
void Clear();

EnumConventionType EnumConvention();
void SetEnumConvention(EnumConventionType convention);

} // namespace SerializationContext

} // namespace Taleon::Net
