#pragma once

#include "engine/characters/model/CharacterEnums.h"
#include "platform/base/Members.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Ref.h"

namespace Taleon {

/// The values of `Book::State`, which decides the badge on a cover. Any other number shows none.
namespace BookStates {
constexpr int NO_CHANGES = 0;
constexpr int ANNOUNCED = 1;
constexpr int UPDATED = 2;
constexpr int NEW = 4;
} // namespace BookStates

/// A book of the catalog, and the names of its pictures and their bundles.
/// `lang` is the interface language's code in lower case. A book without `CoverPrefix` has only empty names.
struct Book {
    int Id = 0;
    QString Title;
    QString Summary;
    QString CoverPrefix;
    QString EndEpisodeBack;
    QString WardrobeBack;
    int ChaptersCount = 0;
    QStringList Tags;
    /// 0 a draft, 1 released.
    int Status = 0;
    int ChaptersPlanned = 0;
    /// Names the book in analytics events.
    QString BookKey;
    /// One of `BookStates`.
    int State = BookStates::NO_CHANGES;
    /// A `BookLanguage` number.
    int Language = 0;

    static constexpr auto FIELDS =
        Fields(FIELD(Id), FIELD(Title), FIELD(Summary), FIELD(CoverPrefix), FIELD(EndEpisodeBack), FIELD(WardrobeBack),
               FIELD(ChaptersCount), FIELD(Tags), FIELD(Status), FIELD(ChaptersPlanned), FIELD(BookKey), FIELD(State),
               FIELD(Language));

    QString CoverAssetName() const;
    QString GetSmallCoverAssetName(const QString& lang) const;
    QString GetBannerAssetName(const QString& lang) const;
    QString GetSquareCoverAssetName() const;
    QString GetTitleTemplateName(const QString& lang) const;
    QString GetTitleSprite(const QString& lang) const;

    QString GetCoverBundle() const;
    /// Holds the banner too.
    QString GetSmallCoverBundle(const QString& lang) const;
    QString GetSquareCoverBundleName() const;
    QString GetTitleBundle(const QString& lang) const;

    /// These two are ids of the asset catalogue, not resource names.
    QString EndEpisodeCoverId() const;
    QString WardrobeCoverId() const { return WardrobeBack; }
};

/// One playable chapter of a book.
struct Chapter {
    int Id = 0;
    int BookId = 0;
    QString Title;
    QString Summary;
    QString Cover;
    QString Banner;
    /// 1 open for reading, 0 listed but not published yet.
    int Status = 0;
    int ScriptId = 0;
    /// The place in the book, from 1.
    int Index = 0;
    /// In keys for a `USUAL` chapter, in diamonds for a `BONUS` one.
    int Price = 0;
    Taleon::PriceType PriceType = Taleon::PriceType::USUAL;
    int Season = 0;
    /// The episode number that readers see.
    int Serie = 0;
    /// These two are the client's own: the home banner sets them on the chapter that it offers.
    bool IsChapterInProgress = false;
    bool IsLast = false;

    static constexpr auto FIELDS =
        Fields(FIELD(Id), FIELD(BookId), FIELD(Title), FIELD(Summary), FIELD(Cover), FIELD(Banner), FIELD(Status),
               FIELD(ScriptId), FIELD(Index), FIELD(Price), FIELD(PriceType), FIELD(Season), FIELD(Serie),
               FIELD(IsChapterInProgress), FIELD(IsLast));
};

/// A book with its chapters, as the server lists it.
struct BookPack {
    Ref<Taleon::Book> Book;
    /// In the server's order, which need not be that of `Index`.
    std::vector<Ref<Chapter>> Chapters;
    /// Chapter id to the story-engine version that its script needs.
    OrderedMap<int, int> EngineVersions;

    static constexpr auto FIELDS = Fields(FIELD(Book), FIELD(Chapters), FIELD(EngineVersions));
};

} // namespace Taleon
