#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon {

/// Registers a `Publisher` and a `Subscriber` for every message class of the bus.
class EventBusModule final : public IIoCModule {
public:
    explicit EventBusModule(bool isEditorContext = false) : IsEditorContext(isEditorContext) {}

    void Configure(IoCContainer& container) override;

    const bool IsEditorContext;
};

} // namespace Taleon
