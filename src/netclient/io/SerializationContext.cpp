#include "netclient/io/SerializationContext.h"

#include "core/logging/LoggerFactory.h"

#include <deque>

namespace Taleon::Net::SerializationContext {

namespace {

struct Registry {
    std::recursive_mutex Lock;
    QHash<QString, const ObjectDescriptor*> TypeByAlias;
    std::unordered_map<std::type_index, QString> AliasByType;
    std::unordered_map<std::type_index, std::shared_ptr<IExternalSerializer>> Externals;
    std::unordered_map<std::type_index, const ObjectDescriptor*> Descriptors;
    std::deque<ObjectDescriptor> DescriptorStorage;
    std::vector<std::pair<const char*, const ObjectDescriptor& (*)()>> Declared;
    EnumConventionType Convention = EnumConventionType::UPPER_UNDERSCORE;
};

/// The registry, locked for as long as this lives.
class Locked {
public:
    Registry* operator->() const { return &Instance(); }

private:
    static Registry& Instance() {
        static Registry registry;
        return registry;
    }

    std::scoped_lock<std::recursive_mutex> _lock{Instance().Lock};
};

} // namespace

void AddAlias(const QString& alias, const ObjectDescriptor& type) {
    const Locked registry;
    registry->TypeByAlias[alias] = &type;
    registry->AliasByType[type.Type()] = alias;
}

bool HasAlias(const QString& alias) {
    return Locked()->TypeByAlias.contains(alias);
}

const ObjectDescriptor* GetTypeByAlias(const QString& alias) {
    const ObjectDescriptor* type = Locked()->TypeByAlias.value(alias);
    if (!type) {
        LoggerFactory::GetLogger("SerializationContext")->Warn("Alias '" + alias + "' not found");
    }
    return type;
}

QString GetAliasByType(std::type_index type) {
    const Locked registry;
    const auto found = registry->AliasByType.find(type);
    if (found == registry->AliasByType.end()) {
        throw ProtocolError("alias not found, type: " + FullTypeName(type));
    }
    return found->second;
}

void ScanAliases() {
    // A copy, so that classes describe themselves outside the lock, as they do on first use.
    const auto declared = Locked()->Declared;
    for (const auto& [alias, type] : declared) {
        AddAlias(QString::fromUtf8(alias), type());
    }
}

void DeclareAlias(const char* alias, const ObjectDescriptor& (*type)()) {
    Locked()->Declared.emplace_back(alias, type);
}

void AddExternal(const QString& alias, const ObjectDescriptor& type, std::shared_ptr<IExternalSerializer> serializer) {
    const Locked registry;
    if (!registry->Externals.try_emplace(type.Type(), std::move(serializer)).second) {
        throw ProtocolError("external already registered: " + ShortTypeName(type.Type()));
    }
    AddAlias(alias, type);
}

std::shared_ptr<IExternalSerializer> ResolveExternal(std::type_index type) {
    const Locked registry;
    for (const ObjectDescriptor* level = &GetDescriptor(type); level; level = level->Base()) {
        if (const auto found = registry->Externals.find(level->Type()); found != registry->Externals.end()) {
            return found->second;
        }
    }
    return nullptr;
}

const ObjectDescriptor& GetDescriptor(std::type_index type) {
    const Locked registry;
    const auto found = registry->Descriptors.find(type);
    return found != registry->Descriptors.end() ? *found->second : AddDescriptor({type, {}});
}

const ObjectDescriptor& AddDescriptor(ObjectDescriptor descriptor) {
    const Locked registry;
    const ObjectDescriptor& stored = registry->DescriptorStorage.emplace_back(std::move(descriptor));
    registry->Descriptors[stored.Type()] = &stored;
    return stored;
}

void Clear() {
    const Locked registry;
    registry->TypeByAlias.clear();
    registry->AliasByType.clear();
    registry->Externals.clear();
}

EnumConventionType EnumConvention() {
    return Locked()->Convention;
}

void SetEnumConvention(EnumConventionType convention) {
    Locked()->Convention = convention;
}

} // namespace Taleon::Net::SerializationContext
