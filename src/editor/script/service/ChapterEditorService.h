#pragma once

#include "editor/script/model/ScriptRecords.h"
#include "platform/async/Task.h"
#include "platform/base/Exception.h"
#include "platform/base/OrderedMap.h"

namespace Taleon {
template <class T>
class Injections;
}

namespace Taleon::Editor {

class EditorApiClient;

/// A chapter's text that was not saved as it stands, with what the author is told: a text key of the script's texts and
/// what fills it. When the server stored something else, `Stored` is that snapshot.
class ScriptNotSaved : public Exception {
public:
    ScriptNotSaved(QString key, OrderedMap<QString, QString> fill, Ref<ScriptSnapshot> stored = nullptr);

    QString Key;
    OrderedMap<QString, QString> Fill;
    Ref<ScriptSnapshot> Stored;
};

/// The chapter-script requests for the chapter editor, the history dialog and the translation tools.
class ChapterEditorService : public Object {
public:
    static constexpr int HISTORY_LIMIT = 50;

    static void Describe(Injections<ChapterEditorService>& d);

    Task<Ref<ScriptSnapshot>> GetCurrentSnapshot(int chapterId);
    Task<ScriptSnapshotResponse> GetLastSnapshots(int chapterId);
    /// Sends the snapshot's id and index as the predecessor; its two groups are the caller's to set. Throws
    /// `ScriptNotSaved` for a text that could not cross whole, a refusal of its text, or an answer that holds another
    /// text or description than the one sent.
    Task<ScriptSaveResult> SaveSnapshot(int chapterId, QString description, Ref<ScriptSnapshot> snapshot);
    Task<std::vector<Ref<ScriptRevision>>> GetLastRevisions(int chapterId);
    /// Publishes the snapshot of that id, which must be the chapter's latest.
    Task<Ref<ScriptRevision>> SaveRevision(int chapterId, int snapshotId, QString description, int engineVersion);
    Task<Ref<ScriptRevision>> GetCurrentRevision(int chapterId);
    Task<Ref<ScriptRevision>> GetRevisionById(int revisionId);
    Task<Ref<ScriptSnapshot>> GetSnapshotById(int snapshotId);
    Task<std::vector<ChapterScript>> GetScriptsByBook(int bookId);

private:
    Ref<EditorApiClient> _apiClient;
};

} // namespace Taleon::Editor
