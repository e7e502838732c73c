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
    /// Null without a file, and for a file that is no snapshot.
    Ref<ScriptSnapshot> Load(int chapterId) const;
    void Delete(int chapterId) const;
    /// When the chapter's draft was last written; invalid without one.
    QDateTime WrittenAt(int chapterId) const;

private:
    struct Order;

    std::shared_ptr<Order> _order;
};

} // namespace Taleon::Editor
