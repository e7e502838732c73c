#pragma once

#include "editor/script/model/ScriptRecords.h"
#include "engine/StoryLimits.h"
#include "platform/async/Task.h"
#include "platform/base/Enums.h"

#include <QDateTime>
#include <map>
#include <memory>
#include <optional>

namespace Taleon::Editor {

/// A draft that its file does not hold as written. Its file is kept beside it as it was, since the next draft replaces
/// it, and the author is told on opening.
struct DamagedDraft {
    enum class Kind {
        /// Bytes that are not UTF-8: the draft opens with U+FFFD in their place.
        NOT_UTF8,
        /// An escape of one half of a surrogate pair without the other: the draft opens with U+FFFD in its place.
        LONE_SURROGATE,
        /// The draft cannot open, and the chapter opens as the server holds it.
        EMPTY,
        CUT_SHORT,
        UTF16,
        UNREADABLE,
        /// JSON whose snapshot has no text, or one that is not a string.
        NO_TEXT,
        /// Larger than any chapter that the server stores: not read at all, or with a text past that bound.
        TOO_LARGE,
        /// A line that keeps a chapter from opening (`ScriptLimits::FindLineTooLong`), told with its length.
        LINE_TOO_LONG,
        LINE_TOO_MANY_TOKENS,
    };

    Kind Damage = Kind::NOT_UTF8;
    /// The chapter's line, from 1, that holds the first fault; for the kinds that open.
    int Line = 1;
    /// What stands there: "0xE9", or the escape as written, "\ud800".
    QString Byte;
    /// The file's size in bytes.
    qint64 Size = 0;
    /// The length of the line that keeps the draft from opening, in characters.
    qsizetype Length = 0;
    /// Where the file is kept, whole: the draft's own file where it could not be copied aside.
    QString KeptAs;
    /// Why the draft could not be copied aside, so that the next draft replaces it; empty where it was.
    QString NotKept;
};

ENUM_TABLE(DamagedDraft::Kind, NOT_UTF8, LONE_SURROGATE, EMPTY, CUT_SHORT, UTF16, UNREADABLE, NO_TEXT, TOO_LARGE,
           LINE_TOO_LONG, LINE_TOO_MANY_TOKENS)

/// The local drafts: one file a chapter, "scripts/<chapter id>" in the persistent data folder, holding the whole
/// snapshot as JSON in UTF-8 with a byte-order mark. The folder and the files are their owner's alone. Writes and
/// deletions land in the order in which they were asked for, also those that run on a pool thread: a file never goes
/// back to an older text.
class ScriptLocalStorage : public Object {
public:
    static constexpr auto ROOT = "scripts";

    /// Makes the folder when it is missing.
    QString ResolveFilePath(int chapterId) const;
    ScriptLocalStorage();

    /// Replaces the file whole, or not at all; IOException on failure.
    void Save(int chapterId, const ScriptSnapshot& snapshot) const;
    /// As `Save`, with the JSON made and written on a pool thread, since a long chapter takes a while; fails with
    /// IOException. Skipped when a later write or deletion of the chapter's file came first.
    Task<> SaveInBackground(int chapterId, ScriptSnapshot snapshot) const;
    /// A draft file larger than this holds no chapter that the server stores, whatever its escapes: it is never read.
    static constexpr qint64 MAX_DRAFT_BYTES = 8 * qint64(StoryLimits::MAX_SCRIPT_BYTES);

    /// Null without a file, and for a file that holds no snapshot. A file that is not the draft as written (not all
    /// UTF-8, an escape of half a character, empty, cut short, UTF-16, no snapshot, no text, larger than the server
    /// stores) is kept whole beside itself first (`Keep`), and `damaged`, when given, says what is wrong and where.
    Ref<ScriptSnapshot> Load(int chapterId, std::optional<DamagedDraft>* damaged = nullptr) const;
    /// Copies the chapter's draft, as it is on disk, to a file of its own beside it ("<id>.damaged", then
    /// "<id>.damaged.2" and on), so that no copy kept before is written over; a copy that holds the same bytes already
    /// is not made twice. Gives the copy's path; IOException with the system's reason when it cannot be made, and then
    /// no part of a copy is left.
    QString Keep(int chapterId) const;
    /// `Keep` for a damaged draft, which never stops a chapter from opening: where the copy is made, or, where it
    /// cannot be, the draft's own file and why (`NotKept`), logged.
    void KeepAside(int chapterId, DamagedDraft& damage) const;
    void Delete(int chapterId) const;
    /// When the chapter's draft was last written; invalid without one.
    QDateTime WrittenAt(int chapterId) const;

    /// The text that an import of the chapter's own files read them against (the author's), and what the chapter held
    /// right after it put its translation in: a later import reads its files against the author's text wherever the
    /// chapter still holds what the import put in, rather than against the translation. Both are kept beside the draft
    /// ("<id>.beforeImports", "<id>.imported"), over saves and restarts, until the chapter is exported again; texts
    /// that cannot be written are held for the run, and the failure logged.
    void KeepBeforeImports(int chapterId, const QString& before, const QString& imported);
    /// Nothing where no import put a translation into the chapter since it was last exported.
    std::optional<QString> BeforeImports(int chapterId) const;
    /// What the chapter held right after that import; nothing where it is not known.
    std::optional<QString> Imported(int chapterId) const;
    /// The chapter was exported: the files made now are made from its text as it stands.
    void ForgetBeforeImports(int chapterId);

private:
    struct Order;

    QString BeforeImportsPath(int chapterId) const;
    QString ImportedPath(int chapterId) const;
    std::optional<QString> ReadKept(int chapterId, const QString& path) const;

    std::shared_ptr<Order> _order;
    /// Texts from before the imports, and after them, whose files could not be written.
    std::map<int, std::pair<QString, QString>> _unwrittenBeforeImports;
};

} // namespace Taleon::Editor
