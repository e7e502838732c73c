/*
 * Supplies the steps common to building character views: an empty view, the silhouette effect and
 * the creation of an instance from a template.
 */
#include "engine/characters/service/BaseViewService.h"

#include "engine/characters/view/TaleonResourceOnTimer.h"
#include "platform/scene/Graphics.h"

namespace Taleon {
namespace {

constexpr auto SILHOUETTE_EFFECT = "silhouette";

} // namespace

void BaseViewService::Describe(Injections<BaseViewService>& d) {
    d.Inject(&BaseViewService::_resourceService, &BaseViewService::_silhouettes);
}

Task<Ref<CharacterView>> BaseViewService::BuildEmpty() {
    co_return SceneObject::Create("EmptyCharacter")->AddComponent<EmptyCharacterView>();
}

void BaseViewService::AddSilhouette(const Ref<SceneObject>& object) {
    for (const Ref<Image>& image : object->GetComponentsInChildren<Image>(true)) {
        image->SetEffect(SILHOUETTE_EFFECT);
    }
}

bool BaseViewService::CanShowSilhouette(const QString& actor) const {
    // A source that throws counts as "no silhouette", so the actor is shown normally when no
    // chapter is running.
    try {
        return _silhouettes->IsSilhouette(actor);
    } catch (const Exception&) {
        return false;
    }
}

Ref<SceneObject> BaseViewService::InstantiateView(const ObjectTemplate& viewTemplate) {
    Ref<SceneObject> view = viewTemplate.Instantiate();
    // Attached at once, so the caller has to give the returned view a parent before the timer runs
    // out.
    view->AddComponent<TaleonResourceOnTimer>();
    return view;
}

} // namespace Taleon
