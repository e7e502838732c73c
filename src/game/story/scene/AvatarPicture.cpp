/*
 * Turns a live character view into a flat sprite: the view is built, aligned inside the image's
 * own object, rendered to a bitmap there and then destroyed. A separate function picks the name to
 * show beside an actor.
 */
#include "game/story/scene/AvatarPicture.h"

#include "engine/characters/view/CharacterView.h"
#include "game/story/context/StoryCharacterService.h"
#include "game/story/context/StoryContext.h"
#include "game/story/context/StoryStateService.h"
#include "platform/scene/Graphics.h"

namespace Taleon {

Task<> ShowAvatarPicture(Ref<StoryCharacterService> characters, QString actor, Ref<Image> image,
                         AvatarAlignType alignType) {
    const Ref<Character> character = characters->FindCharacter(actor);
    if (!character) {
        co_return;
    }
    const Ref<SceneObject> figure = (co_await characters->BuildView(CharacterBuildView::CurrentLook(actor)))->Owner();
    const Ref<SceneObject>& frame = image->Owner();
    AligningAvatarUtil::PlaceAvatar(figure, frame, character->AvatarPosition, alignType);
    // toSize rounds, so a width such as 0.4 would ask for a picture 0 pixels wide.
    if (frame && frame->Width() >= 1) {
        const QImage head = RenderImages(frame, frame->LocalRect(), QSizeF(frame->Width(), frame->Height()).toSize());
        // ANCHOR_ONE mirrors the finished bitmap left to right; the figure itself is not flipped.
        image->SetSprite(Sprite::FromImage(head.mirrored(alignType == AvatarAlignType::ANCHOR_ONE, false)));
    }
    // Nothing is awaited between the placement and this line, so the figure leaves the image in
    // the same step in which it entered.
    figure->DestroyImmediate();
}

QString RelationsLabel(const StoryContext& story, const QString& actor) {
    const Ref<StoryCharacter> character = story.CharacterService()->GetCharacter(actor);
    if (!character) {
        return {};
    }
    const QString given = story.StoryStateService()->GetActorName(actor);
    return given.isEmpty() ? character->Character->BookName : given;
}

} // namespace Taleon
