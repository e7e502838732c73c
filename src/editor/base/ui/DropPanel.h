#pragma once

#include "platform/scene/Component.h"

namespace Taleon {
class Animator;
class Button;
struct PointerEvent;
} // namespace Taleon

namespace Taleon::Editor {

/// The small menu under the user's name. Settings: `button` and `animator`, the names of the node that opens it and
/// of the node whose animator has the triggers "Open" and "Close". Escape and a press outside both close it.
class DropPanel final : public Component {
public:
    static constexpr auto OPEN = "Open";
    static constexpr auto CLOSE = "Close";

    void OnDropClick();
    void Close();
    bool IsOpened() const { return _isOpened; }

private:
    void Awake() override;
    void OnDestroy() override;
    void OnPointer(const PointerEvent& event);

    Ref<Animator> _animator;
    Ref<Button> _dropButton;
    bool _isOpened = false;
};

} // namespace Taleon::Editor
