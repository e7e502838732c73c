/*
 * Turns a list of descriptor files into registry content. Each added file brings a callback;
 * `Load` hands the paths to a temporary `AssetLoader`, waits for its result and then runs the
 * callbacks, which build descriptors with the static helpers and register them. The registry must
 * be set before `Load`, because the callbacks write to it.
 */
#include "resources/descriptors/DescriptorLoader.h"

#include "core/logging/LoggerFactory.h"
#include "platform/scene/SceneObject.h"
#include "resources/download/AssetLoader.h"

namespace Taleon {
namespace {

const auto LOG = LoggerFactory::GetLogger("DescriptorLoader");

} // namespace

Promise<> DescriptorLoader::Load() {
    const Ref<AssetLoader> loader = _loader = PrepareLoader();
    // Runs on every way out, so the temporary component is also destroyed when the await throws.
    const Finally destroyLoader([&] { loader->DestroyComponent(); });
    const AssetLoadResult result = co_await loader->Load();
    for (const DescriptorInfo& info : _descriptors) {
        info.CreateDescriptors(*result.GetConfig(info.FilePath), *_registry);
    }
}

float DescriptorLoader::GetCurrentProgress() const {
    if (!_loader.Get() || _loader->ItemCount() == 0) {
        return 0;
    }
    // Counts finished files, not bytes: 1 of 4 gives 0.25.
    return float(_loader->LoadedBundles().size()) / float(_loader->ItemCount());
}

std::vector<Ref<Configuration>> DescriptorLoader::ItemsAt(const Configuration& root, const QString& configPath) {
    // For "keys.key" the items named `key` of every `keys` list under the root are gathered into
    // one vector; names after the second are ignored.
    const QStringList names = configPath.split('.');
    if (names.size() < 2) {
        throw ArgumentException("The path '" + configPath + "' must name a list and its items");
    }
    std::vector<Ref<Configuration>> items;
    for (const ConfigValue& list : root.GetList(names[0])) {
        // A list element without items reads as a text.
        if (const Ref<Configuration> tree = list.AsTree()) {
            std::ranges::copy(tree->GetList<Ref<Configuration>>(names[1]), std::back_inserter(items));
        }
    }
    return items;
}

bool DescriptorLoader::ConfigureDescriptor(IConfigDescriptor& descriptor, const Configuration& config,
                                           bool ignoreParsingError) {
    try {
        descriptor.Configure(config);
        return true;
    } catch (const std::exception& error) {
        LOG->Error(
            QString("Cannot parse descriptor=%1 in XML=%2").arg(TypeNameOf(typeid(descriptor)), config.ToString()),
            error);
        // The exception ends here, so one bad entry does not stop the rest of its file.
        return ignoreParsingError;
    }
}

bool DescriptorLoader::HasId(const IDescriptor& descriptor, const Configuration& config) {
    if (descriptor.Id.isNull()) {
        LOG->Warn("Skipped a descriptor without an id: " + config.ToString());
    }
    return !descriptor.Id.isNull();
}

DescriptorLoader* DescriptorLoader::Add(const QString& filePath, Callback callback) {
    _descriptors.push_back({filePath, std::move(callback)});
    return this;
}

Ref<AssetLoader> DescriptorLoader::PrepareLoader() {
    const auto loader = Owner()->AddComponent<AssetLoader>();
    loader->Settings(_settings)->RandomParam(_randomParam)->AppendRandomParam(_appendRandomParam)->StopAtError(true);
    for (const DescriptorInfo& info : _descriptors) {
        // The path doubles as the item id, by which `Load` finds the file's configuration again.
        loader->AddConfig(info.FilePath, info.FilePath);
    }
    return loader;
}

} // namespace Taleon
