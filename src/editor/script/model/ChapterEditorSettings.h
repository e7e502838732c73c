#pragma once

#include "editor/script/model/ScriptRecords.h"

namespace Taleon::Editor {

/// How a chapter is opened in the chapter editor: a snapshot or a revision to view, which makes it read-only, or
/// read-only as it stands. The chapter editor screen names it `ChapterEditorScreen::Settings`.
struct ChapterEditorSettings {
    Ref<ScriptSnapshot> Snapshot;
    Ref<ScriptRevision> Revision;
    bool Readonly = false;

    ChapterEditorSettings() = default;
    ChapterEditorSettings(Ref<ScriptSnapshot> snapshot, Ref<ScriptRevision> revision, bool readonly = false)
        : Snapshot(std::move(snapshot)),
          Revision(std::move(revision)),
          Readonly(readonly || bool(Snapshot) || bool(Revision)) {}

    /// The opener's fluent form: `ChapterEditorSettings().SetRevision(revision)`. A snapshot or revision is read-only.
    ChapterEditorSettings& SetSnapshot(Ref<ScriptSnapshot> snapshot) {
        Snapshot = std::move(snapshot);
        Readonly = true;
        return *this;
    }
    ChapterEditorSettings& SetRevision(Ref<ScriptRevision> revision) {
        Revision = std::move(revision);
        Readonly = true;
        return *this;
    }
    ChapterEditorSettings& SetReadonly(bool readonly) {
        Readonly = readonly;
        return *this;
    }

    static ChapterEditorSettings Editable() { return {}; }
    static ChapterEditorSettings ViewSnapshot(Ref<ScriptSnapshot> snapshot) { return {std::move(snapshot), nullptr}; }
    static ChapterEditorSettings ViewRevision(Ref<ScriptRevision> revision) { return {nullptr, std::move(revision)}; }
    static ChapterEditorSettings ReadonlyView() { return {nullptr, nullptr, true}; }
};

} // namespace Taleon::Editor
