/*
 * Checks the plain records behind the catalogue without starting the game: the asset names a book
 * derives from its prefixes, the numbers that stand for its states, and what a home page keeps
 * once a book is removed. Each test builds its own values, so they share nothing and may run in
 * any order.
 */
#include "game/books/model/Book.h"
#include "game/books/model/BookStateUtil.h"
#include "game/books/model/CatalogPages.h"
#include "game/catalog/ui/common/BookButton.h"
#include "platform/json/Json.h"

namespace Taleon {

namespace {

TEST(Book, NamesItsPicturesAndBundles) {
    const Book book{.CoverPrefix = "Moon", .EndEpisodeBack = "Rain"};
    EXPECT_EQ(book.CoverAssetName(), "MoonNormal.jpg@moonlang");
    EXPECT_EQ(book.GetSmallCoverAssetName("en"), "MoonSmall.png@moonextraen");
    EXPECT_EQ(book.GetBannerAssetName("en"), "MoonBanner.png@moonextraen");
    EXPECT_EQ(book.GetSquareCoverAssetName(), "MoonSquare.png@moonsquare");
    EXPECT_EQ(book.GetTitleTemplateName("ru"), "pfMoonTitleRu@moontitleru");
    EXPECT_EQ(book.GetTitleSprite("ru"), "txMoonTitle.png@moontitleru");
    // The bundle keeps the language's letters as given, while the sprite's suffix is recased: "TR"
    // gives "moontitleTR" but "Tr".
    EXPECT_EQ(book.GetTitleSprite("TR"), "txMoonTitleTr.png@moontitleTR");
    EXPECT_EQ(book.EndEpisodeCoverId(), "eeRain");

    const Book bare;
    // The names are joined so that one stray suffix among them, such as "Normal.jpg@", fails the
    // check.
    EXPECT_EQ(bare.CoverAssetName() + bare.GetTitleSprite("en") + bare.GetSmallCoverBundle("en") +
                  bare.EndEpisodeCoverId(),
              "");
}

TEST(BookStateUtil, NamesTheFourStatesAndTakesNumbersAsTheyStand) {
    EXPECT_EQ(BookStateUtil::All(), (std::vector<int>{0, 1, 2, 4}));
    for (const auto& [name, state] : std::vector<std::pair<QString, int>>{
             {"new", 4}, {"New", 4}, {"NEW", 4}, {"updated", 2}, {"no_changes", 0}, {"3", 3}, {"-1", -1}}) {
        EXPECT_EQ(BookStateUtil::IndexOf(name), state) << qPrintable(name);
    }
    for (const QString& bad : {"#newTag", "", " 3", "announce"}) {
        EXPECT_THROW(BookStateUtil::IndexOf(bad), ArgumentException) << qPrintable(bad);
    }
    // A number outside All() passes through unchanged and simply has no tag.
    EXPECT_EQ(BookStateUtil::ValueOf(3), 3);
    EXPECT_EQ(BookStateTag(BookStateUtil::ValueOf(3)), "");
    EXPECT_EQ(BookStateTag(BookStateUtil::ValueOf(4)), "#newTag");
    EXPECT_EQ(BookStateUtil::NameOf(2), "UPDATED");
}

TEST(CatalogPages, LoseAnOldBookAndWhatIsEmptyAfterwards) {
    auto home = JsonRules::FromText<HomePage>(R"({
        "banners": [{"id": "0012", "type": 1}, {"id": "starter", "type": 2}, {"id": "", "type": 0}, {"id": "7", "type": 1}],
        "bookBlocks": [{"name": "Only", "books": [{"id": 12}]}, {"name": "Empty"},
                       {"name": "Twice", "books": [{"id": 12}, {"id": 7}, {"id": 12}]}]})");
    // Ids compare as numbers, so 12 takes the banner "0012". Only the first 12 in "Twice" goes.
    home.RemoveBook(12);
    // Zero must not match "starter" or "", which are no numbers.
    home.RemoveBook(0);
    EXPECT_EQ(JsonRules::ToText(home),
              R"({"banners":[{"id":"starter","type":2},{"id":"","type":0},{"id":"7","type":1}],)"
              R"("bookBlocks":[{"name":"Twice","hideLink":false,"books":[{"id":7},{"id":12}]}]})");
}

} // namespace

} // namespace Taleon
