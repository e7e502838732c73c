/*
 * Exercises the background preview helpers on small scenes built by hand: scaling a background
 * into its parent, applying an instruction's shown and hidden names to an animated one, and the
 * cases that end without a sprite. The animated test runs the whole path, from a parsed command
 * through a filled preview to the state of the scene after a step.
 */
#include "editor/script/ui/BackgroundUtils.h"

#include "editor/script/model/instructions/BackgroundInstructions.h"
#include "editor/script/service/InstructionService.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Graphics.h"
#include "resources/catalogue/AssetMetaDescriptor.h"
#include "resources/templates/UniBackSettings.h"
#include "support/SceneTest.h"

namespace Taleon::Editor {
namespace {

class BackgroundPreviews : public SceneTest {
protected:
    // Creates a child with a known starting state and registers it under its name in
    // HiddenElements, the table that ties names in an instruction to scene objects. The background
    // must already carry UniBackSettings, since the component is fetched here and used at once.
    static Ref<SceneObject> Element(const Ref<SceneObject>& background, const QString& name, bool active) {
        const Ref<SceneObject> element = SceneObject::Create(name, background);
        element->SetActive(active);
        background->GetComponent<UniBackSettings>()->HiddenElements.Set(name, element);
        return element;
    }
};

TEST_F(BackgroundPreviews, FitTheLargerSideToTheParent) {
    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    parent->SetSize({800, 600});
    const Ref<SceneObject> background = SceneObject::Create("Back", parent);
    background->SetSize({2048, 1024});
    // The width decides: 800 / 2048 = 0.390625, which makes the height 400. The height ratio, 600
    // / 1024 = 0.5859375, would make the width 1200 and overflow the parent's 800.
    EXPECT_FLOAT_EQ(BackgroundUtils::CalculateScale(*background, *parent), 0.390625F);
    // An offset set beforehand lets the last check prove that attaching moves the background back
    // to 0, not merely that it started there.
    background->SetAnchoredPosition({30, 40});
    BackgroundUtils::AttachToParent(background);
    EXPECT_FLOAT_EQ(background->LocalScale().X, 0.390625F);
    EXPECT_FLOAT_EQ(background->AnchoredPosition().X, 0);
}

TEST_F(BackgroundPreviews, HideWhatTheHiddenSetNamesAndLeaveTheOthersAlone) {
    const Ref<SceneObject> content = SceneObject::Create("Content");
    const Ref<SceneObject> holder = SceneObject::Create(BackgroundUtils::ANIM_CONTAINER_NAME, content);
    const Ref<SceneObject> animated = SceneObject::Create("Uni", holder);
    animated->AddComponent<UniBackSettings>();
    const Ref<Animator> animator = animated->AddComponent<Animator>();
    const Ref<SceneObject> a = Element(animated, "a", true);
    const Ref<SceneObject> b = Element(animated, "b", true);
    const Ref<SceneObject> c = Element(animated, "c", false);
    const Ref<SceneObject> d = Element(animated, "d", true);
    const Ref<SceneObject> e = Element(animated, "e", false);
    // The plus sign separates names. Here a is in both lists, b only in hidden, e only in shown,
    // and c and d in neither, so the five elements cover each combination.
    const auto instruction =
        InstructionService::Parse("*background uni shown=\"a+e\" hidden=\"a+b\"").As<BaseBackgroundInstruction>();

    const Ref<SceneObject> container = SceneObject::Create("AnimContainer");
    BackgroundPreview preview{.Id = "uni",
                              .Content = content,
                              .AssetType = AssetType::UNIBACK,
                              .AnimContainer = container,
                              .StaticImage = nullptr,
                              .Instruction = instruction};
    BackgroundUtils::UpdatePreview(preview);
    Step();

    // The animated object began as a grandchild of content, so it has to be moved to the container
    // to outlive content, which is destroyed.
    EXPECT_EQ(animated->Parent(), container);
    EXPECT_FALSE(animator->IsEnabled());
    EXPECT_TRUE(::Taleon::IsDestroyed(content));
    // Hidden wins over shown for a name in both lists.
    EXPECT_FALSE(a->IsActiveSelf());
    EXPECT_FALSE(b->IsActiveSelf());
    // Unnamed elements keep their starting state: c stays inactive and d stays active.
    EXPECT_FALSE(c->IsActiveSelf());
    EXPECT_TRUE(d->IsActiveSelf());
    EXPECT_TRUE(e->IsActiveSelf());
}

TEST_F(BackgroundPreviews, AskNoAddressForAStaticBackground) {
    const auto still = New<AssetMetaDescriptor>();
    still->Type = AssetType::BACKGROUND;
    EXPECT_FALSE(Await(BackgroundUtils::TryGetSpriteFromVideoBackground(still)));

    bool called = false;
    const Ref<Image> image = SceneObject::Create("Still")->AddComponent<Image>();
    const BackgroundPreview video{.Id = "", .AssetType = AssetType::VIDBACK, .StaticImage = image};
    BackgroundUtils::GenerateBackgroundTemplate(video, [&called] { called = true; });
    // Read straight after the call, with no step or await between, so the callback has to run
    // before GenerateBackgroundTemplate returns, even when no sprite is set.
    EXPECT_TRUE(called);
    EXPECT_FALSE(image->GetSprite());
}

} // namespace
} // namespace Taleon::Editor
