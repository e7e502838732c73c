/*
 * Gives the pass dialogs a coloured book title and a small cover, both found by the book's id.
 */
#include "game/store/PassRewardDialog.h"

#include "core/l10n/IL10nService.h"
#include "game/books/service/BookService.h"
#include "game/books/ui/CoverContainerPanel.h"

namespace Taleon {

void PassRewardDialog::Describe(Describer<PassRewardDialog>& d) {
    d.Base<EffectDialog>();
    d.Inject(&PassRewardDialog::_l10n, &PassRewardDialog::_books);
    d.Bind("Cover", &PassRewardDialog::_cover);
    d.OnClick("pfMiddleButtonNew", &PassRewardDialog::OnClick);
}

QString PassRewardDialog::BookTitle(int bookId, const QString& color) const {
    const Ref<Book> book = _books->GetBook(bookId);
    // The colour goes into the tag as it stands, so it must be one that rich text understands,
    // such as "#CD7ECF".
    return "<color=" + color + ">" + (book ? book->Title : _l10n->Message("#passUnknownBook")) + "</color>";
}

Task<> PassRewardDialog::LoadCover(int bookId) {
    return ShowSmallCover(_books, bookId, _cover);
}

} // namespace Taleon
