#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon {

/// Registers the UI framework. It needs the ResourceService, the IL10nService and the two data sources.
class UiModule final : public IIoCModule {
public:
    static constexpr auto DIALOG_CONTAINER_NAME = "DialogContainer";
    static constexpr int DIALOG_CONTAINER_DEPTH = 1;

    void Configure(IoCContainer& container) override;
};

} // namespace Taleon
