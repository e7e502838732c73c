#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon::Editor {

/// Binds the editor's core services. Unlike the game's, it makes a new `ApiClient` for each service that takes one,
/// so that the editor's client, its configuration's and the game's each have their own URL and tokens.
class AppModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon::Editor
