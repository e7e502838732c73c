/*
 * Drives the reward and coin converter dialogs in a running game against the test server. A test
 * first sets the server's balance, accruals or answers, then opens the dialog or starts the
 * presentation, taps through it, and compares what the labels, the cached player and the server
 * say. The order matters: balances are set before home starts, while accruals are added only after
 * home has asked for its own. A presentation that needs taps is started as a task and awaited
 * after the last tap.
 */
#include "game/common/Alert.h"
#include "game/common/effects/RewardEffectDialog.h"
#include "game/player/service/PlayerService.h"
#include "game/store/accrual/CurrencyAccrualService.h"
#include "game/store/accrual/RewardContestDialog.h"
#include "game/store/choicepass/ChoicePassRewardEffectDialog.h"
#include "game/store/choicepass/ChoicePassService.h"
#include "game/store/converter/CoinConverterDialog.h"
#include "game/store/converter/CoinConverterService.h"
#include "game/store/vip/VipDialog.h"
#include "game/store/vip/VipService.h"
#include "game/support/GameTest.h"

namespace Taleon {

namespace {

class CurrencyDialogs : public GameTest {
protected:
    static const PlayerModel& Player() { return *Get<PlayerService>()->Player(); }

    /// Taps the next reward effect away, and gives its amount.
    QString TakeEffect() {
        // Holds this very effect rather than waiting for its dialog type to close, since the next
        // effect is of the same type and may follow at once. The reference turns empty when the
        // object goes, which ends the wait. The amount has to be read before the tap.
        const Ref<SceneObject> effect = WaitForDialog<RewardEffectDialog>()->Owner();
        const QString amount = TextOf("RewardAmount");
        Tap(effect);
        WaitFor("the effect to go", [&] { return !effect; });
        return amount;
    }

    /// Home presents accruals by itself a second after it opens, and would compete with the test's presentation.
    void StartPastTheArrival() {
        StartAtHome();
        // The request shows that home has begun its own presentation, and the half second after it
        // lets that one end with nothing to show. Accruals must therefore be added after this
        // call, not before.
        WaitFor("home to ask for accruals", [&] { return Server().Count("currencyAccrual/*") > 0; });
        Step(0.5);
    }

