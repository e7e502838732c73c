#pragma once

#include "core/ioc/IoCContainer.h"
#include "platform/async/Task.h"

#include <QSet>

namespace Taleon::Editor {

/// The wheel wardrobe's editor. For now it only takes the prerendered pictures that the start-up hands it.
class FortuneWardrobeService final : public Object {
public:
    Task<> InitPrerenders(QSet<QString> prerenderIds);

    const QSet<QString>& PrerenderIds() const { return _prerenderIds; }

private:
    QSet<QString> _prerenderIds;
};

/// Binds `FortuneWardrobeService`.
class FortuneWardrobeModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon::Editor
