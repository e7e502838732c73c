#include "game/common/Alert.h"
#include "game/store/choicepass/ChoicePassService.h"
#include "game/store/promo/PromoService.h"
#include "game/store/shop/FastBuyDialog.h"
#include "game/story/context/StoryCharacterService.h"
#include "game/story/context/StoryContext.h"
#include "game/support/StoryTest.h"
#include "platform/scene/Scene.h"

namespace Taleon {

namespace {

constexpr auto BUY = "products/buyChoiceV2";

// Breton is free and Raincoat costs 12. The loop asks again after either answer, so a bought
// outfit can be met a second time.
constexpr auto OUTFITS = R"(*background name=bHarbourDusk pan=55
*label again
*choice What will you wear for the climb?
*clothesOption Breton | title="Summer visitor" description="Optimism, in stripes."
    @author Free
*clothesOption Raincoat | title="Storm yellow" description="Impossible to lose in a fog." price=12 product=lh_raincoat
    @author Paid
*end
*goto again
)";

// Three items without a loop. "After" follows whichever is taken, so it also shows when the story
// has run on past an answer's own line.
constexpr auto ITEMS = R"(*background name=bCottage pan=50
*choice What will be more use?
*itemOption iCompass | title="Compass"
    @author Compass
*itemOption iSpyglass | title="Spyglass" price=12 product=spyglass
    @author Spyglass
*itemOption iLantern | title="Lantern"
    @author Lantern
*end
@author After
)";

class VisualChoice : public StoryTest {
protected:
    static QStringList Worn(const QString& actor) {
        return Get<StoryContext>()->CharacterService()->GetWornPresetNames(actor);
    }

    // The object has to be on the screen already; the result is false when its image has no
    // sprite.
    static bool HasPicture(const QString& path) { return bool(Find(path)->GetComponent<Image>()->GetSprite()); }

    /// The part of the screen between the top bar and the answer card.
    static QImage Figure() {
        // Leaves out a fifth of the width on either side, a tenth at the top and two fifths at the
        // bottom. On a 540 by 1200 screen that is 324 by 600 pixels, starting at 108, 120.
        const QImage screen = Screenshot();
        return screen.copy(screen.width() / 5, screen.height() / 10, screen.width() * 3 / 5, screen.height() / 2);
    }

    /// Whether the background on the carousel's middle page is wider than the page, so that its pan matters.
    static bool CentredPictureOverflows() {
        for (const Ref<SceneObject>& page : FindAll("pfBackgroundScrollItemPanel")) {
            // The page in front is the one whose local position is within one unit of zero.
            if (std::abs(page->LocalPosition().X) < 1 && !page->Children().empty()) {
                const Ref<SceneObject> picture = page->Children().front();
                return picture->Width() * picture->LocalScale().X > page->Width() + 1;
            }
        }
        // Fails the test without stopping it. The true sends the caller on to its stricter check,
        // that the two pictures differ.
        ADD_FAILURE() << "no background in the middle of the carousel";
        return true;
    }

    // Fits only a reader with 5 diamonds before a price of 12, and only while the test has bought
    // nothing, because it expects no purchase request at all.
    void ExpectFastBuyForSeven() {
        WaitForDialog<FastBuyDialog>();
        EXPECT_TRUE(TextOf("pfFastBuyDialog").contains(QRegularExpression(R"(\b7\b)")));
        CloseDialogs();
        EXPECT_EQ(Server().Count(BUY), 0);
    }
};

TEST_F(VisualChoice, EachKindOfLookIsPreviewedAndThenWorn) {
    struct Look {
        QString Kind, First, Second, Actor;
    };
    // The second look of each kind is the one chosen, so each choice needs exactly one turn of the
    // carousel.
    const Look looks[] = {{"hero", "FaceEUR", "FaceAFR", "hero"},
                          {"hair", "Waves", "Curls", "hero"},
                          {"clothes", "Breton", "Raincoat", "hero"},
                          {"accessories", "Glasses", "Beanie", "hero"},
                          {"actor", "Default", "Groomed", "elias"}};
    QString script = "*background name=bHarbourDusk pan=55\n";
    for (const Look& look : looks) {
        // The hair row, for instance, gives "*hairOption Waves" and "*hairOption Curls"; the last
        // row adds " | actor=elias" to both of its options.
        script += QString("*choice Who looks back from the glass?\n*%1Option %2%4\n*%1Option %3%4\n*end\n")
                      .arg(look.Kind, look.First, look.Second, look.Actor == "hero" ? "" : " | actor=" + look.Actor);
    }
    PlayScript(script + "@hero Ready.\n");

    for (const Look& look : looks) {
        SCOPED_TRACE(look.Kind.toStdString());
        Step(1);
        const QImage first = Figure();
        const Ref<SceneObject> button = Preview(1);
        EXPECT_NE(Figure(), first);
        Shot("choice-" + look.Kind);
        Tap(button);
        // Waits for this very button to be destroyed. The next choice follows at once with a
        // carousel of its own, so looking for any open carousel would not tell the two apart.
        WaitFor("the carousel to close", [&] { return !button; });
        WaitForPrompt();
    }
    EXPECT_EQ(LineText(), "Ready.");
    // Checked after the last choice, so that a later look which took off an earlier one would be
    // noticed.
    for (const Look& look : looks) {
        EXPECT_TRUE(Worn(look.Actor).contains(look.Second)) << look.Second.toStdString();
    }
}

