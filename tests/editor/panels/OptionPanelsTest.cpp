/*
 * Opens a chapter in the editor, puts script rows under the caret and checks the option and look
 * panels that appear for them. Most tests follow one path: a row's text makes a panel, the panel
 * loads characters and builds a preview, and a tap, a pick or a direct handler call rewrites the
 * row, which is read back through Written(). Loading and building take time, so checks come after
 * a wait or a step. Two later tests skip the panels and measure the preview service itself,
 * counting background activities and texture bytes.
 */
#include "core/scene/SceneObjectExtensions.h"
#include "editor/chapter/ui/ChapterEditorScreen.h"
#include "editor/chapter/ui/EditorCodePanel.h"
#include "editor/chapter/ui/EditorRightPanel.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/panels/PanelTest.h"
#include "editor/panels/ui/content/ContentItemPanel.h"
#include "editor/panels/ui/content/SelectContentDialog.h"
#include "editor/panels/ui/instructions/AccessoriesOptionInstructionPanel.h"
#include "editor/panels/ui/instructions/ActorOptionInstructionPanel.h"
#include "editor/panels/ui/instructions/BackgroundOptionInstructionPanel.h"
#include "editor/panels/ui/instructions/CharacterOptionInstructionPanel.h"
#include "editor/panels/ui/instructions/ClothesAndAppearancesPanels.h"
#include "editor/panels/ui/instructions/HeroLookOptionPanels.h"
#include "editor/script/model/ChapterEditorSettings.h"
#include "editor/script/service/CharacterPreviews.h"
#include "engine/characters/model/Character.h"
#include "engine/characters/service/CharacterViewService.h"
#include "engine/characters/view/CharacterView.h"
#include "platform/async/Background.h"
#include "platform/scene/Graphics.h"
#include "platform/scene/Sprite.h"
#include "resources/bundles/AssetBundle.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"
#include "ui/text/UILabel.h"

#include <gtest/gtest.h>

namespace Taleon::Editor {
namespace {

// Backstage, book 3: Robin the hero, Elias and Nadia, and Bosun, a custom character.
class AnswerPanels : public PanelTest {
protected:
    // The 3 is the book whose hero the later tests load with GetHeroByBook(3), so the two must
    // change together. The settings default to an editable chapter; the read-only test passes its
    // own.
    Ref<ChapterEditorScreen> OpenBackstage(ChapterEditorScreen::Settings settings = {}) {
        return OpenChapter(301, 3, 1, 1, "The First Chapter", std::move(settings));
    }

    // The result of Child is dereferenced unchecked, so the name must exist under the panel. The
    // type has to be named by the caller, since nothing in the arguments tells it.
    template <class T>
    static Ref<T> Control(const Ref<Component>& panel, const QString& name) {
        return Child(panel, name)->GetComponent<T>();
    }

    // The search starts at the panel's own object, so a control of the same name elsewhere on the
    // screen is not picked up.
    static Ref<SceneObject> Child(const Ref<Component>& panel, const QString& name) {
        return panel->Owner()->FindDescendant(name);
    }

    static QString Shown(const Ref<Component>& panel) { return Control<UILabel>(panel, "TextPreview")->Text(); }

    /// The character in the preview, once it is built.
    Ref<SceneObject> WaitForPreview(const Ref<Component>& panel) {
        // Building is asynchronous, and a first child in the container is the sign that it has
        // ended. The child is fetched after the settling step and not before it, and the last one
        // is taken, so that if another look was added meanwhile the newest is returned.
        const Ref<SceneObject> container = Child(panel, "PreviewContainer");
        WaitFor("the preview", [container] { return container->ChildCount() > 0; });
        Step(SETTLE_SECONDS);
        return container->GetChild(container->ChildCount() - 1);
    }

    /// The names of the preview's layers: a layered character's item ids among them.
    static QStringList Layers(const Ref<SceneObject>& preview) {
        QStringList names;
        for (const Ref<SceneObject>& object : SceneObjectExtension::GetDescendants(preview)) {
            names << object->Name();
        }
        return names;
    }

