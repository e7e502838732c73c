#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon {

/// Binds the gallery's cutscenes.
class CutsceneModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon
