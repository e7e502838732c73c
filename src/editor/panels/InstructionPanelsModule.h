#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon::Editor {

/// Ties each instruction class to the panel that edits it; the panels themselves are made per row.
class InstructionPanelsModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon::Editor
