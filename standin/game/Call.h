#pragma once

#include "base/ApiError.h"
#include "base/Form.h"
#include "base/Record.h"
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
    /// Where a reading request gets the text of an answer that another reader of the same books made under the same
    /// key, or has it made by the function and kept; empty for a writing one.
    std::function<std::shared_ptr<const std::string>(const std::string&, const std::function<std::string()>&)>
        SharedAnswer;
    /// Where set, the request's answer as sent, in place of the JSON that its handler returns.
    std::shared_ptr<const std::string> AnswerText;
    /// Where set, looks at what the request wrote once its players are saved, before anything of it is kept, and may
    /// refuse it. The players are saved once a request: a save writes each record out as text to compare it with what
    /// is stored.
    std::function<void(const PlayerTable&)> CheckSaved;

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

    /// Answers the request with what `answer` gives, made once for every reader of the same books that asks under
    /// the same key, and shared: `answer` is to read nothing but the books and the key.
    void AnswerShared(const std::string& key, const std::function<Json()>& answer) {
        const auto text = [&] { return ToText(answer()); };
        AnswerText = SharedAnswer ? SharedAnswer(key, text) : std::make_shared<const std::string>(text());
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
