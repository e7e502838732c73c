#include "editor/script/service/ChapterEditorService.h"

#include "core/ioc/Injection.h"
#include "core/util/StringExtensions.h"
#include "editor/script/api/ScriptEndpoint.h"

namespace Taleon::Editor {

using StringExtenstions::StripIncompatibleSymbols;

void ChapterEditorService::Describe(Injections<ChapterEditorService>& d) {
    d.Inject(&ChapterEditorService::_apiClient);
}

Task<Ref<ScriptSnapshot>> ChapterEditorService::GetCurrentSnapshot(int chapterId) {
    return _apiClient->Script()->GetCurrentSnapshot(chapterId);
}

Task<ScriptSnapshotResponse> ChapterEditorService::GetLastSnapshots(int chapterId) {
    return _apiClient->Script()->GetSnapshots(chapterId, HISTORY_LIMIT);
}

Task<ScriptSaveResult> ChapterEditorService::SaveSnapshot(int chapterId, QString description,
                                                          Ref<ScriptSnapshot> snapshot) {
    return _apiClient->Script()->Save(
        chapterId, snapshot->Id, snapshot->Index, StripIncompatibleSymbols(snapshot->Text.value_or(QString())),
        StripIncompatibleSymbols(description), snapshot->CutsceneGroup, snapshot->ProductsGroup);
}

Task<std::vector<Ref<ScriptRevision>>> ChapterEditorService::GetLastRevisions(int chapterId) {
    return _apiClient->Script()->GetRevisions(chapterId, HISTORY_LIMIT);
}

Task<Ref<ScriptRevision>> ChapterEditorService::SaveRevision(int chapterId, int snapshotId, QString description,
                                                             int engineVersion) {
    return _apiClient->Script()->Publish(chapterId, snapshotId, StripIncompatibleSymbols(description), engineVersion);
}

Task<Ref<ScriptRevision>> ChapterEditorService::GetCurrentRevision(int chapterId) {
    return _apiClient->Script()->GetCurrentRevision(chapterId);
}

Task<Ref<ScriptRevision>> ChapterEditorService::GetRevisionById(int revisionId) {
    return _apiClient->Script()->GetRevisionById(revisionId);
}

Task<Ref<ScriptSnapshot>> ChapterEditorService::GetSnapshotById(int snapshotId) {
    return _apiClient->Script()->GetSnapshotById(snapshotId);
}

Task<std::vector<ChapterScript>> ChapterEditorService::GetScriptsByBook(int bookId) {
    return _apiClient->Script()->GetScriptsByBook(bookId);
}

} // namespace Taleon::Editor
