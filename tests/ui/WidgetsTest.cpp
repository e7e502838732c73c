/*
 * Drives a gallery of widgets with pointer, touch and key events and checks what they report and
 * where their parts stand. The fixture builds the gallery, gives the carousel its data and
 * containers, and handles the gestures. Reports are gathered in one list, Seen, which the tests
 * compare whole, so an unwanted or repeated report fails them as a missing one does. Timed steps
 * between the actions let slides, springs and scrolling run.
 */
#include "platform/quick/Stage.h"
#include "support/ui/UiTest.h"
#include "ui/OrvCommonsModule.h"
#include "ui/carousel/DynamicContent.h"
#include "ui/carousel/UICarouselController.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"
#include "ui/gestures/IGestureService.h"
#include "ui/keyboard/KeyboardService.h"
#include "ui/pooled/PooledLayout.h"
#include "ui/pooled/PooledScroll.h"
#include "ui/widgets/TabGroup.h"
#include <QTest>

namespace Taleon {

namespace {

struct Row : IPooledScrollItemViewModel {
    explicit Row(int number) : Number(number) {}
    QString ItemId() const override { return QString::number(Number); }

    int Number;
};

// Renames its object after the row it is given, as in "Row7000", so a test can tell by name which
// rows have a panel.
class RowPanel : public PooledScrollItemPanelOf<Row> {
public:
    static void Describe(Describer<RowPanel>& d) { d.Template("pfWidgetCell@embededsync"); }
    void Reinitialize() override { Owner()->SetName("Row" + ItemModel()->ItemId()); }
    void Refresh() override {}
};

class Widgets : public UiTest, public ICarouselUIComponent<QString> {
public:
    Widgets() {
        Structure()->AttachToSafeArea(Instantiate("pfWidgetGallery"));
        Step();
    }

    template <class T>
    Ref<T> Widget(const QString& name) {
        return Find(name)->GetComponentInChildren<T>();
    }

    // Makes a cell without a parent, for the widget that asked for it to place. A click on it adds
    // "click" and its name to Seen.
    Ref<SceneObject> Cell(const QString& name) {
        const auto cell = Instantiate("pfWidgetCell");
        cell->SetName(name);
        cell->GetComponent<Button>()->OnClick.Subscribe(this, [this, name] { Seen << "click " + name; });
        return cell;
    }

    // Drags from the object's centre by a distance in world units, y up: {0, 120} pulls the
    // content upwards.
    void DragOn(const QString& name, Vector2 way) {
        const Vector2 middle = Find(name)->WorldRect().Center();
        Drag(middle, middle + way);
    }

    Ref<SceneObject> GetContentContainer() override { return Find("Panels"); }
    Ref<SceneObject> GetSelectorsContainer() override { return Find("Dots"); }
    std::vector<QString> GetDataProvider() override { return {"A", "B", "C", "D"}; }

    // The event types are qualified because Tap and Drag alone would find the fixture's own
    // methods.
    void OnTap(const Taleon::Tap&) { Seen << "tap"; }
    void OnDoubleTap(const Taleon::Tap&) { Seen << "double"; }
    void OnLongTap(const Taleon::Tap&) { Seen << "long"; }
    void OnDragStep(const Taleon::Drag&) {}
    void OnDragEnd(const Taleon::Drag& drag) { Seen << QString("drag %1").arg(drag.Distance()); }
    void OnSwipe(const Swipe& swipe) { Seen << (swipe.Check(VerticalSwipeDirection::UP) ? "swipe up" : "swipe"); }
    void OnPinch(const Pinch& pinch) { Seen << (pinch.Delta > 0 ? "close" : "spread"); }

