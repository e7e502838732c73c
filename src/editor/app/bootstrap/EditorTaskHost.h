#pragma once

#include "platform/base/Ref.h"

namespace Taleon {
class SceneObject;
}

namespace Taleon::Editor {

/// Where an editor start-up task runs, and whom it tells. Loaders are added to `Object` as components, and removed
/// when their task ends. Each callback may be empty.
struct EditorTaskHost {
    Ref<SceneObject> Object;
    Action<bool> OnRetry;
    Action<float, QString> OnProgress;
    Action<float> OnDownloadSize;
};

} // namespace Taleon::Editor
