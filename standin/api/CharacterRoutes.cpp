#include "api/Routes.h"
#include "game/CharacterTable.h"

namespace Taleon::Standin {
namespace {

/// An administrator who asks for drafts reads the cast as the editor left it; everybody else reads the released cast.
Json Characters(Call& call) {
    CharacterTable characters(call.Db, call.Game);
    const int bookId = call.NamedBook().Id;
    return call.WantsDrafts() ? characters.Current(bookId) : characters.Released(bookId);
}

} // namespace

Routes CharacterRoutes() {
    return {
        {"characters/byBook", {Characters}},
    };
}

} // namespace Taleon::Standin
