#pragma once

#include "resources/templates/ComponentData.h"

namespace Taleon {

/// On an animated background: the optional elements that a chapter can show and hide by name.
class UniBackSettings final : public Component, public IBundledComponent {
public:
    void ReadData(const ComponentData& data) override { HiddenElements = data.GetObjectMap("elements"); }

    OrderedMap<QString, Ref<SceneObject>> HiddenElements;

private:
    void OnDestroy() override { HiddenElements.Clear(); }
};

} // namespace Taleon
