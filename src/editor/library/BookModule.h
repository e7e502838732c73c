#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon::Editor {

/// Binds the editor's book service.
class BookModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

/// Binds the editor's chapter service.
class ChapterModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon::Editor