TEST_F(VisualChoice, ACarouselStaysOpenForAReaderWhoIsShortAndTurnsBySwipes) {
    Server().SetDiamonds(5);
    PlayScript(OUTFITS);
    const Ref<SceneObject> priced = Preview(1);
    Shot("choice-priced-outfit");
    Tap(priced);
    ExpectFastBuyForSeven();

    Tap("pfDownButton");
    Step(0.5);
    // Lowering the card takes the button out of reach without closing the choice; the up button
    // brings it back for the swipe.
    EXPECT_FALSE(IsReachable(priced));
    Tap("pfUpButton");
    Step(0.5);
    const Vector2 screen = Screen::Size();
    // There are two outfits, so one swipe from Raincoat shows Breton, whose title is awaited.
    Drag({screen.X * 0.7F, screen.Y * 0.7F}, {screen.X * 0.3F, screen.Y * 0.7F});
    WaitForText("Summer visitor");
    // Zero turns: Breton is already in front after the swipe.
    Pick(0);
    EXPECT_EQ(LineText(), "Free");
}

TEST_F(VisualChoice, AnOpenCarouselFollowsTheWindow) {
    PlayScript(OUTFITS);
    const Ref<SceneObject> priced = Preview(1);
    const Ref<SceneObject> strip = WaitFor("ScrollBannersContainer");
    // One window is 3:4 and the other much taller, so both the width and the proportions change
    // while the carousel is open.
    for (const QSize screen : {QSize(768, 1024), QSize(540, 1200)}) {
        Screen::Resize(screen.width(), screen.height());
        Step(0.2);
        const Rect shown = strip->WorldRect();
        EXPECT_NEAR(shown.Center().X, float(screen.width()) / 2, 1);
        const auto pages = strip->Children();
        // After each resize one page must sit in the centre of the strip and be as wide as it, to
        // within a unit. A page still laid out for the old window would fail.
        EXPECT_TRUE(std::ranges::any_of(pages,
                                        [&](const Ref<SceneObject>& page) {
                                            return std::abs(page->WorldRect().Center().X - shown.Center().X) < 1 &&
                                                   std::abs(page->WorldRect().Width - shown.Width) < 1;
                                        }))
            << "the page in the middle fills the strip at " << screen.width() << "x" << screen.height();
    }
    // The button found before the resizes must still confirm Raincoat.
    Tap(priced);
    WaitFor("the line that follows the answer", [] { return LineText() == "Paid"; });
}

TEST_F(VisualChoice, AnOutfitComesBackAfterAFailedPurchaseAndIsPaidForOnce) {
    Allow("Api Request error");
    PlayScript(OUTFITS);
    const int diamonds = Server().Diamonds();
    Server().Fail(BUY, 501, 1);
    Tap(Preview(1));
    WaitForDialog<Alert>();
    WaitForText(Translate("#serverErrorTitle"));
    CloseDialogs();
    // The failed purchase must leave exactly one carousel, not a second on top of the first.
    EXPECT_EQ(FindAll("pfCarouselChoice").size(), 1U);
    // One turn leads to Raincoat again, so the carousel that came back must stand at the first
    // outfit.
    Pick(1);
    EXPECT_EQ(LineText(), "Paid");

    LeaveChapter();
    Relaunch();
    OpenChapter();
    ReadUntil("What will you wear");
    EXPECT_TRUE(Worn("hero").contains("Raincoat"));
    // After the restart the outfit is both worn and known as bought, so its button is the
    // purchased one.
    EXPECT_EQ(Preview(1)->Name(), "pfPriceAnswerButtonPurchased");
    // The Preview just above has already turned to Raincoat, so no further turn is wanted.
    Pick(0);
    EXPECT_EQ(LineText(), "Paid");
    // One price for the failed attempt, the purchase and the second choice together.
    EXPECT_EQ(Server().Diamonds(), diamonds - 12);
}

