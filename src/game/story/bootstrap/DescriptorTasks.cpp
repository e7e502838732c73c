/*
 * Downloads the descriptor catalogues through one shared routine, which puts a loader on the host
 * object, lets the task at hand add its files and then starts the load with the configured
 * addresses. The two tasks differ in the files they register and in what they do once the load is
 * over.
 */
#include "game/story/bootstrap/DescriptorTasks.h"

#include "core/ioc/AppContext.h"
#include "core/l10n/LangUtils.h"
#include "core/settings/SettingsData.h"
#include "engine/characters/descriptor/CharacterDescriptorAccess.h"
#include "game/base/config/GameConfig.h"
#include "platform/scene/SceneObject.h"
#include "resources/catalogue/AssetDescriptorAccess.h"
#include "resources/descriptors/DescriptorLoader.h"

namespace Taleon {

LoadCatalogueTask::LoadCatalogueTask(QString name, const Ref<SceneObject>& host, Action<bool> onRetry)
    : BootstrapTask(std::move(name)), _host(host), _onRetry(std::move(onRetry)) {}

Task<> LoadCatalogueTask::Load(Action<const Ref<DescriptorLoader>&> addFiles) {
    const auto config = AppContext::Resolve<GameConfig>();
    const auto loader = _host->AddComponent<DescriptorLoader>();
    // Must come before `Load`, which can only fetch the files the loader has been told of.
    addFiles(loader);
    co_await loader->Url(config->MetaDescriptorsUrl())
        ->MirrorUrl(config->MetaDescriptorsMirrorUrl())
        ->Registry(AppContext::Resolve<DescriptorRegistry>())
        ->RandomParam(config->ManifestRandomParam())
        ->AppendRandomParam(true)
        ->OnRetry(_onRetry)
        ->Load();
}

Task<> LoadCharactersDescriptorsTask::Run(Ref<BootstrapContext> /*context*/) {
    // The lambda captures nothing, so the task can be handed back without being awaited here.
    return Load([](const Ref<DescriptorLoader>& loader) {
        AppContext::Resolve<CharacterDescriptorAccess>()->ConfigureLoader(*loader);
    });
}

Task<> LoadAssetDescriptorsTask::Run(Ref<BootstrapContext> /*context*/) {
    const auto assets = AppContext::Resolve<AssetDescriptorAccess>();
    co_await Load([&](const Ref<DescriptorLoader>& loader) {
        assets->ConfigureLoader(loader, LangUtils::ValueOf(SettingsData::Lang()));
    });
    // Works on the loaded catalogue, so it has to wait for the download; if that throws, this line
    // is not reached.
    assets->MergePropTranslation();
}

} // namespace Taleon
