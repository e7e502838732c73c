#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon {

/// Binds the translations and the choice of language.
class LanguageModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon
