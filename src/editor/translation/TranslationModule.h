#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon::Editor {

/// Binds the translation tools: the episode and glossary checks, and the text difference of players' suggestions.
class TranslationModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon::Editor
