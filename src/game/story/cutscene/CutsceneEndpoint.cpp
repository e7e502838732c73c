/*
 * Builds the request for one book's opened cutscenes and returns its reply as a task.
 */
#include "game/story/cutscene/CutsceneEndpoint.h"

namespace Taleon {

Task<CutsceneDictResponse> CutsceneEndpoint::GetByPlayerAndBook(int bookId) {
    return Request<CutsceneDictResponse>(
        ApiRequest::Create("cutscene/getByPlayerAndBook").AddParam("bookId", bookId).Build());
}

} // namespace Taleon
