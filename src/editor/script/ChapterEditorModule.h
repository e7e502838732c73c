#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon::Editor {

/// Binds the chapter editor's services: one of each serves every chapter editor screen of the run.
class ChapterEditorModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon::Editor
