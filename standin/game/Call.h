#pragma once

#include "base/ApiError.h"
#include "base/Form.h"
#include "content/Content.h"
#include "game/AccountTable.h"
#include "game/PlayerTable.h"

namespace Taleon::Standin {

/// One API request with everything that its handler may read and change. It lives inside one database transaction.
struct Call {
    const Form& Params;
    const Content& Game;
    Database& Db;
    Seconds Now;
    PlayerTable Players{Db};
    AccountTable Accounts{Db};
    /// The signed-in player; null on an open path.
    Player* Caller = nullptr;

    Player& Me() const { return Require(Caller, "player"); }
    const GameRules& Rules() const { return Game.Rules(); }
    const GameDescriptors& Descriptors() const { return Game.Descriptors(); }

    Seconds Today() const { return Now / DAY; }
    Seconds UntilTomorrow() const { return DAY - Now % DAY; }

    /// Whether the caller is an administrator who asks for unpublished books and chapters.
    bool WantsDrafts() const { return Me().Admin && (Params.Flag("useDraft") || Params.Flag("isDraft")); }

    /// The book that "bookId" names; drafts are there only for administrators.
    const Book& NamedBook() const {
        const Book* book = FindBy(Game.Books(), &Book::Id, Params.Int("bookId"));
        return Require(book && (book->IsReleased() || Me().Admin) ? book : nullptr, "book");
    }
};

} // namespace Taleon::Standin
