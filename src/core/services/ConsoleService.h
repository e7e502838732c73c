#pragma once

#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"

namespace Taleon {

/// Opens the administrators' debug console and tells when it is shown or hidden.
class IConsoleService {
public:
    virtual ~IConsoleService() = default;

    virtual bool Created() const = 0;
    /// Only the first call counts.
    virtual void Create() = 0;
    /// Moves the console's opener from the middle of the left edge to the bottom-right corner, for screens whose left
    /// edge is taken. Before or after `Create`.
    virtual void PutOpenerInCorner() = 0;

    Event<> OnShow;
    Event<> OnHide;
};

/// What the console's template must carry: the component that manages its window.
class IDebugConsole {
public:
    virtual ~IDebugConsole() = default;

    Event<> OnLogWindowShown;
    Event<> OnLogWindowHidden;
};

/// Builds the console below its own scene object from the embedded template `TEMPLATE`.
class IngameConsoleService final : public Component, public IConsoleService {
public:
    static constexpr auto TEMPLATE = "pfIngameDebugConsole";

    explicit IngameConsoleService(Ref<ObjectTemplate> consoleTemplate = nullptr);

    bool Created() const override { return _created; }
    void Create() override;
    void PutOpenerInCorner() override;

private:
    void PlaceOpener();

    Ref<ObjectTemplate> _template;
    Ref<SceneObject> _console;
    bool _openerInCorner = false;
    bool _created = false;
};

/// For programs without a console.
class NullConsoleService final : public Component, public IConsoleService {
public:
    bool Created() const override { return _created; }
    void Create() override { _created = true; }
    void PutOpenerInCorner() override {}

private:
    bool _created = false;
};

} // namespace Taleon
