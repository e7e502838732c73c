#include "core/api/ApiException.h"
#include "core/l10n/LangUtils.h"
#include "game/common/WaitDialog.h"
#include "game/common/effects/RewardEffectDialog.h"
#include "game/player/service/PlayerService.h"
#include "game/rewards/wheel/FortuneWheelPanel.h"
#include "game/rewards/wheel/WardrobeDialogs.h"
#include "game/support/GameTest.h"

namespace Taleon {

namespace {

// Zero-based slot of the coin wheel whose prize opens a dialog that is closed by another button
// than the other slots' reward effect.
constexpr int CHOICE_PASS_SLOT = 5;

class FortuneWheel : public GameTest {
protected:
    // Balances that the wheel should show on opening are set on the server before this call. The
    // extra second after the button is found lets the panel settle before the first tap.
    void OpenWheel() {
        StartAtHome();
        Tap("GiftToggle");
        Tap("pfWheelStockBanner");
        WaitFor("SpinCoinWheelButton");
        Step(1);
    }

    /// The slot whose prize is drawn highest on the screen, under the pointer.
    static int SlotAtPointer(const QString& wheel) {
        // The index of a child is its slot number, and stays so while the wheel turns; only the
        // world height of its icon changes. The result therefore matches the server's slot only
        // while the children stand in the server's order.
        const auto prizes = Find(wheel)->Children();
        const auto height = [](const Ref<SceneObject>& slot) {
            return slot->FindDescendant("ItemIcon")->WorldPosition().Y;
        };
        return int(std::ranges::max_element(prizes, {}, height) - prizes.begin());
    }

    // Looks the panel up anew on each call, upward from the coin tab, and reads the flag that the
    // view itself is bound to. The wheel has to be open.
    static bool IsLocked() {
        return Find("CoinWheelTab")->GetComponentInParent<FortuneWheelPanel>()->Owner()->View().Read<bool>("spinning");
    }

