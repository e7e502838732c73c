/*
 * Asks the server for a chapter's script and for the available cutscenes, with the same number of
 * retries for both.
 */
#include "game/story/api/ScriptEndpoint.h"

#include "game/base/admin/AdminSwitches.h"

namespace Taleon {
namespace {

constexpr int RETRY_COUNT = 5;

// The answer wraps the text in an object; GetScriptByDraft unwraps it, so callers see a plain
// string.
struct ScriptResponse {
    QString Script;

    static constexpr auto FIELDS = Fields(FIELD(Script));
};

} // namespace

Task<QString> ScriptEndpoint::GetScriptByDraft(int chapterId, bool useDraft) {
    const auto request = ApiRequest::Create("scripts/getScriptByDraft")
                             .AddParam("chapterId", chapterId)
                             .AddParam("useDraft", useDraft)
                             .MaxRetryCount(RETRY_COUNT)
                             .Build();
    const ScriptResponse response = co_await Request<ScriptResponse>(request);
    co_return response.Script;
}

// The draft flag is read from the admin switch at the call, while GetScriptByDraft takes it from
// its caller.
Task<CutsceneResponse> ScriptEndpoint::GetAvailableCutscenes() {
    return Request<CutsceneResponse>(ApiRequest::Create("scripts/getAvailableCutscenes")
                                         .AddParam("isDraft", AdminSwitches::DraftEnabled())
                                         .MaxRetryCount(RETRY_COUNT)
                                         .Build());
}

} // namespace Taleon
