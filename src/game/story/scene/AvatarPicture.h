#pragma once

#include "game/story/scene/AligningAvatarUtil.h"
#include "platform/async/Task.h"

namespace Taleon {

class Image;
class StoryCharacterService;
class StoryContext;

/// Puts a still of the actor's head, as it is dressed now, into the image, which may be round.
Task<> ShowAvatarPicture(Ref<StoryCharacterService> characters, QString actor, Ref<Image> image,
                         AvatarAlignType alignType = AvatarAlignType::DEFAULT);

/// The name that the reader gave the actor, or else the book's. Empty for an actor that the book does not have.
QString RelationsLabel(const StoryContext& story, const QString& actor);

} // namespace Taleon
