/*
 * Turns a tap into a request for the book's current chapter, and gives a tile the badge of its
 * book's state. The tap reads `_bookId` at that moment, so a derived class must set it first;
 * until then it is 0.
 */
#include "game/catalog/ui/common/BookButton.h"

#include "game/books/model/Book.h"
#include "game/books/model/BookStateUtil.h"
#include "game/story/reading/ReadingService.h"

namespace Taleon {

void BookButton::Describe(Describer<BookButton>& d) {
    d.Inject(&BookButton::_readingService);
    d.OnClick("", &BookButton::OnClick);
}

void BookButton::OnClick() {
    if (_onClickBook) {
        _onClickBook(_bookId);
    }
    _readingService->RequestCurrentChapter(_bookId);
}

void BookTile::Describe(Describer<BookTile>& d) {
    d.Base<BookButton>();
    d.Bind("StatusPanel", &BookTile::_statusPanel);
    d.Bind("NewBg", &BookTile::_blueStatusPanel);
    d.Bind("UpdateBg", &BookTile::_purpleStatusPanel);
    d.Bind("SaleText", &BookTile::_saleText);
}

void BookTile::SetBook(const Book& book) {
    _bookId = book.Id;
    const QString tag = BookStateTag(book.State);
    _statusPanel->SetActive(!tag.isEmpty());
    _blueStatusPanel->SetActive(book.State == BookStates::NEW);
    // Purple is simply "not new", so it is also set for a state without a badge, where
    // `_statusPanel` is off. An updated book has the panel on, blue off and purple on.
    _purpleStatusPanel->SetActive(book.State != BookStates::NEW);
    _saleText->SetText(tag);
}

QString BookStateTag(int state) {
    switch (BookStateUtil::ValueOf(state)) {
    case BookStates::ANNOUNCED: return "#announceTag";
    case BookStates::UPDATED: return "#updatedTag";
    case BookStates::NEW: return "#newTag";
    // The empty key is what `BookTile` and `BookInfoPanel` test to switch their badge off.
    default: return {};
    }
}

} // namespace Taleon
