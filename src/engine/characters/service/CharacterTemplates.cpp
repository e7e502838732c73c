/*
 * Turns a failed template load into a logged warning and a null result, so that callers test a
 * pointer instead of catching.
 */
#include "engine/characters/service/CharacterTemplates.h"

#include "core/logging/LoggerFactory.h"
#include "resources/ResourceService.h"

namespace Taleon {
namespace {

const auto LOG = LoggerFactory::GetLogger("CharacterViewService");

} // namespace

Task<Ref<ObjectTemplate>> LoadTemplateOrWarn(Ref<ResourceService> resources, QString path, QString what,
                                             int pictureSide) {
    try {
        co_return co_await (pictureSide > 0 ? resources->LoadPreviewTemplateAsync(path, pictureSide)
                                            : resources->LoadTemplateAsync(path));
    } catch (const OperationCanceledException&) {
        // Caught ahead of the general handler: a cancelled load says nothing about the template,
        // and the caller's coroutine has to end too.
        throw;
    } catch (const Exception& e) {
        LOG->Warn("missing " + what + " template: " + path, e);
    }
    co_return nullptr;
}

} // namespace Taleon
