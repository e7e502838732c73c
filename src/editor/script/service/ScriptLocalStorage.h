#pragma once

#include "editor/script/model/ScriptRecords.h"
#include "platform/async/Task.h"

#include <QDateTime>
#include <memory>

namespace Taleon::Editor {

/// The local drafts: one file a chapter, "scripts/<chapter id>" in the persistent data folder, holding the whole
/// snapshot as JSON in UTF-8 with a byte-order mark. The folder and the files are their owner's alone. Writes and
/// deletions land in the order in which they were asked for, also those that run on a pool thread: a file never goes
/// back to an older text.
/// A draft whose bytes are not all UTF-8: it opens with U+FFFD in their place, and its file is kept as it was.
struct DamagedDraft {
    /// The chapter's line, from 1, that holds the first byte that is not UTF-8.
    int Line = 1;
    /// "0xE9".
    QString Byte;
    /// Where the file is kept, whole.
    QString KeptAs;
};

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
    /// Null without a file, and for a file that is no snapshot. A file that is not all UTF-8 is copied whole beside
    /// itself first, and `damaged`, when given, says where and which byte.
    Ref<ScriptSnapshot> Load(int chapterId, std::optional<DamagedDraft>* damaged = nullptr) const;
    void Delete(int chapterId) const;
    /// When the chapter's draft was last written; invalid without one.
    QDateTime WrittenAt(int chapterId) const;

private:
    struct Order;

    std::shared_ptr<Order> _order;
};

} // namespace Taleon::Editor
