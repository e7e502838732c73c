#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon {

/// The resource services that the game and the editor share: packs, descriptors, the catalogue, assets and audio.
class ResourcesModule final : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon
