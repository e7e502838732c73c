/*
 * Loads a book's small cover and shows it, in the panel's own image or in one that the caller
 * owns. Both ways await the load through `CoverOrNull`, so a failure ends as a null sprite and the
 * image keeps its picture.
 */
#include "game/books/ui/CoverContainerPanel.h"

#include "core/logging/LoggerFactory.h"
#include "game/books/service/BookService.h"
#include "platform/scene/Sprite.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("CoverContainerPanel");

} // namespace

void CoverContainerPanel::Describe(Describer<CoverContainerPanel>& d) {
    d.Template("UI/Panel/Home/Book/pfCoverContainer@embededsync");
    d.Inject(&CoverContainerPanel::_bookService);
    d.Bind("Cover", &CoverContainerPanel::_cover);
    d.Created(&CoverContainerPanel::Init);
}

Task<> CoverContainerPanel::Init(Ref<Book> book) {
    if (book) {
        UpdateSprite(co_await CoverOrNull(book->Id, _bookService->LoadSmallCover(book->Id)));
    }
}

void CoverContainerPanel::UpdateSprite(const Ref<Sprite>& sprite) {
    if (sprite && _cover) {
        _cover->SetSprite(sprite);
    }
}

Task<Ref<Sprite>> CoverOrNull(int bookId, Task<Ref<Sprite>> load) {
    try {
        // Awaiting inside the `try` brings the load's exception to this handler; one that is not
        // an `Exception` still reaches the caller.
        co_return co_await load;
    } catch (const Exception& e) {
        LOG->Warn(QString("cover for bookId = %1 is not loaded, message = %2").arg(bookId).arg(e.Message()));
    }
    co_return nullptr;
}

Task<> ShowSmallCover(Ref<BookService> books, int bookId, Ref<Image> image) {
    const Ref<Sprite> cover = co_await CoverOrNull(bookId, books->LoadSmallCover(bookId));
    // The image can be destroyed during the wait, so this test must come after the await and
    // before the image is used.
    if (IsDestroyed(image)) {
        co_return;
    }
    if (cover) {
        image->SetSprite(cover);
    } else {
        LOG->Warn(QString("cover for bookId = %1 is not loaded").arg(bookId));
    }
}

} // namespace Taleon
