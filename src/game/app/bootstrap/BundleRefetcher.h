#pragma once

#include "core/ioc/Injection.h"
#include "platform/scene/Component.h"
#include "resources/bundles/BundleLoaderServices.h"

namespace Taleon {

class GameConfig;

/// Fetches a bundle again from the configured servers when its file in the bundle folder proved damaged, so that the
/// reader meets neither the damage nor a retry. Each bundle is fetched at most once a run: a second failure is the
/// server's.
class BundleRefetcher final : public Component, public IBundleRefetch {
public:
    static void Describe(Injections<BundleRefetcher>& d);

    Task<bool> Refetch(QString bundle) override;

private:
    Task<bool> Fetch(QString bundle);

    Ref<GameConfig> _gameConfig;
    QHash<QString, Task<bool>> _fetches;
};

} // namespace Taleon
