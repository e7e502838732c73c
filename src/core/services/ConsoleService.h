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

private:
    Ref<ObjectTemplate> _template;
    bool _created = false;
};

/// For programs without a console.
class NullConsoleService final : public Component, public IConsoleService {
public:
    bool Created() const override { return _created; }
    void Create() override { _created = true; }

private:
    bool _created = false;
};

} // namespace Taleon
