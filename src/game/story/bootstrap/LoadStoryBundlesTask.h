#pragma once

#include "core/bootstrap/BootstrapTask.h"
#include "core/ioc/Injection.h"

namespace Taleon {

class AssetDescriptorAccess;
class BundleLoader;
class CharacterDescriptorAccess;
class CheckMemoryService;
class DialogManager;
class GameConfig;
class IL10nService;
class ResourcePackManager;
class SceneObject;
struct StoryAssets;
struct StoryParams;

/// Who hears of a chapter's download. Each may be empty.
struct StoryDownloadCallbacks {
    Action<bool> OnRetry;
    /// In megabytes.
    Action<float> OnDownloadSize;
    /// In bytes.
    Action<float> OnProgress;
    /// When set, it gets the names of the chapter's bundles and nothing is downloaded.
    Action<const NameSet&> OnBundlesCollect;
};

/// Downloads the bundles behind the collected `StoryAssets`. When the reader declines, or the device is full, it
/// returns to the book's page and stops the pipeline quietly.
class LoadStoryBundlesTask final : public BootstrapTask {
public:
    static constexpr auto NAME = "LoadStoryBundles";

    static void Describe(Injections<LoadStoryBundlesTask>& d);

    LoadStoryBundlesTask(const Ref<SceneObject>& host, Ref<StoryParams> storyParams,
                         StoryDownloadCallbacks callbacks = {});

    Task<> Run(Ref<BootstrapContext> context) override;

private:
    NameSet ItemBundles(const StoryAssets& assets) const;
    NameSet GeneralBundles(const StoryAssets& assets) const;
    NameSet CustomBundles(const StoryAssets& assets) const;
    NameSet NotLoaded(NameSet bundles) const;
    Ref<BundleLoader> PrepareLoader(const NameSet& notUnloadable, const NameSet& unloadable) const;
    Task<bool> MayDownload(float size);
    Task<> ShowFreeMemoryAlert(float shortfall);
    Task<> Download(Ref<BundleLoader> loader, float size);

    WeakRef<SceneObject> _host;
    Ref<StoryParams> _storyParams;
    StoryDownloadCallbacks _callbacks;
    IoCProvider<CheckMemoryService> _checkMemoryService;
    IoCProvider<DialogManager> _dialogManager;
    Ref<GameConfig> _gameConfig;
    Ref<IL10nService> _l10NService;
    Ref<ResourcePackManager> _packManager;
    Ref<AssetDescriptorAccess> _assetDescriptors;
    Ref<CharacterDescriptorAccess> _characterDescriptors;
};

} // namespace Taleon
