#pragma once

#include "engine/characters/model/Character.h"
#include "game/base/api/GameEndpoint.h"

namespace Taleon {

/// The server's characters of a book.
class CharactersEndpoint : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    Task<std::vector<Ref<Character>>> GetCharactersByBook(int bookId, bool useDraft);
};

} // namespace Taleon
