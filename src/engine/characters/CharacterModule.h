#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon {

/// Registers the character catalogues and the builders of character views.
/// To have silhouettes drawn, the story player binds `ISilhouetteSource`.
class CharacterModule final : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon
