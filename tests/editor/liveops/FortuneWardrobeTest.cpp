/*
 * Drives the fortune wheel's wardrobe dialog as a user would and compares its form, the wheel held
 * by FortuneWardrobeService and the wheel stored on the test server. A test usually prepares the
 * server first, then calls Open, which loads the wheel once and keeps the dialog in _dialog, where
 * most helpers look up their controls. Edits change the service's slots, which Slots() reads, and
 * the dialog collects the changed ones in MarkedSlots until Save sends them. Because the wheel is
 * loaded when the dialog opens, a slot put on the server afterwards would not show in it. The
 * first two tests need no running editor and check only how times are written and read.
 */
#include "editor/base/dialogs/Alert.h"
#include "editor/library/model/Book.h"
#include "editor/library/service/BookService.h"
#include "editor/liveops/wheel/FortuneWardrobeDialog.h"
#include "editor/liveops/wheel/FortuneWardrobeSelectItem.h"
#include "editor/liveops/wheel/FortuneWardrobeService.h"
#include "editor/support/EditorTest.h"
#include "platform/scene/Controls.h"
#include "ui/forms/Dropdown.h"

#include <QQuickItem>

namespace Taleon::Editor {
namespace {

// The largest signed 32-bit value. Taken as seconds since 1970 it falls on 19.01.2038 at 03:14:07.
constexpr int OPEN_END = 2147483647;
// The seed's Russian book, whose hero has linked copies in an English and a German translation.
constexpr int RUSSIAN_BOOK = 22;
constexpr int ENGLISH_BOOK = 23;
constexpr int GERMAN_BOOK = 24;
// Counted from zero, as the server and the dialog do. The refusal texts count from one, so there
// this slot is number 4.
constexpr int SLOT = 3;

TEST(FortuneWardrobeTimes, AreReadAndWrittenInUtcAndOnlyInTheirExactForm) {
    EXPECT_EQ(FortuneWardrobeDialog::GetFormatFromTime(0), "01.01.1970 00:00");
    EXPECT_EQ(FortuneWardrobeDialog::GetFormatFromTime(OPEN_END), "19.01.2038 03:14");
    // Reading goes through an instance although writing is static; the dialog is only constructed,
    // never shown.
    const Ref<FortuneWardrobeDialog> dialog = New<FortuneWardrobeDialog>();
    EXPECT_EQ(dialog->GetTimeFromFormat("01.01.1970 01:00", false), 3600);
    // The text has no seconds, so a time read back falls on the whole minute: 03:14:07 is written
    // as 03:14 and comes back 7 seconds earlier.
    EXPECT_EQ(dialog->GetTimeFromFormat("19.01.2038 03:14", true), OPEN_END - 7);
    // Each text breaks the form in one way: a day or hour of one digit, added seconds, a missing
    // time, nothing at all, or a word. The answer is 0 for each, which is also the first second of
    // 1970, so the caller cannot tell the two apart by the value.
    for (const QString bad : {"1.01.1970 01:00", "01.01.1970 1:00", "01.01.1970 01:00:00", "01.01.1970", "", "soon"}) {
        EXPECT_EQ(dialog->GetTimeFromFormat(bad, false), 0) << bad.toStdString();
    }
}

// A slot offered from always or without an end shows that bound as an empty field, and an empty field reads back as
// the bound that it shows; every other second shows as its date.
TEST(FortuneWardrobeTimes, AnOfferWithoutABoundShowsItEmptyAndReadsItBack) {
    using Dialog = FortuneWardrobeDialog;
    const Ref<Dialog> dialog = New<Dialog>();
    // The times used are whole minutes, hence the 7 seconds taken off, as only those survive the
    // way to text and back. The last row gives each field the other one's bound: a start just
    // before the end of time and an end at the very beginning still show as dates.
    const struct {
        int Start, End;
        QString ShownStart, ShownEnd;
    } cases[] = {
        {Dialog::FROM_ALWAYS, Dialog::NO_END, "", ""},
        {3600, OPEN_END - 7, "01.01.1970 01:00", "19.01.2038 03:14"},
        {Dialog::NO_END - 7, Dialog::FROM_ALWAYS, "19.01.2038 03:14", "01.01.1970 00:00"},
    };
    // Each row is checked in both directions, so a change to the writing side alone or the reading
    // side alone fails here.
    for (const auto& c : cases) {
        EXPECT_EQ(Dialog::ShownStart(c.Start), c.ShownStart);
        EXPECT_EQ(Dialog::ShownEnd(c.End), c.ShownEnd);
        EXPECT_EQ(dialog->StartOf(c.ShownStart), c.Start) << c.ShownStart.toStdString();
        EXPECT_EQ(dialog->EndOf(c.ShownEnd), c.End) << c.ShownEnd.toStdString();
    }
    // Blanks count as an empty field, not as an unreadable date.
    EXPECT_EQ(dialog->EndOf("  "), Dialog::NO_END);
    EXPECT_EQ(dialog->EndOf("soon"), 0) << "an unreadable end is refused by the save check";
}

// Carries the open dialog and the steps the tests share. A test that closes the dialog and opens
// it again has to store the new one in _dialog, since Part, Input, Dropdown and AtKeys would
// otherwise look into the old one.
class FortuneWardrobe : public EditorTest {
protected:
    // Returns only when the Russian wheel is drawn and its characters are listed. What the server
    // should answer differently has to be set up before this call.
    Ref<FortuneWardrobeDialog> Open(UserRole role = UserRole::ADMIN) {
        StartAs(role);
        WaitFor("FortuneWardrobeButton");
        Tap("FortuneWardrobeButton");
        _dialog = WaitForDialog<FortuneWardrobeDialog>();
        WaitForWheel(_dialog, 0);
        return _dialog;
    }

    void WaitForWheel(const Ref<FortuneWardrobeDialog>& dialog, int lang) {
        WaitFor("the wheel", [&] {
            // The language alone is not enough, as the slots may still be drawn and the lists
            // still be filling. A language without a published book leaves the form inactive, so
            // the tests of that case wait with a condition of their own.
            return dialog->CurrentLang() == lang && !dialog->IsDrawing() && !Dropdown("ActorDropdown")->IsEmpty();
        });
        // Lets what is still moving come to rest before a test taps or takes a picture.
        Step(SETTLE_SECONDS);
    }

    /// Also while its part of the form is hidden.
    Ref<SceneObject> Part(const QString& name) const { return _dialog->Owner()->FindDescendant(name); }
    Ref<Taleon::Dropdown> Dropdown(const QString& name) const { return Part(name)->GetComponent<Taleon::Dropdown>(); }
    Ref<InputField> Input(const QString& name) const { return Part(name)->GetComponent<InputField>(); }
    /// The hint that a field draws while it is empty; empty where it draws none.
    QString ShownHint(const QString& name) const {
        // The hint is not part of the InputField, so it is looked for among the field's Qt Quick
        // items.
        const auto* field = qobject_cast<QQuickItem*>(Input(name)->Owner()->View().Get());
        for (const QQuickItem* text : field->findChildren<QQuickItem*>()) {
            // The class is matched by name, which needs no private Qt header. Text being edited is
            // drawn by a different class, so typed text is not mistaken for a hint. The first
            // visible match is returned.
            if (text->inherits("QQuickText") && text->isVisible()) {
                return text->property("text").toString();
            }
        }
        return {};
    }
    // A reference into the wheel that the service holds now. To compare a slot before and after a
    // change, take a copy first.
    static FortuneWheelSlots& Slots() { return Get<FortuneWardrobeService>()->FortuneWheelDescriptor()->DiamondsSlots; }
    static QStringList RowCaptions(const Ref<FortuneWardrobeDialog>& dialog) {
        QStringList captions;
        for (const Ref<FortuneWardrobeSelectItem>& row : dialog->ListItems()) {
            // The captions carry each row's number, so comparing them also shows whether the rows
            // were renumbered.
            captions << row->Owner()->FindDescendant("CountItemText")->GetComponent<Label>()->Text();
        }
        return captions;
    }

