/*
 * Passes cutscene requests on to the API client, reshaping one reply from a map of groups into a
 * list and returning the other as it came.
 */
#include "game/story/cutscene/CutsceneService.h"

#include "game/story/api/ScriptEndpoint.h"
#include "game/story/cutscene/CutsceneEndpoint.h"

namespace Taleon {

void CutsceneService::Describe(Injections<CutsceneService>& d) {
    d.Inject(&CutsceneService::_apiClient);
}

Task<std::vector<CutsceneGroupMeta>> CutsceneService::GetByPlayerAndBook(int bookId) {
    const CutsceneDictResponse opened = co_await _apiClient->Cutscene()->GetByPlayerAndBook(bookId);
    std::vector<CutsceneGroupMeta> groups;
    // Each entry keeps its group's key; a reply without groups gives an empty list.
    for (const auto& [group, cutscenes] : opened.Cutscenes) {
        groups.emplace_back(group, cutscenes);
    }
    co_return groups;
}

Task<CutsceneResponse> CutsceneService::GetAvailableCutscenes() {
    return _apiClient->Script()->GetAvailableCutscenes();
}

} // namespace Taleon
