/*
 * These start-up steps fetch the descriptors, set up the API clients and the texts, download two
 * sets of bundles and hand the results to services. Each Run resolves what it needs from the
 * container when it starts, so the configuration merged by earlier tasks is already in place.
 * Downloads use a loader component on the host object, which is removed when the step ends, also
 * by an exception. Both bundle tasks only configure their loader and leave the size, the progress
 * and the loading to LoadWith.
 */
#include "editor/app/bootstrap/EditorLoadTasks.h"

#include "core/ioc/AppContext.h"
#include "core/l10n/IL10nService.h"
#include "core/l10n/LangUtils.h"
#include "editor/base/api/EditorApiClient.h"
#include "editor/base/config/EditorConfig.h"
#include "editor/liveops/wheel/FortuneWardrobeService.h"
#include "engine/characters/descriptor/CharacterDescriptorAccess.h"
#include "game/app/admin/AdminService.h"
#include "game/base/api/GameApiClient.h"
#include "game/base/config/GameConfig.h"
#include "platform/async/FrameClock.h"
#include "platform/scene/SceneObject.h"
#include "resources/L10nLoader.h"
#include "resources/bundles/BundleLoader.h"
#include "resources/catalogue/AssetDescriptorAccess.h"
#include "resources/catalogue/AssetMetaDescriptor.h"
#include "resources/descriptors/DescriptorLoader.h"

namespace Taleon::Editor {
namespace {

constexpr float PROGRESS_SECONDS = 0.3F;

template <class T>
Ref<T> Resolve() {
    return AppContext::Resolve<T>();
}

} // namespace

Task<> LoadMetaDescriptorsTask::Run(Ref<BootstrapContext> /*context*/) {
    const auto config = Resolve<EditorConfig>();
    const auto assets = Resolve<AssetDescriptorAccess>();
    const auto loader = _host.Object->AddComponent<DescriptorLoader>();
    const Finally removeLoader([loader] { loader->DestroyComponent(); });
    // Both catalogues set up the loader before Load starts, since they decide what it is to read.
    Resolve<CharacterDescriptorAccess>()->ConfigureLoader(*loader);
    assets->ConfigureLoader(loader, Lang::RU);
    co_await loader->Url(config->MetaDescriptorsUrl())
        ->MirrorUrl(config->MetaDescriptorsMirrorUrl())
        ->Registry(Resolve<DescriptorRegistry>())
        ->RandomParam(Resolve<GameConfig>()->ManifestRandomParam())
        ->AppendRandomParam(true)
        ->OnRetry(_host.OnRetry)
        ->Load();
    // Works on the loaded descriptors, so it has to follow the awaited Load.
    assets->MergePropTranslation();
}

Task<> InitApiClientsTask::Run(Ref<BootstrapContext> /*context*/) {
    const auto config = Resolve<EditorConfig>();
    Resolve<EditorApiClient>()->Init(config->ApiUrl(), config->Version(), true);
    co_await Resolve<GameApiClient>()->Init(nullptr, false);
}

Task<> ConfigureTranslationServiceTask::Run(Ref<BootstrapContext> /*context*/) {
    const auto loader = Resolve<L10nLoader>();
    // Both languages are loaded whatever the system uses, so Russian is at hand as the default on
    // an English system too.
    for (const Lang lang : {Lang::RU, Lang::EN}) {
        loader->LoadEmbededLang("Config/Translation/editor", lang);
        loader->LoadEmbededLang("Config/Translation/lang", lang);
    }
    const auto l10n = Resolve<IL10nService>();
    l10n->SetDefaultLang(Lang::RU);
    l10n->SetLang(LangUtils::FromSystemLang(QLocale::system().language()));
    co_return;
}

Task<> BundleSetTask::LoadWith(Ref<BundleLoader> loader) {
    const Finally removeLoader([loader] { loader->DestroyComponent(); });
    // The size is asked for and reported before the first progress value, because LoginScreen uses
    // it to decide whether progress is shown at all.
    const float size = co_await loader->GetDownloadSize();
    if (_host.OnDownloadSize) {
        _host.OnDownloadSize(size);
    }
    // Must be set before EstimateProgress is called, as its loop tests the flag first and would
    // otherwise end at once.
    _isDownloading = true;
    // Lowers the flag also when Load throws, without which the progress loop would never end.
    // Being declared after removeLoader, it runs first, so the flag is down before the loader is
    // destroyed.
    const Finally stopEstimating([this] { _isDownloading = false; });
    // Not awaited, so the reports run alongside the load below.
    EstimateProgress(loader);
    co_await loader->Load();
    // Reached only when Load did not throw; after a failed load the list keeps what it held
    // before.
    _refused = loader->Refused();
}

const std::vector<RefusedBundle>& BundleSetTask::Refused() const {
    return _refused;
}

Task<> BundleSetTask::EstimateProgress(Ref<BundleLoader> loader) {
    while (_isDownloading) {
        if (_host.OnProgress) {
            _host.OnProgress(loader->GetCurrentProgress(), Name());
        }
        co_await Delay(PROGRESS_SECONDS);
    }
}

Task<> LoadEditorBundlesTask::Run(Ref<BootstrapContext> /*context*/) {
    const auto config = Resolve<EditorConfig>();
    const auto loader = Host().Object->AddComponent<BundleLoader>();
    loader->BundlesUrl(config->EditorBundlesUrl())
        ->MirrorUrl(config->EditorBundlesMirrorUrl())
        ->BundlesDir(EditorConfig::BundlesDir())
        ->AddBundles(EDITOR_BUNDLES, true)
        ->StopAtError(true)
        ->OnRetry(Host().OnRetry);
    // Run is no coroutine itself and returns the task of LoadWith, which takes the Ref by value
    // and so keeps the loader alive after this local is gone.
    return LoadWith(loader);
}

Task<> LoadGameBundlesForEditorTask::Run(Ref<BootstrapContext> /*context*/) {
    const auto config = Resolve<EditorConfig>();
    const auto loader = Host().Object->AddComponent<BundleLoader>();
    // Unlike the editor's own set, this one names no bundles and lets refused ones pass. They come
    // back through Refused, from which EditorBootstrap builds the list shown to the author.
    loader->BundlesUrl(config->GameBundlesUrl())
        ->MirrorUrl(config->GameBundlesMirrorUrl())
        ->BundlesDir(EditorConfig::BundlesDir())
        ->All()
        ->StopAtError(true)
        ->LeaveOutRefused(true)
        ->OnRetry(Host().OnRetry);
    return LoadWith(loader);
}

Task<> InitEditorGameServicesTask::Run(Ref<BootstrapContext> /*context*/) {
    // A set, so an id that occurs twice in the catalogue is handed over once.
    QSet<QString> prerenders;
    for (const Ref<AssetMetaDescriptor>& descriptor :
         Resolve<AssetDescriptorAccess>()->GetByType(AssetType::PRERENDER)) {
        prerenders.insert(descriptor->Id);
    }
    // Also without pictures, so that nobody waits for them for ever.
    co_await Resolve<FortuneWardrobeService>()->InitPrerenders(prerenders);
}

Task<> InitAdminConsoleTask::Run(Ref<BootstrapContext> /*context*/) {
    Resolve<AdminService>()->Init();
    co_return;
}

} // namespace Taleon::Editor
