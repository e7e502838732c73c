#pragma once

#include "base/ApiError.h"
#include "base/Form.h"
#include "content/Content.h"
#include "game/AccountTable.h"
#include "game/PlayerTable.h"
#include "store/BookStore.h"

#include <functional>

namespace Taleon::Standin {

/// One API request with everything that its handler may read and change. It lives inside one database transaction.
struct Call {
    const Form& Params;
    const Content& Game;
    Database& Db;
    Seconds Now;
    HeldSecrets& Held;
    PlayerTable Players{Db};
    AccountTable Accounts{Db, Held};
    BookStore Store{Db};
    /// The signed-in player; null on an open path.
    Player* Caller = nullptr;
    /// What Books() has read, for the rest of the request.
    mutable std::shared_ptr<const std::vector<Book>> ReadBooks;
    /// Where a reading request gets the books that another reader has read since the last write; empty for a writing
    /// one.
    std::function<std::shared_ptr<const std::vector<Book>>(const BookStore&)> SharedBooks;

    Player& Me() const { return Require(Caller, "player"); }
    const GameRules& Rules() const { return Game.Rules(); }
    const GameDescriptors& Descriptors() const { return Game.Descriptors(); }

    /// The stored books as the game reads them, in the order of their ids; read once a request.
    const std::vector<Book>& Books() const {
        if (!ReadBooks) {
            ReadBooks = SharedBooks ? SharedBooks(Store) : std::make_shared<const std::vector<Book>>(Store.GameBooks());
        }
        return *ReadBooks;
    }

    Seconds Today() const { return Now / DAY; }
    Seconds UntilTomorrow() const { return DAY - Now % DAY; }

    /// Whether the caller is an administrator who asks for unpublished books and chapters.
    bool WantsDrafts() const { return Me().Admin && (Params.Flag("useDraft") || Params.Flag("isDraft")); }

    /// The book that "bookId" names; drafts are there only for administrators.
    const Book& NamedBook() const {
        const Book* book = FindBy(Books(), &Book::Id, Params.Int("bookId"));
        return Require(book && (book->IsReleased() || Me().Admin) ? book : nullptr, "book");
    }
};

} // namespace Taleon::Standin
