#pragma once

#include "platform/scene/Component.h"

namespace Taleon {

/// Gives the editor's canvas a fixed scale by the window's width, and again when the window is resized or the screen's
/// DPI changes, so that a screen laid out at one width fits another. The kit's units are a phone's, so a desktop pixel
/// holds more than one of them.
class ScreenScaler final : public Component {
public:
    static float CountWidthScale(int width);

    bool IsChapterEditor() const { return _isChapterEditor; }
    void SetIsChapterEditor(bool isChapterEditor);

private:
    void Awake() override;
    void Start() override { DoScale(); }
    void Update() override;
    void DoScale();
    void OnResized();

    float _dpi = 0;
    bool _isChapterEditor = false;
};

} // namespace Taleon
