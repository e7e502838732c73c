#pragma once

#include "platform/base/Ref.h"

namespace Taleon {

class SceneObject;
struct AvatarPosition;

/// The corner of its frame from which an explicit avatar position counts: top left or top right.
enum class AvatarAlignType { DEFAULT, ANCHOR_ONE };

/// Places a character's view in a small frame, so that the frame shows its head.
namespace AligningAvatarUtil {

/// Puts the view into the frame and aligns it as well as it allows, or destroys it when the frame has gone.
/// `avatarPos` may be null.
void PlaceAvatar(const Ref<SceneObject>& actor, const Ref<SceneObject>& avatarContainer,
                 const Ref<AvatarPosition>& avatarPos, AvatarAlignType alignType = AvatarAlignType::DEFAULT);
/// By the character's own position when it has one, or else so that the preview is in the frame's middle.
void AlignAvatar(const Ref<SceneObject>& actor, const Ref<SceneObject>& avatarContainer,
                 const Ref<SceneObject>& previewContainer, const Ref<AvatarPosition>& avatarPos,
                 AvatarAlignType alignType);
/// For a view without a preview.
void AlignAvatar(const Ref<SceneObject>& avatar);
/// These two leave the view as it is where a size of zero gives no scale.
void AlignAvatarNew(const Ref<SceneObject>& actor, const Ref<SceneObject>& avatarContainer,
                    const AvatarPosition& avatarPos, AvatarAlignType alignType);
void UpdateScale(const Ref<SceneObject>& actor, const Ref<SceneObject>& avatarContainer,
                 const Ref<SceneObject>& previewContainer);
void FlipHorizontal(const Ref<SceneObject>& avatar, bool flip);
/// The part of the view that frames show, or null.
Ref<SceneObject> GetAvatarContainer(const Ref<SceneObject>& avatar);

} // namespace AligningAvatarUtil

} // namespace Taleon