    void OpenConverter(int coins) {
        // The coins are set before home starts so that the player it loads already has them.
        Server().SetCoins(coins);
        StartAtHome();
        OpenDialog<CoinConverterDialog>(Await(Get<VipService>()->Get(false)),
                                        Await(Get<CoinConverterService>()->GetCoinRate()));
    }
};

TEST_F(CurrencyDialogs, AnAccrualIsAnnouncedAndThenCelebratedForEachCurrency) {
    StartPastTheArrival();
    // The first accrual carries two currencies, so it is announced in the contest dialog and then
    // gives two effects, "10" and "3". The second gives 25 coins. The third has its value as JSON
    // inside a string and ends in a choice pass.
    Server().AddAccrual({{"diamondsCount", 10}, {"keysCount", 3}, {"accrualType", 0}, {"awardType", 7}});
    Server().AddAccrual({{"accrualType", 1}, {"accrualValue", "25"}});
    Server().AddAccrual({{"accrualType", 3}, {"accrualValue", R"({"type":1,"bookId":1})"}});
    // Not awaited here, because it ends only after the taps below.
    const Task<> presentation = Get<CurrencyAccrualService>()->ShowPopup();

    WaitForDialog<RewardContestDialog>();
    EXPECT_TRUE(Shows(Translate("#contestTitle")));
    EXPECT_EQ(TextOf("DiamondsContainer"), "10\n" + Plural("#diamonds", 10));
    EXPECT_EQ(TextOf("KeysContainer"), "3\n" + Plural("#keys", 3));
    // Announcing pays nothing: the diamonds change only after the dialog is closed.
    EXPECT_EQ(Player().DiamondCount, StandIn::START_DIAMONDS);
    Shot("accrual");
    // The C of "Contest" in this name is a Cyrillic letter, so copy the name rather than retype
    // it.
    Tap("pfRewardСontestDialog/CloseButton");

    EXPECT_EQ(TakeEffect(), "10");
    EXPECT_EQ(TakeEffect(), "3");
    EXPECT_EQ(TakeEffect(), "25");
    WaitForDialog<ChoicePassRewardEffectDialog>();
    Tap("pfMiddleButtonNew");
    // The balances are compared once the whole presentation is over, when each accrual has been
    // taken.
    Await(presentation);
    EXPECT_EQ(Get<ChoicePassService>()->Passes().size(), 1);
    EXPECT_EQ(Player().DiamondCount, StandIn::START_DIAMONDS + 10);
    EXPECT_EQ(Player().KeyCount, Server().Keys());
    EXPECT_EQ(Player().CoinCount, StandIn::START_COINS + 25);
}

TEST_F(CurrencyDialogs, ARefusedAccrualEndsThePresentation) {
    StartPastTheArrival();
    Server().AddAccrual({{"accrualType", 1}, {"accrualValue", "25"}});
    Server().AddAccrual({{"accrualType", 1}, {"accrualValue", "5"}});
    // A plain false is a refusal, not a failed request. With two accruals waiting, the single take
    // counted below shows that the second is not tried after it.
    Server().Answer("currencyAccrual/takeAccrual", false);
    Await(Get<CurrencyAccrualService>()->ShowPopup());
    EXPECT_EQ(Server().Count("currencyAccrual/takeAccrual"), 1);
    EXPECT_EQ(Player().CoinCount, StandIn::START_COINS);
}

// An accrual taken with its answer lost is told as one that may have been paid, beside the server's balance, and is
// paid once.
TEST_F(CurrencyDialogs, AnAccrualTakenWithItsAnswerLostIsToldSoAndPaidOnce) {
    Allow("Api Request error");
    Allow("Connection closed");
    StartPastTheArrival();
    Server().AddAccrual({{"accrualType", 1}, {"accrualValue", "25"}});
    // Only the answer is lost: the server still carries out the take, so its coins rise by 25.
    // Just this path is dropped, and other requests get through.
    Server().Drop("currencyAccrual/takeAccrual", StandIn::ALWAYS);
    const Task<> presentation = Get<CurrencyAccrualService>()->ShowPopup();
    WaitForText(Translate("#requestUnansweredUnreachable #accrualMaybeTaken"));
    EXPECT_EQ(Server().Coins(), StandIn::START_COINS + 25);
    EXPECT_EQ(Player().CoinCount, Server().Coins());
    Tap("OkButton");
    Await(presentation);

    // If the accrual were still waiting, this second presentation would take it again and the
    // total would pass 25.
    Server().Heal();
    Await(Get<CurrencyAccrualService>()->ShowPopup());
    EXPECT_EQ(Server().Coins(), StandIn::START_COINS + 25);
}

TEST_F(CurrencyDialogs, CoinsConvertInWholeUnits) {
    OpenConverter(250);
    // A unit is 100 coins for one diamond here: 250 coins make 2 diamonds, and the remaining 50
    // stay as coins.
    EXPECT_EQ(TextOf("SimpleDiamondsCountText"), "2");
    Shot("coin-converter");
    Tap("SimpleExchangeButton");
    Tap("yesButton");
    EXPECT_EQ(TakeEffect(), "2");
    EXPECT_EQ(TextOf("CoinsCountTC"), "50");
    EXPECT_EQ(Player().DiamondCount, StandIn::START_DIAMONDS + 2);
    EXPECT_EQ(Server().Coins(), 50);

    // Without VIP this button leads to the VIP dialog and not to an exchange.
    Tap("VipExchangeButton");
    WaitForDialog<VipDialog>();
}

// An exchange made with its answer lost is told as one that may have been made, and the balance shown is the server's;
// none is made twice, and nothing says that none was made.
TEST_F(CurrencyDialogs, AnExchangeMadeWithItsAnswerLostShowsTheServersBalance) {
    Allow("Connection closed");
    OpenConverter(1000);
    Server().Drop("coinConverter/exchange", StandIn::ALWAYS);
    Tap("SimpleExchangeButton");
    Tap("yesButton");
    WaitForText(Translate("#requestUnansweredUnreachable #exchangeMaybeMade"));
    // Gives an error dialog time to appear, so that its absence below means something.
    Step(1);
    Shot("exchange-answer-lost");
    EXPECT_FALSE(Shows(Translate("#coinConverterErrorTitle")));
    EXPECT_EQ(Server().Coins(), 0);
    EXPECT_EQ(Player().CoinCount, 0);
    EXPECT_EQ(Player().DiamondCount, Server().Diamonds());
    EXPECT_GT(Server().Diamonds(), StandIn::START_DIAMONDS);
    EXPECT_EQ(TextOf("CoinsCountTC"), "0");
}

TEST_F(CurrencyDialogs, TooFewCoinsSendNothing) {
    // One coin short of a unit of 100. The refusal comes from the client, so no exchange request
    // is counted.
    OpenConverter(99);
    Tap("SimpleExchangeButton");
    WaitForDialog<Alert>();
    EXPECT_EQ(TextOf("MessageText"), Translate("#notEnoughCoins"));
    EXPECT_EQ(Server().Count("coinConverter/exchange"), 0);
}

TEST_F(CurrencyDialogs, AVipIsPromisedDiamondsNotUnitsAndKeepsCoinsOnARefusal) {
    RegisterReader();
    Server().GiveVip();
    OpenConverter(250);
    EXPECT_FALSE(Find("SimpleExchangeContainer"));

    // The last argument limits the refusal to one request, so the second attempt below reaches the
    // server's own exchange.
    Server().Answer("coinConverter/exchange",
                    {{"success", false}, {"hasVip", true}, {"vipCoins", 100}, {"vipDiamonds", 2}}, 1);
    Tap("VipExchangeButton");
    Tap("yesButton");
    WaitForText(Translate("#coinConverterErrorMessage"));
    EXPECT_EQ(Player().CoinCount, 250);
    Tap("OkButton");

    Tap("VipExchangeButton");
    Tap("yesButton");
    // 250 coins hold two whole units, and a VIP gets 2 diamonds for each, which makes 4. Showing
    // the number of units would give "2".
    EXPECT_EQ(TakeEffect(), "4");
    EXPECT_EQ(Server().Diamonds(), StandIn::START_DIAMONDS + 4);
}

} // namespace

} // namespace Taleon
