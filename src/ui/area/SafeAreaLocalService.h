#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon {

class ScreenStructureManager;

/// Takes the place of the SafeAreaResizer in a desktop window: its container keeps the full width and the safe height.
class SafeAreaLocalListener final : public Component {
    void Awake() override;
    void Start() override { Apply(); }
    void FixedUpdate() override { Apply(); }
    void Apply();
};

/// Gives each of the editor's screens a SafeAreaLocalListener.
class SafeAreaLocalService final : public Component {
public:
    void Init(bool isEditor) { IsEditor = isEditor; }

    bool IsEditor = false;

private:
    void Awake() override;
    void Update() override;

    Ref<ScreenStructureManager> _screenStructure;
    Ref<SafeAreaLocalListener> _listener;
};

class SafeAreaLocalModule final : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon
