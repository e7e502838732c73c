/*
 * Loads descriptor tables from the server, each time through a loader that lives only for the one
 * load. The addresses and the language come from GameConfig and SettingsData, so the configuration
 * and language tasks have to run first.
 */
#include "game/app/bootstrap/tasks/DescriptorTasks.h"

#include "core/ioc/AppContext.h"
#include "core/l10n/LangUtils.h"
#include "core/settings/SettingsData.h"
#include "game/base/bootstrap/GameBootstrapException.h"
#include "game/base/config/DescriptorAccess.h"
#include "game/base/config/GameConfig.h"
#include "resources/catalogue/AssetDescriptorAccess.h"
#include "resources/descriptors/DescriptorLoader.h"

namespace Taleon {

Task<> LoadDescriptorsTask::Run(Ref<BootstrapContext> /*context*/) {
    const auto loader = _host.Object->AddComponent<DescriptorLoader>();
    // Removes the component even when the load throws.
    const Finally removeLoader([loader] { loader->DestroyComponent(); });
    try {
        DescriptorAccess::ConfigureLoader(*loader);
        loader->Url(AppContext::Resolve<GameConfig>()->DescriptorsUrl())->OnRetry(_host.OnRetry);
        co_await loader->Registry(AppContext::Resolve<DescriptorRegistry>())->Load();
    } catch (const Exception&) {
        // The cause is kept inside the new exception.
        throw GameBootstrapException(ErrorStatus::DESCRIPTOR_FAILED, "Descriptors load failed",
                                     std::current_exception());
    }
}

Task<> LoadPropertyAssetDescriptorsTask::Run(Ref<BootstrapContext> /*context*/) {
    const auto assets = AppContext::Resolve<AssetDescriptorAccess>();
    co_await Load([&](const Ref<DescriptorLoader>& loader) {
        assets->ConfigurePropertyLoader(loader, LangUtils::ValueOf(SettingsData::Lang()));
    });
    // Merging the titles has to wait for Load; when that throws, the merge is skipped.
    assets->MergePropTranslation();
}

} // namespace Taleon
