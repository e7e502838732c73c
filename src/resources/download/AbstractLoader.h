#pragma once

#include "platform/scene/Component.h"

namespace Taleon {

/// Where a loader downloads from, and how hard it tries.
struct LoaderSettings {
    static constexpr int MAX_DOWNLOADING = 3;
    static constexpr int MAX_RETRY_COUNT = 5;
    static constexpr int MAX_TRIES_BEFORE_MIRROR_SWITCH = 2;
    static constexpr int RETRY_FOR_EVER = -1;

    int MaxDownloadingCount = MAX_DOWNLOADING;
    int MaxRetryCount = MAX_RETRY_COUNT;
    int MaxTriesBeforeMirrorSwitch = MAX_TRIES_BEFORE_MIRROR_SWITCH;
    QString Url;
    QString MirrorUrl;
    /// Told true when an item starts waiting for its next try, and false when no item does any more.
    Action<bool> OnRetry;
};

/// The chained settings that all loaders share. A loader is added to a scene object, used, and destroyed.
template <class Loader>
class AbstractLoader : public Component {
public:
    Loader* Url(const QString& url) { return Set(_settings.Url, url); }
    Loader* MirrorUrl(const QString& url) { return Set(_settings.MirrorUrl, url); }
    Loader* MaxDownloadingCount(int value) { return Set(_settings.MaxDownloadingCount, value); }
    Loader* MaxRetryCount(int value) { return Set(_settings.MaxRetryCount, value); }
    Loader* MaxTriesBeforeMirrorSwitch(int count) { return Set(_settings.MaxTriesBeforeMirrorSwitch, count); }
    Loader* OnRetry(Action<bool> onRetry) { return Set(_settings.OnRetry, std::move(onRetry)); }
    Loader* Settings(LoaderSettings settings) { return Set(_settings, std::move(settings)); }

protected:
    template <class T>
    Loader* Set(T& setting, T value) {
        setting = std::move(value);
        return static_cast<Loader*>(this);
    }

    /// The callback may hold whoever holds this loader.
    void OnDestroy() override { _settings.OnRetry = {}; }

    LoaderSettings _settings;
};

} // namespace Taleon
