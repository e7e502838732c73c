#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon::Editor {

/// The outside machine-translation tool, where the platform can run it.
class ITranslationGpt {
public:
    virtual ~ITranslationGpt() = default;
    virtual bool IsSupportPlatform() const = 0;
};

/// This platform has no such tool: the editor hides its button.
class UnsupportedTranslationGpt final : public Object, public ITranslationGpt {
public:
    bool IsSupportPlatform() const override { return false; }
};

} // namespace Taleon::Editor
