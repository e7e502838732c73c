/*
 * Keeps the script text of one open chapter and moves it between the editor, a local draft and the
 * server. InitCurrentContext comes first, then Load, which settles on the server's snapshot or the
 * draft; UpdateText records edits until Save or the draft timer takes them. _savedText is the
 * stored text that edits are compared with, _modified marks unsaved changes, and _dirty marks
 * changes that the draft does not hold yet. The text may live in a source given to FollowText, so
 * it is read through Synced. Save and WriteDraft check after their waits whether the same snapshot
 * or chapter is still open.
 */
#include "editor/script/service/EditorScriptManager.h"

#include "core/api/ApiException.h"
#include "core/l10n/IL10nService.h"
#include "core/logging/LoggerFactory.h"
#include "core/util/StringExtensions.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/library/service/ChapterService.h"
#include "editor/script/service/ChapterEditorService.h"
#include "editor/script/service/ScriptLocalStorage.h"
#include "engine/parser/CutscenesParser.h"
#include "engine/parser/ScriptParser.h"
#include "engine/parser/ScriptProductParser.h"
#include "platform/async/Background.h"
#include "platform/device/Application.h"
#include "ui/dialogs/DialogManager.h"

#include <QDateTime>
#include <QSet>

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("EditorScriptManager");

// A missing snapshot and one without text both read as empty, so the comparisons of texts in this
// class see no difference between them.
QString TextOf(const Ref<ScriptSnapshot>& snapshot) {
    return snapshot ? snapshot->Text.value_or(QString()) : QString();
}

} // namespace

void EditorScriptManager::Describe(Injections<EditorScriptManager>& d) {
    d.Inject(&EditorScriptManager::_dialogManager, &EditorScriptManager::_editorService,
             &EditorScriptManager::_chapterService, &EditorScriptManager::_localStorage,
             &EditorScriptManager::_translator, &EditorScriptManager::_scriptParser);
    d.Injected(&EditorScriptManager::SubscribeToQuit);
}

void EditorScriptManager::SubscribeToQuit() {
    // Writes what the timer has not written yet. The exception is caught here so that a failed
    // draft does not escape into the quit notification.
    Application::Quitting().Subscribe(this, [this] {
        try {
            SaveOnDirty();
        } catch (const Exception& failure) {
            LOG->Error("the local draft could not be written at quit", failure);
        }
    });
}

void EditorScriptManager::InitCurrentContext(int chapterId, ChapterEditorSettings settings) {
    _chapterId = chapterId;
    _settings = std::move(settings);
    // Nothing of the chapter opened before may reach this one's draft.
    _modified = false;
    _dirty = false;
    _savedText.clear();
    _restoredDraftTime = QDateTime();
    _damagedDraft.reset();
    _draftTaken = nullptr;
    _serverSnapshot = nullptr;
    _textSource = nullptr;
    _textBehind = false;
    // Text and UpdateText need a snapshot to work on before Load has finished, so there is an
    // empty one from the start.
    _snapshot = New<ScriptSnapshot>();
    _snapshot->Text = QString();
    if (!Readonly()) {
        StartDraftLoop();
    }
}

Task<> EditorScriptManager::Load() {
    // A revision is read straight from the settings by Text and VersionIndex, so neither the
    // server nor the draft is asked.
    if (_settings.Revision) {
        co_return;
    }
    if (_settings.Snapshot) {
        _snapshot = _settings.Snapshot;
        _savedText = TextOf(_snapshot);
        co_return;
    }
    const int chapterId = _chapterId;
    Ref<ScriptSnapshot> remote = co_await _editorService->GetCurrentSnapshot(chapterId);
    if (!remote) {
        remote = New<ScriptSnapshot>();
        remote->Text = QString();
    }
    std::optional<DamagedDraft> damaged;
    const Ref<ScriptSnapshot> local = _localStorage->Load(chapterId, &damaged);
    // Taken before any edit can change the snapshot's text, since UpdateText writes into the
    // snapshot in use.
    _savedText = TextOf(remote);
    _serverSnapshot = remote;
    _draftTaken = local;
    if (Readonly() || !local) {
        _snapshot = remote;
    } else if (local->Id == remote->Id) {
        _snapshot = local;
        _modified = TextOf(local) != TextOf(remote);
        if (_modified) {
            _restoredDraftTime = _localStorage->WrittenAt(chapterId);
        }
    } else if (co_await ShowConflictScriptDialog(remote)) {
        _snapshot = remote;
    } else {
        _snapshot = local;
        // _dirty stays false: the text came from the draft on disk, so the timer has nothing to
        // write until the next edit.
        _modified = true;
    }
    // A draft that could not open is told of as well: the author's changes are then in its kept copy alone.
    if (_snapshot == local || (!local && !Readonly())) {
        _damagedDraft = damaged;
    }
}

