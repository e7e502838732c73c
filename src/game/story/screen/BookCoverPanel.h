#pragma once

#include "ui/Controller.h"

namespace Taleon {

class BookService;

/// A book's picture that fades in over the whole screen, with the book's title art if that is wanted.
class BookCoverPanel final : public Component {
public:
    static void Describe(Describer<BookCoverPanel>& d);

    /// `cover` and `onComplete` may be null. `fadeTime` is in seconds.
    Task<> Init(Ref<Sprite> cover, int bookId, float fadeTime, Action<> onComplete, bool showTitle);

private:
    Task<> LoadBookTitle(int bookId, float fadeTime);

    Ref<BookService> _bookService;
    Ref<Image> _image;
    Ref<SceneObject> _titleContainer;
};

} // namespace Taleon
