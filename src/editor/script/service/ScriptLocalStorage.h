#pragma once

#include "editor/script/model/ScriptRecords.h"
#include "platform/async/Task.h"
#include "platform/base/Enums.h"

#include <QDateTime>
#include <memory>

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
    };

    Kind Damage = Kind::NOT_UTF8;
    /// The chapter's line, from 1, that holds the first fault; for the kinds that open.
    int Line = 1;
    /// What stands there: "0xE9", or the escape as written, "\ud800".
    QString Byte;
    /// The file's size in bytes.
    qsizetype Size = 0;
    /// Where the file is kept, whole.
    QString KeptAs;
};

ENUM_TABLE(DamagedDraft::Kind, NOT_UTF8, LONE_SURROGATE, EMPTY, CUT_SHORT, UTF16, UNREADABLE)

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
    /// Null without a file, and for a file that holds no snapshot. A file that is not the draft as written (not all
    /// UTF-8, an escape of half a character, empty, cut short, UTF-16, no snapshot) is copied whole beside itself
    /// first, and `damaged`, when given, says what is wrong and where.
    Ref<ScriptSnapshot> Load(int chapterId, std::optional<DamagedDraft>* damaged = nullptr) const;
    void Delete(int chapterId) const;
    /// When the chapter's draft was last written; invalid without one.
    QDateTime WrittenAt(int chapterId) const;

private:
    struct Order;

    std::shared_ptr<Order> _order;
};

} // namespace Taleon::Editor
