#pragma once

#include "platform/scene/SceneObject.h"

namespace Taleon::Editor {

/// Gives a container of character views the scale that its template's "viewScale" names: a view is as large as the
/// whole figure, and each editor shows it at the size of its own frame.
inline void ApplyViewScale(const Ref<SceneObject>& root, const std::vector<Ref<SceneObject>>& containers) {
    const float scale = root->View().Read<float>("viewScale");
    for (const Ref<SceneObject>& container : containers) {
        container->SetLocalScale({scale, scale});
    }
}

} // namespace Taleon::Editor
