/*
 * Registers the shared resource services as singletons, so that packs, loaders and audio work on
 * the same instances. Pack service, asset source and sound source are registered under their
 * interfaces, the last one as DummySoundDataSource. L10nLoader also needs a TranslationRepository,
 * which is not registered here and has to come from elsewhere in the container.
 */
#include "resources/ResourcesModule.h"

#include "resources/AssetManager.h"
#include "resources/L10nLoader.h"
#include "resources/ResourceDataSource.h"
#include "resources/audio/AudioManager.h"
#include "resources/audio/SoundDataSource.h"
#include "resources/catalogue/AssetDescriptorAccess.h"
#include "resources/descriptors/DescriptorRegistry.h"
#include "resources/packs/ResourcePackManager.h"
#include "resources/packs/ResourcePackServices.h"

namespace Taleon {

void ResourcesModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<IResourcePackService, HardResourcePackService>();
    container.RegisterSingleton<ResourcePackManager>();
    container.RegisterSingleton<ResourceService>();
    container.RegisterSingleton<IResourceDataSource, ResourceDataSource>();
    container.RegisterSingleton<ISoundDataSource, DummySoundDataSource>();
    container.RegisterSingleton<L10nLoader>();
    container.RegisterSingleton<DescriptorRegistry>();
    container.RegisterSingleton<AssetDescriptorAccess>();
    container.RegisterSingleton<AssetManager>();
    container.RegisterSingleton<AudioManager>();
}

} // namespace Taleon
