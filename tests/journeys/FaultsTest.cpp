#include "game/catalog/ui/page/ChapterSelectDialog.h"
#include "game/common/Alert.h"
#include "game/common/ConnectErrorDialog.h"
#include "game/home/HomeScreen.h"
#include "game/player/service/PlayerService.h"
#include "game/store/StoreTest.h"
#include "game/store/billing/PurchaseService.h"
#include "game/store/shop/FastBuyDialog.h"
#include "game/story/dialogs/CongratulationDialog.h"
#include "game/story/dialogs/RateChapterDialog.h"
#include "game/story/player/StoryController.h"
#include "game/story/screen/StoryScreen.h"
#include "platform/storage/Files.h"
#include "platform/vendors/store/StandInStore.h"

namespace Taleon {

namespace {

constexpr int SECOND_CHAPTER = 102;
constexpr int PACK_DIAMONDS = 20;
constexpr int PACK_KEYS = 3;
constexpr int CHOICE_PRICE = 12;
constexpr int CHAPTER_AWARD = 2;

/// The second chapter, short, with a pause for an autosave and a paid answer.
constexpr auto CHAPTER = R"(*background name=bHarbourDusk pan=55
@elias One.
@elias Two.
@elias Three.
*choice Will you borrow his coat?
*option "I like a bit of drizzle."
    @author Free
*option Borrow his coat. | price=12 product=coat
    @author Paid
*end
@elias Four.
@elias Five.
)";

/// What goes wrong with one request.
enum class Fault { FAILS, REFUSED, HANGS, ANSWER_LOST, GARBAGE };
ENUM_TABLE(Fault, FAILS, REFUSED, HANGS, ANSWER_LOST, GARBAGE)

/// The places on the road, in the order in which the reader passes them. A case's fault is set on arrival at its
/// place, so that it hits the request that the next move sends.
enum class Place { START, SHOP, PAYMENT_PAGE, BOOK_PAGE, FAST_BUY, CHAPTER, SAVE, CHOICE, FINISH, AWARD };
ENUM_TABLE(Place, START, SHOP, PAYMENT_PAGE, BOOK_PAGE, FAST_BUY, CHAPTER, SAVE, CHOICE, FINISH, AWARD)

/// Where the reader pays: the app store's own dialog, or the web store's page in the game's browser.
enum class Store { APP, WEB };
ENUM_TABLE(Store, APP, WEB)

struct Case {
    Place Where;
    const char* Path;
    Fault What;
    Store Shop = Store::APP;
};

/// A returning reader's road: start-up and login, home, a diamond pack from the shop, the book page, keys by fast-buy,
/// the chapter with its autosave and a paid answer, its end and its award, and home again. A reader in Russia pays on
/// the web store's page.
class FaultOnTheRoad : public StoreTest, public testing::WithParamInterface<Case> {
protected:
    FaultOnTheRoad() {
        // The reader is told of a failure, and the log says what failed.
        for (const char* record : {"Api Request error", "Connection error", "Request timeout", "failed", "Failed",
                                   "error", "Error", "garbage", "Out of order", "JSON", "json", "parse"}) {
            Allow(record);
        }
    }

    void SetUp() override {
        RegisterReader();
        Server().FinishChapters(LIGHTHOUSE);
        Server().SetKeys(0);
        Server().SetScript(SECOND_CHAPTER, CHAPTER);
        Server().SetConfig("adGeneral.adBannerBeforeChapter", "false");
        if (GetParam().Shop == Store::WEB) {
            Server().PatchRules({{"geoIp", {{"country", "RU"}}}});
        }
        SilenceArrival();
        _diamonds = Server().Diamonds();
    }

    /// Walks the road to its end, as a patient reader would: a message is read and closed, a failed move is made
    /// again. Fails when the game leaves the reader with no way on.
    void WalkTheRoad() {
        constexpr double ROUND = 0.25;
        constexpr int MAX_ROUNDS = 2400;
        if (GetParam().Where == Place::START) {
            Arm();
        }
        Launch();
        for (int round = 0; round < MAX_ROUNDS && !Arrived(); ++round) {
            Step(ROUND);
            WatchTheHang();
            if (!CloseMessage()) {
                Move();
            }
        }
        ASSERT_TRUE(Arrived()) << "The road ended at " << EnumName(_place).toStdString() << " on "
                               << Get<ScreenManager>()->CurrentScreenType().Name().toStdString();
    }

