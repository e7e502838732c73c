#include "engine/characters/service/BaseViewService.h"

#include "engine/characters/view/TaleonResourceOnTimer.h"
#include "platform/scene/Graphics.h"

namespace Taleon {
namespace {

// A tint, and a full black one: it needs no shader, and leaves nothing of the picture to be made out.
constexpr QColor SILHOUETTE_TINT(0, 0, 0);

} // namespace

void BaseViewService::Describe(Injections<BaseViewService>& d) {
    d.Inject(&BaseViewService::_resourceService, &BaseViewService::_silhouettes);
}

Task<Ref<CharacterView>> BaseViewService::BuildEmpty() {
    co_return SceneObject::Create("EmptyCharacter")->AddComponent<EmptyCharacterView>();
}

void BaseViewService::AddSilhouette(const Ref<SceneObject>& object) {
    for (const Ref<Image>& image : object->GetComponentsInChildren<Image>(true)) {
        QColor tint = SILHOUETTE_TINT;
        tint.setAlphaF(image->Color().alphaF());
        image->SetColor(tint);
    }
}

bool BaseViewService::CanShowSilhouette(const QString& actor) const {
    try {
        return _silhouettes->IsSilhouette(actor);
    } catch (const Exception&) {
        return false;
    }
}

Ref<SceneObject> BaseViewService::InstantiateView(const ObjectTemplate& viewTemplate) {
    Ref<SceneObject> view = viewTemplate.Instantiate();
    view->AddComponent<TaleonResourceOnTimer>();
    return view;
}

} // namespace Taleon
