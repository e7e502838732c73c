#pragma once

#include "core/bootstrap/BootstrapTask.h"

namespace Taleon {

class DescriptorLoader;
class SceneObject;

/// Downloads a catalogue from the asset server, with a loader on `host`. `onRetry` may be empty.
class LoadCatalogueTask : public BootstrapTask {
protected:
    LoadCatalogueTask(QString name, const Ref<SceneObject>& host, Action<bool> onRetry);

    Task<> Load(Action<const Ref<DescriptorLoader>&> addFiles);

private:
    WeakRef<SceneObject> _host;
    Action<bool> _onRetry;
};

/// The catalogues of appearance items, clothes and custom characters.
class LoadCharactersDescriptorsTask final : public LoadCatalogueTask {
public:
    static constexpr auto NAME = "LoadCharactersDescriptors";

    explicit LoadCharactersDescriptorsTask(const Ref<SceneObject>& host, Action<bool> onRetry = {})
        : LoadCatalogueTask(NAME, host, std::move(onRetry)) {}

    Task<> Run(Ref<BootstrapContext> context) override;
};

/// The asset catalogue, with the properties' titles in the chosen language.
class LoadAssetDescriptorsTask final : public LoadCatalogueTask {
public:
    static constexpr auto NAME = "LoadAssetDescriptors";

    explicit LoadAssetDescriptorsTask(const Ref<SceneObject>& host, Action<bool> onRetry = {})
        : LoadCatalogueTask(NAME, host, std::move(onRetry)) {}

    Task<> Run(Ref<BootstrapContext> context) override;
};

} // namespace Taleon
