#include "core/l10n/LangUtils.h"
#include "game/books/service/BookService.h"
#include "game/books/service/MainMenuService.h"
#include "game/catalog/CatalogTest.h"
#include "game/catalog/ui/common/BookInfoPanel.h"
#include "game/catalog/ui/common/CustomTab.h"
#include "game/catalog/ui/home/HomeTopListPanel.h"
#include "game/common/Alert.h"
#include "game/store/vip/VipDialog.h"
#include "platform/device/Application.h"
#include "platform/storage/Files.h"
#include "support/Paths.h"

namespace Taleon {

namespace {

using Ids = std::vector<int>;

class HomeCatalog : public CatalogTest {
protected:
    static Json Block(const std::string& name, const Ids& ids, bool hideLink = false) {
        Json books = Json::array();
        for (const int id : ids) {
            books.push_back({{"id", id}});
        }
        return {{"name", name}, {"hideLink", hideLink}, {"books", books}};
    }

    /// A name that the server gives in the chosen interface language: {"blocks", 0, "name"}.
    static QString ServedName(const std::vector<Json>& path) {
        // Reads the server's own content file, so that a changed or translated name needs no
        // change here. Strings in the path step into objects and numbers into arrays; the language
        // code is the last step.
        Json name = Json::parse(Files::ReadAll(SourcePath("content/server/catalog.json")).toStdString());
        for (const Json& step : path) {
            name = step.is_string() ? name[step.get<std::string>()] : name[step.get<int>()];
        }
        return QString::fromStdString(name[ChosenLanguage().toLower().toStdString()].get<std::string>());
    }

    void SetHomePage(const Json& banners, const Json& blocks) {
        Server().Answer("bookCatalog/getHomePage", {{"banners", banners}, {"bookBlocks", blocks}});
    }

    static Ref<ScrollView> List() { return Find("pfPanelsContainer/Scroll")->GetComponent<ScrollView>(); }

