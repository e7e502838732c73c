#pragma once

#include "engine/state/CutsceneGroup.h"
#include "engine/state/ProductsGroup.h"
#include "platform/base/Members.h"
#include "platform/base/Ref.h"

namespace Taleon::Editor {

/// One saved state of a chapter's script. `Id` is 0 for a text that was never saved.
struct ScriptSnapshot {
    static constexpr int DRAFT = 0;
    static constexpr int CONFLICT = 1;
    static constexpr int SAVED = 2;

    int Id = 0;
    int ScriptId = 0;
    int SaveTime = 0; ///< Unix seconds.
    int Index = 0;    ///< The version the title shows.
    std::optional<QString> Description;
    std::optional<QString> Text;
    int AuthorId = 0;
    int Status = 0; ///< Carried as received.
    std::optional<QString> Author;
    Ref<Taleon::ProductsGroup> ProductsGroup;
    Ref<Taleon::CutsceneGroup> CutsceneGroup;

    /// "#snapshot[12:3]"
    QString ToString() const { return QStringLiteral("#snapshot[%1:%2]").arg(Id).arg(Index); }

    static constexpr auto FIELDS =
        Fields(FIELD(Id), FIELD(ScriptId), FIELD(SaveTime), FIELD(Index), FIELD(Description), FIELD(Text),
               FIELD(AuthorId), FIELD(Status), FIELD(Author), FIELD(ProductsGroup), FIELD(CutsceneGroup));
};

/// One published state of a chapter's script, for one engine version.
struct ScriptRevision {
    int Id = 0;
    int ScriptId = 0;
    int AuthorId = 0;
    std::optional<QString> Description;
    int Index = 0;
    int SaveTime = 0;
    std::optional<QString> Text;
    std::optional<QString> Author;
    int EngineVersion = 0;

    static constexpr auto FIELDS = Fields(FIELD(Id), FIELD(ScriptId), FIELD(AuthorId), FIELD(Description), FIELD(Index),
                                          FIELD(SaveTime), FIELD(Text), FIELD(Author), FIELD(EngineVersion));
};

/// A chapter's current text in a book-wide answer; `Chapter` is its index in the book, from 1.
struct ChapterScript {
    int Chapter = 0;
    std::optional<QString> Script;

    static constexpr auto FIELDS = Fields(FIELD(Chapter), FIELD(Script));
};

/// The answer to a save: the snapshot the server stored, and whether it was saved over one that is not the latest.
struct ScriptSaveResult {
    bool Conflicting = false;
    Ref<ScriptSnapshot> Current;

    static constexpr auto FIELDS = Fields(FIELD(Conflicting), FIELD(Current));
};

struct ScriptSnapshotResponse {
    std::vector<Ref<ScriptSnapshot>> Snapshots;
    Ref<ScriptSnapshot> Current;

    static constexpr auto FIELDS = Fields(FIELD(Snapshots), FIELD(Current));
};

/// What the save dialog chose; it never travels.
struct ScriptSaveInfo {
    QString Description;
    bool Publish = false;
    int EngineVersion = 0;
};

struct ScriptProduct {
    std::optional<QString> Name;
    int Value = 0;

    ScriptProduct() = default;
    ScriptProduct(QString name, int value) : Name(std::move(name)), Value(value) {}

    static constexpr auto FIELDS = Fields(FIELD(Name), FIELD(Value));
};

struct ScriptRow {
    int Line = 0;
    std::optional<QString> Text;

    static constexpr auto FIELDS = Fields(FIELD(Line), FIELD(Text));
};

struct ScriptState {
    bool Modified = false;
    bool Dirty = false;

    static constexpr auto FIELDS = Fields(FIELD(Modified), FIELD(Dirty));
};

} // namespace Taleon::Editor
