#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon::Editor {

/// Binds the translation tools: the episode and glossary checks, the translated-book assembly, the text difference of
/// players' suggestions and, last, the machine-translation tool.
class TranslationModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon::Editor
