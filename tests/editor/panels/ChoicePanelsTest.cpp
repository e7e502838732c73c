/*
 * Checks the editor's side panels for answer, item, video and stream rows: each test opens a
 * chapter, shows the panel of one script row and compares what its controls display and what it
 * writes back to the page. Edits come from setting control values, tapping, or calling the panel's
 * handlers directly, and the resulting text is read from Written() or from the page's
 * replaceCurrentRow calls. The fixture's helpers find controls by object name, so the tests depend
 * on the names in the panel layouts. The cast arrives asynchronously, so a test that reads or
 * picks a character waits for it first. Read-only screens go through the same panels.
 */
#include "editor/chapter/ui/ChapterEditorScreen.h"
#include "editor/chapter/ui/EditorCodePanel.h"
#include "editor/chapter/ui/EditorRightPanel.h"
#include "editor/panels/PanelTest.h"
#include "editor/panels/ui/content/ContentItemPanel.h"
#include "editor/panels/ui/content/SelectContentDialog.h"
#include "editor/panels/ui/instructions/ItemInstructionPanels.h"
#include "editor/panels/ui/instructions/StreamInstructionPanels.h"
#include "editor/panels/ui/instructions/TextOptionInstructionPanel.h"
#include "editor/script/model/ChapterEditorSettings.h"
#include "platform/scene/Graphics.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"
#include "ui/text/UILabel.h"

#include <gtest/gtest.h>

namespace Taleon::Editor {
namespace {

// Backstage, book 3: Robin the hero, Elias and Nadia, the custom Bosun; the properties charm, courage and insight.
class ChoicePanels : public PanelTest {
protected:
    // Default settings give an editable chapter; a test of the locked state passes ReadonlyView()
    // instead. The settings are moved on, so each call needs its own object.
    Ref<ChapterEditorScreen> OpenBackstage(ChapterEditorScreen::Settings settings = {}) {
        return OpenChapter(301, 3, 1, 1, "The First Chapter", std::move(settings));
    }

    // Returns only once the panel reports Filled(), because the relation list takes its options
    // from the loaded cast. A test that needs the panel while the cast is still on its way has to
    // call ShowRow itself.
    Ref<TextOptionInstructionPanel> ShowOption(const Ref<ChapterEditorScreen>& screen, const QString& row) {
        const auto panel = ShowRow<TextOptionInstructionPanel>(screen, row);
        WaitFor("the characters", [panel] { return panel->Filled(); });
        return panel;
    }

    // The name must belong to a descendant of the panel's own object, since the result of the
    // lookup is used without a null check.
    template <class T>
    static Ref<T> Control(const Ref<Component>& panel, const QString& name) {
        return Child(panel, name)->GetComponent<T>();
    }

    static Ref<SceneObject> Child(const Ref<Component>& panel, const QString& name) {
        return panel->Owner()->FindDescendant(name);
    }

    // Collects the stored keys behind the visible labels by selecting each option in turn and
    // reading Value(). The walk ends at the first option with an empty label, which is also what
    // an index past the end must yield. It leaves the list on its last option, so read the initial
    // value before calling this.
    static QStringList Keys(const Ref<Dropdown>& list) {
        QStringList keys;
        for (int i = 0; !list->GetOptionValue(i).isEmpty(); ++i) {
            list->SetValueIndex(i);
            keys << list->Value();
        }
        return keys;
    }

    static QString Shown(const Ref<Component>& panel) { return Control<UILabel>(panel, "TextPreview")->Text(); }

    static Ref<Sprite> Picture(const Ref<Component>& panel) {
        return Control<Image>(panel, "ImagePreview")->GetSprite();
    }

    // Without a second argument any picture will do. After a change of item, pass the sprite shown
    // before: the old picture can still be in place while the new one loads, and would end the
    // wait too early.
    void WaitForPicture(const Ref<Component>& panel, const Ref<Sprite>& other = nullptr) {
        WaitFor("the picture", [&] { return Picture(panel) && Picture(panel) != other; });
    }

