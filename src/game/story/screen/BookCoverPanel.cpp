#include "game/story/screen/BookCoverPanel.h"

#include "core/logging/LoggerFactory.h"
#include "core/scene/SpriteUtils.h"
#include "game/books/service/BookService.h"
#include "platform/animation/Tween.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("BookCoverPanel");

Tween FadeIn(const Ref<SceneObject>& object, float seconds) {
    object->SetAlpha(0);
    return Tweens::Fade(object, 1, std::max(seconds, 0.0F));
}

} // namespace

void BookCoverPanel::Describe(Describer<BookCoverPanel>& d) {
    d.Template("UI/Panel/pfBookCoverPanel@embededsync");
    d.Inject(&BookCoverPanel::_bookService);
    d.Bind("Cover", &BookCoverPanel::_image);
    d.Bind("TitleContainer", &BookCoverPanel::_titleContainer);
    d.Created(&BookCoverPanel::Init);
}

Task<> BookCoverPanel::Init(Ref<Sprite> cover, int bookId, float fadeTime, Action<> onComplete, bool showTitle) {
    _image->SetSprite(SpriteUtils::CreateBordered(cover));
    if (showTitle) {
        LoadBookTitle(bookId, fadeTime);
    }
    co_await FadeIn(_image->Owner(), fadeTime);
    if (onComplete) {
        onComplete();
    }
}

Task<> BookCoverPanel::LoadBookTitle(int bookId, float fadeTime) {
    try {
        const Ref<ObjectTemplate> title = co_await _bookService->LoadBookTitle(bookId);
        if (title && _titleContainer) {
            FadeIn(title->Instantiate(_titleContainer), fadeTime);
        }
    } catch (const Exception& e) {
        LOG->Warn(QString("title for bookId = %1 not loaded").arg(bookId), e);
    }
}

} // namespace Taleon
