/*
 * Fits a character's figure into a small frame by setting its scale and position. PlaceAvatar
 * parents the figure to the frame, then one of three ways applies: an explicit AvatarPosition, a
 * calculation from the sizes of preview and frame, or fixed values for a figure without a preview
 * object. The functions keep no state and write straight to the scene object they are given.
 */
#include "game/story/scene/AligningAvatarUtil.h"

#include "engine/characters/model/Character.h"
#include "platform/scene/SceneObject.h"

namespace Taleon {

namespace {

constexpr float SCALE_COEFFICIENT = 270;
constexpr auto AVATAR_PREVIEW = "avatarPreview";

} // namespace

void AligningAvatarUtil::PlaceAvatar(const Ref<SceneObject>& actor, const Ref<SceneObject>& avatarContainer,
                                     const Ref<AvatarPosition>& avatarPos, AvatarAlignType alignType) {
    if (!avatarContainer) {
        actor->Destroy();
        return;
    }
    actor->SetParent(avatarContainer);
    if (const Ref<SceneObject> preview = GetAvatarContainer(actor)) {
        AlignAvatar(actor, avatarContainer, preview, avatarPos, alignType);
    } else {
        AlignAvatar(actor);
    }
}

void AligningAvatarUtil::AlignAvatar(const Ref<SceneObject>& actor, const Ref<SceneObject>& avatarContainer,
                                     const Ref<SceneObject>& previewContainer, const Ref<AvatarPosition>& avatarPos,
                                     AvatarAlignType alignType) {
    if (!actor || !avatarContainer) {
        return;
    }
    if (avatarPos && !avatarPos->IsDefault()) {
        AlignAvatarNew(actor, avatarContainer, *avatarPos, alignType);
        return;
    }
    // Scale comes first, because the shift below multiplies the preview's offset by the figure's
    // new scale. With a scale of 0.25 and a preview at Y 800, the figure's Y drops by 200.
    UpdateScale(actor, avatarContainer, previewContainer);
    actor->SetLocalPosition(actor->LocalPosition() - previewContainer->LocalPosition() * actor->LocalScale().X);
}

void AligningAvatarUtil::AlignAvatar(const Ref<SceneObject>& avatar) {
    avatar->SetLocalScale({0.35, 0.35});
    avatar->SetAnchoredPosition({0, -10});
}

void AligningAvatarUtil::AlignAvatarNew(const Ref<SceneObject>& actor, const Ref<SceneObject>& avatarContainer,
                                        const AvatarPosition& avatarPos, AvatarAlignType alignType) {
    // A frame 200 wide and a Scale of 300 give 200 / 400 = 0.5, and a position of (40, -60) then
    // becomes (-20, 30). A width of 0 or a Scale of -100 gives a value that isnormal rejects.
    const float scale = avatarContainer->Width() / (avatarPos.Scale + 100);
    if (!std::isnormal(scale)) {
        return;
    }
    const Vector2 corner(alignType == AvatarAlignType::ANCHOR_ONE ? 1 : 0, 1);
    actor->SetAnchors(corner, corner);
    actor->SetLocalScale({scale, scale});
    actor->SetAnchoredPosition(Vector2(avatarPos.PosX, avatarPos.PosY) * -scale);
}

void AligningAvatarUtil::UpdateScale(const Ref<SceneObject>& actor, const Ref<SceneObject>& avatarContainer,
                                     const Ref<SceneObject>& previewContainer) {
    const float preview = std::max(previewContainer->Width(), previewContainer->Height());
    const float frame = std::min(avatarContainer->Width(), avatarContainer->Height());
    if (preview > 0 && frame > 0) {
        // The preview's larger side divides twice, so doubling it quarters the scale: a preview of
        // 540 in a frame of 270 gives 0.5 * 0.5 = 0.25.
        const float scale = SCALE_COEFFICIENT / preview * (frame / preview);
        actor->SetLocalScale({scale, scale});
    }
}

void AligningAvatarUtil::FlipHorizontal(const Ref<SceneObject>& avatar, bool flip) {
    // A second call with true turns the figure back; false leaves it as it is, flipped or not.
    if (flip) {
        avatar->SetLocalScale(avatar->LocalScale() * Vector2(-1, 1));
        avatar->SetAnchoredPosition(avatar->AnchoredPosition() * Vector2(-1, 1));
    }
}

Ref<SceneObject> AligningAvatarUtil::GetAvatarContainer(const Ref<SceneObject>& avatar) {
    return avatar->FindDescendant(AVATAR_PREVIEW);
}

} // namespace Taleon
