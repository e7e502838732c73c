#pragma once

#include "resources/packs/ResourcePack.h"

namespace Taleon {

/// A pack of what ships with the program: compiled in, or below "Embeded/" among the packaged files. Always loaded.
class ResidentPack : public ResourcePack {
public:
    static constexpr auto EMBEDED_RESOURCE_PATH = "Embeded/";

    bool IsPackLoaded() const override { return true; }
    Promise<> LoadPack() override { return Promise<>::Resolved(); }
    void UnloadPack() override {}
    QStringList GetAllAssetNames() const override { return {}; }
    qint64 GetPackSize() override { return -1; }

protected:
    /// Null when there is none.
    static Ref<Asset> Find(const QString& path, AssetKind kind);
};

/// "default": delivers at once, and fails for an asset that is not there.
class BuiltInPack final : public ResidentPack {
public:
    Task<Ref<Asset>> LoadResource(QString resourceName, AssetKind kind) override;
};

/// "embeded": delivers in a later frame, null for an asset that is not there.
class EmbededPack final : public ResidentPack {
public:
    Task<Ref<Asset>> LoadResource(QString resourceName, AssetKind kind) override;
};

/// "embededsync": delivers at once, and fails for an asset that is not there.
class EmbededSyncPack final : public ResidentPack {
public:
    Task<Ref<Asset>> LoadResource(QString resourceName, AssetKind kind) override;
};

} // namespace Taleon
