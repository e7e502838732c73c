/*
 * Gathers the steps around a bundle download, each a static function without state. A caller adds
 * a loader, asks it for the size, can put that size to the reader or report missing room, and
 * removes the loader at the end.
 */
#include "game/common/bundles/BundleDownloads.h"

#include "core/l10n/IL10nService.h"
#include "core/l10n/LangUtils.h"
#include "game/base/bootstrap/GameBootstrapException.h"
#include "game/base/config/GameConfig.h"
#include "game/common/DialogManagerHelper.h"
#include "game/common/bundles/DownloadConfirmDialog.h"
#include "platform/base/Numbers.h"
#include "resources/bundles/BundleLoader.h"

namespace Taleon {

QString BundleDownloads::SizeText(const IL10nService& l10n, float size, int decimals) {
    // 12.46 at one decimal is rounded to 12.5, turned into text, and then written the way the
    // language writes numbers.
    return LangUtils::LocalNumber(l10n.Lang(), Numbers::ToText(Numbers::Round(size, decimals)));
}

Ref<BundleLoader> BundleDownloads::AddBundleLoader(const Ref<SceneObject>& host, const GameConfig& config) {
    const auto loader = host->AddComponent<BundleLoader>();
    loader->BundlesUrl(config.BundlesUrl())->MirrorUrl(config.BundlesMirrorUrl())->BundlesDir(GameConfig::BundlesDir());
    return loader;
}

void BundleDownloads::RemoveBundleLoader(const Ref<BundleLoader>& loader, float sizeMb) {
    if (loader) {
        // The speed is logged first, while the loader is still on its object.
        loader->LogDownloadSpeed(sizeMb);
        loader->DestroyComponent();
    }
}

Task<float> BundleDownloads::CalculateDownloadSize(Ref<BundleLoader> loader) {
    try {
        // Awaiting inside the try matters: handing the loader's task on unawaited would let its
        // failure pass the catch.
        co_return co_await loader->GetDownloadSize();
    } catch (...) {
        throw GameBootstrapException(ErrorStatus::BUNDLE_LOAD_FAILED, "Bundle load failed", std::current_exception());
    }
}

Task<> BundleDownloads::ShowShortfallAlert(Ref<DialogManager> dialogs, const IL10nService& l10n, float missingMb,
                                           int decimals) {
    // The message is built before the task starts waiting, so l10n need not outlive this call.
    const QString message = l10n.Message("#notFreeMemoryOnLoad", {{"size", SizeText(l10n, missingMb, decimals)}});
    return DialogManagerHelper::ShowAlert(std::move(dialogs), "#attention", message);
}

Task<bool> BundleDownloads::AskToDownload(Ref<DialogManager> dialogs, const IL10nService& l10n, float size) {
    return DialogManagerHelper::Ask<DownloadConfirmDialog>(
        std::move(dialogs), QString("#downloadTitle"),
        l10n.Message("#downloadConfirm", {{"value", SizeText(l10n, size)}}));
}

} // namespace Taleon
