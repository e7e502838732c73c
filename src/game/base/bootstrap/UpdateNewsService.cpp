/*
 * Fetches the news again on a temporary scene object and keeps a failed load in the log, away from
 * the caller.
 */
#include "game/base/bootstrap/UpdateNewsService.h"

#include "core/ioc/AppContext.h"
#include "core/logging/LoggerFactory.h"
#include "game/base/bootstrap/INewsBootstrap.h"
#include "platform/scene/SceneObject.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("UpdateNewsService");

} // namespace

Task<> UpdateNewsService::UpdateGameNews() {
    // The tasks leave components on their host.
    const Ref<SceneObject> host = SceneObject::Create("NewsUpdate", Owner());
    try {
        co_await AppContext::Resolve<INewsBootstrap>()->LoadOnlyGameNews(host);
    } catch (...) {
        LOG->Warn("GameNews update error", std::current_exception());
    }
    // Reached after success and failure alike, because the catch does not rethrow; otherwise each
    // failed run would leave its host behind.
    host->Destroy();
}

} // namespace Taleon
