/*
 * Takes cutscene strings apart into a background name and two lists of elements, and gathers the
 * results of one group under their full strings.
 */
#include "game/player/model/Cutscenes.h"

#include "engine/parser/CutscenesParser.h"

namespace Taleon {
namespace {

constexpr QChar DELIMETER = u'+';

/// The names in the second piece, if there is one.
QStringList ElementsOf(const QStringList& pieces) {
    QStringList elements = pieces.size() > 1 ? pieces[1].split(DELIMETER) : QStringList();
    elements.removeDuplicates();
    return elements;
}

} // namespace

CutsceneMeta CutsceneMeta::Parse(const QString& cutscene) {
    // The hidden part comes last, so it is cut off first: "park^lamp+bench_car" gives
    // "park^lamp+bench" and "car", and the first piece then gives "park" and "lamp+bench". A split
    // yields at least one piece, so `first()` is valid even for a bare name.
    const QStringList byHidden = cutscene.split(CutsceneRecord::HIDDEN_DELIMETER);
    const QStringList byShown = byHidden.first().split(CutsceneRecord::SHOWN_DELIMETER);
    return {.Cutscene = cutscene,
            .Name = byShown.first(),
            .ShownElements = ElementsOf(byShown),
            .HiddenElements = ElementsOf(byHidden)};
}

CutsceneGroupMeta::CutsceneGroupMeta(int bookId, int chapterIndex, QString group, const QStringList& cutscenes)
    : BookId(bookId), ChapterIndex(chapterIndex), Group(std::move(group)) {
    for (const QString& cutscene : cutscenes) {
        Cutscenes.Set(cutscene, CutsceneMeta::Parse(cutscene));
    }
}

QStringList CutsceneGroupMeta::GetAllCutsceneNames() const {
    QStringList names;
    for (const auto& [cutscene, meta] : Cutscenes) {
        names.append(meta.Name);
    }
    // Entries that differ only in their elements, such as "park^lamp" and "park_car", share the
    // background "park", which would otherwise be listed twice.
    names.removeDuplicates();
    return names;
}

} // namespace Taleon
