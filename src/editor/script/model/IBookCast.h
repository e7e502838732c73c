#pragma once

#include "engine/characters/model/Character.h"
#include "platform/async/Task.h"

namespace Taleon::Editor {

/// A book's cast as the script's checks read it. The character service implements it.
class IBookCast {
public:
    virtual ~IBookCast() = default;

    virtual Task<std::vector<Ref<Character>>> GetByBook(int bookId) = 0;
};

} // namespace Taleon::Editor