    QStringList Seen;
};

} // namespace

TEST_F(Widgets, GesturesAreRecognisedFromPointerEvents) {
    const auto gestures = Service<IGestureService>();
    gestures->AddTapHandler({this, &Widgets::OnTap});
    gestures->AddDoubleTapHandler({this, &Widgets::OnDoubleTap});
    gestures->AddLongTapHandler({this, &Widgets::OnLongTap});
    gestures->AddDragHandler({this, &Widgets::OnDragStep}, {this, &Widgets::OnDragEnd});
    gestures->AddSwipeHandler({this, &Widgets::OnSwipe});
    gestures->AddPinchHandler({this, &Widgets::OnPinch});
    const Vector2 open(450, 50);

    Tap("Up");
    TapAt(open);
    TapAt(open);
    Press(open);
    Step(1.1);
    Release(open);
    Drag(open, open + Vector2(0, 100));
    // Differs from the drag before in its last argument alone. Both end as "drag 100", and one of
    // the two is a swipe as well.
    Drag(open, open + Vector2(0, 100), 3);
    QPointingDevice* screen = QTest::createTouchDevice();
    // Each touchEvent statement sends its points together when its temporary is destroyed. The
    // fingers start 100 apart and end 50 apart, so the pinch is a "close".
    QWindow* window = &Stage::Get().Window();
    QTest::touchEvent(window, screen).press(0, {400, 900}).press(1, {500, 900});
    QTest::touchEvent(window, screen).stationary(0).move(1, {450, 900});
    Step();
    QTest::touchEvent(window, screen).release(0, {400, 900}).release(1, {450, 900});
    delete screen;

    EXPECT_EQ(Seen, QStringList({"tap", "double", "long", "drag 100", "swipe up", "drag 100", "close"}));
}

TEST_F(Widgets, TheCarouselSlidesByItselfFollowsADragAndSnaps) {
    const auto carousel = Find("Carousel")->AddComponent<UICarouselController<QString>>();
    carousel->Init(*this, [this](const QString& item, const auto& onCreated) { onCreated(Cell(item)); }, true);
    const auto placeOf = [](const QString& item) { return Find("Panels/" + item)->LocalPosition().X; };
    // The last item stands one page before the first, so the row of panels is a ring.
    EXPECT_EQ(placeOf("D"), -600);

    // After 4.9 seconds the first panel has not moved; by 6.1 the slide to the second is over.
    Step(4.9);
    EXPECT_EQ(placeOf("A"), 0);
    Step(1.2);
    EXPECT_EQ(placeOf("B"), 0);
    EXPECT_TRUE(Find("Dots")->GetChild(1)->View().Read<bool>("checked"));

    const Vector2 middle = Find("Panels/B")->WorldRect().Center();
    Press(middle);
    MoveTo(middle + Vector2(50, 0));
    // The panel follows by 100 of a page's 600 units, and that is enough for the release to settle
    // on the page before.
    EXPECT_EQ(placeOf("B"), 100);
    Release(middle + Vector2(50, 0));
    Step(1.1);
    EXPECT_EQ(placeOf("A"), 0);
    EXPECT_EQ(Find("Panels")->ChildCount(), 3);

    Tap("Panels/A");
    EXPECT_EQ(carousel->CurrentIndex(), 0);
    // The drag that began on B has not clicked it.
    EXPECT_EQ(Seen, QStringList{"click A"});
}

TEST_F(Widgets, ThePagerSwipesOnlyWithTwoPages) {
    const auto pages = Widget<DynamicContent>("Pager");
    pages->MinMagnitude = 100;
    pages->OnEndDrag.Subscribe(this, [this](int page) { Seen << QString("page %1").arg(page); });
    pages->AddToBack();
    // With a single page this drag reports nothing: the only entry in Seen at the end comes from
    // the second drag.
    DragOn("Pager", {-200, 0});
    EXPECT_FALSE(Find("Pagination"));

    const auto second = pages->AddToBack();
    DragOn("Pager", {-200, 0});
    Step(1);
    EXPECT_EQ(second->WorldRect(), Find("Pager")->WorldRect());
    EXPECT_EQ(Seen, QStringList{"page 1"});
}

TEST_F(Widgets, APooledScrollOfTenThousandRowsHoldsAScreenful) {
    const auto scroll = Widget<PooledScroll>("Scroll");
    scroll->Register<Row, RowPanel>();
    std::vector<Ref<IPooledScrollItemViewModel>> rows;
    for (int number = 0; number < 10000; ++number) {
        rows.push_back(New<Row>(number));
    }
    scroll->Items().UpdateItems(rows);
    Step();
    DragOn("Scroll", {0, 120});
    Step(3);
    EXPECT_FALSE(Find("Row0"));

    scroll->ScrollToItem(rows[7000]);
    Step();
    // World y grows upwards, so Max().Y is a top edge: the row asked for lies exactly at the top
    // of the view.
    EXPECT_EQ(Find("Row7000")->WorldRect().Max().Y, Find("Scroll")->WorldRect().Max().Y);
    EXPECT_LE(Find("Scroll/Content")->ChildCount(), 8);
}

TEST_F(Widgets, APooledLayoutRecyclesAndSpringsBackAtItsEnds) {
    const auto layout = Widget<PooledLayout>("Layout");
    const auto top = [](const QString& name) { return Find(name)->WorldRect().Max().Y; };
    // The layout leaves making and disposing of cells to its user. Both functions and the count
    // are set before the refill, which asks for the first cells.
    layout->Cells().GetObject = [this](int index, const auto& deliver) { deliver(Cell(QString::number(index))); };
    layout->Cells().ReturnObject = [](const Ref<SceneObject>& cell) { cell->DestroyImmediate(); };
    layout->Cells().TotalCount = 10000;
    Await(layout->RefillCells());

    // Pulling down at the first cell opens a gap above it, which closes by itself.
    DragOn("Layout", {0, -50});
    EXPECT_LT(top("0"), top("Layout") - 20);
    Step(2);
    EXPECT_NEAR(top("0"), top("Layout"), 0.5);

    Await(layout->SrollToCell(40, 6000));
    EXPECT_NEAR(top("40"), top("Layout"), 0.5);
    DragOn("Layout", {0, 120});
    Step(5);
    EXPECT_GT(layout->Cells().Start(), 41);
    EXPECT_LE(Find("Layout")->ChildCount(), 9);

    Await(layout->RefillCellsFromEnd());
    EXPECT_FLOAT_EQ(layout->NormalizedPosition(), 1);
    EXPECT_TRUE(Seen.isEmpty());
}

TEST_F(Widgets, TabsAndFormFieldsReportWhatTheUserDoes) {
    Widget<TabGroup>("Tabs")->OnTabSelected.Subscribe(this,
                                                      [this](const Ref<SceneObject>& tab) { Seen << tab->Name(); });
    Widget<NumericInput>("Number")->OnValueChange.Subscribe(this,
                                                            [this](int value) { Seen << QString::number(value); });
    const auto dropdown = Widget<Dropdown>("Select");
    dropdown->OnDropdownValueChanged.Subscribe(this, [this](int, const QString& key) { Seen << key; });
    dropdown->AddOptions({{"a", "Alpha"}, {"b", "Beta"}});
    dropdown->SetValue("b");
    EXPECT_FALSE(Find("PageB"));

    for (const char* name : {"TabB", "Up", "Up", "Select"}) {
        Tap(name);
    }
    // The point 20 units in from the list's upper right corner lies on its first option, "a".
    TapAt(Find("Dropdown List")->WorldRect().Max() - Vector2(20, 20));

    EXPECT_TRUE(Find("PageB"));
    // Two taps on Up report 5 three times, so a report does not by itself mean a new value. The
    // "b" comes after the numbers although it was set before the first tap.
    EXPECT_EQ(Seen, QStringList({"TabB", "5", "5", "5", "b", "a"}));
}

TEST_F(Widgets, ADropdownGivesTheKeyOfTheChosenPlaceAmongOptionsOfOneText) {
    const auto dropdown = Widget<Dropdown>("Select");
    // Two options share a text, so a lookup by text would give 0 for "second" as well; the key and
    // the place have to tell them apart.
    dropdown->AddOptions({{"first", "Same"}, {"second", "Same"}, {"third", "Other"}});
    for (const auto& [index, key] : {std::pair(0, "first"), {1, "second"}, {2, "third"}}) {
        dropdown->SetValueIndex(index);
        EXPECT_EQ(dropdown->Value(), key);
        EXPECT_EQ(dropdown->GetOptionIndex(key), index);
    }
    dropdown->SetValue("second");
    EXPECT_EQ(dropdown->ValueIndex(), 1);
    EXPECT_EQ(dropdown->GetOptionIndex("missing"), -1);
}

TEST_F(Widgets, TheKeyboardOffersATooLongTextOnceMore) {
    AppContext::Container()->RegisterModule(InputModule());
    Find("UI")->AddComponent<KeyboardService>()->StartInput([this](const QString& text) { Seen << text; }, "abc", 10);
    // "abc" and these eleven letters make 14 characters, over the limit of 10. The first Return
    // cuts the text to seven letters and "..." and offers it again; the second hands it over.
    Type("defghijklmn");
    PressKey(Qt::Key_Return);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Seen, QStringList{"abcdefg..."});
    EXPECT_FALSE(Find("InputField"));
}

} // namespace Taleon
