#pragma once

#include "core/ioc/Injection.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace Taleon {

class AssetDescriptorAccess;
class BundleLoader;
class CheckMemoryService;
class DialogManager;
class GameConfig;
class IL10nService;
class ResourcePackManager;

/// Brings the bundles of cutscene pictures onto the device, unless it lacks the room for them.
class CutsceneDownloader final : public Component {
public:
    static void Describe(Injections<CutsceneDownloader>& d);

    /// Takes asset ids. Those that the catalogue lacks are passed over.
    Task<> LoadCutscenes(QStringList names);

private:
    void Awake() override;
    Ref<BundleLoader> PrepareLoader(const QStringList& names);
    Task<> ShowFreeMemoryAlert(float size);

    Ref<AssetDescriptorAccess> _assetDescriptors;
    Ref<ResourcePackManager> _packs;
    Ref<GameConfig> _gameConfig;
    Ref<CheckMemoryService> _checkMemoryService;
    Ref<DialogManager> _dialogs;
    Ref<IL10nService> _l10n;
};

} // namespace Taleon
