/*
 * Fetches a damaged bundle again and remembers each attempt by bundle name for as long as the
 * component lives. Refetch decides between joining a running fetch, refusing a finished one and
 * starting a new one; Fetch does the download and turns a failure into false.
 */
#include "game/app/bootstrap/BundleRefetcher.h"

#include "core/logging/LoggerFactory.h"
#include "game/app/bootstrap/BootstrapHelper.h"
#include "game/base/config/GameConfig.h"
#include "platform/scene/SceneObject.h"
#include "resources/bundles/BundleLoader.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("BundleRefetcher");

} // namespace

void BundleRefetcher::Describe(Injections<BundleRefetcher>& d) {
    d.Inject(&BundleRefetcher::_gameConfig);
}

Task<bool> BundleRefetcher::Refetch(QString bundle) {
    if (const auto fetch = _fetches.constFind(bundle); fetch != _fetches.cend()) {
        // The loads that failed together wait for one fetch; a later failure is not mended again.
        co_return !fetch->IsCompleted() && co_await Task<bool>(*fetch);
    }
    const Task<bool> fetch = Fetch(bundle);
    // Stored before the await, so that a caller arriving meanwhile finds this fetch and does not
    // start a second.
    _fetches.insert(bundle, fetch);
    co_return co_await fetch;
}

Task<bool> BundleRefetcher::Fetch(QString bundle) {
    LOG->Warn("The bundle '" + bundle + "' did not load from the cache, and is fetched again");
    const Ref<BundleLoader> loader = BootstrapHelper::AddBundleLoader(Owner(), *_gameConfig);
    // Removes the temporary loader on every way out, whether the load succeeded or threw.
    const Finally removeLoader([&] { loader->DestroyComponent(); });
    loader->AddBundle(bundle, false)->StopAtError(true);
    bool fetched = false;
    try {
        co_await loader->Load();
        fetched = true;
    } catch (const std::exception& error) {
        LOG->Warn("The bundle '" + bundle + "' could not be fetched again", error);
    }
    co_return fetched;
}

} // namespace Taleon