    // Chooses an item in the picker as an author would, by tapping its tile, and returns when the
    // dialog has closed. The dialog must already have been asked for, usually by a tap on
    // ChangeButton.
    void Pick(const QString& id) {
        const Ref<SelectContentDialog> picker = WaitForDialog<SelectContentDialog>();
        WaitFor("the tiles", [&] { return !picker->Panels().empty(); });
        // Lets the freshly filled dialog come to rest before the tap, since a tile that is still
        // moving could be missed.
        Step(SETTLE_SECONDS);
        const auto tile = std::ranges::find_if(picker->Panels(), [&](const Ref<ContentItemPanel>& row) {
            // A tile may have no content yet, so that is tested before its id is read.
            return row->Content() && row->Content()->Id == id;
        });
        // A fatal assertion in a helper leaves only the helper, so the calling test goes on after
        // a missing tile; the return still keeps the end iterator from being dereferenced below.
        ASSERT_NE(tile, picker->Panels().end()) << id.toStdString();
        Tap((*tile)->Owner());
        WaitUntilClosed<SelectContentDialog>();
    }

    /// Which of the kinds' groups show: price, property, relation.
    static std::array<bool, 3> Groups(const Ref<Component>& panel) {
        // A paid answer gives {true, false, false}, a property answer {false, true, false}, and a
        // free one three times false. IsActiveSelf() looks at the group's own switch, whatever the
        // state of its parents.
        return {Child(panel, "PriceTypeContainer")->IsActiveSelf(), Child(panel, "PropTypeContainer")->IsActiveSelf(),
                Child(panel, "RelationTypeContainer")->IsActiveSelf()};
    }
};

// Opening a row with a stored condition must fill the controls without writing. The script's ">="
// appears in the list as the key more_or_equals, so operators are translated on the way in and
// back again on the way out.
TEST_F(ChoicePanels, APropertyAnswerOpensWithItsConditionAndTheListsOfferWhatThePlayerKnows) {
    const Ref<ChapterEditorScreen> screen = OpenBackstage();
    const auto panel = ShowOption(screen, "*option Dazzle the front row. | prop=(checkProp(\"charm\", \">=\", 3))");
    Shot("TextOptionInstructionPanel");
    EXPECT_EQ(Control<Dropdown>(panel, "ChoiceTypeDropdown")->Value(), "property");
    EXPECT_EQ(Control<Dropdown>(panel, "PropDropdown")->Value(), "charm");
    EXPECT_EQ(Control<Dropdown>(panel, "PropLogicDropdown")->Value(), "more_or_equals");
    EXPECT_EQ(Control<NumericInput>(panel, "PropValueInput")->Value(), 3);
    EXPECT_EQ(Control<TextInput>(panel, "TitleInput")->Text(), "Dazzle the front row.");
    EXPECT_EQ(Groups(panel), (std::array{false, true, false}));
    EXPECT_TRUE(Written().isEmpty());

    const Ref<Dropdown> kinds = Control<Dropdown>(panel, "ChoiceTypeDropdown");
    EXPECT_EQ(kinds->GetOptionValue(0), Translate("#freeTextOption"));
    EXPECT_EQ(Keys(kinds), QStringList({"free", "ad", "payable", "property", "relation"}));
    const QStringList operators = {"more", "more_or_equals", "equals", "less_or_equals", "less"};
    const Ref<Dropdown> propOperators = Control<Dropdown>(panel, "PropLogicDropdown");
    EXPECT_EQ(propOperators->GetOptionValue(1), ">= " + Translate("#more_or_equals"));
    EXPECT_EQ(Keys(propOperators), operators);
    EXPECT_EQ(Keys(Control<Dropdown>(panel, "RelationLogicDropdown")), operators);
    EXPECT_EQ(Keys(Control<Dropdown>(panel, "RelationTypeDropdown")),
              QStringList({"none", "enemy", "friend", "klover", "lover"}));
    const Ref<Dropdown> characters = Control<Dropdown>(panel, "RelationDropdown");
    // The hero is left out of the relation list, as a relation is checked towards somebody else;
    // -1 means the key is not among the options.
    EXPECT_EQ(characters->GetOptionIndex("hero"), -1);
    EXPECT_GE(characters->GetOptionIndex("elias"), 0);
    // Keys() has just run through every option of four lists, so this also shows that setting an
    // index from code is not taken for a choice of the author's.
    EXPECT_TRUE(Page()->CallsOf("replaceCurrentRow").empty());

    // Keys() left the operator list on "less", yet the row still says ">=": the panel edits its
    // stored instruction and does not collect the values of all its lists. Only the number goes
    // from 3 to 4, while charm comes back without its quotes.
    panel->OnPropValueChange(4);
    EXPECT_EQ(Written().back(), "*option Dazzle the front row. | prop=(checkProp(charm, \">=\", 4))");
}

// Follows one answer through the kinds. The default condition takes the first property or
// character offered, the operator ">" and the value 0, so switching to property gives
// checkProp(charm, ">", 0).
TEST_F(ChoicePanels, SwitchingAPlainAnswersKindWritesTheDefaultConditionOfThatKind) {
    const Ref<ChapterEditorScreen> screen = OpenBackstage();
    const auto panel = ShowOption(screen, "*option Just bow.");
    EXPECT_EQ(Groups(panel), (std::array{false, false, false}));
    EXPECT_EQ(Control<Dropdown>(panel, "ChoiceTypeDropdown")->Value(), "free");
    EXPECT_FALSE(Control<Toggle>(panel, "OnceToggle")->IsOn());
    EXPECT_TRUE(Written().isEmpty());

    // The handler receives the option's position and its key; 3 and 4 match the order free, ad,
    // payable, property, relation.
    panel->OnOptionTypeSelected(3, "property");
    EXPECT_EQ(Written(), QStringList({"*option Just bow. | prop=(checkProp(charm, \">\", 0))"}));
    EXPECT_EQ(Groups(panel), (std::array{false, true, false}));
    panel->OnOptionTypeSelected(4, "relation");
    EXPECT_EQ(Written().back(), "*option Just bow. | relation=(checkRelation(elias, \">\", 0))");
    Shot("TextOptionInstructionPanelRelation");
    // The relation type is an optional fourth argument, absent from the row until one is picked.
    panel->OnRelationTypeSelected(2, "friend");
    EXPECT_EQ(Written().back(), "*option Just bow. | relation=(checkRelation(elias, \">\", 0, friend))");

    // A paid answer's values stay in the instruction while another kind is written.
    panel->OnOptionTypeSelected(2, "payable");
    Control<NumericInput>(panel, "PriceInput")->SetValue(7);
    // A double quote would end the quoted attribute early, so each one becomes a space and the
    // ends are trimmed: bs_"bow" turns into bs_ bow, its closing quote vanishing with the trim.
    Control<TextInput>(panel, "ProductInput")->SetText("bs_\"bow\"");
    EXPECT_EQ(Written().back(), "*option Just bow. | price=7 product=\"bs_ bow\"");
    panel->OnOptionTypeSelected(0, "free");
    EXPECT_EQ(Written().back(), "*option Just bow.");
    panel->OnOptionTypeSelected(2, "payable");
    EXPECT_EQ(Written().back(), "*option Just bow. | price=7 product=\"bs_ bow\"");
    // The title follows the same rule although it stands unquoted in the row. Both inner quotes
    // become spaces, which leaves two spaces after Bow and one before the full stop, and the outer
    // spaces go.
    Control<TextInput>(panel, "TitleInput")->SetText(" Bow \"deeply\". ");
    EXPECT_EQ(Written().back(), "*option Bow  deeply . | price=7 product=\"bs_ bow\"");
}

// Guards a row whose character or operator the lists do not offer. Editing the number alone must
// leave "stranger" and "!=" as they are, quotes included; they change only when the author picks a
// replacement.
TEST_F(ChoicePanels, AnUnlistedOperatorOrNameIsKeptUntilTheAuthorPicksAnother) {
    const Ref<ChapterEditorScreen> screen = OpenBackstage();
    const auto panel =
        ShowOption(screen, "*option Ask for his autograph. | relation=(checkRelation(\"stranger\", \"!=\", 3))");
    // The lists show what the row holds, though they do not offer it.
    EXPECT_EQ(Control<Dropdown>(panel, "RelationLogicDropdown")->Value(), "not_equals");
    EXPECT_EQ(Control<Dropdown>(panel, "RelationDropdown")->Value(), "stranger");
    // Opening and closing the lists picks nothing.
    const std::size_t writes = Page()->CallsOf("replaceCurrentRow").size();
    for (const char* name : {"RelationDropdown", "RelationLogicDropdown"}) {
        const Ref<Dropdown> list = Control<Dropdown>(panel, name);
        // Passes the list its current index and value twice, as happens when it opens and when it
        // closes. Neither call differs from what the row holds, so no write may follow.
        list->OnDropdownValueChanged(list->ValueIndex(), list->Value());
        list->OnDropdownValueChanged(list->ValueIndex(), list->Value());
    }
    Step();
    EXPECT_EQ(Page()->CallsOf("replaceCurrentRow").size(), writes);
    panel->OnRelationValueChange(2);
    EXPECT_EQ(Written().back(), "*option Ask for his autograph. | relation=(checkRelation(\"stranger\", \"!=\", 2))");
    // Each pick replaces one part of the condition: less becomes "<", nadia replaces "stranger"
    // unquoted, and the 2 entered before stays.
    panel->OnRelationLogicSelected(4, "less");
    panel->OnRelationSelected(1, "nadia");
    EXPECT_EQ(Written().back(), "*option Ask for his autograph. | relation=(checkRelation(nadia, \"<\", 2))");
}

TEST_F(ChoicePanels, OpeningAndClosingTheListsOfAStoredConditionRewritesNoRow) {
    // Listed values that the script spells in quotes: written back they would lose them.
    const Ref<ChapterEditorScreen> screen = OpenBackstage();
    for (const auto& [row, lists] : {
             std::pair<QString, QStringList>{"*option Dazzle the front row. | prop=(checkProp(\"charm\", \">=\", 3))",
                                             {"PropDropdown", "PropLogicDropdown"}},
             {"*option Wave to Nadia. | relation=(checkRelation(\"nadia\", \"<\", 2))",
              {"RelationDropdown", "RelationLogicDropdown", "RelationTypeDropdown"}},
         }) {
        const auto panel = ShowOption(screen, row);
        // Counted after the panel has opened, so the comparison covers just the list events and
        // not anything written on opening or for the previous row.
        const std::size_t writes = Page()->CallsOf("replaceCurrentRow").size();
        for (const QString& name : lists) {
            const Ref<Dropdown> list = Control<Dropdown>(panel, name);
            list->OnDropdownValueChanged(list->ValueIndex(), list->Value());
            list->OnDropdownValueChanged(list->ValueIndex(), list->Value());
        }
        Step();
        EXPECT_EQ(Page()->CallsOf("replaceCurrentRow").size(), writes) << row.toStdString();
    }
}

// The cast's reply arrives after the caret has moved to another row. A late reply must not make
// the abandoned panel write, because replaceCurrentRow would then hit the row the caret is on now.
TEST_F(ChoicePanels, AnOptionLeftWhileTheCastIsLoadingWritesNothing) {
    Allow("dropped");
    const Ref<ChapterEditorScreen> screen = OpenBackstage();
    SetPatience(0.05);
    Server().Hang("editor-api/characters/byBook");
    // Uses ShowRow and not ShowOption, which would wait for a cast that cannot arrive while the
    // server hangs.
    ShowRow<TextOptionInstructionPanel>(screen, "*option Just bow.");
    Page()->MoveCaret(4, "@elias =3 I was born for it.");
    Step(0.2);
    Server().Heal();
    // Gives the answer time to come in once the server replies again; without this step the check
    // below would pass before anything could go wrong.
    Step(1);
    SetPatience(15);
    EXPECT_TRUE(Page()->CallsOf("replaceCurrentRow").empty());
}

// Covers both ways an edit could get through: the field must be closed to input, and a value set
// from code must not reach the page either.
TEST_F(ChoicePanels, AReadOnlyTextAnswerTakesNoInputAndReachesNothing) {
    const Ref<ChapterEditorScreen> screen = OpenBackstage(ChapterEditorSettings::ReadonlyView());
    const auto panel = ShowOption(screen, "*option Order champagne for the company. | price=5 product=bs_champagne");
    EXPECT_EQ(Groups(panel), (std::array{true, false, false}));
    bool takesInput = true;
    // Input can be blocked on any object above the field, so the walk combines the flags up to the
    // root; one disabled parent is enough to make the result false.
    for (Ref<SceneObject> object = Child(panel, "PriceInput"); object; object = object->Parent()) {
        takesInput = takesInput && object->IsInteractable();
    }
    EXPECT_FALSE(takesInput);
    Control<NumericInput>(panel, "PriceInput")->SetValue(9);
    Step();
    EXPECT_TRUE(Page()->CallsOf("replaceCurrentRow").empty());
}

// An item row in its long form is written once on opening, with the same text. Picking another
// item then exchanges the id and leaves the title in place.
TEST_F(ChoicePanels, TheItemRowIsWrittenInItsOwnFormAndAPickedItemIsWrittenAndShown) {
    const Ref<ChapterEditorScreen> screen = OpenBackstage();
    const auto panel = ShowRow<ItemInstructionPanel>(
        screen, "*item id=iTicket title=\"On the house\" name=\"A ticket for the front row\" button=\"Thank you\"");
    WaitForPicture(panel);
    Shot("ItemInstructionPanel");
    EXPECT_EQ(Shown(panel), "iTicket");
    EXPECT_EQ(Control<TextInput>(panel, "NameInput")->Text(), "A ticket for the front row");
    ASSERT_FALSE(Written().isEmpty());
    EXPECT_EQ(Written().back(),
              "*item id=iTicket title=\"On the house\" name=\"A ticket for the front row\" button=\"Thank you\"");
    // Kept for the wait after the pick, which needs a picture different from this one.
    const Ref<Sprite> ticket = Picture(panel);

    Tap("ChangeButton");
    // The page stops listening while the picker is open and starts again when it closes, so both
    // states are checked around Pick().
    EXPECT_FALSE(Page()->Listening);
    Pick("iLantern");
    EXPECT_TRUE(Page()->Listening);
    EXPECT_TRUE(Written().back().startsWith("*item id=iLantern title=\"On the house\" "))
        << Written().back().toStdString();
    EXPECT_EQ(Shown(panel), "iLantern");
    WaitForPicture(panel, ticket);

    // A row with nothing but the item keeps its short form until a text is filled.
    const auto plain = ShowRow<ItemInstructionPanel>(screen, "*item iCompass");
    // The count shows that the edits below really wrote: the last text equals the row as it was
    // opened, so comparing texts alone could not tell the two apart.
    const int before = int(Written().size());
    Control<TextInput>(plain, "ButtonInput")->SetText("Take \"it\"");
    EXPECT_EQ(Written().back(), "*item iCompass button=\"Take  it\"");
    Control<TextInput>(plain, "ButtonInput")->SetText("");
    EXPECT_EQ(Written().back(), "*item iCompass");
    EXPECT_GT(int(Written().size()), before);
}

// An answer without a price counts as free, which shows the ad switch and hides price and product.
// Turning the free switch off reverses this, and the price and product then join the attributes
// already in the row.
TEST_F(ChoicePanels, AFreeItemAnswerOffersTheAdAndAPaidOneItsPriceAndProduct) {
    const Ref<ChapterEditorScreen> screen = OpenBackstage();
    const auto panel = ShowRow<ItemOptionInstructionPanel>(screen, "*itemOption iCompass | title=\"Compass\"");
    WaitForPicture(panel);
    Shot("ItemOptionInstructionPanel");
    EXPECT_TRUE(Control<Toggle>(panel, "FreeToggle")->IsOn());
    EXPECT_FALSE(Child(panel, "PriceInput")->IsActiveSelf());
    EXPECT_TRUE(Child(panel, "AdToggle")->IsActiveSelf());
    EXPECT_TRUE(Written().isEmpty());

    Tap("FreeToggle");
    Step();
    EXPECT_TRUE(Child(panel, "PriceInput")->IsActiveSelf());
    EXPECT_TRUE(Child(panel, "ProductText")->IsActiveSelf());
    EXPECT_FALSE(Child(panel, "AdToggle")->IsActiveSelf());
    Control<NumericInput>(panel, "PriceInput")->SetValue(3);
    Control<TextInput>(panel, "ProductInput")->SetText("bs_compass");
    EXPECT_EQ(Written().back(), "*itemOption iCompass | title=\"Compass\" price=3 product=\"bs_compass\"");

    Tap("ChangeButton");
    Pick("iLetter");
    // Picking another item must carry over the title as well as the price and product entered a
    // moment ago.
    EXPECT_EQ(Written().back(), "*itemOption iLetter | title=\"Compass\" price=3 product=\"bs_compass\"");
    EXPECT_EQ(Shown(panel), "iLetter");
}

// Here the fields themselves are disabled and the button that opens the picker is hidden. The tap
// on FreeToggle must have no effect, and no call may have reached the page after both panels were
// shown.
TEST_F(ChoicePanels, AReadOnlyItemAnswerDisablesItsFieldsAndHidesItsPicker) {
    const Ref<ChapterEditorScreen> screen = OpenBackstage(ChapterEditorSettings::ReadonlyView());
    const auto panel = ShowRow<ItemOptionInstructionPanel>(screen, "*itemOption iLantern | price=2 product=bs_lantern");
    for (const QString& name : {"PriceInput", "ProductInput"}) {
        EXPECT_FALSE(Child(panel, name)->IsInteractable()) << name.toStdString();
    }
    EXPECT_FALSE(Child(panel, "ChangeButton")->IsActiveSelf());
    Tap("FreeToggle");
    Step();
    const auto item = ShowRow<ItemInstructionPanel>(screen, "*item id=iTicket title=\"On the house\"");
    EXPECT_FALSE(Child(item, "TitleInput")->IsInteractable());
    EXPECT_FALSE(Child(item, "ChangeButton")->IsActiveSelf());
    EXPECT_TRUE(Page()->CallsOf("replaceCurrentRow").empty());
}

// Unlike the relation list of an answer, the owner of a channel may be the hero. Edits rewrite the
// whole line with the attributes in a fixed order, wherever the edited one stands.
TEST_F(ChoicePanels, TheVideoChannelOffersTheWholeCastAndWritesEachEdit) {
    const Ref<ChapterEditorScreen> screen = OpenBackstage();
    const auto panel = ShowRow<YoutubeInstructionPanel>(
        screen, "*youtube actor=nadia channel=\"Backstage\" title=\"Ten trapdoors you won't believe\" likes=812 "
                "dislikes=3 views=15200 subscribers=940");
    WaitFor("the characters", [panel] { return panel->Inited(); });
    Shot("YoutubeInstructionPanel");
    const Ref<Dropdown> owners = Control<Dropdown>(panel, "CharacterDropdown");
    EXPECT_GE(owners->GetOptionIndex("hero"), 0);
    EXPECT_EQ(owners->Value(), "nadia");
    EXPECT_EQ(Control<NumericInput>(panel, "LikesInput")->Value(), 812);
    EXPECT_EQ(Control<TextInput>(panel, "ChannelInput")->Text(), "Backstage");
    EXPECT_TRUE(Written().isEmpty());

    Control<TextInput>(panel, "TitleInput")->SetText("Trap\"doors\"");
    EXPECT_EQ(Written().back(), "*youtube actor=nadia channel=\"Backstage\" title=\"Trap doors\" likes=812 dislikes=3 "
                                "views=15200 subscribers=940");
    // A negative number removes its attribute: dislikes=3 is gone from the row expected below,
    // while the other counts stay.
    Control<NumericInput>(panel, "DislikesInput")->SetValue(-1);
    Tap("SubscribedToggle");
    Step();
    panel->OnCharacterSelected(owners->GetOptionIndex("hero"), "hero");
    EXPECT_EQ(Written().back(), "*youtube actor=hero channel=\"Backstage\" title=\"Trap doors\" likes=812 "
                                "views=15200 subscribed=True subscribers=940");
}

// While the cast is loading, a tap on the switch is remembered but not written. The next number
// edit writes the row, and the switch goes out with it as subscribed=True.
TEST_F(ChoicePanels, TheStreamWritesItsSwitchOnlyOnceTheCastIsIn) {
    const Ref<ChapterEditorScreen> screen = OpenBackstage();
    SetPatience(0.05);
    Server().Hang("editor-api/characters/byBook");
    const auto panel = ShowRow<TwitchInstructionPanel>(
        screen, "*twitch actor=elias title=\"Learning my lines, live\" views=310 viewers=12");
    Tap("SubscribedToggle");
    Step();
    EXPECT_TRUE(Written().isEmpty());
    Control<NumericInput>(panel, "ViewersInput")->SetValue(40);
    EXPECT_EQ(Written(), QStringList({"*twitch actor=elias title=\"Learning my lines, live\" views=310 viewers=40 "
                                      "subscribed=True"}));
    Server().Heal();
    SetPatience(15);
    // Only now is the list filled, so the stored actor can be checked and another one picked.
    WaitFor("the characters", [panel] { return panel->Inited(); });
    Shot("TwitchInstructionPanel");
    EXPECT_EQ(Control<Dropdown>(panel, "CharacterDropdown")->Value(), "elias");
    panel->OnCharacterSelected(1, "nadia");
    EXPECT_TRUE(Written().back().startsWith("*twitch actor=nadia ")) << Written().back().toStdString();
}

// Waits for the cast in both panels before looking, so that the checks also cover the state after
// the lists are filled, when a panel could have enabled its controls again.
TEST_F(ChoicePanels, AReadOnlyStreamTakesNoChange) {
    const Ref<ChapterEditorScreen> screen = OpenBackstage(ChapterEditorSettings::ReadonlyView());
    const auto panel = ShowRow<TwitchInstructionPanel>(screen, "*twitch actor=elias title=\"Live\" views=310");
    WaitFor("the characters", [panel] { return panel->Inited(); });
    for (const QString& name : {"TitleInput", "ViewsInput", "ViewersInput", "SubscribedToggle"}) {
        EXPECT_FALSE(Child(panel, name)->IsInteractable()) << name.toStdString();
    }
    EXPECT_FALSE(Control<Dropdown>(panel, "CharacterDropdown")->Interactable());
    const auto video = ShowRow<YoutubeInstructionPanel>(screen, "*youtube actor=nadia title=\"Live\"");
    WaitFor("the characters", [video] { return video->Inited(); });
    for (const QString& name : {"ChannelInput", "LikesInput", "SubscribersInput", "SubscribedToggle"}) {
        EXPECT_FALSE(Child(video, name)->IsInteractable()) << name.toStdString();
    }
    EXPECT_FALSE(Control<Dropdown>(video, "CharacterDropdown")->Interactable());
}

} // namespace
} // namespace Taleon::Editor
