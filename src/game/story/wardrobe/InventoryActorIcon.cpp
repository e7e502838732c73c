/*
 * Shows one actor's avatar with its locked and tapped marks, and passes a tap on to the callback
 * in its meta.
 */
#include "game/story/wardrobe/InventoryActorIcon.h"

#include "game/story/context/StoryCharacterService.h"
#include "game/story/context/StoryContext.h"
#include "game/story/scene/AvatarPicture.h"

namespace Taleon {

void InventoryActorIcon::Describe(Describer<InventoryActorIcon>& d) {
    d.Template("UI/Dialog/Stage/Inventory/pfInventoryActorRightPanel@embededsync");
    d.Inject(&InventoryActorIcon::_storyContext);
    d.Bind("DisabledIcon", &InventoryActorIcon::_disabledIcon);
    d.Bind("Avatar", &InventoryActorIcon::_avatar);
    d.OnClick("", &InventoryActorIcon::OnClickAvatar);
    d.Created(&InventoryActorIcon::Init);
}

void InventoryActorIcon::Init(InventoryIconMeta meta) {
    _meta = std::move(meta);
    _disabledIcon->SetActive(_meta.Status == InventoryIconStatus::LOCKED);
    SetTapped(_meta.Status == InventoryIconStatus::TAPPED);
    RenderCharacterAvatar();
}

// Changes only the look. The status in _meta stays as Init received it, and that is what decides
// on a tap.
void InventoryActorIcon::SetTapped(bool tapped) {
    Owner()->View().Write("tapped", tapped);
}

void InventoryActorIcon::RenderCharacterAvatar() {
    // Nobody waits for the picture, so the icon can be used before its avatar has appeared.
    ShowAvatarPicture(_storyContext->CharacterService(), _meta.Actor, _avatar).Forget();
}

void InventoryActorIcon::OnClickAvatar() {
    // A locked icon ignores the tap, and so does one without a callback.
    if (_meta.Status != InventoryIconStatus::LOCKED && _meta.OnClick) {
        _meta.OnClick(_meta.Actor);
    }
}

} // namespace Taleon
