/*
 * Shows a bordered book cover that starts invisible, fades in and then reports that it is done.
 */
#include "game/story/screen/BookCoverPanel.h"

#include "core/scene/SpriteUtils.h"
#include "platform/animation/Tween.h"

namespace Taleon {

namespace {

Tween FadeIn(const Ref<SceneObject>& object, float seconds) {
    // Made invisible first, so that the fade starts from nothing. A negative time is treated as 0.
    object->SetAlpha(0);
    return Tweens::Fade(object, 1, std::max(seconds, 0.0F));
}

} // namespace

void BookCoverPanel::Describe(Describer<BookCoverPanel>& d) {
    d.Template("UI/Panel/pfBookCoverPanel@embededsync");
    d.Bind("Cover", &BookCoverPanel::_image);
    d.Created(&BookCoverPanel::Init);
}

Task<> BookCoverPanel::Init(Ref<Sprite> cover, float fadeTime, Action<> onComplete) {
    _image->SetSprite(SpriteUtils::CreateBordered(cover));
    co_await FadeIn(_image->Owner(), fadeTime);
    // Runs after the fade has ended, not when it starts.
    if (onComplete) {
        onComplete();
    }
}

} // namespace Taleon
