#pragma once

#include "platform/async/Promise.h"
#include "resources/descriptors/DescriptorRegistry.h"
#include "resources/download/AbstractLoader.h"

namespace Taleon {

class AssetLoader;

/// Downloads descriptor files and fills a registry from them, in the order in which they were added.
/// With `ignoreParsingError` a descriptor that fails to read is kept as far as it was filled; without, it is skipped.
class DescriptorLoader : public AbstractLoader<DescriptorLoader> {
public:
    /// "keys" gives "keys.xml".
    static QString ResolveFilePath(const QString& name) { return name + ".xml"; }
    /// "keys" gives "keys.key".
    static QString ResolveConfigPath(const QString& name) { return name + '.' + name.left(name.size() - 1); }

    template <class T>
    DescriptorLoader* AddCollection(const QString& collectionName, bool ignoreParsingError = false) {
        return AddCollection<T>(collectionName, ResolveFilePath(collectionName), ignoreParsingError);
    }

    // The texts are templates because a literal would otherwise be taken for the flag.
    template <class T>
    DescriptorLoader* AddCollection(const QString& collectionName, const std::convertible_to<QString> auto& filePath,
                                    bool ignoreParsingError = false) {
        return AddCollection<T>(collectionName, filePath, ResolveConfigPath(collectionName), ignoreParsingError);
    }

    template <class T>
    DescriptorLoader* AddCollection(const QString& collectionName, const std::convertible_to<QString> auto& filePath,
                                    const std::convertible_to<QString> auto& configPath,
                                    bool ignoreParsingError = false) {
        return Add(filePath, [=, path = QString(configPath)](const Configuration& root, DescriptorRegistry& registry) {
            const auto collection = New<DescriptorCollection<T>>(collectionName);
            for (const Ref<Configuration>& config : ItemsAt(root, path)) {
                const Ref<T> descriptor = New<T>();
                if (ConfigureDescriptor(*descriptor, *config, ignoreParsingError) && HasId(*descriptor, *config)) {
                    collection->Put(descriptor->Id, descriptor);
                }
            }
            registry.AddCollection(collectionName, collection);
        });
    }

    template <class T>
    DescriptorLoader* AddSingle(const QString& singleName, bool ignoreParsingError = false) {
        return Add(ResolveFilePath(singleName), [=](const Configuration& root, DescriptorRegistry& registry) {
            const Ref<T> descriptor = New<T>();
            if (ConfigureDescriptor(*descriptor, root, ignoreParsingError)) {
                registry.AddSingle(descriptor);
            }
        });
    }

    DescriptorLoader* Registry(Ref<DescriptorRegistry> registry) { return Set(_registry, std::move(registry)); }
    DescriptorLoader* RandomParam(const QString& value) { return Set(_randomParam, value); }
    DescriptorLoader* AppendRandomParam(bool value) { return Set(_appendRandomParam, value); }

    /// Registers nothing unless every file arrives.
    Promise<> Load();
    /// The share of the files that have arrived.
    float GetCurrentProgress() const;

private:
    using Callback = Action<const Configuration&, DescriptorRegistry&>;

    struct DescriptorInfo {
        QString FilePath;
        Callback CreateDescriptors;
    };

    static std::vector<Ref<Configuration>> ItemsAt(const Configuration& root, const QString& configPath);
    /// Whether the descriptor is to be kept.
    static bool ConfigureDescriptor(IConfigDescriptor& descriptor, const Configuration& config,
                                    bool ignoreParsingError);
    static bool HasId(const IDescriptor& descriptor, const Configuration& config);

    DescriptorLoader* Add(const QString& filePath, Callback callback);
    Ref<AssetLoader> PrepareLoader();

    Ref<DescriptorRegistry> _registry;
    std::vector<DescriptorInfo> _descriptors;
    QString _randomParam;
    bool _appendRandomParam = false;
    Ref<AssetLoader> _loader;
};

} // namespace Taleon
