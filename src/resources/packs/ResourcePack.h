#pragma once

#include "platform/async/Promise.h"
#include "resources/AssetKind.h"

namespace Taleon {

/// One named source of assets.
class ResourcePack : public Object {
public:
    /// An asset that is not there gives null or fails, as the pack prefers.
    virtual Task<Ref<Asset>> LoadResource(QString resourceName, AssetKind kind) = 0;
    /// A sprite or template for a small preview, its pictures no finer than `longestSide` pixels need: see
    /// `AssetBundle::LoadPreview`. A pack that cannot decode a picture smaller gives it whole.
    virtual Task<Ref<Asset>> LoadPreview(QString resourceName, AssetKind kind, int /*longestSide*/) {
        return LoadResource(std::move(resourceName), kind);
    }

    virtual bool IsPackLoaded() const = 0;
    virtual Promise<> LoadPack() = 0;
    /// Assets that were taken from the pack stay valid.
    virtual void UnloadPack() = 0;
    virtual QStringList GetAllAssetNames() const = 0;
    /// In bytes; -1 for a pack without a size of its own.
    virtual qint64 GetPackSize() = 0;
};

} // namespace Taleon
