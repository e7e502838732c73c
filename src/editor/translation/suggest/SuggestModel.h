#pragma once

#include "platform/base/Enums.h"
#include "platform/base/Members.h"

#include <QDateTime>

namespace Taleon::Editor {

/// The review status of a player's suggestion. The editor never sets NEW.
enum class SuggestStatus { NEW = 0, ACTUAL = 1, DUBLICATE = 2, FIXED = 3, SKIPPED = 4 };
ENUM_TABLE(SuggestStatus, NEW, ACTUAL, DUBLICATE, FIXED, SKIPPED)

/// A player's wording for a line of a translated chapter, as the server keeps it.
struct SuggestObject {
    int Id = 0;
    /// A `SuggestStatus` value, kept as the server sent it, even one outside the enumeration.
    int Status = 0;
    int PlayerId = 0;
    QString Version;
    int BookId = 0;
    int ChapterIndex = 0;
    int ChapterId = 0;
    int CurrentStep = 0;
    QString SuggestText;
    QString OriginalText;
    int RevisionId = 0;
    /// Unix seconds of the last update.
    int UpdateTime = 0;

    QDateTime UpdateTimeUtc() const;

    static constexpr auto FIELDS = Fields(FIELD(Id), FIELD(Status), FIELD(PlayerId), FIELD(Version), FIELD(BookId),
                                          FIELD(ChapterIndex), FIELD(ChapterId), FIELD(CurrentStep), FIELD(SuggestText),
                                          FIELD(OriginalText), FIELD(RevisionId), FIELD(UpdateTime));
};

/// One page of suggestions for a filter; pages count from 1.
struct SuggestsInfo {
    QList<SuggestObject> Suggests;
    int CurrentPage = 1;
    int Pages = 1;

    static constexpr auto FIELDS = Fields(FIELD(Suggests), FIELD(CurrentPage), FIELD(Pages));
};

/// A book that has suggestions, with the indexes of its chapters that have some. The title is the editor's own.
struct BookFromSuggests {
    int BookId = 0;
    QList<int> Chapters;
    int LangId = 0;
    QString Title;

    static constexpr auto FIELDS = Fields(FIELD(BookId), FIELD(Chapters), FIELD(LangId));
};

} // namespace Taleon::Editor
