#pragma once

#include "platform/base/Enums.h"
#include "platform/base/Members.h"

namespace Taleon::Editor {

/// The values of `Book::Status`.
namespace PublishStatus {
constexpr int DRAFT = 0;
constexpr int RELEASED = 1;
} // namespace PublishStatus

/// A book's tag list on its own.
struct BookTags {
    QStringList Tags;

    static constexpr auto FIELDS = Fields(FIELD(Tags));
};

/// A book as the editor edits it: one language, and the names of its cover art. Screens and dialogs share one record
/// and change it in place. Not the catalog's book.
struct Book {
    static constexpr const char* NORMAL_COVER_NAME = "Normal.jpg";
    static constexpr const char* SMALL_COVER_NAME = "Small.png";
    static constexpr const char* BANNER_NAME = "Banner.png";
    static constexpr const char* TITLE = "Title";
    static constexpr const char* EXTRA = "extra";

    int Id = 0;
    QString Title;
    QString Summary;
    /// Names the cover art; empty for a book without.
    QString CoverPrefix;
    QString EndEpisodeBack;
    QString WardrobeBack;
    QStringList Tags;
    /// Counted by the server.
    int ChaptersCount = 0;
    /// One of `PublishStatus`.
    int Status = PublishStatus::DRAFT;
    bool StartBook = false;
    bool OldBook = false;
    int ChaptersPlanned = 0;
    QString BookKey;
    /// A `BookLanguage` number.
    int Language = 0;
    /// One of `BookStates`.
    int State = 0;

    static constexpr auto FIELDS =
        Fields(FIELD(Id), FIELD(Title), FIELD(Summary), FIELD(CoverPrefix), FIELD(EndEpisodeBack), FIELD(WardrobeBack),
               FIELD(Tags), FIELD(ChaptersCount), FIELD(Status), FIELD(StartBook), FIELD(OldBook),
               FIELD(ChaptersPlanned), FIELD(BookKey), FIELD(Language), FIELD(State));

    /// The interface language of the book's language in lower case, such as "en"; "en" for an unknown one.
    QString GetLangPostfix() const;

    // Asset names of the cover art, all empty without a cover prefix. Only the normal cover is the same in every
    // language.
    QString CoverAssetName() const;
    QString BannerAssetName() const;
    QString SmallCoverAssetName() const;
    QString TitleTemplateName() const;
};

} // namespace Taleon::Editor