// Goes back to the server's snapshot when the draft has a line that cannot be opened. The draft is
// first handed to KeepAside, and the record of the damage stays in _damagedDraft.
void EditorScriptManager::SetDraftAside(const ScriptLimits::LineTooLong& line) {
    if (!EditsDraft()) {
        return;
    }
    using enum DamagedDraft::Kind;
    _damagedDraft = DamagedDraft{.Damage = line.TooManyTokens ? LINE_TOO_MANY_TOKENS : LINE_TOO_LONG,
                                 .Line = line.Line,
                                 .Byte = {},
                                 .Size = 0,
                                 .Length = line.Length,
                                 .KeptAs = {},
                                 .NotKept = {}};
    _localStorage->KeepAside(_chapterId, *_damagedDraft);
    LOG->Warn(QString("the draft of chapter %1 does not open (line %2, %3 characters%4); kept as %5")
                  .arg(_chapterId)
                  .arg(line.Line)
                  .arg(line.Length)
                  .arg(line.TooManyTokens ? ", more tokens than the game reads" : "")
                  .arg(_damagedDraft->KeptAs));
    // With both flags cleared, the server's text counts as unchanged and the timer does not write
    // it as a new draft.
    _snapshot = _serverSnapshot;
    _modified = false;
    _dirty = false;
    _restoredDraftTime = QDateTime();
}

// Sends the current text with the cutscenes and products parsed from it, and returns whether the
// server reported a conflict. Edits may arrive during both waits, so the text is compared again at
// the end.
Task<bool> EditorScriptManager::Save(QString description) {
    if (Readonly()) {
        throw InvalidOperationException("saving in readonly mode");
    }
    const Ref<ScriptSnapshot> snapshot = Synced();
    // A copy from before the first wait. The pool thread works on it alone, with a parser of its
    // own, and touches no member of this object.
    const QString sent = TextOf(snapshot);
    // A long chapter takes a while to read: the cutscenes and products that go with it are found on a pool thread.
    std::tie(snapshot->CutsceneGroup, snapshot->ProductsGroup) = co_await Background::Compute([sent] {
        const ParseResult parsed = ScriptParser().Parse(sent);
        return parsed.Instruction ? std::pair(CutscenesParser::GetCutscenes(parsed.Instruction),
                                              ScriptProductParser::GetProducts(parsed.Instruction))
                                  : std::pair(New<CutsceneGroup>(), New<ProductsGroup>());
    });
    ScriptSaveResult answer;
    try {
        answer = co_await _editorService->SaveSnapshot(_chapterId, description, snapshot);
    } catch (const ScriptNotSaved& failure) {
        // What the server holds is not the author's text: that stays, unsaved and in the draft, on the stored ids, so
        // that the next save follows on from it.
        if (failure.Stored && _snapshot == snapshot) {
            _savedText = TextOf(failure.Stored);
            KeepTextOn(failure.Stored);
        }
        throw;
    }
    const Ref<ScriptSnapshot> stored = answer.Current;
    if (!stored) {
        throw InvalidOperationException("the save was answered without a snapshot");
    }
    if (_snapshot != snapshot) {
        // Another chapter was opened meanwhile: its text and flags are its own.
        co_return answer.Conflicting;
    }
    // The stored text moves on to what was taken at the start, not to what the editor holds now,
    // so later typing still counts as a change.
    _savedText = sent;
    if (TextOf(Synced()) == sent) {
        _snapshot = stored;
        DeleteLocal();
    } else {
        // The author typed on while the save was out: the newer text stays, still to be saved, on the stored ids.
        KeepTextOn(stored);
    }
    co_return answer.Conflicting;
}

// Puts the author's text onto the ids of a snapshot from the server and marks it as unsaved. It
// overwrites the text of that snapshot, so a caller that needs the server's text must read it
// before.
void EditorScriptManager::KeepTextOn(const Ref<ScriptSnapshot>& stored) {
    // Read before _snapshot is replaced: Synced writes pending text into whichever snapshot is
    // current.
    const QString text = TextOf(Synced());
    _snapshot = stored;
    _snapshot->Text = text;
    _modified = true;
    _dirty = true;
}

// Saves a script for any chapter without reading or changing the open chapter's snapshot, flags or
// draft. The script is parsed on the calling thread, once for the cutscenes and once for the
// products.
Task<bool> EditorScriptManager::SaveWithoutContext(QString description, QString script, int chapterId) {
    const auto snapshot = New<ScriptSnapshot>();
    snapshot->Text = script;
    snapshot->CutsceneGroup = TakeCutscenes(script);
    snapshot->ProductsGroup = TakeProducts(script);
    const ScriptSaveResult answer = co_await _editorService->SaveSnapshot(chapterId, description, snapshot);
    co_return answer.Conflicting;
}

