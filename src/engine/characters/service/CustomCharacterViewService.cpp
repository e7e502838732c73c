/*
 * Builds a custom character from a single template instead of separate layers. One overload finds
 * the catalogue entry by the character's `CustomPrefabId` and passes it to the other, which loads
 * the template, applies appearance and emotion, and adds the silhouette where it is due. A missing
 * entry and a missing template both end in the empty view.
 */
#include "engine/characters/service/CustomCharacterViewService.h"

#include "core/logging/LoggerFactory.h"
#include "engine/characters/descriptor/CharacterDescriptorAccess.h"
#include "engine/characters/model/Character.h"
#include "engine/characters/service/CharacterTemplates.h"
#include "engine/characters/view/CustomCharacterView.h"

namespace Taleon {
namespace {

const auto LOG = LoggerFactory::GetLogger("CustomCharacterViewService");

} // namespace

void CustomCharacterViewService::Describe(Injections<CustomCharacterViewService>& d) {
    d.Base<BaseViewService>();
    d.Inject(&CustomCharacterViewService::_descriptorAccess);
}

// Not a coroutine itself: it returns the other overload's task. That one takes its arguments by
// value, so the references given here need not outlive this call.
Task<Ref<CharacterView>> CustomCharacterViewService::Build(const Ref<Character>& character, ViewEmotionType emotion,
                                                           const QString& appearance, bool isPreview) {
    if (const auto entry = _descriptorAccess->GetCustomCharacter(character->CustomPrefabId)) {
        return Build(entry, emotion, appearance, character->Name, isPreview);
    }
    LOG->Warn("custom character not found: " + character->CustomPrefabId);
    return BuildEmpty();
}

Task<Ref<CharacterView>> CustomCharacterViewService::Build(Ref<CustomCharacterMetaDescriptor> entry,
                                                           ViewEmotionType emotion, QString appearance, QString actor,
                                                           bool isPreview) {
    // No picture side is passed, so a preview loads whole pictures as well; `isPreview` affects
    // just the silhouette.
    const auto viewTemplate = co_await LoadTemplateOrWarn(_resourceService, entry->Resource, "custom character");
    if (!viewTemplate) {
        co_return co_await BuildEmpty();
    }
    const Ref<SceneObject> object = InstantiateView(*viewTemplate);
    const auto view = object->GetComponent<CustomCharacterView>();
    view->Apply(appearance, emotion);
    if (!isPreview && CanShowSilhouette(actor)) {
        AddSilhouette(object);
    }
    co_return view;
}

} // namespace Taleon