    void ArriveAt(Place place) {
        if (place <= _place) {
            return;
        }
        _place = place;
        if (GetParam().Where == place) {
            Arm();
        }
    }

    /// The server's record of the second chapter.
    StandIn::Json ServerChapter() {
        const StandIn::Json player = Server().Player();
        for (const StandIn::Json& book : player["books"]) {
            for (const StandIn::Json& chapter : book["chapters"]) {
                if (chapter["chapterId"] == SECOND_CHAPTER) {
                    return chapter;
                }
            }
        }
        return StandIn::Json::object();
    }

    int Diamonds() const { return _diamonds; }

    /// The web store's receipts that are paid and not yet handed over.
    StandIn::Json OpenWebReceipts() { return Server().Player().value("webReceipts", StandIn::Json::array()); }

private:
    void Arm() {
        const QString path = GetParam().Path;
        switch (GetParam().What) {
        case Fault::FAILS: Server().FailHttp(path, 500, 1); break;
        case Fault::REFUSED: Server().Refuse(path, 1); break;
        case Fault::HANGS:
            Server().Hang(path, 1);
            _hanging = true;
            break;
        case Fault::ANSWER_LOST: Server().Drop(path, 1); break;
        case Fault::GARBAGE: Server().Garbage(path, 1); break;
        }
        _sentBefore = Server().Count(path);
    }

    /// While a request hangs, the clock runs on, so that the game's time-out comes. Once the game has given up or
    /// asked again, the server answers the held request late.
    void WatchTheHang() {
        constexpr double GIVE_UP_SECONDS = 45;
        if (!_hanging) {
            return;
        }
        const int sent = Server().Count(GetParam().Path) - _sentBefore;
        if (sent >= 1 && _hangStarted < 0) {
            _hangStarted = FrameClock::Time();
            SetPatience(0.05);
        }
        if (sent >= 2 || (_hangStarted >= 0 && FrameClock::Time() - _hangStarted > GIVE_UP_SECONDS)) {
            SetPatience(15);
            Server().Heal();
            _hanging = false;
        }
    }

    /// Closes what tells of a failure, taking the offer to retry; true when there was such a message.
    bool CloseMessage() {
        for (const char* button : {"pfConnectErrorDialog/RetryButton", "pfAlert/OkButton", "pfWifiError/RetryButton",
                                   "pfConnectErrorDialog/CancelButton", "pfConfirmStopDialog/CancelButton"}) {
            if (TapIfReachable(button)) {
                Step(1);
                return true;
            }
        }
        return Shows(Translate("#purchaseFail")) && TapIfReachable("OkButton");
    }

    bool TapIfReachable(const QString& path) {
        for (const Ref<SceneObject>& object : FindAll(path)) {
            if (object->IsInteractable() && IsReachable(object)) {
                TapAt(object->WorldRect().Center());
                return true;
            }
        }
        return false;
    }

    /// One move on from wherever the game stands.
    void Move() {
        if (HasDialog<RateChapterDialog>()) {
            TapIfReachable("pfStarNew") && TapIfReachable("pfRateChapterDialogNew/CloseButton");
        } else if (TapIfReachable("pfRewardEffect") || TapIfReachable("CloseStandInAd")) {
        } else if (IsScreen<StoryScreen>()) {
            MoveInTheChapter();
        } else if (IsScreen<HomeScreen>()) {
            MoveAtHome();
        }
    }

    /// Pays, or leaves a page that has nothing to pay with after a while.
    void MoveOnThePaymentPage() {
        constexpr int PATIENT_ROUNDS = 8;
        if (Find("pay")) {
            ArriveAt(Place::PAYMENT_PAGE);
            TapIfReachable("pay");
        } else if (++_roundsOnThePage > PATIENT_ROUNDS && TapIfReachable("CloseBrowserButton")) {
            _roundsOnThePage = 0;
        }
    }

