/*
 * Works out which bundles a story's assets need and downloads them before the story goes on. The
 * asset ids come from the bootstrap context and are turned into bundle names through the
 * descriptors, so both must be ready before this task runs. A caller that supplies a collecting
 * callback gets the names and no download. Otherwise the size is worked out first, and too little
 * memory or a refusal by the reader leads to the home screen and cancels the run.
 */
#include "game/story/bootstrap/LoadStoryBundlesTask.h"

#include "core/bootstrap/BootstrapPipeline.h"
#include "core/ioc/AppContext.h"
#include "core/logging/LoggerFactory.h"
#include "engine/characters/descriptor/CharacterDescriptorAccess.h"
#include "game/base/config/GameConfig.h"
#include "game/base/memory/CheckMemoryService.h"
#include "game/common/bundles/BundleDownloads.h"
#include "game/story/bootstrap/StoryTasks.h"
#include "game/story/model/StoryParams.h"
#include "game/story/screen/StoryExit.h"
#include "resources/bundles/BundleLoader.h"
#include "resources/catalogue/AssetDescriptorAccess.h"
#include "resources/packs/ResourcePackManager.h"
#include "ui/Controller.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("LoadStoryBundlesTask");
constexpr auto PROPERTIES_BUNDLE = "storyproperties";
// The longest wait between two progress reports.
constexpr float PROGRESS_INTERVAL = 0.3F;

// Serves clothes and appearance items alike, as both have resources. An id without a descriptor
// arrives here as null and adds nothing, as does a resource without a bundle.
template <class Item>
void AddBundlesOf(const Ref<Item>& item, NameSet& bundles) {
    if (!item) {
        return;
    }
    for (const auto& resource : item->Resources) {
        if (const QString bundle = resource.Bundle(); !bundle.isEmpty()) {
            bundles.insert(bundle);
        }
    }
}

} // namespace

void LoadStoryBundlesTask::Describe(Injections<LoadStoryBundlesTask>& d) {
    using Self = LoadStoryBundlesTask;
    d.Inject(&Self::_checkMemoryService, &Self::_dialogManager, &Self::_gameConfig, &Self::_l10NService,
             &Self::_packManager, &Self::_assetDescriptors, &Self::_characterDescriptors);
}

LoadStoryBundlesTask::LoadStoryBundlesTask(const Ref<SceneObject>& host, Ref<StoryParams> storyParams,
                                           StoryDownloadCallbacks callbacks)
    : BootstrapTask(NAME), _host(host), _storyParams(std::move(storyParams)), _callbacks(std::move(callbacks)) {
    AppContext::Inject(*this);
}

Task<> LoadStoryBundlesTask::Run(Ref<BootstrapContext> context) {
    const Ref<StoryAssets> assets = StoryAssets::Of(*context);
    const NameSet items = ItemBundles(*assets);
    const NameSet general = GeneralBundles(*assets);
    const NameSet custom = CustomBundles(*assets);
    // The callback gets the full sets, including bundles that are already loaded.
    if (_callbacks.OnBundlesCollect) {
        co_return _callbacks.OnBundlesCollect(items + general + custom);
    }

    // Only item and general bundles are filtered by what is loaded; the properties bundle and the
    // custom ones are added every time. With items a and b, of which a is loaded, the first set is
    // b and storyproperties.
    const Ref<BundleLoader> loader = PrepareLoader(NotLoaded(items) << PROPERTIES_BUNDLE, NotLoaded(general) + custom);
    float size = 0;
    // Runs on every way out, including a refusal or an exception. It holds `size` by reference and
    // so passes the value of that moment, which is still 0 if the calculation failed.
    const Finally removeLoader([&] { BundleDownloads::RemoveBundleLoader(loader, size); });
    size = co_await BundleDownloads::CalculateDownloadSize(loader);
    if (!co_await MayDownload(size)) {
        StoryExit::ToHome(HomeScreenArguments::Chapter(_storyParams->BookId));
        // Ends the run before the download; returning normally would let the task count as done.
        throw OperationCanceledException(BootstrapPipeline::BUNDLE_STOP_LOADED);
    }
    co_await Download(loader, size);
}

