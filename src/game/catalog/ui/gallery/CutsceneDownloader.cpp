/*
 * Turns a list of asset ids into one bundle download. The ids become a list of bundles that are
 * not loaded yet, the download is measured, and then the bundles are either loaded or the reader
 * is told how much room is missing. The loader stays registered with BundleDownloads for the whole
 * of that time and is taken off however the task ends.
 */
#include "game/catalog/ui/gallery/CutsceneDownloader.h"

#include "core/ioc/AppContext.h"
#include "core/l10n/IL10nService.h"
#include "core/logging/LoggerFactory.h"
#include "game/base/config/GameConfig.h"
#include "game/base/memory/CheckMemoryService.h"
#include "game/common/bundles/BundleDownloads.h"
#include "resources/bundles/BundleLoader.h"
#include "resources/catalogue/AssetDescriptorAccess.h"
#include "resources/packs/ResourcePackManager.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("GalleryPanel");

} // namespace

void CutsceneDownloader::Describe(Injections<CutsceneDownloader>& d) {
    using T = CutsceneDownloader;
    d.Inject(&T::_assetDescriptors, &T::_packs, &T::_gameConfig, &T::_checkMemoryService, &T::_dialogs, &T::_l10n);
}

void CutsceneDownloader::Awake() {
    AppContext::Inject(*this);
}

Task<> CutsceneDownloader::LoadCutscenes(QStringList names) {
    const Ref<BundleLoader> loader = PrepareLoader(names);
    // Stands before the guard that captures it by reference, so it outlives the guard. If the
    // measuring throws, the guard reports 0, and after it the measured size.
    float downloadSize = 0;
    const Finally done([&] { BundleDownloads::RemoveBundleLoader(loader, downloadSize); });
    downloadSize = co_await BundleDownloads::CalculateDownloadSize(loader);
    // A shortfall ends the task without an exception, so the caller goes on as it does after a
    // load.
    if (const std::optional<float> missing = _checkMemoryService->Shortfall(downloadSize)) {
        LOG->Warn("StoryBootstrap LoadBundles: not enough memory");
        co_await ShowFreeMemoryAlert(*missing);
    } else {
        co_await loader->Load();
    }
}

Ref<BundleLoader> CutsceneDownloader::PrepareLoader(const QStringList& names) {
    QStringList bundles;
    for (const QString& name : names) {
        const Ref<AssetMetaDescriptor> asset = _assetDescriptors->GetAsset(name);
        if (asset && !_packs->IsPackLoaded(asset->Bundle())) {
            bundles << asset->Bundle();
        }
    }
    // Several pictures can lie in one bundle: ids from bundles A, A and B leave A and B.
    bundles.removeDuplicates();
    const auto loader = BundleDownloads::AddBundleLoader(Owner(), *_gameConfig);
    loader->AddBundles(bundles, false)->StopAtError(false);
    return loader;
}

Task<> CutsceneDownloader::ShowFreeMemoryAlert(float size) {
    co_await BundleDownloads::ShowShortfallAlert(_dialogs, *_l10n, size, 2);
    LOG->Error("StoryBootstrap: not enouth memory");
}

} // namespace Taleon
