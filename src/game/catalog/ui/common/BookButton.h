#pragma once

#include "ui/Controller.h"

namespace Taleon {

class ReadingService;
struct Book;

/// Anything that stands for a book: a tap on it opens the book's page.
class BookButton : public Component {
public:
    static void Describe(Describer<BookButton>& d);

    /// Hears of a tap, with the book's id, before the page opens.
    void AddClickCallback(Action<int> callback) { _onClickBook = std::move(callback); }
    int BookId() const { return _bookId; }

protected:
    int _bookId = 0;

private:
    void OnClick();

    Ref<ReadingService> _readingService;
    Action<int> _onClickBook;
};

/// A book button with the badge of a new, updated or announced book.
class BookTile : public BookButton {
public:
    static void Describe(Describer<BookTile>& d);

protected:
    void SetBook(const Book& book);

private:
    Ref<SceneObject> _statusPanel;
    Ref<SceneObject> _blueStatusPanel;
    Ref<SceneObject> _purpleStatusPanel;
    Ref<UILabel> _saleText;
};

/// The text key of the badge for one of `BookStates`; empty for a state that has none.
QString BookStateTag(int state);

} // namespace Taleon
