#pragma once

#include "core/ioc/Injection.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace Taleon {

class BundleLoader;
class CheckMemoryService;
class DialogManager;
class GameConfig;
class IL10nService;
class SceneObject;

/// Asks the reader what a download needs to have asked. Sizes are in megabytes.
class BootstrapHelper final : public Component {
public:
    static void Describe(Injections<BootstrapHelper>& d);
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

    /// Fails with "not enough memory" once the alert is closed. The start cover and the game's bundles may both lack
    /// room: the reader is told once, and a later call waits for the same alert.
    Task<> ShowFreeMemoryAlert(float size);
    /// True when the reader agrees to the download.
    Task<bool> ShowDownloadDialogAsync(float size);
    /// Both checks of a start-up download. False when the reader refused it: the game has then been restarted.
    Task<bool> ApproveDownload(float size, bool mayAsk = true);

private:
    void Awake() override;

    Ref<IL10nService> _l10n;
    Ref<GameConfig> _gameConfig;
    Ref<CheckMemoryService> _checkMemoryService;
    IoCProvider<DialogManager> _dialogManager;
    std::optional<Task<>> _shortfallAlert;
};

} // namespace Taleon
