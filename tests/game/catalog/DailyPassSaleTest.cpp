/*
 * Buys a daily pass through its real button, dialog and payment, and runs the notice that counts
 * an active pass down. Both widgets are created on a canvas of their own over the home screen and
 * report through callbacks.
 */
#include "game/books/service/BookService.h"
#include "game/catalog/CatalogTest.h"
#include "game/catalog/ui/dailypass/DailyPassActiveNotice.h"
#include "game/catalog/ui/dailypass/DailyPassBuyButton.h"
#include "game/catalog/ui/dailypass/DailyPassBuyDialog.h"
#include "game/store/dailypass/DailyPassModel.h"

namespace Taleon {

namespace {

using DailyPassSale = CatalogTest;

TEST_F(DailyPassSale, BindsTheBoughtPassToItsBook) {
    GoHome();
    // The callback fills this shared holder some frames later; until then it holds null.
    const auto pass = New<Ref<DailyPassModel>>();
    Get<UIService>()->CreateAsync<DailyPassBuyButton>(CreateCanvas(1), Get<BookService>()->GetBook(AURORA),
                                                      [pass](Ref<DailyPassModel> bought) { *pass = bought; });
    Tap("pfDailyPassButton");
    WaitForDialog<DailyPassBuyDialog>();
    EXPECT_TRUE(TextOf("MainDescription").contains("24"));
    Shot("daily-pass-buy");
    Tap("pfBigPurpleButton");
    Tap("StorePayButton");
    WaitFor("the pass", [&] { return bool(*pass); });
    EXPECT_EQ((*pass)->BookId, AURORA);
}

TEST_F(DailyPassSale, TheNoticeCountsDownAndReportsTheEndOnce) {
    GoHome();
    const auto ends = New<int>(0);
    Get<UIService>()->CreateAsync<DailyPassActiveNotice>(CreateCanvas(1), 3, [ends] { ++*ends; });
    Step(0.1);
    // 2.9 seconds are left, and the fraction is dropped.
    EXPECT_EQ(TextOf("TimerDailyPass"), "00:00:02");
    Step(1.5);
    EXPECT_EQ(*ends, 0);
    // Runs to 4.6 seconds, well past the end, so a repeated report would show.
    Step(3);
    EXPECT_EQ(*ends, 1);
}

} // namespace

} // namespace Taleon
