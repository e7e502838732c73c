#pragma once

#include "engine/state/CutsceneGroup.h"

namespace Taleon {

/// Cutscene strings ("park^lamp+bench_car") by the name of their group.
using CutsceneMap = decltype(CutsceneGroup::Cutscenes);
/// How such a map travels to and from the server.
using CutsceneDictResponse = CutsceneGroup;

/// Whether the reader has opened the cutscene of a gallery cell.
enum class CutsceneType { CLOSED, OPENED };

/// The cutscenes that one chapter can open.
struct CutsceneInfo {
    int BookId = 0;
    int ChapterIndex = 0;
    CutsceneMap Cutscenes;

    static constexpr auto FIELDS = Fields(FIELD(BookId), FIELD(ChapterIndex), FIELD(Cutscenes));
};

struct CutsceneResponse {
    std::vector<CutsceneInfo> CutsceneInfos;

    static constexpr auto FIELDS = Fields(FIELD(CutsceneInfos));
};

/// A cutscene string taken apart: the background, and which of its elements to show and to hide.
struct CutsceneMeta {
    static CutsceneMeta Parse(const QString& cutscene);

    QString Cutscene;
    QString Name;
    QStringList ShownElements;
    QStringList HiddenElements;
};

/// The parsed cutscenes of one group. Book and chapter are 0 in a group that a player has opened.
struct CutsceneGroupMeta {
    CutsceneGroupMeta(QString group, const QStringList& cutscenes)
        : CutsceneGroupMeta(0, 0, std::move(group), cutscenes) {}
    CutsceneGroupMeta(int bookId, int chapterIndex, QString group, const QStringList& cutscenes);

    /// The backgrounds' names, each once.
    QStringList GetAllCutsceneNames() const;

    int BookId;
    int ChapterIndex;
    QString Group;
    /// By the whole string.
    OrderedMap<QString, CutsceneMeta> Cutscenes;
};

} // namespace Taleon
