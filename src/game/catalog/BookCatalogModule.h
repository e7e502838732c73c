#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon {

/// Binds the books and the catalog pages.
class BookCatalogModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon
