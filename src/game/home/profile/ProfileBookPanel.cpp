/*
 * Shows a book as a bare cover: Init keeps the book's id and creates a CoverContainerPanel with an
 * empty book reference, then gives it the sprite that the caller passed in.
 */
#include "game/home/profile/ProfileBookPanel.h"

#include "game/books/model/Book.h"
#include "game/books/ui/CoverContainerPanel.h"

namespace Taleon {

void ProfileBookPanel::Describe(Describer<ProfileBookPanel>& d) {
    d.Base<BookButton>();
    d.Template("UI/Panel/Home/Profile/pfProfileBook@embededsync");
    d.Inject(&ProfileBookPanel::_uiService);
    d.Created(&ProfileBookPanel::Init);
}

Task<> ProfileBookPanel::Init(int bookId, Ref<Sprite> cover) {
    _bookId = bookId;
    (co_await _uiService->CreateAsync<CoverContainerPanel>(Owner(), Ref<Book>()))->UpdateSprite(cover);
}

} // namespace Taleon