    /// Types into a field and leaves it, as the user does.
    void Edit(const Ref<FortuneWardrobeDialog>& dialog, const QString& input, const QString& text) {
        // Setting the text from code stands for typing; the call below stands for leaving the
        // field, and it is what takes the text into the slot.
        Input(input)->SetText(text);
        // The picture's search field needs no such call. In the refusal test an emptied picture
        // field is followed directly by Save, and the refusal names the picture.
        if (input != "PrerenderSearchInput") {
            dialog->OnInputChanged(text);
        }
    }

    void SelectSlot(const Ref<FortuneWardrobeDialog>& dialog, int slot) {
        // The button is looked up below its own slot, because every slot has a SlotButton. The
        // wardrobe view's button is used for currency slots too.
        Tap(Find("DmdWheeItemContainer")
                ->FindDescendant("WardrobeSlot" + QString::number(slot))
                ->FindDescendant("SlotButton"));
        // The tap is answered only when the dialog has taken over the new index; an edit made
        // before that would go to the slot chosen earlier.
        WaitFor("the slot's form", [&] { return dialog->CurrentSlotIndex() == slot; });
        Step(SETTLE_SECONDS);
    }

    /// Slot 3 of the open wheel becomes a wardrobe prize of the hero with a picture and one appearance.
    void MakeWardrobePrize(const Ref<FortuneWardrobeDialog>& dialog) {
        // Leaves the slot marked and ready to be saved: the save check refuses a prize without a
        // picture, and the appearance gives it a preset.
        SelectSlot(dialog, SLOT);
        Tap("NewButton");
        WaitFor("the first prize", [&] { return dialog->ListItems().size() == 1; });
        Step(SETTLE_SECONDS);
        // The rows are numbered from zero, unlike the slots in the refusal texts.
        EXPECT_EQ(RowCaptions(dialog), QStringList{Translate("#fortuneWardrobeItem").replace(":number:", "0")});
        EXPECT_TRUE(dialog->MarkedSlots().empty()) << "a new prize is no change until it is edited";
        Edit(dialog, "PrerenderSearchInput", "prRose");
        Edit(dialog, "AppearancesInput", "Rose");
    }

    void CloseAlert(const QString& key, const Substitutions& values = {}) {
        WaitForDialog<Alert>();
        QString text = Translate(key);
        for (const auto& [name, value] : values) {
            // Fills the placeholders the way the shown text has them: with slot set to 4, ":slot:"
            // becomes "4". A value whose placeholder the text lacks changes nothing, so callers
            // may pass more than a text uses.
            text.replace(':' + name + ':', value);
        }
        EXPECT_TRUE(Shows(text)) << text.toStdString();
        Tap("OkButton");
        WaitUntilClosed<Alert>();
    }

    /// The title of a published book, or how the form names another.
    QString Title(int bookId) {
        for (const Ref<Book>& book : Await(Get<BookService>()->GetAll())) {
            // An id alone is not enough: a book that exists but is not released goes by the phrase
            // with its id, as the form names it.
            if (book->Id == bookId && book->Status == PublishStatus::RELEASED) {
                return book->Title;
            }
        }
        return Translate("#fortuneWardrobeUnlistedBook").replace(":id:", QString::number(bookId));
    }

    /// Puts a wardrobe slot into the Russian wheel on the server.
    void PutSlot(int slot, int weight, const std::string& info) {
        // Must run before Open. A failed assertion here leaves only this helper and not the test,
        // which then goes on with the slot as it was.
        ASSERT_EQ(PostEditorApi("fortuneWheel/updateWheelSlotByLang", EditorToken(UserRole::ADMIN),
                                {{"langId", 0},
                                 {"slotsType", 1},
                                 {"slotsNumber", slot},
                                 {"awardType", "WARDROBE"},
                                 {"awardWeight", weight},
                                 {"awardCount", 1},
                                 {"awardInfo", info},
                                 {"startTime", 0},
                                 {"endTime", OPEN_END}})
                      .Parsed(),
                  true);
    }

    /// The field that has the keys, or else the control that shows the ring: its name, "" for neither.
    QString AtKeys() const {
        // Focus in a field wins over the ring. With neither, the empty name comes back, which a
        // test can compare like any other name.
        for (const Ref<InputField>& field : _dialog->Owner()->GetComponentsInChildren<InputField>()) {
            if (field->IsFocused()) {
                return field->Owner()->Name();
            }
        }
        const Ref<SceneObject> ringed = RingedIn(_dialog->Owner());
        return ringed ? ringed->Name() : QString();
    }

    /// Tab until the ring is on the control, as a hand walks the form.
    void TabTo(const Ref<SceneObject>& control) {
        // The limit of 100 steps turns a control that Tab cannot reach into a failed assertion
        // instead of an endless loop.
        for (int i = 0; i < 100 && RingedIn(_dialog->Owner()) != control; ++i) {
            PressKey(Qt::Key_Tab);
            Step();
        }
        ASSERT_EQ(RingedIn(_dialog->Owner()), control);
    }

    /// Opens a slot of the wheel by keys: Tab to it, then Return.
    void OpenSlotByKeys(int slot, int prizes) {
        TabTo(Part("WardrobeSlot" + QString::number(slot))->FindDescendant("SlotButton"));
        PressKey(Qt::Key_Return);
        // The number of rows is awaited along with the index, since the index alone does not tell
        // that the list has been filled for this slot.
        WaitFor("the slot's prizes",
                [&] { return _dialog->CurrentSlotIndex() == slot && int(_dialog->ListItems().size()) == prizes; });
        Step(SETTLE_SECONDS);
    }

    /// A slot's prizes as the server keeps them: that many of the Russian book's hero, each with its picture.
    static std::string Prizes(int count) {
        // The one empty name under clothes matches what the dialog itself sends for a prize with
        // one appearance and no clothes typed.
        StandIn::Json prizes = StandIn::Json::array();
        for (int i = 0; i < count; ++i) {
            prizes.push_back({{"type", "WARDROBE"},
                              {"prerender", "prRose"},
                              {"bookId", RUSSIAN_BOOK},
                              {"actor", "hero"},
                              {"appearances", {"Rose"}},
                              {"clothes", {""}}});
        }
        return prizes.dump();
    }

    Ref<FortuneWardrobeDialog> _dialog;

