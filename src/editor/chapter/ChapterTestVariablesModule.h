#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon::Editor {

/// Binds the services of the chapter editor screen: the embedded browser of its code page, and the play-test's
/// variables.
class ChapterTestVariablesModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon::Editor
