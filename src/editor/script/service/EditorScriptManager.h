#pragma once

#include "core/ioc/Injection.h"
#include "editor/script/model/ChapterEditorSettings.h"
#include "editor/script/model/ScriptLimits.h"
#include "editor/script/service/ScriptLocalStorage.h"
#include "platform/async/FrameClock.h"

#include <QDateTime>

namespace Taleon {
class DialogManager;
class IL10nService;
class ScriptParser;
} // namespace Taleon

namespace Taleon::Editor {

class ChapterEditorService;
class ChapterService;

/// The one holder of the chapter script being edited: which chapter, how it was opened, the snapshot whose text is
/// edited, and whether that text is modified (unsaved) and dirty (not yet in the local draft). While a chapter is
/// open for editing, a changed text reaches its draft every 10 seconds, written on a pool thread; quitting writes it at
/// once.
class EditorScriptManager : public Object {
public:
    static constexpr float CHECK_INTERVAL = 10;
    static constexpr auto COMMENT_START = "//";
    static constexpr auto COMMAND_START = "*";
    static constexpr auto LINE_END = "\n";
    static constexpr auto UNKNOWN_AUTHOR = "#unknownAuthor";

    static void Describe(Injections<EditorScriptManager>& d);

    /// Opens a chapter: its flags and text start afresh.
    void InitCurrentContext(int chapterId, ChapterEditorSettings settings);
    /// Decides the text: the viewed revision or snapshot, else the server's current one reconciled with the draft.
    Task<> Load();
    /// Saves the text as a new snapshot; true when it was saved over one that is not the latest. A text that the server
    /// did not store as it stands throws `ScriptNotSaved`, and stays modified, with its draft.
    Task<bool> Save(QString description);
    /// Saves a text as a new snapshot of any chapter, without touching the open one.
    Task<bool> SaveWithoutContext(QString description, QString script, int chapterId);
    /// Publishes the snapshot last saved here and tells the outcome in an alert, which calls `onClose`. When someone
    /// saved a newer one meanwhile, nothing is published and the alert says who. A published revision reaches readers
    /// only while the chapter itself is published: the alert says which, as the server has the chapter.
    Task<> Publish(QString description, int engineVersion, Action<> onClose);
    /// The question before publishing: whether the players get the revision, by the chapter's status on the server.
    Task<QString> PublishQuestion();

    /// The text changed. While the text is followed, it is not kept here but read from the source where it is needed.
    void UpdateText(const QString& text);
    /// Reads the text from `source` (the code page's copy) where it is needed (a draft, a save, `Text`, `Snapshot`)
    /// rather than keeping each text that `UpdateText` hands in: a text kept would share the copy, and the copy's next
    /// change would copy a long text whole. Empty to stop, which takes the source's text first.
    void FollowText(std::function<QString()> source);
    /// Forgets the changes' marks and the draft.
    void DeleteLocal();
    void MarkModified(bool modified);
    /// Writes the draft now when the text changed since the last write.
    void SaveOnDirty();
    /// The script with every line that only holds a comment made empty; line numbers stay.
    QString ClearComments(const QString& script) const;

    bool Modified() const { return _modified; }
    /// When the draft that the opening restored, unsaved changes kept from an earlier run, was written; invalid when
    /// the opening restored none.
    const QDateTime& RestoredDraftTime() const { return _restoredDraftTime; }
    /// The damage of the draft that the opening took, when its bytes were not all UTF-8.
    const std::optional<DamagedDraft>& DamagedDraftTaken() const { return _damagedDraft; }
    /// Whether the text to edit is the draft's, unsaved changes kept from an earlier run, rather than the server's.
    bool EditsDraft() const { return _draftTaken && _snapshot == _draftTaken; }
    /// A draft whose text no chapter holds (`line`) is set aside: it is kept beside itself as a damaged one, told of
    /// as such, and the chapter opens as the server stores it, unmodified. The draft's file stays until the author
    /// types. Only while `EditsDraft()`.
    void SetDraftAside(const ScriptLimits::LineTooLong& line);
    bool Dirty() const { return _dirty; }
    bool Readonly() const { return _settings.Readonly; }
    int ChapterId() const { return _chapterId; }
    const ChapterEditorSettings& Settings() const { return _settings; }
    const Ref<ScriptSnapshot>& Snapshot() const { return Synced(); }
    QString Text() const;
    int VersionIndex() const;

private:
    /// The snapshot, with the followed text in it.
    const Ref<ScriptSnapshot>& Synced() const;
    /// A changed text reaches its draft when the program quits, too.
    void SubscribeToQuit();
    Task<bool> ShowConflictScriptDialog(Ref<ScriptSnapshot> remote);
    /// The text of the key about a snapshot that someone saved on the server, with its author and time.
    QString PrepareConflictMessage(const QString& key, const ScriptSnapshot& remote) const;
    /// What a published revision of the chapter means for its readers, by the chapter's status on the server.
    Task<QString> PublishedMessage(int chapterId);
    /// The chapter's status as the server has it now; none when it cannot be read.
    Task<std::optional<int>> ChapterStatus(int chapterId);
    /// The text of `key` by the chapter's status: `published`, `draft`, or `unknown` when it was not read.
    QString ByStatus(std::optional<int> status, const char* published, const char* draft, const char* unknown) const;
    /// The text being edited stays, still to be saved, on the ids of the snapshot that the server stored.
    void KeepTextOn(const Ref<ScriptSnapshot>& stored);
    Ref<CutsceneGroup> TakeCutscenes(const QString& text) const;
    Ref<ProductsGroup> TakeProducts(const QString& text) const;
    void StartDraftLoop();
    void CheckDirty();
    /// The JSON of a long chapter takes a while: it is made and written on a pool thread, one write at a time.
    Task<> WriteDraft();

    IoCProvider<DialogManager> _dialogManager;
    Ref<ChapterEditorService> _editorService;
    Ref<ChapterService> _chapterService;
    Ref<ScriptLocalStorage> _localStorage;
    Ref<IL10nService> _translator;
    Ref<ScriptParser> _scriptParser;

    bool _modified = false;
    bool _dirty = false;
    bool _writingDraft = false;
    /// The text that the server stores for the snapshot being edited: a text that comes back to it is unmodified.
    QString _savedText;
    QDateTime _restoredDraftTime;
    std::optional<DamagedDraft> _damagedDraft;
    /// The draft's snapshot and the server's, as the opening read them.
    Ref<ScriptSnapshot> _draftTaken;
    Ref<ScriptSnapshot> _serverSnapshot;
    int _chapterId = 0;
    ChapterEditorSettings _settings;
    Ref<ScriptSnapshot> _snapshot = New<ScriptSnapshot>();
    std::function<QString()> _textSource;
    /// The followed text changed since the snapshot last took it.
    mutable bool _textBehind = false;
    std::optional<Timer> _draftLoop;
};

} // namespace Taleon::Editor
