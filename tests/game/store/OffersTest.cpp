#include "core/l10n/LangUtils.h"
#include "game/common/ConnectErrorDialog.h"
#include "game/store/AmountText.h"
#include "game/store/StoreTest.h"
#include "game/store/choicepass/ChoicePassService.h"
#include "game/store/currency/PriceText.h"
#include "game/store/offers/PlayerOfferService.h"
#include "game/store/promo/PromoDialogs.h"
#include "game/store/vip/VipDialog.h"
#include "game/store/vip/VipService.h"
#include "platform/scene/Controls.h"

namespace Taleon {

namespace {

// In seconds, the unit in which time is skipped.
constexpr int HOUR = 3600;

class Offers : public StoreTest {
protected:
    // All of the server's state is set before the start, because the offer's dialog is expected on
    // arrival.
    void StartWith(const QString& offerId) {
        RegisterReader();
        SilenceArrival();
        Server().PatchPlayer({{"level", 5}});
        Server().GiveOffer(offerId);
        StartAsReturningReader();
    }
};

TEST_F(Offers, GreetTheReaderCountDownAndSell) {
    StartWith("starter");
    // The time follows the text directly; the text ends with its own blank.
    EXPECT_TRUE(
        TextOf("pfOfferDialog/DeadlinesMainText")
            .contains(QRegularExpression('^' + QRegularExpression::escape(Translate("#leftTime")) + "(11:59|12:00):")));
    // A character that isn't blank must stand right before the single blank, which rules out a
    // doubled one. Both times are accepted, as a second may have passed since the offer of twelve
    // hours was given.
    EXPECT_TRUE(TextOf("pfOfferDialog/DeadlinesMainText").contains(QRegularExpression("\\S (11:59|12:00):")));
    Step(0.5);
    Shot("OfferPopup");
    // A cancelled purchase must not claim that the offer has ended.
    Tap("pfPriceStoreButton");
    Tap("StoreCancelButton");
    Step(1);
    // After the cancellation the offer's dialog is gone and no alert has taken its place.
    EXPECT_FALSE(Find("pfOfferDialog"));
    EXPECT_FALSE(Dialogs()->HasAnyDialog());

    OpenShop();
    const QString before = TextOf("DeadlinesMainText");
    Step(2);
    // Comparing as text works because the words before the time are the same and its digits have a
    // fixed width: 11:59:57 sorts before 11:59:59.
    EXPECT_LT(TextOf("DeadlinesMainText"), before);
    Shot("ShopWithOffer");
    Tap("pfScrollOfferBannerItemPanel");
    Tap("StorePayButton");
    // One purchase shows two rewards, one after the other, and they have to be taken in this
    // order.
    EXPECT_EQ(TakeReward(), Reward("#congratulationDescription", 100));
    EXPECT_EQ(TakeReward(), Reward("#congratulationDescription", 5));
    EXPECT_EQ(Server().Last("purchase/buy").Param("descriptorId"), "starter");
    EXPECT_EQ(HeldDiamonds(), StandIn::START_DIAMONDS + 100);
    // With its only offer sold, the shop falls back to the placeholder banner.
    EXPECT_TRUE(Find("pfMockBanner"));
}

TEST_F(Offers, AnEndedOfferIsNotSold) {
    StartWith("starter");
    Tap("pfCrossButton");
    OpenShop();
    // One hour past the offer's twelve.
    SkipTime(13 * HOUR);
    Step(1.5);
    EXPECT_FALSE(Find("DeadlinesContainer"));
    // The countdown is gone but the banner can still be tapped. The tap must end in a notice and a
    // refreshed shop, with no purchase sent.
    Tap("pfScrollOfferBannerItemPanel");
    WaitForText(Translate("#offerNotExistTitle"));
    WaitFor("pfMockBanner");
    EXPECT_EQ(Server().Count("purchase/buy"), 0);
}

TEST_F(Offers, ASaleNamesItsLastDayAndSellsInTheGiftCentre) {
    StartWith("sale");
    // The expected day comes from the end time that the client itself holds, so the case doesn't
    // depend on the date on which it runs.
    const QDate end = TimeUtils::FromTimestamp(Get<PlayerOfferService>()->GetPlayerOffer("sale")->EndTime).date();
    const IL10nService& l10n = *Get<IL10nService>();
    // The month is written in the game's language, not the system's, and the day has no leading
    // zero, as in "5 March".
    EXPECT_EQ(TextOf("DateMainText"),
              Translate("#activeUntil") + LangUtils::LocaleOf(l10n.Lang()).toString(end, "d MMMM"));
    // One blank between the words and the day, as in the countdown of the offers.
    EXPECT_TRUE(TextOf("DateMainText").contains(QRegularExpression("\\S \\d+ \\S+$")));
    EXPECT_EQ(TextOf("KeysText"), AmountText(l10n, "#keys", 15) + '+');
    Shot("sale");
    Tap("pfCrossButton");
    OpenGiftCentre();
    EXPECT_EQ(TextOf("KeysDiamondsText"),
              AmountText(l10n, "#diamonds", 300) + ' ' + Translate("#and") + ' ' + AmountText(l10n, "#keys", 15));
    Step(0.5);
    Shot("GiftCentreWithSale");
    Tap("pfSaleStockBanner");
    Tap("StorePayButton");
    EXPECT_EQ(TakeReward(), Reward("#congratulationDescription", 300));
    // The reason tells the server that the purchase came from an offer's banner and not from the
    // plain shop.
    EXPECT_EQ(Server().Last("purchase/buy").Param("reasonType"), "stockOffer");
}

class Vip : public StoreTest {
protected:
    void OpenVip() {
        // The status is awaited first, since the dialog is opened with it.
        VipDialog::Open(*Dialogs(), Await(Get<VipService>()->Get(true)));
        WaitForDialog<VipDialog>();
    }
};

TEST_F(Vip, IsBoughtAndPaysItsAwardOnceADay) {
    StartAtHome();
    OpenVip();
    // Decimal(998, 2) is 9.98 and Decimal(499, 2) is 4.99, so the struck price is twice the real
    // one.
    EXPECT_EQ(TextOf("OldPrice") + ' ' + TextOf("NewPrice"),
              PriceText::GetPrice(CurrencyType::USD, Decimal(998, 2)) + ' ' +
                  PriceText::GetPrice(CurrencyType::USD, Decimal(499, 2)));
    Tap("BuyButton");
    Tap("StorePayButton");
    EXPECT_EQ(TakeReward(), Reward("#buyVipDescription", 50));
    WaitUntilClosed<VipBackgroundDialog>();

    SkipTime(24 * HOUR);
    OpenVip();
    Tap("CollectRewardButton");
    EXPECT_EQ(TakeReward(), Reward("#awardVipDescription", 10));
    // 50 for the purchase and 10 for one day's award.
    EXPECT_EQ(HeldDiamonds(), StandIn::START_DIAMONDS + 60);

    OpenVip();
    EXPECT_TRUE(Find("TimerContainer"));
    SkipTime(24 * HOUR);
    // The dialog stays open across the skipped day, so the button has to replace the timer without
    // being opened again.
    WaitFor("CollectRewardButton");
}

// A day's award taken with every answer lost is told as one that may have been paid, beside the balance that the
// server holds; the dialog opened again shows it taken.
TEST_F(Vip, AnAwardTakenWithItsAnswersLostShowsTheServersBalance) {
    Allow("Connection closed");
    StartAtHome();
    Server().GiveVip();
    OpenVip();
    // The server still handles the request and pays; only its answers are lost, those to the
    // resend included.
    Server().Drop("vip/takeAward", StandIn::ALWAYS);
    Tap("CollectRewardButton");
    WaitForText(Translate("#requestUnansweredUnreachable #vipAwardMaybeTaken"));
    Step(1);
    Shot("vip-answer-lost");
    EXPECT_EQ(HeldDiamonds(), Server().Diamonds());
    // Read while the alert is still open, so that the sum is the one paid before the server was
    // healed.
    const int paid = Server().Diamonds();
    Tap("OkButton");

    EXPECT_EQ(paid, StandIn::START_DIAMONDS + 10);

    Server().Heal();
    OpenVip();
    EXPECT_TRUE(Find("TimerContainer"));
    EXPECT_FALSE(Find("CollectRewardButton"));
    EXPECT_EQ(Server().Count("vip/takeAward"), 2) << "sent once, and resent once with its key";
}

TEST_F(Vip, IsAdvertisedOnArrivalUntilItIsBought) {
    SilenceArrival();
    // Without offers nothing else competes for the dialog on arrival.
    Server().PatchRules({{"offers", StandIn::Json::array()}});
    Server().PatchPlayer({{"level", 5}});
    StartAsReturningReader();
    EXPECT_EQ(TextOf("pfVipOfferDialog/StockMainText"),
              Translate("#vipSlotPerDay", {{"currency", PriceText::GetPrice(CurrencyType::USD, Decimal(17, 2))}}));
    Tap("pfPriceStoreButton");
    Tap("StorePayButton");
    EXPECT_EQ(TakeReward(), Reward("#buyVipDescription", 50));

    Relaunch();
    // An absence can only be shown by waiting it out: the search runs for five seconds and must
    // come back false.
    EXPECT_FALSE(StepUntil([] { return bool(Find("pfVipOfferDialog")); }, 5));
}

using PromoCodes = StoreTest;

TEST_F(PromoCodes, PayOnce) {
    StartAtHome();
    OpenGiftCentre();
    Redeem("WELCOME");
    WaitForDialog<PromoAwardDialog>();
    // The text of the whole dialog is its labels joined by line breaks, so this also fixes their
    // order and the plural forms for 50 and 2.
    EXPECT_EQ(TextOf("pfPromocodeRewardDialog"),
              QStringList({Translate("#promoAwardTitle"), "50", Plural("#diamonds", 50), "2", Plural("#keys", 2),
                           Translate("#takeButtonTitle")})
                  .join('\n'));
    Tap("GetRewardButton");
    // The balance is awaited, as it may change some frames after the button is tapped.
    WaitFor("the balance", [] { return HeldDiamonds() == StandIn::START_DIAMONDS + 50; });

    Redeem("WELCOME");
    // A code used before is refused with a message of its own and leaves the balance as it was.
    WaitForText(Translate("#promoErrorMessage2"));
    Tap("OkButton");
    EXPECT_EQ(Server().Diamonds(), StandIn::START_DIAMONDS + 50);

    Redeem("COINS");
    EXPECT_EQ(TakeReward(), Reward("#rewardTitle", 100));
}

TEST_F(PromoCodes, ACodeThatTheServerCouldNotTakeStaysForAnotherTry) {
    Allow("Out of order");
    StartAtHome();
    OpenGiftCentre();
    Server().FailHttp("promo/apply", 503);
    Redeem("WELCOME");
    WaitForText(Translate("#requestUnansweredBusy #promoMaybeTaken"));
    Step(1);
    Shot("promo-refused");
    EXPECT_FALSE(HasDialog<ConnectErrorDialog>()) << "a busy server was told as a lost connection";
    Tap("OkButton");
    Server().Heal();
    // The field keeps the code, so the next attempt needs only the button and no typing.
    EXPECT_EQ(Find("PromoCodeInput")->GetComponent<InputField>()->Text(), "WELCOME");
    Tap("ApplyButton");
    WaitForDialog<PromoAwardDialog>();
}

// A code redeemed with every answer lost is told as one that may have been redeemed, beside the balance that the
// server holds; tried again as it stands, it is answered as it was, and pays nothing more.
TEST_F(PromoCodes, ACodeRedeemedWithItsAnswersLostShowsTheServersBalance) {
    Allow("Connection closed");
    StartAtHome();
    OpenGiftCentre();
    Server().Drop("promo/apply", StandIn::ALWAYS);
    Redeem("WELCOME");
    WaitForText(Translate("#requestUnansweredUnreachable #promoMaybeTaken"));
    Step(1);
    Shot("promo-answer-lost");
    // Saying that the code was not taken would be wrong here, as the server has paid its 50
    // diamonds.
    EXPECT_FALSE(Shows(Translate("#promoNotTakenTitle")));
    EXPECT_EQ(Server().Diamonds(), StandIn::START_DIAMONDS + 50);
    EXPECT_EQ(HeldDiamonds(), Server().Diamonds());
    EXPECT_EQ(TextOf("DiamondsLabel"), QString::number(Server().Diamonds()));
    Tap("OkButton");

    Server().Heal();
    // The same code would be refused in a fresh attempt. That the award dialog appears shows that
    // the server recognised the request as the lost one.
    Tap("ApplyButton");
    WaitForDialog<PromoAwardDialog>();
    Tap("GetRewardButton");
    WaitFor("the balance", [] { return HeldDiamonds() == StandIn::START_DIAMONDS + 50; });
    EXPECT_EQ(Server().Diamonds(), StandIn::START_DIAMONDS + 50) << "redeemed twice";
}

/// A code that an administrator made in the editor, redeemed in the game's gift centre by two readers.
TEST_F(PromoCodes, AnEditorsCodeOfLimitOnePaysItsBundleToTheFirstReaderOnly) {
    // The login is sent with a blank token, and its answer supplies the one for the calls that
    // follow.
    const auto editor = [this](const QByteArray& path, const StandIn::Json& params, const std::string& token) {
        return Server()
            .Send("POST", "/editor-api/" + path, params,
                  "Authorization: Bearer " + QByteArray::fromStdString(token) + "\r\n")
            .Parsed();
    };
    const std::string admin = editor("auth/login", {{"login", "admin"}, {"password", "admin"}}, "")["accessToken"];
    const StandIn::Json created = editor("promo/create",
                                         {{"limit", "1"},
                                          {"count", "1"},
                                          {"promoType", "0"},
                                          {"diamonds", "7"},
                                          {"keys", "1"},
                                          {"coins", "0"},
                                          {"vip", "0"},
                                          {"awardInfo", ""},
                                          {"promo", ""},
                                          {"finishDate", "2000000000"}},
                                         admin);
    ASSERT_TRUE(created["success"]) << created.dump();
    // The code to redeem is read from the answer, as the server decides what it is.
    const QString code = QString::fromStdString(created["promoCodes"][0]["promo"].get<std::string>());

    StartAtHome();
    OpenGiftCentre();
    // Typed in lower case, to show that the game accepts a code whatever its case.
    Redeem(code.toLower());
    WaitForDialog<PromoAwardDialog>();
    Tap("GetRewardButton");
    WaitFor("the balance", [] { return HeldDiamonds() == StandIn::START_DIAMONDS + 7; });

    // The second reader exists only on the server and calls it directly, which spares a second
    // start of the game.
    EXPECT_EQ(Server().Call("promo/apply", {{"promo", code.toStdString()}},
                            Server().CreatePlayer("second-reader"))["codeError"],
              2)
        << "a code of limit one is used up";
}

} // namespace

} // namespace Taleon
