#pragma once

#include "editor/base/api/EditorEndpoint.h"
#include "editor/script/model/ScriptRecords.h"

namespace Taleon::Editor {

/// The nine "scripts/" requests: snapshots, revisions, saves, publications and a book's current texts.
/// A failed request throws its `ApiException`, and so does an answer of the wrong shape.
class ScriptEndpoint : public EditorEndpoint {
public:
    using EditorEndpoint::EditorEndpoint;

    Task<ScriptSnapshotResponse> GetSnapshots(int chapterId, int limit);
    Task<std::vector<Ref<ScriptRevision>>> GetRevisions(int chapterId, int limit);
    /// `prevHistoryId` and `prevIndex` name the snapshot that the text started from, 0 and 0 for none.
    Task<ScriptSaveResult> Save(int chapterId, int prevHistoryId, int prevIndex, QString text, QString description,
                                Ref<CutsceneGroup> cutsceneGroup, Ref<ProductsGroup> productsGroup);
    /// Publishes the snapshot that the author saved and checked. Null when nothing was published; refused with
    /// `ApiErrorCodes::NEWER_SNAPSHOT` when that snapshot is no longer the chapter's latest.
    Task<Ref<ScriptRevision>> Publish(int chapterId, int snapshotId, QString description, int engineVersion);
    /// Null, from a JSON null, when the chapter has none.
    Task<Ref<ScriptSnapshot>> GetCurrentSnapshot(int chapterId);
    Task<Ref<ScriptRevision>> GetCurrentRevision(int chapterId);
    Task<Ref<ScriptRevision>> GetRevisionById(int revisionId);
    Task<Ref<ScriptSnapshot>> GetSnapshotById(int snapshotId);
    Task<std::vector<ChapterScript>> GetScriptsByBook(int bookId);

private:
    /// The answer as a T; null only for a JSON null.
    template <class T>
    Task<Ref<T>> RequestRecord(Ref<ApiRequest> request) const;
    template <class T>
    Task<T> RequestValue(Ref<ApiRequest> request) const;
};

} // namespace Taleon::Editor
