#pragma once

#include "editor/script/model/ScriptRecords.h"

#include <QDateTime>

namespace Taleon::Editor {

/// The local drafts: one file a chapter, "scripts/<chapter id>" in the persistent data folder, holding the whole
/// snapshot as JSON in UTF-8 with a byte-order mark. The folder and the files are their owner's alone.
class ScriptLocalStorage : public Object {
public:
    static constexpr auto ROOT = "scripts";

    /// Makes the folder when it is missing.
    QString ResolveFilePath(int chapterId) const;
    /// Replaces the file whole, or not at all; IOException on failure.
    void Save(int chapterId, const ScriptSnapshot& snapshot) const;
    /// Null without a file, and for a file that is no snapshot.
    Ref<ScriptSnapshot> Load(int chapterId) const;
    void Delete(int chapterId) const;
    /// When the chapter's draft was last written; invalid without one.
    QDateTime WrittenAt(int chapterId) const;
};

} // namespace Taleon::Editor
