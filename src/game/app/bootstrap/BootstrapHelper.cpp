#include "game/app/bootstrap/BootstrapHelper.h"

#include "core/ioc/AppContext.h"
#include "core/l10n/IL10nService.h"
#include "core/l10n/LangUtils.h"
#include "core/logging/LoggerFactory.h"
#include "game/app/GameApplication.h"
#include "game/app/ui/StartupDialogs.h"
#include "game/base/bootstrap/GameBootstrapException.h"
#include "game/base/config/GameConfig.h"
#include "game/base/memory/CheckMemoryService.h"
#include "game/common/DialogManagerHelper.h"
#include "platform/base/Numbers.h"
#include "resources/bundles/BundleLoader.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("BootstrapHelper");

} // namespace

void BootstrapHelper::Describe(Injections<BootstrapHelper>& d) {
    d.Inject(&BootstrapHelper::_l10n, &BootstrapHelper::_gameConfig, &BootstrapHelper::_checkMemoryService,
             &BootstrapHelper::_dialogManager);
}

void BootstrapHelper::Awake() {
    AppContext::Inject(*this);
}

QString BootstrapHelper::SizeText(const IL10nService& l10n, float size, int decimals) {
    return LangUtils::LocalNumber(l10n.Lang(), Numbers::ToText(Numbers::Round(size, decimals)));
}

Ref<BundleLoader> BootstrapHelper::AddBundleLoader(const Ref<SceneObject>& host, const GameConfig& config) {
    const auto loader = host->AddComponent<BundleLoader>();
    loader->BundlesUrl(config.BundlesUrl())->MirrorUrl(config.BundlesMirrorUrl())->BundlesDir(GameConfig::BundlesDir());
    return loader;
}

void BootstrapHelper::RemoveBundleLoader(const Ref<BundleLoader>& loader, float sizeMb) {
    if (loader) {
        loader->LogDownloadSpeed(sizeMb);
        loader->DestroyComponent();
    }
}

Task<float> BootstrapHelper::CalculateDownloadSize(Ref<BundleLoader> loader) {
    try {
        co_return co_await loader->GetDownloadSize();
    } catch (...) {
        throw GameBootstrapException(ErrorStatus::BUNDLE_LOAD_FAILED, "Bundle load failed", std::current_exception());
    }
}

Task<> BootstrapHelper::ShowShortfallAlert(Ref<DialogManager> dialogs, const IL10nService& l10n, float missingMb,
                                           int decimals) {
    const QString message = l10n.Message("#notFreeMemoryOnLoad", {{"size", SizeText(l10n, missingMb, decimals)}});
    return DialogManagerHelper::ShowAlert(std::move(dialogs), "#attention", message);
}

Task<> BootstrapHelper::ShowFreeMemoryAlert(float size) {
    if (!_shortfallAlert) {
        _shortfallAlert = ShowShortfallAlert(_dialogManager.Get(), *_l10n, size, 1);
    }
    co_await *_shortfallAlert;
    throw Exception("not enough memory");
}

Task<bool> BootstrapHelper::ShowDownloadDialogAsync(float size) {
    return DialogManagerHelper::Ask<DownloadConfirmDialog>(
        _dialogManager.Get(), QString("#downloadTitle"),
        _l10n->Message("#downloadConfirm", {{"value", SizeText(*_l10n, size)}}));
}

Task<bool> BootstrapHelper::ApproveDownload(float size, bool mayAsk) {
    if (const std::optional<float> missing = _checkMemoryService->Shortfall(size)) {
        LOG->Warn("GameBootstrap LoadBundles: not enough memory");
        co_await ShowFreeMemoryAlert(*missing);
    }
    const bool asks = mayAsk && _gameConfig->DownloadConfirm() && size > _gameConfig->DownloadMinSize();
    if (asks && !co_await ShowDownloadDialogAsync(size)) {
        GameApplication::Restart();
        co_return false;
    }
    co_return true;
}

} // namespace Taleon
