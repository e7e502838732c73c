/*
 * Keeps the set of prerender ids handed to it, replacing any earlier set, and registers the
 * service as a singleton.
 */
#include "editor/liveops/FortuneWardrobeService.h"

namespace Taleon::Editor {

Task<> FortuneWardrobeService::InitPrerenders(QSet<QString> prerenderIds) {
    _prerenderIds = std::move(prerenderIds);
    co_return;
}

void FortuneWardrobeModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<FortuneWardrobeService>();
}

} // namespace Taleon::Editor