Task<> EditorScriptManager::Publish(QString description, int engineVersion, Action<> onClose) {
    // What is published is the snapshot that this author saved and checked, never one that somebody saved after it.
    const int chapterId = _chapterId;
    Ref<ScriptRevision> revision;
    // C++ allows no co_await inside a catch block, so the handler only notes the refusal and the
    // newer snapshot is fetched after it.
    bool newerSaved = false;
    try {
        revision = co_await _editorService->SaveRevision(chapterId, _snapshot->Id, description, engineVersion);
    } catch (const ApiException& refusal) {
        if (refusal.ResponseCode() != ApiErrorCodes::NEWER_SNAPSHOT) {
            throw;
        }
        newerSaved = true;
    }
    if (newerSaved) {
        const Ref<ScriptSnapshot> newer = co_await _editorService->GetCurrentSnapshot(chapterId);
        _dialogManager->ShowModal<Alert>(newer ? PrepareConflictMessage("#publishNewerSaved", *newer)
                                               : _translator->Message("#publishError"),
                                         std::move(onClose));
        co_return;
    }
    _dialogManager->ShowModal<Alert>(
        revision ? co_await PublishedMessage(chapterId) : _translator->Message("#publishError"), std::move(onClose));
}

Task<QString> EditorScriptManager::PublishedMessage(int chapterId) {
    // Publishing a revision leaves the chapter's own status as it was: a draft chapter is still read by nobody.
    co_return ByStatus(co_await ChapterStatus(chapterId), "#publishOK", "#publishOKChapterDraft",
                       "#publishOKChapterUnknown");
}

Task<QString> EditorScriptManager::PublishQuestion() {
    co_return ByStatus(co_await ChapterStatus(_chapterId), "#publishConfirm", "#publishConfirmChapterDraft",
                       "#publishConfirmChapterUnknown");
}

// An API failure is logged and answered like a chapter that was not found, so a message can still
// be shown, with its wording for an unknown status.
Task<std::optional<int>> EditorScriptManager::ChapterStatus(int chapterId) {
    try {
        if (const Ref<Chapter> chapter = co_await _chapterService->GetById(chapterId)) {
            co_return chapter->Status;
        }
    } catch (const ApiException& failure) {
        LOG->Warn("the chapter's status could not be read", failure);
    }
    co_return std::nullopt;
}

QString EditorScriptManager::ByStatus(std::optional<int> status, const char* published, const char* draft,
                                      const char* unknown) const {
    // The empty case is tested first, since the status is read right after. 0 picks the draft
    // wording and any other number the published one.
    const char* key = !status ? unknown : *status == 0 ? draft : published;
    return _translator->Message(key, {{"description", _translator->Message("#eChapterDescription")},
                                      {"publish", _translator->Message("#openAccess")}});
}

void EditorScriptManager::UpdateText(const QString& text) {
    if (Readonly()) {
        throw InvalidOperationException("updating text in readonly mode");
    }
    // With a source set, the snapshot is only marked as behind, and Synced fetches the text when
    // somebody needs it.
    if (_textSource) {
        _textBehind = true;
    } else {
        _snapshot->Text = text;
    }
    // Undone back to the stored text, it has no changes left, and no draft either.
    if (text == _savedText) {
        DeleteLocal();
        return;
    }
    _modified = true;
    _dirty = true;
}

void EditorScriptManager::FollowText(std::function<QString()> source) {
    // Edits reported under the old source must be read from it before it is replaced; afterwards
    // the mark would make Synced read them from the new one.
    Synced();
    _textSource = std::move(source);
}

const Ref<ScriptSnapshot>& EditorScriptManager::Synced() const {
    // The mark is cleared in the same step, so the source is read once for a run of edits, however
    // many calls follow.
    if (_textSource && std::exchange(_textBehind, false)) {
        _snapshot->Text = _textSource();
    }
    return _snapshot;
}

void EditorScriptManager::DeleteLocal() {
    _modified = false;
    _dirty = false;
    _localStorage->Delete(_chapterId);
}

// Sets the flags alone. Passing false leaves a draft on disk where it is, unlike DeleteLocal.
void EditorScriptManager::MarkModified(bool modified) {
    _dirty = modified;
    _modified = modified;
}

void EditorScriptManager::SaveOnDirty() {
    if (_dirty && !Readonly()) {
        _localStorage->Save(_chapterId, *Synced());
    }
}