    // Moves by at most 400 units at a time, so that rows on the way are really made: a list with
    // 1000 to scroll stops at 400, 800 and 1000. The greatest offset is read again on each pass,
    // as it may change while rows are laid out.
    void ScrollToEnd(const Action<>& afterEachStep = {}) {
        while (List()->Offset().Y < List()->MaxOffset().Y - 1) {
            List()->SetOffset({0, std::min(List()->Offset().Y + 400, List()->MaxOffset().Y)});
            Step(0.05);
            if (afterEachStep) {
                afterEachStep();
            }
        }
    }
};

TEST_F(HomeCatalog, ShowsBannersShelvesAndTopLists) {
    GoHome();
    EXPECT_EQ(FindAll("pfMainBannerItem").size(), 4);
    EXPECT_EQ(TextOf("BannerTitle"), Get<BookService>()->GetBook(LIGHTHOUSE)->Title);
    EXPECT_EQ(TextOf("TitleMyBooks"), ServedName({"blocks", 0, "name"}));
    Shot("home-catalog");

    ScrollToEnd();
    Step(0.3);
    EXPECT_EQ(BooksOf("RatingListContainer/pfTopListBook").front(), LIGHTHOUSE);
    // The expected rating goes through the same number format as the label, since the decimal sign
    // depends on the language.
    EXPECT_EQ(TextOf("RatingListContainer/RatingText"), LangUtils::LocalNumber(Get<IL10nService>()->Lang(), "4.9"));
    EXPECT_EQ(TextOf("ViewListContainer/ViewsText"), "51k");
    Shot("home-top-lists");
    OpenBook(AURORA, "ViewListContainer/pfTopListBook");
    EXPECT_EQ(Dialogs()->GetDialog<ChapterSelectDialog>()->BookId(), AURORA);
}

TEST_F(HomeCatalog, LeavesOutWhatItCannotShowAndPutsTheOfferFirst) {
    const auto banner = [](const char* id, int type) { return Json{{"id", id}, {"type", type}}; };
    // Of the seven banners only book 2 is left, and once, though it is sent twice. "oops" is no
    // number, 77 is no book of the catalogue, and 8 is only announced. The block "Gone" holds
    // nothing but 77 and goes with it.
    SetHomePage({banner("0", 0), banner("sale", 2), banner("oops", 1), banner("2", 1), banner("2", 1), banner("8", 1),
                 banner("77", 1)},
                {Block("Gone", {77}), Block("Mixed", {2, 77, 1})});
    Server().Answer("bookOffer/getOfferBlock", Block("Free this week", {5}, true));
    GoHome();

    EXPECT_EQ(FindAll("pfMainBannerItem").size(), 1);
    EXPECT_EQ(TextOf("BannerTitle"), Get<BookService>()->GetBook(AURORA)->Title);
    EXPECT_EQ(TextOf("TitleMyBooks"), "Free this week");
    // Book 5 comes from the offer, then 2 and 1 from "Mixed" without its 77. The offer hides its
    // link, which leaves one "see all" button for the two shelves.
    EXPECT_EQ(BooksOf("pfCatalogBookPanel"), (Ids{5, 2, 1}));
    EXPECT_EQ(FindAll("SeeAllButton").size(), 1);
    EXPECT_EQ(FindAll("pfCatalogBookPanel/StatusPanel").size(), 1);
}

TEST_F(HomeCatalog, KeepsAFewScreensOfRowsAndRefillsThemAndTheirTilesWithTheirNewBlock) {
    // One to three books a block, so that reused shelves show more and fewer tiles than they had.
    const auto booksOf = [](int index) {
        // Block 5, for example, has 5 % 3 + 1 = 3 books: 6, 7 and, after wrapping round, 1.
        // Neighbouring blocks differ in both length and first book, so a tile kept from a former
        // block is noticed.
        Ids ids;
        for (int book = 0; book <= index % 3; ++book) {
            ids.push_back((index + book) % 7 + 1);
        }
        return ids;
    };
    Json blocks = Json::array();
    for (int index = 0; index < 40; ++index) {
        blocks.push_back(Block(std::to_string(index), booksOf(index)));
    }
    SetHomePage(Json::array(), blocks);
    GoHome();

    QSet<int> seen;
    const auto check = [&] {
        for (const Ref<SceneObject>& row : FindAll("BookBlocksPanel")) {
            // Blocks are named by their index, so a row's title tells which books it ought to
            // hold.
            const int index = row->FindDescendant("TitleMyBooks")->GetComponent<UILabel>()->Text().toInt();
            Ids shown;
            for (const Ref<BookButton>& tile : row->GetComponentsInChildren<BookButton>()) {
                shown.push_back(tile->BookId());
            }
            // A new shelf's later tiles come over the next frames, but never a former block's book.
            const Ids wanted = booksOf(index);
            ASSERT_FALSE(shown.empty());
            // Has to come before std::equal, which reads as many of the wanted books as there are
            // shown ones and would run past the end.
            ASSERT_LE(shown.size(), wanted.size());
            EXPECT_TRUE(std::equal(shown.begin(), shown.end(), wanted.begin())) << index;
            seen.insert(index);
        }
    };
    check();
    // Rows well below the screen are made ahead while the reader does nothing.
    const float nearBottom = List()->Owner()->Height() + 300;
    EXPECT_TRUE(std::ranges::any_of(FindAll("BookBlocksPanel"), [&](const auto& row) {
        return row->View().template Read<float>("y") > nearBottom;
    }));
    ScrollToEnd(check);
    // Holds only if each block had a row at one of the steps at least.
    EXPECT_EQ(seen.size(), 40);
    // Rows are let go four screens away, so all that was ever made is about nine screens of them, not forty rows.
    const float rowHeight = FindAll("BookBlocksPanel").front()->Height();
    // Nine screens are four above, the visible one and four below. With a list 800 high and rows
    // of 300, that is 24 rows, and two more are allowed for those cut by the edges.
    EXPECT_LE(List()->Content()->ChildCount(), int(std::ceil(9 * List()->Owner()->Height() / rowHeight)) + 2);
    EXPECT_LT(List()->Content()->ChildCount(), 40);
}

TEST_F(HomeCatalog, SeeAllOpensTheGenreWhateverItsLetterCase) {
    const QString mystery = ServedName({"genreNames", "mystery"});
    // The block's name is in capitals while the genre's is not, so the link must match them
    // without regard to case.
    SetHomePage(Json::array(), Json::array({Block(mystery.toUpper().toStdString(), {1})}));
    GoHome();
    OpenTab("SeeAllButton", "pfLibraryBookPanel");
    EXPECT_EQ(VisibleTexts(Find("pfCustomTab/Selected")->Parent()), QStringList{mystery});
    const Ids mysteries = BooksOf("pfLibraryBookPanel");
    EXPECT_EQ(std::ranges::count(mysteries, LIGHTHOUSE), 1);

    // The first tab stands for no genre in particular: its name is kept under the empty key, and
    // it must list more books than one genre does.
    Tap(FindAll("pfCustomTab").front());
    Step(0.5);
    EXPECT_EQ(Get<MainMenuService>()->CurrentLibraryGenre(), ServedName({"genreNames", ""}));
    EXPECT_GT(BooksOf("pfLibraryBookPanel").size(), mysteries.size());
    Shot("library");
}

TEST_F(HomeCatalog, AnAnnouncedBookIsComingSoon) {
    GoHome();
    OpenTab("LibraryToggle", "pfLibraryBookPanel");
    OpenBook(ANNOUNCED_BOOK, "pfLibraryBookPanel");
    EXPECT_EQ(TextOf("ComingSoonText"), Translate("#comingSoon"));
    EXPECT_FALSE(Find("pfStartBookButton"));
    EXPECT_EQ(TextOf("EpisodeTitle"), "");
    Shot("book-page-announced");
}

TEST_F(HomeCatalog, AFavouriteAppearsInTheProfileAndAFailedChangeIsUndone) {
    RegisterReader();
    // Gives the profile's statistics something to count, since each of them is expected to read 1
    // further on.
    Server().FinishChapters(LIGHTHOUSE);
    GoHome();
    OpenBook(AURORA);
    Tap("FavoriteButton");
    WaitFor("SelectFavouriteIcon");
    ClosePage();

    OpenTab("ProfileToggle", "CopyIdButton");
    EXPECT_EQ(BooksOf("FavouritesContainer/pfCatalogBookPanel"), Ids{AURORA});
    for (const Ref<SceneObject>& value : FindAll("StatisticValue")) {
        EXPECT_EQ(VisibleTexts(value), QStringList{"1"});
    }
    Shot("profile");
    Tap("CopyIdButton");
    WaitForDialog<Alert>();
    EXPECT_EQ(Application::Clipboard(), QString::number(Server().Player().at("id").get<int>()));
    CloseDialogs();

    OpenBook(AURORA);
    // Fails one change only. The book is a favourite by now, so this tap takes it off, and the
    // selected icon must be back after the failure.
    Server().Fail("profile/updateProfileContent", 501, 1);
    Allow("failed by a test");
    Tap("FavoriteButton");
    WaitFor("the failure", [&] { return Log().contains("Change favourite books failed"); });
    EXPECT_TRUE(Find("SelectFavouriteIcon"));
    CloseDialogs();

    OpenBook(AURORA);
    Tap("FavoriteButton");
    WaitFor("NormalFavouriteIcon");
    // Aurora was the only favourite, so the whole block goes with it.
    EXPECT_FALSE(Find("FavouritesBlock"));
}

TEST_F(HomeCatalog, TheVipButtonCountsDaysUntilVipEnds) {
    RegisterReader();
    Server().GiveVip(2 * 86400 + 600);
    GoHome();
    // 173400 seconds are a little over two days and read as 2, not 3.
    EXPECT_EQ(TextOf("pfHomePageVipButton/TimerText"), "2 " + Plural("#days", 2));
    EXPECT_TRUE(Find("pfHomePageVipButton/RewardBadge"));
    Tap("pfHomePageVipButton");
    WaitForDialog<VipDialog>();
    CloseDialogs();

    SkipTime(2 * 86400);
    Step(1.1);
    // About ten minutes are left, which still read as one day and not as 0.
    EXPECT_EQ(TextOf("pfHomePageVipButton/TimerText"), "1 " + Plural("#days", 1));
    // Takes the clock some 100 seconds past the end of VIP.
    SkipTime(700);
    Step(1.1);
    EXPECT_FALSE(Find("pfHomePageVipButton/TimerPanel"));
    EXPECT_FALSE(Find("pfHomePageVipButton/RewardBadge"));
}

TEST_F(HomeCatalog, TheInfoCardShowsABookAndOpensItsPage) {
    GoHome();
    const auto card = Await(Get<UIService>()->CreateAsync<BookInfoPanel>(CreateCanvas(1)));
    card->UpdateBook(Get<BookService>()->GetBook(LIGHTHOUSE));
    EXPECT_FALSE(Find("pfBookInfoPanel/TagPanel"));
    // The same card is filled a second time, so the tag hidden for the first book has to come
    // back.
    card->UpdateBook(Get<BookService>()->GetBook(AURORA));
    EXPECT_EQ(TextOf("pfBookInfoPanel/TagText"), Translate("#newTag"));
    OpenBook(AURORA, "pfBookInfoPanel");
}

TEST(TopLists, ShortenViewsWithoutRoundingUp) {
    // 999,999 is the telling case: rounding would make it 1000k or 1m. Below a thousand the number
    // keeps its fraction.
    const std::pair<float, const char*> cases[] = {{12.5f, "12.5"},   {999, "999"},      {1000, "1k"},
                                                   {999'999, "999k"}, {1'000'000, "1m"}, {2'500'000, "2m"}};
    for (const auto& [views, text] : cases) {
        EXPECT_EQ(TopRatingBookPanel::ViewsText(views), text);
    }
}

} // namespace

} // namespace Taleon
