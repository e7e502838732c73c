#pragma once

#include "core/services/ConsoleService.h"

namespace Taleon {

class InputField;

/// The administrators' window on the EngineLog, with a command line. It lies over everything, folded to a small button.
class DebugConsole final : public Component, public IDebugConsole {
    void Start() override;
    void Update() override;
    void SetShown(bool shown);
    void Submit();
    void Clear();

    Ref<SceneObject> _opener;
    Ref<SceneObject> _window;
    Ref<InputField> _commandLine;
    qint64 _lastShownEntry = 0;
};

} // namespace Taleon