// Blanks lines that hold a comment and no command. A line stays if an instruction was parsed from
// it, if it has no comment mark, or if a command mark comes first: command at 0 and comment at 4
// keeps it, while no command gives -1 and drops it.
QString EditorScriptManager::ClearComments(const QString& script) const {
    QSet<int> instructionLines;
    if (const ParseResult parsed = _scriptParser->Parse(script); parsed.Instruction) {
        parsed.Instruction->Walk(
            [&instructionLines](BaseInstruction& instruction) { instructionLines.insert(instruction.Line); });
    }
    QString result;
    const QStringList lines = script.split(QLatin1String(LINE_END));
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const qsizetype comment = line.indexOf(QLatin1String(COMMENT_START));
        const qsizetype command = line.indexOf(QLatin1String(COMMAND_START));
        const bool keep = instructionLines.contains(i + 1) || comment < 0 || (command >= 0 && command < comment);
        // A dropped line leaves an empty one behind, so the lines after it keep their numbers.
        // Instruction lines count from 1, hence the i + 1 above.
        result += (keep ? line : QString()) + QLatin1String(LINE_END);
    }
    return result;
}

QString EditorScriptManager::Text() const {
    const QString text = _settings.Revision ? _settings.Revision->Text.value_or(QString()) : TextOf(Synced());
    return StringExtenstions::StripIncompatibleSymbols(text);
}

int EditorScriptManager::VersionIndex() const {
    return _settings.Revision ? _settings.Revision->Index : _snapshot->Index;
}

Task<bool> EditorScriptManager::ShowConflictScriptDialog(Ref<ScriptSnapshot> remote) {
    // Shared by the dialog's callback and the waiting condition. The optional tells "not answered
    // yet" from the answer false, which keeps the draft.
    const auto answer = std::make_shared<std::optional<bool>>();
    _dialogManager->ShowModal<ScriptConflictDialog>(
        _translator->Message("#attention"), PrepareConflictMessage("#serverScriptNewer", *remote),
        _translator->Message("#externalScriptText"), _translator->Message("#currentScriptText"),
        [answer](bool takeServer) { *answer = takeServer; });
    co_await WaitUntil([answer] { return answer->has_value(); });
    co_return **answer;
}

QString EditorScriptManager::PrepareConflictMessage(const QString& key, const ScriptSnapshot& remote) const {
    const QString author =
        remote.Author.value_or(QString()).isEmpty() ? _translator->Message(UNKNOWN_AUTHOR) : *remote.Author;
    // SaveTime counts seconds since 1970 and is shown in UTC, so 0 would read 01/01/1970 00:00:00.
    const QString time =
        QDateTime::fromSecsSinceEpoch(remote.SaveTime, Qt::UTC).toString(QStringLiteral("MM/dd/yyyy HH:mm:ss"));
    return _translator->Message(key, {{"author", author}, {"time", time}});
}

Ref<CutsceneGroup> EditorScriptManager::TakeCutscenes(const QString& text) const {
    const ParseResult parsed = _scriptParser->Parse(text);
    return parsed.Instruction ? CutscenesParser::GetCutscenes(parsed.Instruction) : New<CutsceneGroup>();
}

Ref<ProductsGroup> EditorScriptManager::TakeProducts(const QString& text) const {
    const ParseResult parsed = _scriptParser->Parse(text);
    return parsed.Instruction ? ScriptProductParser::GetProducts(parsed.Instruction) : New<ProductsGroup>();
}

// One timer serves every chapter opened in turn, because CheckDirty looks at the current state on
// each tick.
void EditorScriptManager::StartDraftLoop() {
    if (!_draftLoop || !_draftLoop->IsRunning()) {
        _draftLoop = Timer::Repeat(this, CHECK_INTERVAL, CHECK_INTERVAL, [this] { CheckDirty(); });
    }
}

// A write still under way makes the tick pass, so two writes by the timer never overlap; _dirty
// stays set for the next one.
void EditorScriptManager::CheckDirty() {
    if (!_dirty || Readonly() || _writingDraft) {
        return;
    }
    WriteDraft().Forget();
}

Task<> EditorScriptManager::WriteDraft() {
    _writingDraft = true;
    const Finally written([this] { _writingDraft = false; });
    // Remembered because another chapter may be open by the time a failed write is handled, and
    // its flags must not be touched.
    const int chapterId = _chapterId;
    // What is typed from here on makes the text dirty again, for the next tick.
    _dirty = false;
    try {
        co_await _localStorage->SaveInBackground(chapterId, *Synced());
    } catch (const Exception& failure) {
        LOG->Error("the local draft could not be written", failure);
        // The next tick tries again, unless the chapter was left, saved or typed back to its stored text meanwhile.
        if (_chapterId == chapterId && _modified) {
            _dirty = true;
        }
    }
}

} // namespace Taleon::Editor
