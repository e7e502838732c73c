/*
 * Decides whether a download may start, by checking the free space and then, where configured,
 * asking the reader. ApproveDownload joins both steps and has three outcomes: true to go on, false
 * after a refusal and restart, and an exception when space is short. Its services are injected in
 * Awake.
 */
#include "game/app/bootstrap/BootstrapHelper.h"

#include "core/ioc/AppContext.h"
#include "core/l10n/IL10nService.h"
#include "core/l10n/LangUtils.h"
#include "core/logging/LoggerFactory.h"
#include "game/app/GameApplication.h"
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

Task<> BootstrapHelper::ShowFreeMemoryAlert(float size) {
    // The task is kept and never reset, so later calls share the first alert and its figure: if
    // 120 MB were missing first and 300 MB later, the reader sees only 120.
    if (!_shortfallAlert) {
        _shortfallAlert = ShowShortfallAlert(_dialogManager.Get(), *_l10n, size, 1);
    }
    co_await *_shortfallAlert;
    throw Exception("not enough memory");
}

Task<bool> BootstrapHelper::ShowDownloadDialogAsync(float size) {
    return AskToDownload(_dialogManager.Get(), *_l10n, size);
}

Task<bool> BootstrapHelper::ApproveDownload(float size, bool mayAsk) {
    if (const std::optional<float> missing = _checkMemoryService->Shortfall(size)) {
        LOG->Warn("GameBootstrap LoadBundles: not enough memory");
        // Does not return normally: it throws once the alert is closed, so the question below is
        // never reached without enough space.
        co_await ShowFreeMemoryAlert(*missing);
    }
    // `mayAsk` waives only the question, not the space check. The limit itself does not ask: with
    // a minimum of 50, a size of 50 passes silently and 51 asks.
    const bool asks = mayAsk && _gameConfig->DownloadConfirm() && size > _gameConfig->DownloadMinSize();
    if (asks && !co_await ShowDownloadDialogAsync(size)) {
        GameApplication::Restart();
        co_return false;
    }
    co_return true;
}

} // namespace Taleon
