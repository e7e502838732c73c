#include "editor/script/service/ChapterEditorService.h"

#include "core/api/ApiException.h"
#include "core/ioc/Injection.h"
#include "core/util/StringExtensions.h"
#include "editor/base/api/StoredTexts.h"
#include "editor/script/api/ScriptEndpoint.h"

namespace Taleon::Editor {

using StringExtenstions::CharacterCode;
using StringExtenstions::StripIncompatibleSymbols;

namespace {

/// UTF-8 has no form for one half of a surrogate pair: such a unit would reach the server as "?". It is refused before
/// anything is sent, by its line, from 1.
void RefuseLoneSurrogates(const QString& text) {
    int line = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        if (unit == u'\n') {
            ++line;
        } else if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (unit.isSurrogate()) {
            throw ScriptNotSaved("#chapterCharacterNotStorable",
                                 {{"line", QString::number(line)}, {"character", CharacterCode(unit.unicode())}});
        }
    }
}

/// A save counts only once the server holds what was sent: the text and the description of the snapshot that it
/// answers.
void RequireStored(const Ref<ScriptSnapshot>& stored, const QString& text, const QString& description) {
    const QString storedText = stored ? stored->Text.value_or(QString()) : QString();
    if (!stored || storedText != text || stored->Description.value_or(QString()) != description) {
        throw ScriptNotSaved("#chapterNotStored",
                             {{"stored", QString::number(storedText.size())}, {"sent", QString::number(text.size())}},
                             stored);
    }
}

} // namespace

ScriptNotSaved::ScriptNotSaved(QString key, OrderedMap<QString, QString> fill, Ref<ScriptSnapshot> stored)
    : Exception("the chapter was not saved: " + key),
      Key(std::move(key)),
      Fill(std::move(fill)),
      Stored(std::move(stored)) {}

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
    const QString text = StripIncompatibleSymbols(snapshot->Text.value_or(QString()));
    description = StripIncompatibleSymbols(description);
    RefuseLoneSurrogates(text);
    RefuseLoneSurrogates(description);
    ScriptSaveResult answer;
    try {
        answer = co_await _apiClient->Script()->Save(chapterId, snapshot->Id, snapshot->Index, text, description,
                                                     snapshot->CutsceneGroup, snapshot->ProductsGroup);
    } catch (const ApiException& refusal) {
        // The server says why in its own words: a script too long, or with a line that the game does not read. One too
        // busy to take it now, or that takes no body this large, is said as every request's failure is.
        if (refusal.ResponseCode() != ApiErrorCodes::INVALID_REQUEST_PARAMS || refusal.ServerBusy() ||
            refusal.TooLarge()) {
            throw;
        }
        throw ScriptNotSaved("#chapterRefused", {{"reason", refusal.Response()->Message}});
    }
    Ref<ScriptSnapshot> stored = answer.Current;
    if (stored && !stored->Text) {
        // An answer that names the snapshot without its text: the snapshot is read back.
        stored = co_await _apiClient->Script()->GetSnapshotById(stored->Id);
    }
    RequireStored(stored, text, description);
    answer.Current = stored;
    co_return answer;
}

Task<std::vector<Ref<ScriptRevision>>> ChapterEditorService::GetLastRevisions(int chapterId) {
    return _apiClient->Script()->GetRevisions(chapterId, HISTORY_LIMIT);
}

Task<Ref<ScriptRevision>> ChapterEditorService::SaveRevision(int chapterId, int snapshotId, QString description,
                                                             int engineVersion) {
    description = StripIncompatibleSymbols(description);
    Ref<ScriptRevision> revision =
        co_await _apiClient->Script()->Publish(chapterId, snapshotId, description, engineVersion);
    if (revision) {
        RequireStored("revision's description", description, revision->Description.value_or(QString()));
    }
    co_return revision;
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
