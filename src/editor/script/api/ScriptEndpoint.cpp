/*
 * Turns each call into a request with named parameters and passes it to the base endpoint's
 * Request, which gives the decoded answer as a task. Calls go through one of two private helpers:
 * RequestRecord for a single record that may be absent, RequestValue for a list or a result
 * struct. The paths and parameter names are the contract with the server, so a C++ argument can be
 * renamed freely but its string cannot. Nothing is kept here between calls.
 */
#include "editor/script/api/ScriptEndpoint.h"

namespace Taleon::Editor {

// T is the bare record type and the Ref is added here, so RequestRecord<ScriptRevision> gives a
// Task<Ref<ScriptRevision>>. Callers must test the result for null before they use it.
template <class T>
Task<Ref<T>> ScriptEndpoint::RequestRecord(Ref<ApiRequest> request) const {
    // A body that is no such record fails, so that an unreadable answer never passes for "none".
    return Request<Ref<T>>(std::move(request));
}

// T is the whole answer type, container included. It is held by value and has no null state, so a
// list says "none" by being empty.
template <class T>
Task<T> ScriptEndpoint::RequestValue(Ref<ApiRequest> request) const {
    return Request<T>(std::move(request));
}

Task<ScriptSnapshotResponse> ScriptEndpoint::GetSnapshots(int chapterId, int limit) {
    return RequestValue<ScriptSnapshotResponse>(
        ApiRequest::Create("scripts/snapshots").AddParam("chapterId", chapterId).AddParam("limit", limit).Build());
}

Task<std::vector<Ref<ScriptRevision>>> ScriptEndpoint::GetRevisions(int chapterId, int limit) {
    return RequestValue<std::vector<Ref<ScriptRevision>>>(
        ApiRequest::Create("scripts/revisions").AddParam("chapterId", chapterId).AddParam("limit", limit).Build());
}

// A finished task does not mean that the text is now the latest: the answer may have Conflicting
// set, and the caller has to look at it. A text that started from snapshot 12 with index 3 sends
// 12 and 3, and both must come from the same snapshot.
Task<ScriptSaveResult> ScriptEndpoint::Save(int chapterId, int prevHistoryId, int prevIndex, QString text,
                                            QString description, Ref<CutsceneGroup> cutsceneGroup,
                                            Ref<ProductsGroup> productsGroup) {
    return RequestValue<ScriptSaveResult>(ApiRequest::Create("scripts/save")
                                              .AddParam("chapterId", chapterId)
                                              .AddParam("prevHistoryId", prevHistoryId)
                                              .AddParam("prevIndex", prevIndex)
                                              .AddParam("text", text)
                                              .AddParam("description", description)
                                              .AddParam("cutsceneGroup", cutsceneGroup)
                                              .AddParam("productsGroup", productsGroup)
                                              .Build());
}

// Sends the id of a snapshot and no text, so a changed text has to be saved first and the id of
// the stored snapshot passed here.
Task<Ref<ScriptRevision>> ScriptEndpoint::Publish(int chapterId, int snapshotId, QString description,
                                                  int engineVersion) {
    return RequestRecord<ScriptRevision>(ApiRequest::Create("scripts/publish")
                                             .AddParam("chapterId", chapterId)
                                             .AddParam("snapshotId", snapshotId)
                                             .AddParam("description", description)
                                             .AddParam("engineVersion", engineVersion)
                                             .Build());
}

Task<Ref<ScriptSnapshot>> ScriptEndpoint::GetCurrentSnapshot(int chapterId) {
    return RequestRecord<ScriptSnapshot>(
        ApiRequest::Create("scripts/currentSnapshot").AddParam("chapterId", chapterId).Build());
}

// Takes a chapter's id, while GetRevisionById takes the revision's own. Both are plain ints, so
// the compiler does not notice a mix-up.
Task<Ref<ScriptRevision>> ScriptEndpoint::GetCurrentRevision(int chapterId) {
    return RequestRecord<ScriptRevision>(
        ApiRequest::Create("scripts/currentRevision").AddParam("chapterId", chapterId).Build());
}

Task<Ref<ScriptRevision>> ScriptEndpoint::GetRevisionById(int revisionId) {
    return RequestRecord<ScriptRevision>(
        ApiRequest::Create("scripts/revision").AddParam("revisionId", revisionId).Build());
}

Task<Ref<ScriptSnapshot>> ScriptEndpoint::GetSnapshotById(int snapshotId) {
    return RequestRecord<ScriptSnapshot>(
        ApiRequest::Create("scripts/snapshot").AddParam("snapshotId", snapshotId).Build());
}

// The entries are keyed by the chapter's index in the book, which is not the chapterId that the
// other requests take.
Task<std::vector<ChapterScript>> ScriptEndpoint::GetScriptsByBook(int bookId) {
    return RequestValue<std::vector<ChapterScript>>(
        ApiRequest::Create("scripts/getScriptsByBook").AddParam("bookId", bookId).Build());
}

} // namespace Taleon::Editor