    // The flag alone isn't enough, as a dialog may still cover the buttons. A prize or an alert
    // has to be tapped away before this call, or the wait runs out.
    void WaitForUnlock() {
        WaitFor("the wheel to unlock", [] { return !IsLocked() && !Dialogs()->HasAnyDialog(); });
    }
};

// The server took the free spin and paid its prize. A resend of the spin is given its answer, and the wheel stops on
// the prize; where no answer ever comes, the reader is told that the spin may have turned, and sees what the server
// holds: the spin is not free again.
TEST_F(FortuneWheel, ASpinWhoseAnswerIsLostIsPaidOnceAndTellsWhatTheServerHolds) {
    Allow("Connection closed");
    Allow("Fortune wheel spin failed");
    // The second spin of this case is no longer free and needs coins.
    Server().SetCoins(1000);
    OpenWheel();
    const auto panel = [] { return Find("CoinWheelTab")->GetComponentInParent<FortuneWheelPanel>()->Owner(); };
    ASSERT_TRUE(panel()->View().Read<bool>("freeSpin"));
    // One draw for the free spin and one for the paid one. Slot 1 pays 2 diamonds, so the balance
    // goes to the start plus 2, then plus 4; a resend that drew again would show as a higher sum.
    Server().ScriptWheel({1, 1});
    Server().Drop("fortuneWheel/spin");
    Tap("SpinCoinWheelButton");
    // The wheel turns for about five seconds before the prize shows, so the wait is given seven.
    WaitForDialog<RewardEffectDialog>(7);
    EXPECT_EQ(Server().Diamonds(), StandIn::START_DIAMONDS + 2) << "paid once";
    Tap("pfRewardEffect");
    WaitForUnlock();
    EXPECT_EQ(NumberIn(TextOf("DiamondsLabel")), Server().Diamonds());

    // Now the resends lose their answers too, so the client never learns the prize from the spin
    // itself.
    Server().Drop("fortuneWheel/spin", StandIn::ALWAYS);
    Tap("SpinCoinWheelButton");
    WaitForText(Translate("#requestUnansweredUnreachable #spinMaybeTaken"));
    Step(1);
    Shot("wheel-answer-lost");
    Tap("OkButton");
    WaitForUnlock();
    EXPECT_EQ(Server().Diamonds(), StandIn::START_DIAMONDS + 4) << "the paid spin turned once";
    EXPECT_FALSE(panel()->View().Read<bool>("freeSpin"));
    // No answer named the second prize, so the diamonds held by the client can match only if it
    // has asked the server for the balance in another way.
    const Ref<PlayerModel> player = Get<PlayerService>()->Player();
    EXPECT_EQ(player->CoinCount, Server().Coins());
    EXPECT_EQ(player->DiamondCount, Server().Diamonds());
    EXPECT_EQ(player->KeyCount, Server().Keys());
}

TEST_F(FortuneWheel, StopsAfterFiveSecondsOnEachPrizeThatTheServerDraws) {
    Server().SetCoins(2000);
    OpenWheel();
    Shot("wheel-coins");
    Server().ScriptWheel({0, 1, 2, 3, 4, 5, 6, 7});
    // The same container turns for all eight spins, so it is looked up once.
    const Ref<SceneObject> wheel = Find("CoinWheeItemContainer");

    for (int slot = 0; slot < 8; ++slot) {
        Tap("SpinCoinWheelButton");
        // At 4.7 seconds the wheel must still turn with no dialog open, and the prize must come
        // within the next 0.6. The stop is thus pinned between 4.7 and 5.3 seconds.
        Step(4.7);
        const float almost = wheel->Rotation();
        // The angle isn't wrapped to a single turn, so it can be checked as a distance travelled.
        EXPECT_GT(almost, 4000);
        EXPECT_FALSE(Dialogs()->HasAnyDialog());
        WaitFor("the prize", [] { return Dialogs()->HasAnyDialog(); }, 0.6);
        // A changed angle proves that the wheel was still moving at the earlier reading and had
        // not merely delayed its dialog.
        EXPECT_NE(wheel->Rotation(), almost);
        // Draws are handed out in the scripted order, so the loop's index is also the slot that
        // the server drew.
        EXPECT_EQ(SlotAtPointer("CoinWheeItemContainer"), slot);
        Tap(slot == CHOICE_PASS_SLOT ? "pfMiddleButtonNew" : "pfRewardEffect");
        WaitForUnlock();
        EXPECT_EQ(NumberIn(TextOf("CoinLabel")), Server().Coins()) << slot;
    }
    // Readings from 03:50 to 03:59 all pass, so the exact time that the eight spins took doesn't
    // matter.
    EXPECT_TRUE(TextOf("Timer").startsWith("03:5"));
    Shot("wheel-countdown");
}

// A server that fails on a spin may have turned the wheel first: the reader is told so, and the free spin is as the
// server holds it. Only a spin that the server refused has surely not turned.
TEST_F(FortuneWheel, ASpinThatTheServerFailsOnMayHaveTurnedAndOneItRefusesDidNot) {
    Allow("Out of order");
    Allow("failed by a test");
    Allow("Fortune wheel spin failed");
    OpenWheel();
    const auto freeSpin = [] {
        return Find("CoinWheelTab")->GetComponentInParent<FortuneWheelPanel>()->Owner()->View().Read<bool>("freeSpin");
    };
    ASSERT_TRUE(freeSpin());
    // A bare HTTP failure says nothing about whether the spin was taken, unlike the API error
    // further down, which is a refusal. The two must lead to different texts and titles.
    Server().FailHttp("fortuneWheel/spin", 500);
    Tap("SpinCoinWheelButton");
    WaitForText(Translate("#requestUnansweredFailing #spinMaybeTaken"));
    EXPECT_EQ(TextOf("pfAlert/TitleText"), Translate("#serverErrorTitle"));
    Step(1);
    Shot("wheel-failed");
    Tap("OkButton");
    WaitForUnlock();
    EXPECT_TRUE(freeSpin()) << "the server holds the free spin";

    // The HTTP failure was set without a count, so it is ended here before the refusal is set.
    Server().Heal();
    Server().Fail("fortuneWheel/spin", ApiErrorCodes::INVALID_REQUEST_PARAMS, 1);
    Tap("SpinCoinWheelButton");
    WaitForText(Translate("#requestRefused #spinKept"));
    EXPECT_EQ(TextOf("pfAlert/TitleText"), Translate("#spinNotTakenTitle"));
    Step(1);
    Shot("wheel-refused");
    Tap("OkButton");
    WaitForUnlock();
    EXPECT_TRUE(freeSpin());

    Server().Heal();
    // After two failed attempts the same free spin must still go through, which shows that neither
    // left the panel or the request in a broken state.
    Server().ScriptWheel({1});
    Tap("SpinCoinWheelButton");
    WaitForDialog<RewardEffectDialog>(7);
    EXPECT_EQ(Server().Last("fortuneWheel/spin").Status, 200);
}

TEST_F(FortuneWheel, ChargesDiamondsOnceAndRefusesWhenTheyRunOut) {
    // Enough for one spin only: it brings the balance down to 10, which doesn't cover the second.
    Server().SetDiamonds(60);
    OpenWheel();
    Server().ScriptWheel({2});
    Tap("DmdWheelTab");
    Step();
    Shot("wheel-diamonds");
    Tap("SpinDmdWheelButton");
    Step(1);
    // Both taps land while the wheel turns and must have no effect. The reward still appears, and
    // it is the diamond wheel that stands on slot 2.
    Tap("CoinWheelTab");
    Tap("CloseButton");
    WaitForDialog<RewardEffectDialog>();
    EXPECT_EQ(SlotAtPointer("DmdWheeItemContainer"), 2);
    EXPECT_EQ(TextOf("DiamondsLabel"), "10");
    EXPECT_EQ(TextOf("KeysLabel"), "8");
    Tap("pfRewardEffect");
    WaitForUnlock();

    Tap("SpinDmdWheelButton");
    WaitForText(Translate("#noDiamondsDescription"));
    CloseDialogs();
    WaitForUnlock();
    // The same button that was ignored during the spin closes the panel once it is unlocked.
    Tap("CloseButton");
    WaitFor("pfWheelStockBanner");
    EXPECT_TRUE(Find("GiftToggle") && Find("OpenButton"));
}

TEST_F(FortuneWheel, LetsTheWinnerOfAWardrobePrizePickALook) {
    OpenWheel();
    Server().ScriptWheel({0});
    Tap("DmdWheelTab");
    Tap("ItemBackground");
    const auto preview = WaitForDialog<FortuneWheelWardrobeHelpDialog>();
    Shot("wheel-wardrobe-preview");
    // The close button is sought inside the preview, because the wheel's own panel has one of the
    // same name.
    Tap(preview->Owner()->FindDescendant("CloseButton"));

    Tap("SpinDmdWheelButton");
    WaitForDialog<FortuneWheelWardrobeDialog>();
    // One step to the right selects the second look, whose zero-based index is the "1" that the
    // server receives below.
    Tap("RightButton");
    WaitFor("RightButton");
    Step(0.5);
    Shot("wheel-wardrobe-prize");
    Tap("TakeButton");
    WaitForUnlock();
    EXPECT_EQ(Server().Last("storyAward/takeSelectedAward").Param("selectAwardId"), "1");
}

TEST_F(FortuneWheel, AReaderSeesTheWardrobePrizeThatTheEditorPutIntoTheWheelOfTheirLanguage) {
    // The byte array copies the characters before the temporary string dies at the end of this
    // statement.
    const QByteArray token = Server()
                                 .Send("POST", "/editor-api/auth/login", {{"login", "admin"}, {"password", "admin"}})
                                 .Parsed()
                                 .at("accessToken")
                                 .get<std::string>()
                                 .c_str();
    const auto putPrize = [&](int lang, int bookId, const std::string& prerender) {
        const StandIn::Json prize = {{"type", "WARDROBE"}, {"prerender", prerender},  {"bookId", bookId},
                                     {"actor", "hero"},    {"appearances", {"Rose"}}, {"clothes", {""}}};
        // The prize travels as JSON text inside the JSON of the slot, hence the dump. Slot number
        // 3 is the object named Slot3 in the wheel.
        const StandIn::Json slot = {{"langId", lang},
                                    {"slotsType", 1},
                                    {"slotsNumber", 3},
                                    {"awardType", "WARDROBE"},
                                    {"awardWeight", 14},
                                    {"awardCount", 1},
                                    {"awardInfo", StandIn::Json::array({prize}).dump()},
                                    {"startTime", 0},
                                    {"endTime", 2147483647}};
        ASSERT_EQ(Server()
                      .Send("POST", "/editor-api/fortuneWheel/updateWheelSlotByLang", slot,
                            "Authorization: Bearer " + token + "\r\n")
                      .Parsed(),
                  true);
    };
    // The reader's own wheel holds the rose, and the wheel of another language the cap.
    const int own = static_cast<int>(LangUtils::GetBookLanguage(LangUtils::ValueOf(ChosenLanguage())));
    putPrize(own, 23, "prRose");
    // Picks a language that differs from the reader's: 1 if theirs is 0, otherwise 0. It is
    // written last, so a wheel that ignored the language and took the newest prize would show the
    // cap.
    putPrize(own == 0 ? 1 : 0, 22, "prKeepersCap");
    OpenWheel();
    Tap("DmdWheelTab");
    Step(1);
    Shot("wheel-editor-prize");
    const Ref<SceneObject> slot = Find("DmdWheeItemContainer")->FindDescendant("Slot3");
    ASSERT_TRUE(slot);
    const Ref<Sprite> picture = slot->FindDescendant("ActorContainer")->GetComponent<Image>()->GetSprite();
    ASSERT_TRUE(picture) << "the prize of the reader's wheel shows its picture";
    EXPECT_TRUE(picture->Name().contains("prRose")) << picture->Name().toStdString();
    EXPECT_TRUE(slot->FindDescendant("ItemBackground")->IsActiveSelf());
}

TEST_F(FortuneWheel, ChargesAPaidSpinThoughTheFreeOneComesDueMeanwhile) {
    OpenWheel();
    // The panel is closed before the player is patched, and opened again to show the patched time.
    Tap("CloseButton");
    // The server's clock stands still: the free spin comes due on the device's clock alone, while the wheel turns.
    Server().SetClock(Server().Now(), true);
    // The spin is tapped before the five seconds are over, so it is a paid one, and the turn
    // outlasts them. The coins must be charged all the same.
    Server().PatchPlayer({{"nextFreeSpinTime", Server().Now() + 5}});
    Server().ScriptWheel({1});
    Tap("pfWheelStockBanner");
    Tap("SpinCoinWheelButton");
    WaitForDialog<RewardEffectDialog>();
    EXPECT_EQ(TextOf("CoinTitle"), Translate("#wheelDescription"));
    EXPECT_EQ(TextOf("CoinLabel"), "50");
}

TEST_F(FortuneWheel, UnlocksAfterEveryKindOfFailure) {
    OpenWheel();
    Allow("failed by a test");
    // A count of 1 spends the fault on this spin, so the next step starts without healing the
    // server.
    Server().Fail("fortuneWheel/spin", 501, 1);
    Tap("SpinCoinWheelButton");
    WaitForText(Translate("#requestUnansweredFailing #spinMaybeTaken"));
    CloseDialogs();
    WaitForUnlock();

    // On the coin wheel this status must be told as a lack of coins, whatever currency it names.
    Server().Answer("fortuneWheel/spin", {{"status", "NO_DIAMONDS"}}, 1);
    Tap("SpinCoinWheelButton");
    WaitForText(Translate("#noCoinsDescription"));
    CloseDialogs();
    WaitForUnlock();

    // A prize of an unknown type has no dialog to close, so the unlocking alone is awaited.
    Server().Answer("fortuneWheel/spin", {{"slot", {{"awardType", "UNKNOWN"}}}}, 1);
    Tap("SpinCoinWheelButton");
    WaitForUnlock();

    // Forgets the earlier spins, so that the count at the end covers the diamond wheel only.
    Server().ClearRequests();
    // Starts from the server's real answer and alters one field, so that the difference is the
    // only thing the client can stumble on. With the slots changed and then not to be had, the
    // spin must not be sent.
    auto changed = Server().Call("fortuneWheel/getSlots");
    changed["fortuneWheelDescriptor"]["takedSlots"] = "0";
    Server().Answer("fortuneWheel/getSlots", changed, 1);
    Server().Fail("fortuneWheel/getSlots");
    Tap("DmdWheelTab");
    Tap("SpinDmdWheelButton");
    WaitForDialog<WaitDialog>();
    WaitForText(Translate("#requestFailed #spinKept"));
    CloseDialogs();
    WaitForUnlock();
    EXPECT_EQ(Server().Count("fortuneWheel/spin"), 0);
}

TEST_F(FortuneWheel, RestartsWithoutSpinningWhenThePrizesHaveChanged) {
    OpenWheel();
    auto changed = Server().Call("fortuneWheel/getSlots");
    changed["fortuneWheelDescriptor"]["diamondsSlots"][1]["count"] = 31;
    // Set without a count, so the changed prizes are served to each later request.
    Server().Answer("fortuneWheel/getSlots", changed);
    // The restart is recognised by a request for the config; one left over from the first start
    // would end that wait at once.
    Server().ClearRequests();
    Tap("DmdWheelTab");
    Tap("SpinDmdWheelButton");
    WaitFor("the restart", [this] { return Server().Count("config") > 0; });
    WaitFor("HomeToggle");
    EXPECT_EQ(Server().Count("fortuneWheel/spin"), 0);
}

} // namespace

} // namespace Taleon
