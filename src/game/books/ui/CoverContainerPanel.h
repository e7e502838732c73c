#pragma once

#include "ui/Controller.h"

namespace Taleon {

class BookService;
struct Book;

/// A book's small cover, cropped to fill the object that it is created in.
class CoverContainerPanel final : public Component {
public:
    static void Describe(Describer<CoverContainerPanel>& d);

    /// With null, the caller hands in the picture.
    Task<> Init(Ref<Book> book);
    /// Null keeps what is shown.
    void UpdateSprite(const Ref<Sprite>& sprite);

private:
    Ref<BookService> _bookService;
    Ref<Image> _cover;
};

/// Awaits a book's picture, and gives null after a warning when that fails.
Task<Ref<Sprite>> CoverOrNull(int bookId, Task<Ref<Sprite>> load);
/// Puts the book's small cover into `image` once it has come, unless the image is gone by then. A cover that is
/// missing or fails is warned about, and the image keeps what it shows.
Task<> ShowSmallCover(Ref<BookService> books, int bookId, Ref<Image> image);

} // namespace Taleon
