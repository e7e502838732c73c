#pragma once

#include "core/bootstrap/BootstrapContext.h"
#include "core/bootstrap/BootstrapTask.h"
#include "game/analytics/news/GameNewsService.h"
#include "game/app/bootstrap/BootstrapHost.h"

namespace Taleon {

class BundleLoader;

/// Chooses the cover behind the start-up and fetches it, without holding the later tasks up.
class LoadStartCoversTask final : public BootstrapTask {
public:
    static constexpr auto NAME = "LoadStartCovers";

    explicit LoadStartCoversTask(BootstrapHost host) : BootstrapTask(NAME), _host(std::move(host)) {}
    Task<> Run(Ref<BootstrapContext> context) override;

private:
    Task<> UpdateLoadingCover(QString bundle, QString cover);
    Task<> LoadCover(Ref<BundleLoader> loader);
    Task<> SetCover(QString cover);

    BootstrapHost _host;
};

/// Unpacks the bundles that ship with the game. When that fails, they come from the server instead.
class ExtractLocalBundlesTask final : public BootstrapTask {
public:
    static constexpr auto NAME = "ExtractLocalBundles";

    explicit ExtractLocalBundlesTask(BootstrapHost host) : BootstrapTask(NAME), _host(std::move(host)) {}
    Task<> Run(Ref<BootstrapContext> context) override;

private:
    BootstrapHost _host;
};

/// Asks for the bundles with the pictures of the wheel's prizes. With `noMainBootstrap` it fetches the wheel first.
class GrabPrerendersFromFortuneWheelTask final : public BootstrapTask {
public:
    static constexpr auto NAME = "GrabPrerendersFromFortuneWheel";

    explicit GrabPrerendersFromFortuneWheelTask(bool noMainBootstrap)
        : BootstrapTask(NAME), _noMainBootstrap(noMainBootstrap) {}
    Task<> Run(Ref<BootstrapContext> context) override;

private:
    bool _noMainBootstrap;
};

/// What a run of LoadBundlesTask is for.
enum class BundleScope { ALL, ONLY_COVERS, ONLY_GAME_NEWS };

/// Downloads and registers the bundles that the first screens need.
class LoadBundlesTask final : public BootstrapTask {
public:
    static constexpr auto NAME = "LoadBundles";
    /// The start-up context's keys for the bundles that earlier tasks ask for.
    static constexpr auto GAME_NEWS_BANNERS = GameNewsService::BANNER_BUNDLES;
    static constexpr auto PRERENDER_ASSETS = "prerenderAssets";

    LoadBundlesTask(BootstrapHost host, BundleScope scope)
        : BootstrapTask(NAME), _host(std::move(host)), _scope(scope) {}
    Task<> Run(Ref<BootstrapContext> context) override;

private:
    NameSet CollectCoverBundles() const;
    Task<> LoadBundles(NameSet bundles, bool ignoreHash, NameSet loadableBundles, NameSet localBundles);

    BootstrapHost _host;
    BundleScope _scope;
};

} // namespace Taleon
