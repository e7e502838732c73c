#pragma once

#include "game/books/model/Book.h"

namespace Taleon {

/// What a book's page opens with.
struct MainEpisodePageInfo {
    Ref<Taleon::Book> Book;
    /// The one that Play opens.
    Ref<Taleon::Chapter> Chapter;
    /// The book has been read to its end.
    bool IsLastChapter = false;
    /// One of the constants of `ChapterProgress`.
    int ChapterStatus = 0;
};

} // namespace Taleon