    // Call this only after something has asked for the picker, since it starts by waiting for the
    // dialog. It has to return void because it uses ASSERT_NE; a failed assertion leaves this
    // function only, and the calling test goes on.
    void Pick(const QString& id) {
        const Ref<SelectContentDialog> picker = WaitForDialog<SelectContentDialog>();
        // The dialog can be there before its tiles are, and searching too early would find an
        // empty list.
        WaitFor("the tiles", [&] { return !picker->Panels().empty(); });
        Step(SETTLE_SECONDS);
        // A tile may have no content, so that is tested before its id is read. The iterator is
        // later compared with the end from another call to Panels(), which is valid only while the
        // calls refer to the same unchanged list.
        const auto tile = std::ranges::find_if(picker->Panels(), [&](const Ref<ContentItemPanel>& row) {
            return row->Content() && row->Content()->Id == id;
        });
        ASSERT_NE(tile, picker->Panels().end()) << id.toStdString();
        Tap((*tile)->Owner());
        // The callers check the row or the page's Listening flag straight afterwards, so the pick
        // has to be finished when this returns.
        WaitUntilClosed<SelectContentDialog>();
    }
};

TEST_F(AnswerPanels, APaidHairAnswerIsWrittenInFullOnOpeningAndTickingFreeClearsIt) {
    const Ref<ChapterEditorScreen> screen = OpenBackstage();
    // A price in the row is what makes the answer a paid one: the free toggle opens off and both
    // values land in their inputs. Compare the next test, where a row without a price opens with
    // the toggle on.
    const auto panel = ShowRow<HairOptionInstructionPanel>(screen, "*hairOption Rose | price=5 product=bs_rose");
    const Ref<SceneObject> preview = WaitForPreview(panel);
    Shot("HairOptionInstructionPanel");
    EXPECT_FALSE(Control<Toggle>(panel, "FreeToggle")->IsOn());
    EXPECT_EQ(Control<NumericInput>(panel, "PriceInput")->Value(), 5);
    EXPECT_EQ(Control<TextInput>(panel, "ProductInput")->Text(), "bs_rose");
    // back() on an empty list is undefined, so the test stops here if opening the panel wrote
    // nothing.
    ASSERT_FALSE(Written().isEmpty());
    EXPECT_EQ(Written().back(), "*hairOption Rose | price=5 product=bs_rose");
    // The hero is shown larger, where the template puts it.
    EXPECT_FLOAT_EQ(preview->LocalScale().X, 0.7f);
    EXPECT_FLOAT_EQ(preview->AnchoredPosition().Y, 0);

    // Going free removes price and product, and with no values left the pipe goes too: "Rose |
    // price=5 product=bs_rose" becomes just "Rose".
    Tap("FreeToggle");
    Step();
    EXPECT_EQ(Written().back(), "*hairOption Rose");
    EXPECT_FALSE(Child(panel, "PriceInput")->IsActiveSelf());
    EXPECT_FALSE(Child(panel, "ProductText")->IsActiveSelf());
    // Unticking brings the price input back at 0, not at the earlier 5: the old price is not
    // remembered.
    Tap("FreeToggle");
    Step();
    EXPECT_TRUE(Child(panel, "PriceInput")->IsActiveSelf());
    EXPECT_EQ(Control<NumericInput>(panel, "PriceInput")->Value(), 0);
}

TEST_F(AnswerPanels, AFreeHairAnswerOpensUntouchedAndTheHeadPickerWritesTheHeroAnswer) {
    const Ref<ChapterEditorScreen> screen = OpenBackstage();
    const auto hair = ShowRow<HairOptionInstructionPanel>(screen, "*hairOption Waves");
    WaitForPreview(hair);
    EXPECT_TRUE(Control<Toggle>(hair, "FreeToggle")->IsOn());
    EXPECT_TRUE(Written().isEmpty());

    const auto head = ShowRow<HeroOptionInstructionPanel>(screen, "*heroOption FaceEUR");
    WaitFor("the hero", [&] { return head->HasHero(); });
    Shot("HeroOptionInstructionPanel");
    Tap("ChangeButton");
    // The page stops listening while the picker is open and listens again once a pick has closed
    // it. A panel that left the flag off would fail the check after Pick.
    EXPECT_FALSE(Page()->Listening);
    Pick("FaceASN");
    EXPECT_TRUE(Page()->Listening);
    // The whole list is compared, not just its last entry, so this also shows that opening the
    // hero row wrote nothing and that the pick wrote exactly once.
    EXPECT_EQ(Written(), QStringList({"*heroOption FaceASN"}));
    EXPECT_EQ(Shown(head), "FaceASN");
}

TEST_F(AnswerPanels, AnAccessoryGainsItsTypeOnceTheHeroIsShownAndTheTypesComeInTheirOrder) {
    // The panel of a row whose type the list lacks fails to set up, and says why.
    Allow("invalid value: CLOTHES");
    const Ref<ChapterEditorScreen> screen = OpenBackstage();
    const auto panel = ShowRow<AccessoriesOptionInstructionPanel>(
        screen, "*accessoriesOption Glasses | title=\"Spectacles\" description=\"Instantly cleverer.\"");
    const Ref<SceneObject> preview = WaitForPreview(panel);
    Step(SETTLE_SECONDS);
    Shot("AccessoriesOptionInstructionPanel");
    ASSERT_FALSE(Written().isEmpty());
    // The row named no type; GLASSES is added right after the pipe, ahead of the title, and the
    // other values keep their text and order.
    EXPECT_EQ(Written().back(), "*accessoriesOption Glasses | typeAccessories=GLASSES title=\"Spectacles\" "
                                "description=\"Instantly cleverer.\"");
    EXPECT_FLOAT_EQ(preview->LocalScale().X, 0.3f);
    EXPECT_FLOAT_EQ(preview->AnchoredPosition().Y, 70);

    const Ref<Dropdown> types = Control<Dropdown>(panel, "AccessoriesType");
    // The order is part of the contract: a key's place here must equal its index in the dropdown,
    // so HAT is 1 and DECOR is 8. CLOTHES is absent on purpose, as the rejected row further down
    // relies on it.
    const QStringList keys = {"GLASSES", "HAT", "COULOMB", "BAG", "EARRING", "BRACELET", "RING", "TATTOO", "DECOR"};
    for (int i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(types->GetOptionIndex(keys[i]), i) << keys[i].toStdString();
    }
    // With nine keys the valid indexes are 0 to 8, so this asks for index 9, one past the end, and
    // expects an empty string, not a failure.
    EXPECT_TRUE(types->GetOptionValue(int(keys.size())).isEmpty());
    // The label is the translated word with only its first letter raised, so a translation "abc"
    // would be shown as "Abc".
    EXPECT_EQ(types->GetOptionValue(0), Translate("#glasses").at(0).toUpper() + Translate("#glasses").mid(1));

    // A type the list lacks makes no panel.
    Page()->MoveCaret(5, "*accessoriesOption Sweater | typeAccessories=CLOTHES");
    Step(SETTLE_SECONDS);
    EXPECT_FALSE(screen->RightPanel()->InstructionPanel());
    const auto again = ShowRow<AccessoriesOptionInstructionPanel>(
        screen, "*accessoriesOption Glasses | title=\"Spectacles\" description=\"Instantly cleverer.\"");
    WaitForPreview(again);

    // A new type is written at once; the preview waits for a pick.
    again->OnChangeTypeValue(1, "HAT");
    EXPECT_TRUE(Written().back().contains("typeAccessories=HAT ")) << Written().back().toStdString();
    // Quotes delimit values in a row, so those typed into a title are turned into spaces, and the
    // ends are trimmed. Here the space before the quote and the quote itself give the two spaces
    // in "Bobble  hat", while the closing quote and the spaces at both ends vanish.
    Control<TextInput>(again, "TitleInput")->SetText(" Bobble \"hat\" ");
    EXPECT_TRUE(Written().back().contains("title=\"Bobble  hat\" ")) << Written().back().toStdString();
}

TEST_F(AnswerPanels, AReadOnlyAnswerDisablesItsFieldsHidesItsPickerAndWritesNothing) {
    const Ref<ChapterEditorScreen> screen = OpenBackstage(ChapterEditorSettings::ReadonlyView());
    const auto panel = ShowRow<AccessoriesOptionInstructionPanel>(
        screen,
        "*accessoriesOption SeaGlass | typeAccessories=COULOMB title=\"Sea glass\" price=3 product=bs_seaglass");
    WaitForPreview(panel);
    for (const QString& name : {"PriceInput", "ProductInput", "TitleInput", "DescriptionInput"}) {
        EXPECT_FALSE(Child(panel, name)->IsInteractable()) << name.toStdString();
    }
    EXPECT_FALSE(Child(panel, "ChangeButton")->IsActiveSelf());
    // The row has a price, so in an editable chapter this tap would drop price and product and
    // rewrite the row. Here it must not reach the page at all.
    Tap("FreeToggle");
    Step();
    EXPECT_TRUE(Page()->CallsOf("replaceCurrentRow").empty());

    const auto character = ShowRow<CharacterOptionInstructionPanel>(
        screen, "*characterOption Suitor | actor=elias appearance=Groomed clothes=Sunday");
    // An editable character row is rewritten when the cast arrives, as the next test shows.
    // Checking for no writes means something only after that moment, hence the wait.
    WaitFor("the characters", [&] { return character->CharactersShown(); });
    for (const QString& name : {"FirstButtonContainer", "SecondButtonContainer", "ThirdButtonContainer"}) {
        EXPECT_FALSE(Child(character, name)->IsActiveSelf()) << name.toStdString();
    }
    EXPECT_FALSE(Control<Dropdown>(character, "ActorDropdown")->Interactable());
    EXPECT_TRUE(Page()->CallsOf("replaceCurrentRow").empty());
}

TEST_F(AnswerPanels, ACharacterAnswerIsRewrittenOnceTheCastArrivesAndACustomActorDropsTheClothes) {
    const Ref<ChapterEditorScreen> screen = OpenBackstage();
    const auto panel = ShowRow<CharacterOptionInstructionPanel>(
        screen, "*characterOption Fisherman | actor=elias appearance=Default clothes=Oilskin title=\"The fisherman\"");
    WaitFor("the characters", [&] { return panel->CharactersShown(); });
    const Ref<SceneObject> preview = WaitForPreview(panel);
    Shot("CharacterOptionInstructionPanel");
    // Exactly one write is expected, although its text equals the row. The assertion also guards
    // the index access below.
    ASSERT_EQ(Written().size(), 1);
    // Nothing of the row changed: it stays as written, its own answer text included.
    EXPECT_EQ(Written()[0],
              "*characterOption Fisherman | actor=elias appearance=Default clothes=Oilskin title=\"The fisherman\"");
    EXPECT_FLOAT_EQ(preview->LocalScale().X, 0.3f);
    EXPECT_FLOAT_EQ(preview->LocalScale().Y, 0.3f);
    EXPECT_FLOAT_EQ(preview->AnchoredPosition().Y, 70);
    EXPECT_TRUE(Layers(preview).join(' ').contains("mRaincoat")) << Layers(preview).join(' ').toStdString();
    const Ref<Dropdown> actors = Control<Dropdown>(panel, "ActorDropdown");
    // GetOptionIndex gives -1 for a key that is not listed: the hero cannot be chosen as the actor
    // of this answer.
    EXPECT_EQ(actors->GetOptionIndex("hero"), -1);
    EXPECT_EQ(actors->Value(), "elias");
    EXPECT_TRUE(Child(panel, "FirstButtonContainer")->IsActiveSelf());
    EXPECT_FALSE(Child(panel, "ThirdButtonContainer")->IsActiveSelf());

    // The handler is called directly with the index and key of the entry. A custom character has
    // no clothes, so the first two button containers give way to the third.
    panel->OnCharacterSelected(actors->GetOptionIndex("bosun"), "bosun");
    EXPECT_FALSE(Child(panel, "FirstButtonContainer")->IsActiveSelf());
    EXPECT_FALSE(Child(panel, "SecondButtonContainer")->IsActiveSelf());
    EXPECT_TRUE(Child(panel, "ThirdButtonContainer")->IsActiveSelf());
    // The answer's name is replaced by actor, appearance and clothes joined together: bosun +
    // Default + empty. The title belongs to the author and stays. After the reset button the
    // appearance is empty as well, which gives bosun + empty + empty.
    EXPECT_EQ(
        Written().back(),
        "*characterOption bosunDefaultempty | actor=bosun appearance=Default clothes=empty title=\"The fisherman\"");
    Tap("RezeroCustomButton");
    Step();
    EXPECT_EQ(Written().back(),
              "*characterOption bosunemptyempty | actor=bosun appearance=empty clothes=empty title=\"The fisherman\"");
}

TEST_F(AnswerPanels, TheClothesPanelTurnsThePresetOffAndAnotherActorDropsTheName) {
    const Ref<ChapterEditorScreen> screen = OpenBackstage();
    const auto panel = ShowRow<ClothesAndAppearancesPanel>(screen, "*clothes actor=elias name=Oilskin");
    WaitFor("the preview", [&] { return panel->Filled(); });
    const Ref<SceneObject> preview = WaitForPreview(panel);
    Shot("ClothesAndAppearancesPanel");
    EXPECT_TRUE(Written().isEmpty());
    EXPECT_TRUE(Child(panel, "ClothesIcon")->IsActiveSelf());
    EXPECT_FALSE(Child(panel, "AppearanceIcon")->IsActiveSelf());
    EXPECT_EQ(Control<Dropdown>(panel, "HeroDropdown")->GetOptionIndex("hero"), -1);
    EXPECT_TRUE(Layers(preview).join(' ').contains("mRaincoat"));

    // The list leaves out the hero, so elias is entry 0 and nadia entry 1. Oilskin belongs to
    // elias, so the name is removed from the row and the preview text becomes empty.
    panel->OnCharacterSelected(1, "nadia");
    EXPECT_EQ(Written().back(), "*clothes actor=\"nadia\"") << "the preset was the other actor's";
    EXPECT_TRUE(Shown(panel).isEmpty());
    // The row is rewritten at once, but the character follows later and may be null until then, so
    // the pointer is tested before its name.
    WaitFor("Nadia", [&] { return panel->CurrentCharacter() && panel->CurrentCharacter()->Name == "nadia"; });
    Tap("OffButton");
    Step();
    EXPECT_EQ(Written().back(), "*clothes actor=\"nadia\" name=off") << "the preset keeps the name the author gave it";
    EXPECT_EQ(Shown(panel), "OFF");
    panel->OnCharacterSelected(0, "elias");
    EXPECT_EQ(Written().back(), "*clothes actor=elias name=off") << "off holds for anyone";
    EXPECT_EQ(Shown(panel), "OFF");
}

TEST_F(AnswerPanels, TheHeroAndCustomLooksPreviewTheirOwnCharacter) {
    const Ref<ChapterEditorScreen> screen = OpenBackstage();
    const auto hero = ShowRow<ClothesAndAppearancesPanel>(screen, "*heroClothes name=Ember");
    WaitFor("the preview", [&] { return hero->Filled(); });
    const Ref<SceneObject> gown = WaitForPreview(hero);
    // A hero row has its character fixed, so the actor dropdown and its title are hidden; the row
    // for bosun below shows him selected in it.
    EXPECT_FALSE(Child(hero, "HeroDropdown")->IsActiveSelf());
    EXPECT_FALSE(Child(hero, "HeroTitle")->IsActiveSelf());
    ASSERT_TRUE(hero->CurrentCharacter());
    EXPECT_TRUE(hero->CurrentCharacter()->Hero);
    EXPECT_TRUE(Layers(gown).join(' ').contains("fGownEmber")) << Layers(gown).join(' ').toStdString();

    const auto bosun = ShowRow<ClothesAndAppearancesPanel>(screen, "*appearance actor=bosun name=Sailor");
    WaitFor("the preview", [&] { return bosun->Filled(); });
    WaitForPreview(bosun);
    Shot("ClothesAndAppearancesPanelCustom");
    ASSERT_TRUE(bosun->CurrentCharacter());
    EXPECT_EQ(bosun->CurrentCharacter()->Name, "bosun");
    EXPECT_TRUE(Child(bosun, "AppearanceIcon")->IsActiveSelf());
    EXPECT_EQ(Control<Dropdown>(bosun, "HeroDropdown")->Value(), "bosun");
    EXPECT_TRUE(Written().isEmpty());
}

TEST_F(AnswerPanels, ALookShownBeforeComesBackAtOnceAndAnyChangeIsBuiltAnew) {
    const Ref<ChapterEditorScreen> screen = OpenBackstage();
    const Ref<SceneObject> waves = WaitForPreview(ShowRow<HairOptionInstructionPanel>(screen, "*hairOption Waves"));
    const Ref<SceneObject> face = WaitForPreview(ShowRow<HeroOptionInstructionPanel>(screen, "*heroOption FaceEUR"));
    const auto again = ShowRow<HairOptionInstructionPanel>(screen, "*hairOption Waves");
    EXPECT_EQ(WaitForPreview(again), waves) << "kept when its panel went";
    // Follow which look is kept: Waves when FaceEUR is shown, FaceEUR when Waves comes back, then
    // Waves again when FaceASN replaces it. That last step pushes FaceEUR out, so it is destroyed.
    const Ref<SceneObject> other = WaitForPreview(ShowRow<HeroOptionInstructionPanel>(screen, "*heroOption FaceASN"));
    EXPECT_NE(other, face) << "another face";
    EXPECT_TRUE(::Taleon::IsDestroyed(face)) << "only the latest look is kept";

    // The hair that is kept now, for a character whose record has changed.
    const Ref<Character> hero = Await(Get<EditorCharacterService>()->GetHeroByBook(3));
    // The version is raised on a copy, so the loaded hero record keeps its own and can still match
    // the kept look at the end.
    const Ref<Character> edited = hero->Copy();
    ++edited->Version;
    const auto build = [](const Ref<Character>& character) {
        return Get<CharacterPreviews>()->Build(
            BuildInfo(character, AppearancePresets{character->FindAppearance(AppearancePresetType::HAIR, "Waves")}));
    };
    const Ref<CharacterView> rebuilt = Await(build(edited));
    EXPECT_NE(rebuilt->Owner(), waves);
    // This view was built outside any panel, so the test destroys it itself. The kept Waves must
    // survive that build, or the last check could not get it back.
    rebuilt->Owner()->Destroy();
    EXPECT_EQ(Await(build(hero))->Owner(), waves) << "the same record";
}

TEST_F(AnswerPanels, ALookBuiltAnewDecodesOnlyThePicturesThatNoLateLookHad) {
    OpenBackstage();
    Step(SETTLE_SECONDS);
    // The activity counter is shared by all background work. Anything still being prepared for the
    // chapter would be added to the first build's count, so it has to end before the kept pictures
    // are forgotten.
    WaitFor("the chapter's looks ahead", [] { return !Get<CharacterPreviews>()->PreparingAhead(); });
    AssetBundle::ForgetKeptPreviews();
    const Ref<Character> hero = Await(Get<EditorCharacterService>()->GetHeroByBook(3));
    // The work that each build sends to the pool: a picture's decoding among it.
    const auto build = [this, &hero](AppearancePresetType type, const char* id) {
        const qint64 before = Background::ActivitiesBegun();
        const Ref<CharacterView> view =
            Await(Get<CharacterPreviews>()->Build(BuildInfo(hero, AppearancePresets{hero->FindAppearance(type, id)})));
        // The view is destroyed after each build, so a later build that costs nothing owes it to
        // kept pictures and not to a surviving view.
        view->Owner()->Destroy();
        return Background::ActivitiesBegun() - before;
    };
    const qint64 waves = build(AppearancePresetType::HAIR, "Waves");
    // If the first build counted no work, the zero expected for the repeated one would prove
    // nothing.
    ASSERT_GT(waves, 0);
    build(AppearancePresetType::HEAD, "FaceASN");
    EXPECT_EQ(build(AppearancePresetType::HAIR, "Waves"), 0) << "a look built again, after another";
    const qint64 bob = build(AppearancePresetType::HAIR, "Bob");
    EXPECT_GT(bob, 0) << "its own hair";
    EXPECT_LT(bob, waves) << "only its own hair";
}

TEST_F(AnswerPanels, TheLooksOfRowsNearTheCaretAreDecodedAheadAtThePanelsSizeAndTheirPanelsDecodeNothing) {
    OpenBackstage();
    const Ref<CharacterPreviews> previews = Get<CharacterPreviews>();
    // The chapter's own rows near its first are asked for as it opens.
    Step(SETTLE_SECONDS);
    WaitFor("the chapter's looks ahead", [&] { return !previews->PreparingAhead(); });
    const Ref<Character> hero = Await(Get<EditorCharacterService>()->GetHeroByBook(3));
    const auto panel = [&hero, &previews] {
        return previews->Build(BuildInfo(hero, AppearancePresets{hero->FindAppearance("Bob")}));
    };
    // Each call of build overwrites this total, so a value needed later must be copied out before
    // the next build. A texture used by two images is counted twice.
    qsizetype pixelBytes = 0;
    // The work that a build sends to the pool, a picture's decoding among it, and the pixels that it holds.
    const auto build = [this, &pixelBytes](const std::function<Task<Ref<CharacterView>>()>& builder) {
        const qint64 before = Background::ActivitiesBegun();
        const Ref<CharacterView> view = Await(builder());
        pixelBytes = 0;
        for (const Ref<Image>& image : view->Owner()->GetComponentsInChildren<Image>(true)) {
            if (const Ref<Sprite> sprite = image->GetSprite()) {
                pixelBytes += sprite->GetTexture()->Pixels().sizeInBytes();
            }
        }
        view->Owner()->Destroy();
        return Background::ActivitiesBegun() - before;
    };
    AssetBundle::ForgetKeptPreviews();
    const qint64 unprepared = build(panel);

    AssetBundle::ForgetKeptPreviews();
    // Only the middle row names a look that can be prepared. The plain option and the unknown
    // actor with the preset off must neither fail nor keep PreparingAhead() true for ever.
    previews->PrepareAhead({"*option Not a look", "*hairOption Bob | price=3", "*clothes actor=nobody name=off"}, 3);
    WaitFor("the looks ahead", [&] { return !previews->PreparingAhead(); });
    const qint64 prepared = build(panel);
    // Saved now, because the repeated build in the next check resets the total.
    const qsizetype shownBytes = pixelBytes;
    EXPECT_EQ(prepared, build(panel)) << "the panel decodes no more than for a look just shown";
    EXPECT_LT(prepared, unprepared);
    // The view service is called directly to get the same look with whole pictures, as the
    // yardstick for size. The panel's version must take less than a third of its bytes: 1 MB shown
    // needs more than 3 MB here. The check for more than 0 keeps an empty preview from passing.
    build([&hero] {
        return Get<CharacterViewService>()->Build(BuildInfo(hero, AppearancePresets{hero->FindAppearance("Bob")}));
    });
    EXPECT_GT(shownBytes, 0);
    EXPECT_LT(shownBytes * 3, pixelBytes) << "the pictures at the panel's size, not whole";

    // There is no wait here: the flag is read right after the call, so a repeated row must not
    // start any work.
    previews->PrepareAhead({"*hairOption Bob | price=3"}, 3);
    EXPECT_FALSE(previews->PreparingAhead()) << "a row asked for lately";
}

TEST_F(AnswerPanels, TheClothesAnswerListsTheHeroFirstAndItsFirstEntryChangesNothing) {
    const Ref<ChapterEditorScreen> screen = OpenBackstage();
    const auto panel = ShowRow<ClothesOptionInstructionPanel>(
        screen, "*clothesOption Starlight | title=\"The diva\" price=10 product=bs_starlight");
    WaitFor("the preview", [&] { return panel->Filled(); });
    WaitForPreview(panel);
    Shot("ClothesOptionInstructionPanel");
    const Ref<Dropdown> actors = Control<Dropdown>(panel, "HeroDropdown");
    // Unlike the clothes row's panel, this one lists the hero, at index 0, and selects him when
    // the row names no actor. Choosing him again is therefore no change and writes nothing.
    EXPECT_EQ(actors->GetOptionIndex("hero"), 0);
    EXPECT_EQ(actors->Value(), "hero");
    panel->OnHeroSelected(0, "hero");
    EXPECT_TRUE(Written().isEmpty());
    EXPECT_TRUE(panel->CurrentCharacter()->Hero);

    panel->OnHeroSelected(1, "elias");
    // The preset was the hero's: it goes, and the pipe stays, so that the values after it are not read as its name.
    EXPECT_EQ(Written().back(), "*clothesOption | title=\"The diva\" price=10 product=bs_starlight actor=\"elias\"");
}

TEST_F(AnswerPanels, TheActorAnswerListsOnlyLayeredCharactersAndAPickNamesTheListedActor) {
    const Ref<ChapterEditorScreen> screen = OpenBackstage();
    // The actor in this row is in no list. Opening the panel leaves the row alone; the wrong name
    // is replaced only when a look is picked, by elias, the first entry.
    const auto panel = ShowRow<ActorOptionInstructionPanel>(screen, "*actorOption Groomed | actor=somebody");
    WaitFor("the characters", [&] { return panel->CharactersShown(); });
    Shot("ActorOptionInstructionPanel");
    const Ref<Dropdown> actors = Control<Dropdown>(panel, "ActorDropdown");
    EXPECT_EQ(actors->GetOptionIndex("elias"), 0);
    EXPECT_EQ(actors->GetOptionIndex("nadia"), 1);
    EXPECT_EQ(actors->GetOptionIndex("hero"), -1);
    EXPECT_EQ(actors->GetOptionIndex("bosun"), -1);
    EXPECT_TRUE(Written().isEmpty());

    Tap("ChangeButton");
    Pick("Default");
    EXPECT_EQ(Written().back(), "*actorOption Default | actor=elias");
    WaitForPreview(panel);
}

TEST_F(AnswerPanels, TheBackgroundAnswerOffersTheAdOnlyWhenFreeAndKeepsAnUnsetPanUnset) {
    const Ref<ChapterEditorScreen> screen = OpenBackstage();
    const auto panel = ShowRow<BackgroundOptionInstructionPanel>(
        screen, "*backOption bForest | title=\"The wood\" description=\"For getting lost in.\" ad=true");
    Shot("BackgroundOptionInstructionPanel");
    // The row has no pan, which the input shows as -1. That value stands for "unset" and must not
    // reach the row: even after the price is changed, no "pan=" may appear until a pan is really
    // set.
    EXPECT_EQ(Control<NumericInput>(panel, "PanNumericInput")->Value(), -1);
    EXPECT_TRUE(Control<Toggle>(panel, "AdToggle")->IsOn());
    EXPECT_TRUE(Child(panel, "AdToggle")->IsActiveSelf());
    EXPECT_TRUE(Written().isEmpty());

    // The answer opened free, so this tap makes it paid. The ad toggle is then hidden and also
    // switched off, and ad=true leaves the row. The price is still unset, so none is written until
    // 4 is entered.
    Tap("FreeToggle");
    Step();
    EXPECT_FALSE(Child(panel, "AdToggle")->IsActiveSelf());
    EXPECT_FALSE(Control<Toggle>(panel, "AdToggle")->IsOn());
    EXPECT_EQ(Written().back(), "*backOption bForest | title=\"The wood\" description=\"For getting lost in.\"");
    Control<NumericInput>(panel, "PriceInput")->SetValue(4);
    EXPECT_TRUE(Written().back().contains("price=4")) << Written().back().toStdString();
    EXPECT_FALSE(Written().back().contains("pan=")) << Written().back().toStdString();
    panel->OnPanChange(60);
    EXPECT_TRUE(Written().back().contains("pan=60")) << Written().back().toStdString();
}

TEST_F(AnswerPanels, AnswersWaitingForTheCastWriteNothingOnceTheirRowIsLeftAndOpenNoPicker) {
    Allow("dropped");
    Allow("waits for the book's hero");
    const Ref<ChapterEditorScreen> screen = OpenBackstage();
    SetPatience(0.05);
    Server().Hang("editor-api/characters/byBook");
    ShowRow<CharacterOptionInstructionPanel>(screen, "*characterOption Fisherman | actor=elias appearance=Default");
    Page()->MoveCaret(4, "@elias =3 I was born for it.");
    // The step is longer than the patience of 0.05, so the panel's wait runs out while the server
    // still hangs. After Heal a further second passes, giving a late reply the chance to write to
    // the row that now has the caret.
    Step(0.2);
    Server().Heal();
    Step(1);
    EXPECT_TRUE(Page()->CallsOf("replaceCurrentRow").empty());

    Server().Hang("editor-api/characters/heroByBook");
    const auto hair = ShowRow<HairOptionInstructionPanel>(screen, "*hairOption Bob");
    // The picker needs the hero, who has not arrived. The tap must then do nothing lasting: no
    // dialog opens, and the page goes on listening, since no closing picker would turn that back
    // on.
    Tap("ChangeButton");
    Step(0.2);
    EXPECT_FALSE(HasDialog<SelectContentDialog>());
    EXPECT_TRUE(Page()->Listening);
    EXPECT_FALSE(hair->HasHero());
    Server().Heal();
    SetPatience(15);
}

} // namespace
} // namespace Taleon::Editor