    void MoveAtHome() {
        if (Find("CloseBrowserButton")) {
            MoveOnThePaymentPage();
        } else if (Find("StorePayButton")) {
            TapIfReachable("StorePayButton");
        } else if (HasDialog<FastBuyDialog>()) {
            ArriveAt(Place::FAST_BUY);
            TapIfReachable("ItemContainer/" + Pack("keys1"));
        } else if (Find("DiamondsContainer")) {
            TapIfReachable(Pack("diamonds1"));
        } else if (HasDialog<ChapterSelectDialog>()) {
            const bool secondChapter = Dialogs()->GetNewestOpenDialog<ChapterSelectDialog>()->Chapter()->Index == 2;
            if (secondChapter && TapIfReachable("pfStartBookButton")) {
                ArriveAt(Place::CHAPTER);
            }
        } else if (Dialogs()->HasAnyDialog()) {
            TapIfReachable("CloseButton");
        } else if (!_boughtPack && Get<PurchaseService>()->Inited()) {
            ArriveAt(Place::SHOP);
            _boughtPack = TapIfReachable("DiamondsButton");
        } else if (_boughtPack && TapIfReachable("pfCatalogBookPanel")) {
            ArriveAt(Place::BOOK_PAGE);
        }
    }

    void MoveInTheChapter() {
        if (HasDialog<CongratulationDialog>()) {
            ArriveAt(Place::AWARD);
            TapIfReachable("pfTakeAwayRewardButton");
            return;
        }
        switch (CurrentPrompt()) {
        case Prompt::TAP:
            if (LineText() == "Two." && _place < Place::SAVE) {
                ArriveAt(Place::SAVE);
                WaitForTheSave();
                return;
            }
            if (LineText() == "Five.") {
                ArriveAt(Place::FINISH);
            }
            TapScenery();
            break;
        case Prompt::ANSWER:
            ArriveAt(Place::CHOICE);
            TapIfReachable("Option1");
            break;
        default: break;
        }
    }

    /// The server has the step at which the reader rests, if not at once then after a later save.
    void WaitForTheSave() {
        constexpr int MAX_SECONDS = 90;
        const int step = Controller()->LastStepFromStory();
        for (int second = 0; second < MAX_SECONDS && ServerStep() != step; ++second) {
            Step(1);
            WatchTheHang();
        }
        _savedStep = ServerStep();
        EXPECT_EQ(_savedStep, step) << "the server never got the position";
    }

    int ServerStep() { return ServerChapter().value("currentStep", -1); }

    bool Arrived() const {
        return _place == Place::AWARD && IsScreen<HomeScreen>() && !HasDialog<RateChapterDialog>() &&
               HasDialog<ChapterSelectDialog>() &&
               Dialogs()->GetNewestOpenDialog<ChapterSelectDialog>()->Chapter()->Index == 3;
    }

    Place _place = Place::START;
    bool _hanging = false;
    bool _boughtPack = false;
    double _hangStarted = -1;
    int _sentBefore = 0;
    int _diamonds = 0;
    int _roundsOnThePage = 0;

protected:
    int _savedStep = -1;
};

/// Each request of the road that matters to the reader, under each fault.
std::vector<Case> Cases() {
    const std::pair<Place, const char*> requests[] = {
        {Place::START, "config"},
        {Place::START, "auth/authenticate"},
        {Place::START, "player/get"},
        {Place::START, "books/released"},
        {Place::START, "progress/getProgress"},
        {Place::START, "bookCatalog/getHomePage"},
        {Place::START, "descriptors/inapps.xml"},
        {Place::START, "descriptors/adDiamonds.xml"},
        {Place::START, "descriptors/keys.xml"},
        {Place::START, "descriptors/referral.xml"},
        {Place::START, "descriptors/storeSlots.xml"},
        {Place::START, "descriptors/vip.xml"},
        {Place::SHOP, "purchase/buy"},
        {Place::BOOK_PAGE, "progress/getBookProgress"},
        {Place::FAST_BUY, "purchase/buy"},
        {Place::CHAPTER, "progress/read"},
        {Place::CHAPTER, "scripts/getScriptByDraft"},
        {Place::CHAPTER, "assets/bundles/android/bharbourdusk_*"},
        {Place::SAVE, "progress/update"},
        {Place::CHOICE, "products/buyChoiceV2"},
        {Place::FINISH, "progress/finish"},
        {Place::AWARD, "progress/takeAward"},
    };
    std::vector<Case> cases;
    const std::pair<Place, const char*> webRequests[] = {
        {Place::START, "pyx/retrieveProducts"},
        {Place::START, "pyx/loadActiveReceipts"},
        {Place::SHOP, "pyx/purchase*"},
        {Place::PAYMENT_PAGE, "pyx/purchase*"},
        {Place::SHOP, "purchase/buy"},
        {Place::SHOP, "pyx/completeReceipt"},
        {Place::FAST_BUY, "pyx/purchase*"},
        {Place::FAST_BUY, "purchase/buy"},
        {Place::FAST_BUY, "pyx/completeReceipt"},
    };
    for (const Fault fault : EnumValues<Fault>()) {
        for (const auto& [place, path] : requests) {
            cases.push_back({place, path, fault});
        }
        for (const auto& [place, path] : webRequests) {
            cases.push_back({place, path, fault, Store::WEB});
        }
    }
    return cases;
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    QString path = info.param.Path;
    path.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
    const QString store = info.param.Shop == Store::WEB ? "WEB_" : "";
    return (store + EnumName(info.param.Where) + "_" + path + "_" + EnumName(info.param.What)).toStdString();
}

} // namespace

