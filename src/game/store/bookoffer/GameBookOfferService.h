#pragma once

#include "core/ioc/Injection.h"
#include "game/books/model/BookOffer.h"
#include "platform/async/Task.h"

namespace Taleon {

class GameApiClient;

/// Asks the server which discount applies to a book right now; null means none.
class GameBookOfferService : public Object {
public:
    static void Describe(Injections<GameBookOfferService>& d);

    Task<Ref<BookOffer>> GetDiamondsOffer(BookOfferChoiceType choiceType, int bookId);
    Task<Ref<BookOffer>> GetKeysOffer(int bookId);
    /// Also keeps the answer as KeyOffer.
    Task<Ref<BookOffer>> GetKeysOfferWithUpdate(int bookId);
    const Ref<BookOffer>& KeyOffer() const { return _keyOffer; }

private:
    Ref<BookOffer> _keyOffer;
    Ref<GameApiClient> _api;
};

} // namespace Taleon