    StandIn::Json Wheel(int lang) {
        // Asks the server anew, so the answer shows what was stored and not what the dialog holds.
        return PostEditorApi("fortuneWheel/getWheelDescriptorByLang", EditorToken(UserRole::ADMIN), {{"langId", lang}})
            .Parsed();
    }
};

// Follows a slot all the way: made into a prize, saved for three languages, read by the game and
// shown again in a reopened dialog.
TEST_F(FortuneWardrobe, ARussianWardrobeSlotSavedWithYesLandsInTheTranslationsWheelsWithTheirBooks) {
    const Ref<FortuneWardrobeDialog> dialog = Open();
    EXPECT_EQ(Dropdown("LangDropdown")->GetOptionValue(0), Translate("#russian"));
    EXPECT_EQ(Dropdown("BookDropdown")->Value(), QString::number(RUSSIAN_BOOK));
    // Opening loads the wheel of one language only; the translations' wheels are not fetched until
    // later.
    EXPECT_EQ(Server().Count("editor-api/fortuneWheel/getWheelDescriptorByLang"), 1);
    MakeWardrobePrize(dialog);
    Shot("FortuneWardrobeDialog-prize");
    // Only the presence of a picture is checked, not which one it is.
    EXPECT_EQ(Find("WardrobeSlot3")->FindDescendant("ActorContainer")->GetComponent<Image>()->GetSprite() != nullptr,
              true)
        << "the wheel shows the prize's picture";
    // Kept to the second for the check after reopening, where the form shows minutes only.
    const int start = Slots()[SLOT].StartTime;

    Tap("SaveButton");
    WaitForDialog<ConfirmKeeping>();
    // Yes sends the prize to the wheels of the translations as well; another test answers No.
    Tap("YesButton");
    CloseAlert("#fortuneWardrobeSaveSuccess");
    WaitForWheel(dialog, 0);

    const auto sent = Server().Requests("editor-api/fortuneWheel/updateWheelSlotByLang");
    ASSERT_EQ(sent.size(), 3U) << "the two copies first, then the Russian slot";
    // Language 1 goes with the English book and 4 with the German one. The Russian slot comes
    // last, and the loop compares by position, so a changed order fails.
    const std::vector<std::pair<int, int>> langAndBook{{1, ENGLISH_BOOK}, {4, GERMAN_BOOK}, {0, RUSSIAN_BOOK}};
    for (std::size_t i = 0; i < sent.size(); ++i) {
        // The book's id is the only part that differs between the three prizes; picture, character
        // and presets are taken over.
        const QString info = QString(R"([{"type":"WARDROBE","prerender":"prRose","bookId":%1,"actor":"hero",)"
                                     R"("appearances":["Rose"],"clothes":[""]}])")
                                 .arg(langAndBook[i].second);
        // The parameters arrive as text, numbers included. The weight 14 was not typed here, so it
        // is the one the slot already had.
        EXPECT_EQ(sent[i].Params.dump(), StandIn::Json({{"langId", std::to_string(langAndBook[i].first)},
                                                        {"slotsType", "1"},
                                                        {"slotsNumber", "3"},
                                                        {"awardType", "WARDROBE"},
                                                        {"awardWeight", "14"},
                                                        {"awardCount", "1"},
                                                        {"awardInfo", info.toStdString()},
                                                        {"startTime", std::to_string(start)},
                                                        {"endTime", "2147483647"}})
                                             .dump());
    }
    for (const auto& [lang, book] : langAndBook) {
        const StandIn::Json slot = Wheel(lang)["diamondsSlots"][SLOT];
        // The award type is sent by name and comes back as a number: "WARDROBE" reads as 5.
        EXPECT_EQ(slot["awardType"], 5);
        // The prizes are a JSON array kept as text inside the slot, so they take a second parse.
        EXPECT_EQ(StandIn::Json::parse(slot["info"].get<std::string>())[0]["bookId"], book) << lang;
    }
    // A player whose language is English is asked for the wheel the way the game does, without the
    // editor's interface.
    const int english = Server().CreatePlayer("english-reader");
    Server().PatchPlayer({{"lang", 1}}, english);
    const StandIn::Json played = Server().Call("fortuneWheel/getSlots", {}, english);
    EXPECT_EQ(played["fortuneWheelDescriptor"]["diamondsSlots"][SLOT]["info"], Wheel(1)["diamondsSlots"][SLOT]["info"])
        << "the game reads the wheel of its reader's language";

    // Reopened, the slot reads as saved; leaving its fields as shown changes nothing.
    Tap("CloseButton");
    WaitUntilClosed<FortuneWardrobeDialog>();
    Tap("FortuneWardrobeButton");
    _dialog = WaitForDialog<FortuneWardrobeDialog>();
    WaitForWheel(_dialog, 0);
    EXPECT_EQ(Slots()[SLOT].EndTime, OPEN_END);
    const Ref<FortuneWardrobeDialog> reopened = _dialog;
    // The new dialog starts without a chosen slot, so the form is empty until this one is selected
    // again.
    SelectSlot(reopened, SLOT);
    EXPECT_EQ(Input("EndTimeInput")->Text(), "");
    for (const QString input : {"EndTimeInput", "StartTimeInput", "WeightInput", "AppearancesInput"}) {
        // Hands each field the text it already shows, as leaving it untouched does. The start
        // field lacks the seconds, so storing what it says would move the start back to the whole
        // minute and mark the slot.
        reopened->OnInputChanged(Input(input)->Text());
    }
    // The same for a list that was opened and closed on its old value.
    reopened->OnDropDownChanged(0, Dropdown("ActorDropdown")->Value());
    EXPECT_TRUE(reopened->MarkedSlots().empty());
    EXPECT_EQ(Slots()[SLOT].EndTime, OPEN_END);
    EXPECT_EQ(Slots()[SLOT].StartTime, start) << "the seconds are kept";
    Tap("SaveButton");
    CloseAlert("#fortuneWardrobeSaveEmpty");
    // Still the three requests of the first save: an empty save ends in the alert and sends
    // nothing.
    EXPECT_EQ(Server().Count("editor-api/fortuneWheel/updateWheelSlotByLang"), 3);
}

// The wheel's wardrobe slot as the server first holds it is offered from always and without an end: its form shows
// both fields empty, with hints that say so in the editor's language rather than dates of 1970 and 2038, and the
// fields read as shown keep both bounds.
TEST_F(FortuneWardrobe, TheFirstWardrobeSlotIsOfferedFromAlwaysAndWithoutAnEnd) {
    const Ref<FortuneWardrobeDialog> dialog = Open();
    // The rest of the test means nothing if the seeded slot is not a wardrobe one, so it stops
    // here in that case.
    ASSERT_EQ(Slots()[0].AwardType, StoryAwardType::WARDROBE);
    EXPECT_EQ(Slots()[0].StartTime, FortuneWardrobeDialog::FROM_ALWAYS);
    EXPECT_EQ(Slots()[0].EndTime, OPEN_END);
    for (const Lang lang : {Lang::EN, Lang::RU}) {
        SCOPED_TRACE(EnumName(lang).toStdString());
        // This is the language of the editor's texts, not that of the wheel. The slot is selected
        // again afterwards, so its form is filled with the new language in force.
        Get<IL10nService>()->SetLang(lang);
        SelectSlot(dialog, 0);
        EXPECT_EQ(Input("StartTimeInput")->Text(), "");
        EXPECT_EQ(Input("EndTimeInput")->Text(), "");
        EXPECT_EQ(ShownHint("StartTimeInput"), Translate("#fortuneWardrobeFromAlways"));
        EXPECT_EQ(ShownHint("EndTimeInput"), Translate("#fortuneWardrobeNoEnd"));
        for (const QString input : {"StartTimeInput", "EndTimeInput"}) {
            // Passing the empty texts back must give the two bounds again, and not the 0 that an
            // unreadable end gives.
            dialog->OnInputChanged(Input(input)->Text());
        }
        EXPECT_EQ(Slots()[0].StartTime, FortuneWardrobeDialog::FROM_ALWAYS);
        EXPECT_EQ(Slots()[0].EndTime, OPEN_END);
        Shot(QString("Wheel slot from always, ") + EnumName(lang));
    }
}

// An edited slot is sent only by Save: Escape asks first, Return keeps the dialog with the edit, Tab then Return drops
// it.
TEST_F(FortuneWardrobe, EscapeAsksBeforeItDropsAnEditedSlot) {
    Open();
    // With nothing changed Escape closes the dialog at once, so no question is awaited here.
    PressKey(Qt::Key_Escape);
    WaitUntilClosed<FortuneWardrobeDialog>();
    Tap("FortuneWardrobeButton");
    const Ref<FortuneWardrobeDialog> dialog = _dialog = WaitForDialog<FortuneWardrobeDialog>();
    WaitForWheel(dialog, 0);
    MakeWardrobePrize(dialog);
    // Without a marked slot the next Escape would have nothing to ask about.
    ASSERT_TRUE(dialog->MarkedSlots().contains(SLOT));
    PressKey(Qt::Key_Escape);
    WaitForDialog<ConfirmKeeping>();
    Step(SETTLE_SECONDS);
    // Return answers with the button that has the keys when the question opens, and that is the
    // one that keeps the dialog.
    PressKey(Qt::Key_Return);
    WaitUntilClosed<ConfirmKeeping>();
    EXPECT_TRUE(HasDialog<FortuneWardrobeDialog>());
    EXPECT_TRUE(dialog->MarkedSlots().contains(SLOT));
    // The form still shows the edit, so staying did not reload the slot.
    EXPECT_EQ(Input("AppearancesInput")->Text(), "Rose");
    PressKey(Qt::Key_Escape);
    WaitForDialog<ConfirmKeeping>();
    Step(SETTLE_SECONDS);
    // One Tab leads from the keeping answer to the dropping one.
    PressKey(Qt::Key_Tab);
    Step(SETTLE_SECONDS);
    PressKey(Qt::Key_Return);
    WaitUntilClosed<FortuneWardrobeDialog>();
    EXPECT_EQ(Server().Count("editor-api/fortuneWheel/updateWheelSlotByLang"), 0);
}

// What the form holds before it reaches a marked slot is asked about too: a slot just made a wardrobe prize, and a
// text typed and not yet left. No keeps the text where it was typed; Yes loses it and the server never hears of it.
TEST_F(FortuneWardrobe, EscapeAsksForANewPrizeAndForATextStillBeingTyped) {
    const QString prize = R"([{"type":"WARDROBE","prerender":"prRose","bookId":22,"actor":"hero",)"
                          R"("appearances":["Rose"],"clothes":[""]}])";
    // Slot 5 gets a stored prize before the dialog opens, because the second half of the test
    // needs a form with text in it. This request counts in the server's tally checked at the end.
    ASSERT_EQ(PostEditorApi("fortuneWheel/updateWheelSlotByLang", EditorToken(UserRole::ADMIN),
                            {{"langId", 0},
                             {"slotsType", 1},
                             {"slotsNumber", 5},
                             {"awardType", "WARDROBE"},
                             {"awardWeight", 3},
                             {"awardCount", 1},
                             {"awardInfo", prize.toStdString()},
                             {"startTime", 0},
                             {"endTime", OPEN_END}})
                  .Parsed(),
              true);
    const Ref<FortuneWardrobeDialog> dialog = Open();
    // A copy and not a reference, since the slot it comes from changes below.
    const FortuneWheelSlotDescriptor before = Slots()[SLOT];
    SelectSlot(dialog, SLOT);
    Tap("NewButton");
    WaitFor("the first prize", [&] { return dialog->ListItems().size() == 1; });
    Step(SETTLE_SECONDS);
    // The new prize has not marked the slot, yet Escape must ask, so the question cannot rest on
    // MarkedSlots alone.
    ASSERT_TRUE(dialog->MarkedSlots().empty());
    PressKey(Qt::Key_Escape);
    WaitForDialog<ConfirmKeeping>();
    Step(SETTLE_SECONDS);
    PressKey(Qt::Key_Tab);
    Step(SETTLE_SECONDS);
    PressKey(Qt::Key_Return);
    WaitUntilClosed<FortuneWardrobeDialog>();

    Tap("FortuneWardrobeButton");
    _dialog = WaitForDialog<FortuneWardrobeDialog>();
    WaitForWheel(_dialog, 0);
    EXPECT_TRUE(Slots()[SLOT] == before) << "the new prize was thrown away";
    SelectSlot(_dialog, 5);
    // The slot's index changes before its fields are certain to be filled; typing earlier could be
    // overwritten by the stored text.
    WaitFor("the prize's form", [&] { return Input("AppearancesInput")->Text() == "Rose"; });
    Step(SETTLE_SECONDS);
    // Uses real key presses instead of Edit, which would report the text to the dialog. Here the
    // field must still be in the middle of an edit.
    Tap("AppearancesInput");
    PressKey(Qt::Key_End);
    Type(", Bob");
    PressKey(Qt::Key_Escape);
    WaitForDialog<ConfirmKeeping>();
    Step(SETTLE_SECONDS);
    PressKey(Qt::Key_Return);
    WaitUntilClosed<ConfirmKeeping>();
    Step(SETTLE_SECONDS);
    EXPECT_TRUE(Input("AppearancesInput")->IsFocused()) << "No gives the keys back to the field";
    // Typing goes on without a tap or an End key. "Rose, Bob" becoming "Rose, Bobby" shows that
    // the field has kept both its text and the place of its cursor.
    Type("by");
    EXPECT_EQ(Input("AppearancesInput")->Text(), "Rose, Bobby");
    PressKey(Qt::Key_Escape);
    WaitForDialog<ConfirmKeeping>();
    Step(SETTLE_SECONDS);
    PressKey(Qt::Key_Tab);
    Step(SETTLE_SECONDS);
    PressKey(Qt::Key_Return);
    WaitUntilClosed<FortuneWardrobeDialog>();
    EXPECT_EQ(Server().Count("editor-api/fortuneWheel/updateWheelSlotByLang"), 1) << "only the seeded slot";
}

TEST_F(FortuneWardrobe, NoSendsOnlyTheRussianSlotAndAnotherWheelAsksNothing) {
    // Opens as a content manager, so the whole path of saving is walked with that role too.
    const Ref<FortuneWardrobeDialog> dialog = Open(UserRole::CM);
    MakeWardrobePrize(dialog);
    Tap("SaveButton");
    WaitForDialog<ConfirmKeeping>();
    Tap("NoButton");
    CloseAlert("#fortuneWardrobeSaveSuccess");
    // The Russian wheel's question is answered with No, and a single request follows instead of
    // three.
    ASSERT_EQ(Server().Count("editor-api/fortuneWheel/updateWheelSlotByLang"), 1);
    EXPECT_EQ(Server().Last("editor-api/fortuneWheel/updateWheelSlotByLang").Param("langId"), "0");
    WaitForWheel(dialog, 0);

    // Setting the index only moves what the list shows; the dialog hears of the choice through the
    // call below. The saved slot is no longer an unsaved change, so no question comes up.
    Dropdown("LangDropdown")->SetValueIndex(1);
    dialog->OnLanguageChanged(1, "english");
    WaitForWheel(dialog, 1);
    EXPECT_GE(Dropdown("BookDropdown")->GetOptionIndex(QString::number(ENGLISH_BOOK)), 0);
    EXPECT_EQ(Dropdown("BookDropdown")->GetOptionIndex(QString::number(RUSSIAN_BOOK)), -1) << "English books only";
    MakeWardrobePrize(dialog);
    // The success alert follows directly, as the question about translations belongs to the
    // Russian wheel.
    Tap("SaveButton");
    CloseAlert("#fortuneWardrobeSaveSuccess");
    ASSERT_EQ(Server().Count("editor-api/fortuneWheel/updateWheelSlotByLang"), 2);
    EXPECT_EQ(Server().Last("editor-api/fortuneWheel/updateWheelSlotByLang").Param("langId"), "1");
}

// Another language's wheel would drop the slots changed here: No keeps the wheel, its language and the change.
TEST_F(FortuneWardrobe, AnotherLanguageAsksBeforeItDropsAChangedSlot) {
    // The change is made first, so the choice of English below meets a marked slot.
    const Ref<FortuneWardrobeDialog> dialog = Open();
    MakeWardrobePrize(dialog);
    const QString path = "editor-api/fortuneWheel/getWheelDescriptorByLang";
    Dropdown("LangDropdown")->SetValueIndex(1);
    dialog->OnLanguageChanged(1, "english");
    WaitForDialog<ConfirmKeeping>();
    EXPECT_TRUE(Shows(Translate("#fortuneWardrobeLanguageDiscardTitle")));
    Step(SETTLE_SECONDS);
    PressKey(Qt::Key_Return);
    WaitUntilClosed<ConfirmKeeping>();
    Step(SETTLE_SECONDS);
    // The list had already moved to English when the question came, so No has to set it back, or
    // it would name a wheel that is not the one shown.
    EXPECT_EQ(Dropdown("LangDropdown")->ValueIndex(), 0);
    EXPECT_EQ(dialog->CurrentLang(), 0);
    EXPECT_TRUE(dialog->MarkedSlots().contains(SLOT));
    // Only the load on opening: the English wheel is not fetched while the question is open or
    // after No.
    EXPECT_EQ(Server().Count(path), 1);

    Dropdown("LangDropdown")->SetValueIndex(1);
    dialog->OnLanguageChanged(1, "english");
    WaitForDialog<ConfirmKeeping>();
    Step(SETTLE_SECONDS);
    PressKey(Qt::Key_Tab);
    Step();
    PressKey(Qt::Key_Return);
    WaitForWheel(dialog, 1);
    EXPECT_EQ(Dropdown("LangDropdown")->ValueIndex(), 1);
    // The marks belong to the wheel that was dropped. Kept, they would let Save send slots of the
    // English wheel that nobody changed.
    EXPECT_TRUE(dialog->MarkedSlots().empty());
}

TEST_F(FortuneWardrobe, OnlyTheLatestChoiceOfLanguageIsApplied) {
    // The count of 99 tells the German wheel from the Russian one, whose slot 2 has a count of 5.
    const StandIn::Json germanSlot = {{"langId", 4},         {"slotsType", 1},   {"slotsNumber", 2},
                                      {"awardType", "KEYS"}, {"awardWeight", 3}, {"awardCount", 99},
                                      {"awardInfo", ""},     {"startTime", 0},   {"endTime", 10}};
    ASSERT_EQ(PostEditorApi("fortuneWheel/updateWheelSlotByLang", EditorToken(UserRole::ADMIN), germanSlot).Parsed(),
              true);
    const Ref<FortuneWardrobeDialog> dialog = Open();
    const QString path = "editor-api/fortuneWheel/getWheelDescriptorByLang";
    // Russian again before the German answer is there: the Russian wheel stays, whatever comes after.
    Dropdown("LangDropdown")->SetValueIndex(4);
    // The answer is not awaited, so the return to Russian below happens while the German request
    // is still under way.
    dialog->OnLanguageChanged(4, "german");
    Dropdown("LangDropdown")->SetValueIndex(0);
    dialog->OnLanguageChanged(0, "russian");
    // Two requests are the opening one and the German one; going back to Russian needs none, as
    // that wheel is still held.
    WaitFor("the German answer", [&] { return Server().Requests(path).size() == 2; });
    // Gives the late German answer time to arrive. Without this wait the checks would pass merely
    // because they ran too early.
    Step(1);
    EXPECT_EQ(dialog->CurrentLang(), 0);
    EXPECT_EQ(Dropdown("LangDropdown")->ValueIndex(), 0);
    EXPECT_EQ(Slots()[2].Count, 5) << "the wheel held is the Russian one";
    EXPECT_EQ(Dropdown("BookDropdown")->Value(), QString::number(RUSSIAN_BOOK));

    Dropdown("LangDropdown")->SetValueIndex(7);
    dialog->OnLanguageChanged(7, "french");
    // The second call reports the same language once more while its wheel is still loading, and
    // must not start another request.
    dialog->OnLanguageChanged(7, "french");
    WaitFor("the French wheel", [&] { return dialog->CurrentLang() == 7 && !dialog->IsDrawing(); });
    EXPECT_TRUE(Find("InActiveView")) << "no French book is published";
    EXPECT_EQ(Server().Count(path), 3) << "a drop-down that only opens and closes loads nothing";
}

TEST_F(FortuneWardrobe, AWheelOfALanguageWithoutAPublishedBookTakesASlotClickWithoutItsForm) {
    StartAs(UserRole::ADMIN);
    // Has to be in place before the dialog opens and asks for its books, which is why this test
    // does not use Open.
    Server().Answer("editor-api/books/getAll", StandIn::Json::array());
    WaitFor("FortuneWardrobeButton");
    Tap("FortuneWardrobeButton");
    _dialog = WaitForDialog<FortuneWardrobeDialog>();
    // WaitForWheel would not return here, as it waits for a list of characters and there is no
    // book to take them from.
    WaitFor("the wheel", [&] { return _dialog->CurrentLang() == 0 && !_dialog->IsDrawing(); });
    Step(SETTLE_SECONDS);
    ASSERT_TRUE(Find("InActiveView"));
    // Goes through all the slot buttons found, so wardrobe and currency slots are both clicked.
    for (const Ref<SceneObject>& slot : FindAll("SlotButton")) {
        Tap(slot);
        Step(SETTLE_SECONDS);
    }
    EXPECT_TRUE(_dialog->ListItems().empty()) << "no prizes to edit without a book to give them in";
}

TEST_F(FortuneWardrobe, PrizesAreAddedAndDeletedWithTheSelectionFollowingAndTheLastClearsTheSlot) {
    const Ref<FortuneWardrobeDialog> dialog = Open();
    MakeWardrobePrize(dialog);
    for (int added = 1; added <= 2; ++added) {
        // The last row is the one whose add button is active, so each tap adds at the end: two
        // rows after the first pass, three after the second.
        Tap(dialog->ListItems().back()->Owner()->FindDescendant("AddButton"));
        WaitFor("the new row", [&] { return int(dialog->ListItems().size()) == added + 1; });
        Step(SETTLE_SECONDS);
    }
    Tap(dialog->ListItems()[2]->Owner()->FindDescendant("ItemButton"));
    WaitFor("the third prize", [&] { return dialog->CurrentWardrobeItemIndex() == 2; });
    Step(SETTLE_SECONDS);
    Edit(dialog, "PrerenderSearchInput", "prStarlight");
    // The text splits at the commas into four names with the blanks around them cut off. The two
    // empty ones are kept, because a name counts by its place in the list.
    Edit(dialog, "ClothesInput", " Starlight , Ember,, ");
    const QStringList prizes = JsonUtils::GetArray(Slots()[SLOT].Info);
    ASSERT_EQ(prizes.size(), 3);
    // Only the third prize is read, as it was the selected one when the fields were edited.
    EXPECT_EQ(JsonUtils::FromJson<WardrobeAwardInfo>(prizes[2]).Clothes, QStringList({"Starlight", "Ember", "", ""}));

    // Deletes the row before the selected one, so the selection has to move from index 2 to 1 to
    // stay on the same prize.
    Tap(dialog->ListItems()[1]->Owner()->FindDescendant("DelButton"));
    Step(SETTLE_SECONDS);
    ASSERT_EQ(dialog->ListItems().size(), 2U);
    EXPECT_EQ(RowCaptions(dialog), QStringList({Translate("#fortuneWardrobeItem").replace(":number:", "0"),
                                                Translate("#fortuneWardrobeItem").replace(":number:", "1")}));
    // After the deletion the add button has to sit on the new last row and nowhere else.
    EXPECT_FALSE(dialog->ListItems()[0]->Owner()->FindDescendant("AddButton")->IsActiveSelf());
    EXPECT_TRUE(dialog->ListItems()[1]->Owner()->FindDescendant("AddButton")->IsActiveSelf());
    EXPECT_EQ(dialog->CurrentWardrobeItemIndex(), 1) << "the selected prize moved up a place";
    EXPECT_EQ(Input("PrerenderSearchInput")->Text(), "prStarlight");
    Edit(dialog, "WeightInput", "-7");
    // The minus sign is dropped, so "-7" is stored as a weight of 7.
    EXPECT_EQ(Slots()[SLOT].Weight, 7);
    // An index left at 2 would point past the two remaining prizes; this edit would then add a
    // prize or change the wrong one.
    EXPECT_EQ(JsonUtils::GetArray(Slots()[SLOT].Info).size(), 2) << "the edit changed its own prize, no neighbour";
    EXPECT_EQ(JsonUtils::FromJson<WardrobeAwardInfo>(JsonUtils::GetArray(Slots()[SLOT].Info)[1]).Prerender,
              "prStarlight");

    Tap(dialog->ListItems()[1]->Owner()->FindDescendant("DelButton"));
    Step(SETTLE_SECONDS);
    Tap(dialog->ListItems()[0]->Owner()->FindDescendant("DelButton"));
    Step(SETTLE_SECONDS);
    EXPECT_TRUE(Slots()[SLOT].Info.isEmpty());
    // The end is put into the past, so an emptied slot is no longer on offer. The clock gives
    // milliseconds and the slot keeps seconds.
    EXPECT_LT(Slots()[SLOT].EndTime, FrameClock::NowMs() / 1000);
    // An emptied slot is a change like any other and still has to be saved.
    EXPECT_TRUE(dialog->MarkedSlots().contains(SLOT));
    EXPECT_TRUE(Find("NewButton"));
    // The form for prizes gives way to the button that makes the slot a wardrobe prize again.
    EXPECT_FALSE(Find("AddContent"));
}

TEST_F(FortuneWardrobe, ASlotThatTheGameCouldNotGiveIsNotSent) {
    const Ref<FortuneWardrobeDialog> dialog = Open();
    Tap("SaveButton");
    CloseAlert("#fortuneWardrobeSaveEmpty");
    MakeWardrobePrize(dialog);
    // Kept to show at the end that none of the refusals touched the start field.
    const QString shownStart = Input("StartTimeInput")->Text();
    // Each refusal names the slot and its reason.
    const struct {
        const char* Input;
        QString Bad;
        QString Good;
        const char* Reason;
    } cases[] = {
        {"WeightInput", "0", "14", "#fortuneWardrobeRefusedWeight"},
        {"EndTimeInput", "01.01.2020 00:00", "19.01.2038 03:14", "#fortuneWardrobeRefusedPeriod"},
        {"EndTimeInput", "tomorrow", "", "#fortuneWardrobeRefusedPeriod"},
        {"PrerenderSearchInput", "", "prRose", "#fortuneWardrobeRefusedPicture"},
        {"AppearancesInput", "Rose,", "Rose", "#fortuneWardrobeRefusedPresets"},
    };
    // Each pass spoils one field, expects the refusal for it and repairs the field before the
    // next, so two faults never meet. "tomorrow" is refused like an end in the past, because an
    // unreadable end is read as 0. For the presets a trailing comma after "Rose" is enough.
    for (const auto& [input, bad, good, reason] : cases) {
        SCOPED_TRACE(reason);
        Edit(dialog, input, bad);
        Tap("SaveButton");
        // The slot is named from one and the prize from zero, so slot index 3 appears as 4 while
        // its only prize appears as 0.
        CloseAlert(reason, {{"slot", QString::number(SLOT + 1)}, {"prize", "0"}});
        Edit(dialog, input, good);
    }
    EXPECT_EQ(Input("StartTimeInput")->Text(), shownStart);
    EXPECT_EQ(Server().Count("editor-api/fortuneWheel/updateWheelSlotByLang"), 0);
    // The same slot goes through once all the fields are good again, so it was the bad values that
    // stopped it, and no refusal sticks.
    Tap("SaveButton");
    WaitForDialog<ConfirmKeeping>();
    Tap("NoButton");
    CloseAlert("#fortuneWardrobeSaveSuccess");
    EXPECT_EQ(Server().Count("editor-api/fortuneWheel/updateWheelSlotByLang"), 1);
}

// A prize of a book that the wheel language's list lacks shows its own book and character, and a change of the slot's
// weight alone stores the weight and nothing else: not the list's first book, not an empty name for no presets.
TEST_F(FortuneWardrobe, AWeightChangedAloneKeepsThePrizeAsStored) {
    // Book 1 is not among those the Russian list offers, and the prize has clothes but no
    // appearances. Either could be lost if the form were simply read back into the slot.
    const std::string stored =
        R"([{"type":"WARDROBE","prerender":"prStarlight","bookId":1,"actor":"hero","appearances":[],)"
        R"("clothes":["Starlight"]}])";
    PutSlot(5, 14, stored);
    const Ref<FortuneWardrobeDialog> dialog = Open();
    SelectSlot(dialog, 5);
    EXPECT_EQ(Dropdown("BookDropdown")->Value(), "1");
    EXPECT_TRUE(Shows(Title(1)));
    EXPECT_EQ(Dropdown("ActorDropdown")->Value(), "hero");
    EXPECT_EQ(Input("AppearancesInput")->Text(), "");
    Edit(dialog, "WeightInput", "15");
    Tap("SaveButton");
    // Whether the question about translations comes depends on the prize's book, so the wait
    // accepts it or the final alert and the branch answers it only if it is there.
    if (WaitFor("an answer", [] { return HasDialog<ConfirmKeeping>() || HasDialog<Alert>(); });
        HasDialog<ConfirmKeeping>()) {
        Tap("NoButton");
    }
    CloseAlert("#fortuneWardrobeSaveSuccess");
    const StandIn::Json slot = Wheel(0)["diamondsSlots"][5];
    EXPECT_EQ(slot["weight"], 15);
    // Both sides are parsed first, so a different spacing of the stored text does not count as a
    // change.
    EXPECT_EQ(StandIn::Json::parse(slot["info"].get<std::string>()), StandIn::Json::parse(stored));
}

// The seeded slot holds prizes of two books: the same change is refused, and the refusal says so.
TEST_F(FortuneWardrobe, ARefusedSlotIsToldWhy) {
    const Ref<FortuneWardrobeDialog> dialog = Open();
    SelectSlot(dialog, 0);
    // The weight itself is a good one; the refusal comes from the prizes already in the slot.
    Edit(dialog, "WeightInput", "15");
    Tap("SaveButton");
    // Slot index 0 is named as 1, and the books are listed by title in the order of their prizes.
    CloseAlert("#fortuneWardrobeRefusedBooks", {{"slot", "1"}, {"books", Title(1) + ", " + Title(3)}});
    EXPECT_EQ(Server().Count("editor-api/fortuneWheel/updateWheelSlotByLang"), 0);
}

// The times and the weight stand on one line with the tick under them: Tab goes along the line and then to the tick,
// Shift+Tab back the same way.
TEST_F(FortuneWardrobe, TabWalksTheSlotsTimesAndWeightAsTheyReadOnScreen) {
    const Ref<FortuneWardrobeDialog> dialog = Open();
    SelectSlot(dialog, 0);
    // The order in which the controls read on the screen. AtKeys reports fields by their focus and
    // the toggle and the button by their ring, so one list covers both kinds.
    const QStringList order = {"StartTimeInput", "EndTimeInput", "WeightInput", "CurrentTimeToggle", "ClearButton"};
    Tap(order.front());
    Step();
    for (qsizetype i = 1; i < order.size(); ++i) {
        PressKey(Qt::Key_Tab);
        Step();
        EXPECT_EQ(AtKeys(), order[i]) << "Tab from " << order[i - 1].toStdString();
    }
    // Starts one before the last entry, because the forward walk ended on the last one.
    for (qsizetype i = order.size() - 2; i >= 0; --i) {
        PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        Step();
        EXPECT_EQ(AtKeys(), order[i]) << "Shift+Tab from " << order[i + 1].toStdString();
    }
}

// Return in a field of the slot's form saves, as it does in the editor's other forms, with the text just typed there.
TEST_F(FortuneWardrobe, ReturnInAFieldSavesTheSlotWithWhatWasTyped) {
    PutSlot(5, 14, Prizes(1));
    const Ref<FortuneWardrobeDialog> dialog = Open();
    SelectSlot(dialog, 5);
    Tap("WeightInput");
    // The cursor goes to the end of "14", Backspace leaves "1", and the "5" makes it "15". The
    // field is not left in between, so Return itself has to take over the text before it saves.
    PressKey(Qt::Key_End);
    PressKey(Qt::Key_Backspace);
    Type("5");
    PressKey(Qt::Key_Return);
    WaitFor("an answer", [] { return HasDialog<ConfirmKeeping>() || HasDialog<Alert>(); });
    if (HasDialog<ConfirmKeeping>()) {
        Tap("NoButton");
    }
    CloseAlert("#fortuneWardrobeSaveSuccess");
    // Read from the server, as the success alert alone would not show which weight was sent.
    EXPECT_EQ(Wheel(0)["diamondsSlots"][5]["weight"], 15);
}

// A slot opens on its first prize in full, under the list's header, whatever the number of its prizes and however far
// the prizes of the slot before were scrolled.
TEST_F(FortuneWardrobe, ASlotOpensWithItsFirstPrizeInFull) {
    constexpr int MANY = 8;
    // Slots 5 and 6 get one and eight prizes, and the seeded slot 0 has three, so short and long
    // lists follow each other.
    PutSlot(5, 3, Prizes(1));
    PutSlot(6, 3, Prizes(MANY));
    Open();
    // Goes from the long list to shorter ones and back, then opens the long one twice in a row: a
    // scroll position left by the same slot must not survive either.
    const struct {
        int Slot, Prizes;
    } slots[] = {{6, MANY}, {0, 3}, {5, 1}, {6, MANY}, {6, MANY}};
    for (const auto& [slot, prizes] : slots) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        OpenSlotByKeys(slot, prizes);
        EXPECT_TRUE(InSight(_dialog->ListItems().front()->Owner()));
        // The ring on the last prize scrolls the list as far as it goes.
        TabTo(_dialog->ListItems().back()->Owner()->FindDescendant("DelButton"));
        EXPECT_TRUE(InSight(_dialog->ListItems().back()->Owner()));
    }
}

// The wheel fills its language list after it opens: the keys are there as soon as it is filled, as other forms open
// on their first list.
TEST_F(FortuneWardrobe, OpensWithTheKeysOnTheLanguageList) {
    StartAs(UserRole::ADMIN);
    // Holds back the list of books, so the dialog is open but has nothing to fill its lists with.
    // Open would wait for the wheel and never get to this state.
    Server().Hang("editor-api/books/getAll");
    Tap("FortuneWardrobeButton");
    _dialog = WaitForDialog<FortuneWardrobeDialog>();
    Step(SETTLE_SECONDS);
    EXPECT_EQ(AtKeys(), "") << "no list is there yet";
    // Lets the answer through, after which the wheel and its lists are filled as usual.
    Server().Heal();
    WaitForWheel(_dialog, 0);
    EXPECT_EQ(AtKeys(), "LangDropdown");
    PressKey(Qt::Key_Tab);
    Step();
    EXPECT_NE(AtKeys(), "LangDropdown") << "Tab goes on from there";
}

// "Make it a wardrobe prize" changes the chosen slot: before one is chosen neither the pointer nor the keys reach it,
// and no stored slot changes.
TEST_F(FortuneWardrobe, MakingAWardrobePrizeWaitsForAChosenSlot) {
    const Ref<FortuneWardrobeDialog> dialog = Open();
    // A copy of all the slots, since Slots() returns the ones that the steps below could change.
    const FortuneWheelSlots stored = Slots();
    // Looked up through the dialog, which also finds it when it does not take input.
    const Ref<SceneObject> button = Part("NewButton");
    ASSERT_TRUE(button->IsActiveInHierarchy());
    EXPECT_FALSE(button->View().Read<bool>("interactable"));
    // Aims at the button's place on the screen, so the tap lands there whether or not the button
    // accepts it.
    TapAt(button->WorldRect().Center());
    QStringList walked;
    // Sixteen steps backwards along the form, with each stop noted, so a failure prints the path
    // the keys took.
    for (int i = 0; i < 16; ++i) {
        PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        Step();
        walked << AtKeys();
    }
    EXPECT_FALSE(walked.contains("NewButton")) << walked.join(" ").toStdString();
    // Calls the handler directly, past the disabled button, so the handler must itself refuse to
    // act without a chosen slot.
    dialog->OnAddButtonClick();
    Step(SETTLE_SECONDS);
    EXPECT_TRUE(Slots() == stored) << "no slot became a wardrobe prize";
    EXPECT_TRUE(dialog->ListItems().empty());
    // -1 stands for no chosen slot; used as an index it would reach outside the wheel.
    EXPECT_EQ(dialog->CurrentSlotIndex(), -1);

    SelectSlot(dialog, SLOT);
    EXPECT_TRUE(button->View().Read<bool>("interactable"));
    Tap("NewButton");
    WaitFor("the first prize", [&] { return dialog->ListItems().size() == 1; });
    // Choosing slot 3 must leave slot 0 as it was, so the prize goes to the chosen slot and not to
    // the first one.
    EXPECT_TRUE(Slots()[0] == stored[0]) << "only the chosen slot is made one";
}

TEST_F(FortuneWardrobe, SlotsShowTheirIconCountOrPicture) {
    const QString token = EditorToken(UserRole::ADMIN);
    // Unlike PutSlot it also sets the award's type and count. A failed assertion leaves only the
    // lambda.
    const auto put = [&](int slot, const char* type, int count, const std::string& info) {
        ASSERT_EQ(PostEditorApi("fortuneWheel/updateWheelSlotByLang", token,
                                {{"langId", 0},
                                 {"slotsType", 1},
                                 {"slotsNumber", slot},
                                 {"awardType", type},
                                 {"awardWeight", 9},
                                 {"awardCount", count},
                                 {"awardInfo", info},
                                 {"startTime", 0},
                                 {"endTime", OPEN_END}})
                      .Parsed(),
                  true);
    };
    // Slot 4 gets a type without an icon of its own and slot 5 a prize without a picture, the two
    // cases where the wheel has nothing obvious to draw.
    put(4, "UNKNOWN", 7, "");
    put(5, "WARDROBE", 1, R"([{"type":"WARDROBE","prerender":"","bookId":22,"actor":"hero"}])");
    const Ref<FortuneWardrobeDialog> dialog = Open();
    const Ref<SceneObject> unknown = Find("DmdWheeItemContainer/Slot4");
    EXPECT_EQ(unknown->FindDescendant("ItemValue")->GetComponent<Label>()->Text(), "7");
    // An unknown type falls back to the key icon and still shows its count.
    EXPECT_TRUE(
        unknown->FindDescendant("ItemIcon")->GetComponent<Image>()->GetSprite()->Name().contains("txKeyWheelIcon"));
    // The two views of a slot exclude each other: slot 4 shows its currency view and slot 5 its
    // wardrobe view.
    EXPECT_FALSE(Find("DmdWheeItemContainer/WardrobeSlot4/ItemBackground"));
    EXPECT_TRUE(Find("DmdWheeItemContainer/WardrobeSlot5/ItemBackground"));
    // The picture stays empty for a prize without a name, but the slot's background is drawn all
    // the same.
    EXPECT_FALSE(Part("WardrobeSlot5")->FindDescendant("ActorContainer")->GetComponent<Image>()->GetSprite());
    EXPECT_FALSE(Find("DmdWheeItemContainer/Slot5")) << "a wardrobe slot hides its currency view";

    SelectSlot(dialog, 4);
    EXPECT_TRUE(Find("DefaultWeightValue"));
    // A currency slot has no form for prizes, so its weight is shown as a plain text.
    EXPECT_EQ(Part("DefaultWeightValue")->GetComponent<Label>()->Text(), "9");
    SelectSlot(dialog, 5);
    EXPECT_FALSE(Find("DefaultWeightValue")) << "a wardrobe slot's weight is in its form";
}

TEST_F(FortuneWardrobe, WithTheCurrentTimeEachEditStartsTheOfferAndAnotherSlotSwitchesItOff) {
    const Ref<FortuneWardrobeDialog> dialog = Open();
    MakeWardrobePrize(dialog);
    Tap("CurrentTimeToggle");
    // With the tick set the start is no longer typed, so its field disappears.
    EXPECT_FALSE(Find("StartTimeInput"));
    // Moves the clock by more than a minute, so a start taken when the tick was set can be told
    // from one taken at the edit.
    Step(90);
    Edit(dialog, "WeightInput", "20");
    // One second of tolerance, as the slot keeps whole seconds and the clock milliseconds.
    EXPECT_NEAR(Slots()[SLOT].StartTime, FrameClock::NowMs() / 1000.0, 1);
    const int first = Slots()[SLOT].StartTime;
    Step(90);
    Edit(dialog, "WeightInput", "21");
    // The second edit comes 90 seconds after the first; asking for more than 60 leaves room for
    // rounding and still proves that the start was set again.
    EXPECT_GT(Slots()[SLOT].StartTime, first + 60);
    SelectSlot(dialog, 1);
    // Left on, the tick would move the start of the next slot as soon as anything in it was
    // edited.
    EXPECT_FALSE(Part("CurrentTimeToggle")->GetComponent<Toggle>()->IsOn());
}

// Uses the service without its dialog. The shared instance answers by prize first, then new
// instances show what a lookup does before and after their load.
TEST_F(FortuneWardrobe, PicturesAreFoundByTheirPrizesName) {
    StartAs(UserRole::ADMIN);
    const Ref<FortuneWardrobeService> service = Get<FortuneWardrobeService>();
    const auto byInfo = [&](const QString& info) {
        return Await(service->GetPrerenderSlotByInfo<WardrobeAwardInfo>(info));
    };
    EXPECT_TRUE(byInfo(R"({"type":"WARDROBE","prerender":"prRose"})"));
    EXPECT_FALSE(byInfo(R"({"type":"WARDROBE","prerender":"prNowhere"})"));
    // Checked without Await, because the point is that the answer is already there when the call
    // returns.
    auto none = service->GetPrerenderSlotByInfo<WardrobeAwardInfo>(R"({"type":"WARDROBE","prerender":""})");
    EXPECT_TRUE(none.IsCompleted() && !none.GetResult()) << "no name, no wait";

    // Made by hand, so it has loaded no pictures yet; its dependencies have to be injected before
    // it is used.
    const Ref<FortuneWardrobeService> fresh = New<FortuneWardrobeService>();
    AppContext::Inject(*fresh);
    const auto early = fresh->GetPrerenderSlotByName("prRose");
    const auto outside = fresh->GetPrerenderSlotByName("prStarlight");
    // Lets time pass without a load, so the lookup is shown to be waiting and not merely slow.
    Step(1);
    EXPECT_FALSE(early.IsCompleted()) << "a lookup before the load waits for it";
    Await(fresh->InitPrerenders({"prRose"}));
    // The load completes the lookups that were already waiting, not only those made after it.
    EXPECT_TRUE(Await(early));
    // A name that was not loaded answers with nothing instead of waiting forever, though its
    // picture exists.
    EXPECT_FALSE(Await(outside)) << "a name outside the loaded set";
    const Ref<FortuneWardrobeService> empty = New<FortuneWardrobeService>();
    AppContext::Inject(*empty);
    EXPECT_TRUE(empty->InitPrerenders({}).IsCompleted()) << "nothing to load completes at once";
}

// Talks to the server directly, so the limits are checked where they hold even if the editor's
// interface offers the wheel to nobody else.
TEST_F(FortuneWardrobe, OnlyAdministratorsAndContentManagersReachTheWheelsAndPrizesMustBeReadable) {
    Launch();
    const StandIn::Json slot = {{"langId", 1},         {"slotsType", 1},   {"slotsNumber", 2},
                                {"awardType", "KEYS"}, {"awardWeight", 3}, {"awardCount", 4},
                                {"awardInfo", ""},     {"startTime", 0},   {"endTime", 10}};
    EXPECT_EQ(PostEditorApi("fortuneWheel/updateWheelSlotByLang", EditorToken(UserRole::EDITOR), slot).Parsed()["code"],
              106);
    // Reading is closed to the editor role just as writing is, with the same code.
    EXPECT_EQ(PostEditorApi("fortuneWheel/getWheelDescriptorByLang", EditorToken(UserRole::EDITOR), {{"langId", 0}})
                  .Parsed()["code"],
              106);
    StandIn::Json unreadable = slot;
    unreadable["awardType"] = "WARDROBE";
    // The text breaks off inside the first prize, so it cannot be parsed as JSON.
    unreadable["awardInfo"] = "[{\"prerender\":";
    EXPECT_EQ(
        PostEditorApi("fortuneWheel/updateWheelSlotByLang", EditorToken(UserRole::CM), unreadable).Parsed()["code"],
        201);
    StandIn::Json unknown = slot;
    // An award name that the server does not know is refused with the same code as unreadable
    // prizes.
    unknown["awardType"] = "HATS";
    EXPECT_EQ(PostEditorApi("fortuneWheel/updateWheelSlotByLang", EditorToken(UserRole::CM), unknown).Parsed()["code"],
              201);
    // The unchanged slot passes for a content manager, so the refusals above come from the role or
    // the award and not from the other values.
    EXPECT_EQ(PostEditorApi("fortuneWheel/updateWheelSlotByLang", EditorToken(UserRole::CM), slot).Parsed(), true);
    // Compared as text, so names, order and types of the fields are all fixed. "KEYS" is stored as
    // the number 2.
    EXPECT_EQ(Wheel(1)["diamondsSlots"][2].dump(),
              R"({"awardType":2,"count":4,"info":"","startTime":0,"endTime":10,"weight":3})");
    EXPECT_EQ(Wheel(0)["diamondsSlots"][2]["count"], 5) << "other languages keep the wheel they had";
}

} // namespace
} // namespace Taleon::Editor