TEST_P(FaultOnTheRoad, LeavesAWayOnChargesOnceAndLosesNoProgress) {
    WalkTheRoad();
    if (HasFatalFailure()) {
        return;
    }

    // Whatever was paid for and not yet credited is credited at the next start.
    Relaunch();
    WaitFor("the open purchases", [this] {
        KeyValueFile store(StandInStore::FILE_NAME);
        return Get<PurchaseService>()->Inited() && !store.Get(Pack("diamonds1")) && !store.Get(Pack("keys1")) &&
               OpenWebReceipts().empty();
    });
    EXPECT_EQ(Server().Diamonds(), Diamonds() + PACK_DIAMONDS - CHOICE_PRICE + CHAPTER_AWARD);
    EXPECT_EQ(Server().Keys(), PACK_KEYS - 1);
    const StandIn::Json chapter = ServerChapter();
    constexpr int FINISHED = 0;
    EXPECT_EQ(chapter["status"], FINISHED);
    EXPECT_TRUE(chapter["awarded"].get<bool>());
    EXPECT_GT(_savedStep, 0);
}

INSTANTIATE_TEST_SUITE_P(, FaultOnTheRoad, testing::ValuesIn(Cases()), CaseName);

namespace {

/// A reader who comes home with free keys to collect.
class FreeKeysUnderFault : public StoreTest, public testing::WithParamInterface<Fault> {};

} // namespace

TEST_P(FreeKeysUnderFault, AreCollectedWithoutAWordAndOnlyOnce) {
    constexpr int HOURS_AWAY = 2;
    constexpr int FREE_KEYS = 3;
    Allow("add free key failed");
    Allow("Api Request error [player/addFreeKey]");
    RegisterReader();
    Server().PatchPlayer({{"keyCount", 0}, {"lastFreeKeyTime", Server().Now() - HOURS_AWAY * 3600}});
    switch (GetParam()) {
    case Fault::FAILS: Server().FailHttp("player/addFreeKey", 500, 1); break;
    case Fault::REFUSED: Server().Refuse("player/addFreeKey", 1); break;
    case Fault::HANGS: Server().Hang("player/addFreeKey", 1); break;
    case Fault::ANSWER_LOST: Server().Drop("player/addFreeKey", 1); break;
    case Fault::GARBAGE: Server().Garbage("player/addFreeKey", 1); break;
    }
    StartAtHome();
    bool toldOfAFailure = false;
    WaitFor(
        "the free keys",
        [&] {
            // While the request hangs, the game's clock runs on to its time-out.
            SetPatience(Server().Count("player/addFreeKey") == 1 && GetParam() == Fault::HANGS ? 0.05 : 15);
            toldOfAFailure = toldOfAFailure || HasDialog<ConnectErrorDialog>() || HasDialog<Alert>();
            return Get<PlayerService>()->Player()->KeyCount == FREE_KEYS;
        },
        120);
    Server().Heal();
    SetPatience(15);
    EXPECT_EQ(Server().Keys(), FREE_KEYS);
    EXPECT_FALSE(toldOfAFailure);
}

INSTANTIATE_TEST_SUITE_P(, FreeKeysUnderFault, testing::ValuesIn(EnumValues<Fault>()),
                         [](const auto& test) { return EnumName(test.param).toStdString(); });

} // namespace Taleon
