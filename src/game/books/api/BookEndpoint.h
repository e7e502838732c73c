#pragma once

#include "game/base/api/GameEndpoint.h"
#include "game/books/model/Book.h"

namespace Taleon {

/// The server's lists of books.
class BookEndpoint : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    Task<std::vector<Ref<BookPack>>> GetReleased();
    /// Drafts included; for administrators.
    Task<std::vector<Ref<BookPack>>> GetAll();
    Task<std::vector<Ref<Book>>> GetStartBooks();
    Task<std::vector<Ref<Book>>> GetOldBooks();
};

} // namespace Taleon
