#pragma once

#include "platform/base/Ref.h"

#include <any>

namespace Taleon {

class AssetBundle;
class AudioClip;
class Configuration;
class Sprite;

/// What an `AssetLoader` downloaded, by item id. A getter gives null for an item that failed or was never asked for.
class AssetLoadResult {
public:
    struct Asset {
        QString Id;
        QString Path;
        bool Error = false;
        std::any Resource;
    };

    explicit AssetLoadResult(QHash<QString, Asset> data = {}) : _data(std::move(data)) {}

    /// Throws `InvalidCastException` when the item is of another kind.
    template <class T>
    T Get(const QString& id) const {
        const std::any resource = _data.value(id).Resource;
        if (!resource.has_value()) {
            return T();
        }
        if (const T* typed = std::any_cast<T>(&resource)) {
            return *typed;
        }
        throw InvalidCastException("The loaded item '" + id + "' is not a " + TypeName<T>());
    }

    QString GetText(const QString& id) const { return Get<QString>(id); }
    Ref<Configuration> GetConfig(const QString& id) const { return Get<Ref<Configuration>>(id); }
    Ref<Sprite> GetSprite(const QString& id) const { return Get<Ref<Sprite>>(id); }
    Ref<AudioClip> GetAudio(const QString& id) const { return Get<Ref<AudioClip>>(id); }
    Ref<AssetBundle> GetBundle(const QString& id) const { return Get<Ref<AssetBundle>>(id); }
    bool ContainsDiskBundle(const QString& id) const { return !GetText(id).isNull(); }

    const QHash<QString, Asset>& Data() const { return _data; }

private:
    QHash<QString, Asset> _data;
};

} // namespace Taleon
