/*
 * Declares the container module through which the editor's user service becomes available.
 */
#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon::Editor {

/// Binds `UserService`.
class UserModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon::Editor
