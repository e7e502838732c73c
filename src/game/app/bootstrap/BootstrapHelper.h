#pragma once

#include "core/ioc/Injection.h"
#include "game/common/bundles/BundleDownloads.h"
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
class BootstrapHelper final : public Component, public BundleDownloads {
public:
    static void Describe(Injections<BootstrapHelper>& d);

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
