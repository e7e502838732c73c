#pragma once

#include "platform/base/Ref.h"

namespace Taleon {

class BootstrapHelper;
class SceneObject;
class Sprite;

/// What start-up tasks report to the screen that shows them. Each callback may be called without a check.
struct BootstrapCallbacks {
    /// Whether a request or a download is being retried.
    Action<bool> OnRetry = [](bool) {};
    /// With the bytes of the bundles that have arrived.
    Action<float> OnProgress = [](float) {};
    Action<> OnApplyLanguage = [] {};
    /// With the megabytes that are about to be downloaded.
    Action<float> OnDownloadSize = [](float) {};
    Action<Ref<Sprite>> OnDownloadStartCover = [](const Ref<Sprite>&) {};
    Action<> OnBundleExtract = [] {};
};

/// Where a start-up task runs. Tasks look their services up when they run, since most do not work before then.
struct BootstrapHost : BootstrapCallbacks {
    /// Loaders are added to it as components, so that downloads end with it.
    Ref<SceneObject> Object;
    Ref<BootstrapHelper> Helper;
};

} // namespace Taleon