NameSet LoadStoryBundlesTask::ItemBundles(const StoryAssets& assets) const {
    NameSet bundles;
    for (const QString& id : assets.Clothes) {
        AddBundlesOf(_characterDescriptors->GetClothesItem(id), bundles);
    }
    for (const QString& id : assets.Appearances) {
        AddBundlesOf(_characterDescriptors->GetAppearanceItem(id), bundles);
    }
    return bundles;
}

NameSet LoadStoryBundlesTask::GeneralBundles(const StoryAssets& assets) const {
    NameSet bundles;
    for (const QString& id : assets.General) {
        // An asset with an empty bundle list has nothing to download, so `Bundle` is not asked for
        // it.
        if (const auto asset = _assetDescriptors->GetAsset(id); asset && !asset->Bundles.isEmpty()) {
            bundles.insert(asset->Bundle());
        }
    }
    return bundles;
}

NameSet LoadStoryBundlesTask::CustomBundles(const StoryAssets& assets) const {
    NameSet bundles;
    for (const QString& id : assets.Custom) {
        const auto character = _characterDescriptors->GetCustomCharacter(id);
        if (!character) {
            continue;
        }
        // The bundle is the second part of the resource: "anna@heroes" gives "heroes". Without an
        // "@" there is one part, and the character is logged and left out while the others go on.
        if (const QStringList parts = character->Resource.split('@'); parts.size() >= 2) {
            bundles.insert(parts[1]);
        } else {
            LOG->Warn("LoadStoryBundlesStep: Bundle resource doesn't correct. Resource = " + character->Resource);
        }
    }
    return bundles;
}

NameSet LoadStoryBundlesTask::NotLoaded(NameSet bundles) const {
    // Filters its own copy, so the caller's set stays whole.
    bundles.removeIf([this](const QString& name) { return _packManager->IsPackLoaded(name); });
    return bundles;
}

Ref<BundleLoader> LoadStoryBundlesTask::PrepareLoader(const NameSet& notUnloadable, const NameSet& unloadable) const {
    return BundleDownloads::AddBundleLoader(_host.Lock(), *_gameConfig)
        ->IgnoreHash(_storyParams->IsInstall)
        ->AddBundles(notUnloadable, true)
        ->AddBundles(unloadable, false)
        ->StopAtError(false)
        ->OnRetry(_callbacks.OnRetry);
}

Task<bool> LoadStoryBundlesTask::MayDownload(float size) {
    // With nothing to download, or in the editor, neither the memory check nor the question takes
    // place.
    if (size <= 0 || _storyParams->IsEditor) {
        co_return true;
    }
    // A value means that memory is lacking, and by how much. The answer is then no without asking
    // the reader, since agreeing would not help.
    if (const std::optional<float> missing = _checkMemoryService->Shortfall(size)) {
        LOG->Warn("StoryBootstrap LoadBundles: not enough memory");
        co_await ShowFreeMemoryAlert(*missing);
        co_return false;
    }
    // The question is shown only if the configuration wants a confirmation; otherwise the answer
    // is yes at once.
    co_return !_gameConfig->DownloadConfirm() ||
        co_await BundleDownloads::AskToDownload(_dialogManager.Get(), *_l10NService, size);
}

Task<> LoadStoryBundlesTask::ShowFreeMemoryAlert(float shortfall) {
    co_await BundleDownloads::ShowShortfallAlert(_dialogManager.Require(), *_l10NService, shortfall, 2);
    LOG->Error("StoryBootstrap: not enouth memory");
}

Task<> LoadStoryBundlesTask::Download(Ref<BundleLoader> loader, float size) {
    if (_callbacks.OnDownloadSize) {
        _callbacks.OnDownloadSize(size);
    }
    // Started but not yet awaited, so that the loop can report progress while it runs.
    const Task<> download = loader->Load();
    while (_callbacks.OnProgress && !download.IsCompleted()) {
        _callbacks.OnProgress(loader->GetCurrentProgress());
        // Returns early when the download ends, so the last round does not wait out its interval.
        // No report follows the end, so the last one may show less than the whole.
        co_await CompletesWithin(download, PROGRESS_INTERVAL);
    }
    // Does the waiting when there is no progress callback, and after the loop passes on an
    // exception from the download, which the loop itself does not look at.
    co_await download;
}

} // namespace Taleon