TEST_F(VisualChoice, OneBackgroundAtTwoPansHasTwoPreviews) {
    PlayScript(R"(*background name=bStage pan=50
*choice Which backcloth shall we fly in?
*backOption bCastle | title="The gate" description="For tragedies." pan=0
*backOption bCastle | title="The tower" description="For rescues." pan=100
*backOption bAurora | title="The north" description="Bring a scarf."
*backOption bCottage | title="The cottage" description="For homecomings."
*end
@author Flown in.
)");
    Step(1);
    // Starts as a null image, so the first comparison only asks that there is a picture at all.
    QImage previous;
    for (int option = 0; option < 4; ++option) {
        // The bool becomes the number of turns: none for the first option, then one for each later
        // option, counted from the page in front.
        Preview(option > 0);
        // A picture that is no wider than the window shows whole at either pan, as the castle does at 3:4.
        if (option == 1 && !CentredPictureOverflows()) {
            EXPECT_EQ(Figure(), previous);
        } else {
            EXPECT_NE(Figure(), previous);
        }
        previous = Figure();
        Shot("choice-background-" + QString::number(option));
    }
    // Takes the cottage, which the loop left in front.
    Pick(0);
    EXPECT_EQ(LineText(), "Flown in.");
    EXPECT_TRUE(Find("BackContainer"));
}

TEST_F(VisualChoice, APentaChoiceTakesOneAnswerAndAFastBuyIsNone) {
    Server().SetDiamonds(5);
    PlayScript(ITEMS);
    Step(1.2);
    Shot("choice-items");
    EXPECT_TRUE(HasPicture("Penta0/Image") && HasPicture("Penta1/Image") && HasPicture("Penta2/Image"));
    EXPECT_EQ(Find("Penta0")->Parent()->LocalPosition(), Vector2(-115, 400));
    const Ref<SceneObject> priced = Preview(1);
    Step(0.6);
    Shot("choice-item-selected");
    Tap(priced);
    ExpectFastBuyForSeven();

    // Moves the selection to the lantern and clicks its button twice with no frame between. The
    // three seconds give the second click time to have an effect; the story must still stand at
    // "Lantern" and not at "After".
    const auto confirm = Preview(2)->GetComponent<Button>();
    confirm->OnClick();
    confirm->OnClick();
    Step(3);
    EXPECT_EQ(LineText(), "Lantern");
}

TEST_F(VisualChoice, APassPaysForAnItemButNotForAnOutfit) {
    // The opening line gives the test a place to grant the pass before either choice is drawn. The
    // outfit choice comes first, and the item choice follows it directly.
    PlayScript(QString("@author Before\n") + R"(*choice What will you wear?
*clothesOption Raincoat | price=12 product=lh_raincoat
*clothesOption Breton
*end
)" + ITEMS);
    Await(Get<PromoService>()->ApplyPromo("CHOICE"));
    Await(Get<ChoicePassService>()->Init());
    const int diamonds = Server().Diamonds();
    ReadOn();
    EXPECT_FALSE(Find("pfSwipeChoicePassButton"));
    // Breton is the second option here and free, so the balance compared at the end is not
    // affected.
    Pick(1);

    // Only selects the spyglass. The returned price button is ignored because the pass is used in
    // its place.
    Preview(1);
    Tap("pfSwipeChoicePassButton");
    Tap("pfChoicePassAnswerButton");
    WaitFor("the answer", [] { return LineText() == "Spyglass"; });
    EXPECT_EQ(Server().Diamonds(), diamonds);
    EXPECT_EQ(Get<ChoicePassService>()->GetPassCountForBook(LIGHTHOUSE), 0);
}

TEST_F(VisualChoice, AnItemIsShownAndHoldsTheStoryUntilItIsTaken) {
    PlayScript(R"(*background name=bCottage pan=50
*item id=iKey title="You found" name="'The keeper's key'"
@author Taken.
)");
    Step(1);
    Shot("take-item");
    EXPECT_TRUE(HasPicture("pfPentaPanel/Image"));
    // The quotes round the whole name are dropped, while the apostrophe inside it stays.
    EXPECT_EQ(TextOf("pfItemChoicePanel/DescriptionText"), "The keeper's key");
    EXPECT_EQ(TextOf("ConfirmTitle"), Translate("#take"));
    // A tap on the scenery would move an ordinary line on; here the item must still be waiting two
    // seconds later.
    TapScenery();
    Step(2);
    EXPECT_EQ(CurrentPrompt(), Prompt::ITEM);
    ReadOn();
    EXPECT_EQ(LineText(), "Taken.");
}

} // namespace

} // namespace Taleon
