#pragma once

#include "platform/async/Task.h"
#include "platform/base/Ref.h"

namespace Taleon {

class BundleLoader;
class DialogManager;
class GameConfig;
class IL10nService;
class SceneObject;

/// What a feature that downloads bundles needs: a loader, the size it would fetch, and the alert that room lacks.
/// Sizes are in megabytes.
class BundleDownloads {
public:
    /// Rounded to `decimals` (ties to even), in its shortest form and as the language writes it: "3", "12.5", "12,5".
    static QString SizeText(const IL10nService& l10n, float size, int decimals = 1);
    /// A loader on `host`, pointed at the configured bundle servers and the bundle folder.
    static Ref<BundleLoader> AddBundleLoader(const Ref<SceneObject>& host, const GameConfig& config);
    /// Reports how fast the loader fetched `sizeMb`, and takes it off its object. Null is passed over.
    static void RemoveBundleLoader(const Ref<BundleLoader>& loader, float sizeMb);
    /// What the loader would still download; any failure becomes a failed bundle load.
    static Task<float> CalculateDownloadSize(Ref<BundleLoader> loader);
    /// The alert that a download lacks `missingMb` megabytes of room; completes when it is closed.
    static Task<> ShowShortfallAlert(Ref<DialogManager> dialogs, const IL10nService& l10n, float missingMb,
                                     int decimals);
    /// True when the reader agrees to download `size` megabytes.
    static Task<bool> AskToDownload(Ref<DialogManager> dialogs, const IL10nService& l10n, float size);
};

} // namespace Taleon
