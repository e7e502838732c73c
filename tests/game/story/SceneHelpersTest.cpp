/*
 * Calls the story's scene helpers directly, without playing a script: the typewriter, bubble line
 * counts, zoom, shakes, avatar placement and the kind of an answer. The scene tests build small
 * objects of known size, run a helper, await or step its task, and compare the resulting transform
 * or text with numbers worked out beforehand. Where many inputs matter, a table of cases feeds one
 * loop, and the cases share one object, so each call also has to cope with what the previous one
 * left.
 */
#include "engine/characters/model/Character.h"
#include "engine/model/ChoiceModel.h"
#include "game/story/background/ShakerHelper.h"
#include "game/story/background/ZoomHelper.h"
#include "game/story/bubbles/BubbleMetrics.h"
#include "game/story/bubbles/TextAnimationComponent.h"
#include "game/story/choices/AnswerList.h"
#include "game/story/scene/AligningAvatarUtil.h"
#include "platform/async/FrameClock.h"
#include "platform/scene/Graphics.h"
#include "support/SceneTest.h"

namespace Taleon {

namespace {

class SceneHelpers : public SceneTest {
protected:
    static Ref<SceneObject> Box(Vector2 size, const Ref<SceneObject>& parent = nullptr, const QString& name = "Box") {
        const auto box = SceneObject::Create(name, parent);
        box->SetSize(size);
        return box;
    }

    // Takes the label from the real bubble prefab, so that line counts and typing run against the
    // label set-up used there and not a bare one.
    static Ref<Label> BubbleLabel() {
        return Instantiate("pfAuthorBubblePanel", CreateCanvas())->FindDescendant("Question")->GetComponent<Label>();
    }
};

TEST_F(SceneHelpers, TypewriterHidesTheRestOfTheTextWithoutItsColours) {
    const auto label = BubbleLabel();
    const auto typewriter = label->Owner()->AddComponent<TextAnimationComponent>();
    // Each expected text is the state right after the call, with one character visible and the
    // rest under a transparent colour. In the second case the </color> after "Hi" is dropped from
    // the hidden part, since it would end the transparent colour too early, while the bold tags
    // stay. The emoji takes two UTF-16 units in a QString and must not be split.
    const std::pair<QString, QString> firstSteps[] = {
        {"Hello", "H<color=#00000000>ello</color>"},
        {"<color=red>Hi</color> <b>you</b>", "<color=red>H<color=#00000000>i <b>you</b></color>"},
        {"😀!", "😀<color=#00000000>!</color>"},
        {"<b></b>", "<b></b></color>"},
        {"", ""},
    };
    for (const auto& [text, expected] : firstSteps) {
        // The task is not awaited, because the first step has to be in the label by the time
        // ShowText returns.
        typewriter->ShowText(label, text).Forget();
        EXPECT_EQ(label->Text(), expected);
    }
}

TEST_F(SceneHelpers, TypewriterCallsBackAtOnceTypesOnPastItsTaskAndStopsWhenHidden) {
    const auto label = BubbleLabel();
    const auto typewriter = label->Owner()->AddComponent<TextAnimationComponent>();
    // Five characters times 24 make 120, long enough that typing is still going on when the task
    // completes after about 0.33 seconds.
    const QString text = QString("word ").repeated(24);
    bool called = false;
    const double start = FrameClock::Time();
    const Task<> shown = typewriter->ShowText(label, text, [&] { called = true; });
    EXPECT_TRUE(called);
    Await(shown);
    EXPECT_NEAR(FrameClock::Time() - start, 0.33, 0.02);
    // While typing goes on, the colour tag sits inside the text and breaks the match; once all is
    // visible, the label starts with the whole text.
    EXPECT_FALSE(label->Text().startsWith(text));
    Step(0.5);
    EXPECT_TRUE(label->Text().startsWith(text));

    typewriter->ShowText(label, text).Forget();
    Step(0.1);
    typewriter->HideTextImages();
    // Stepping a full second is longer than the whole text needed above, so typing that had
    // survived the hiding would show up in the label.
    Step(1);
    EXPECT_EQ(label->Text(), "");
}

TEST_F(SceneHelpers, BubblesComeInFewSizes) {
    const auto label = BubbleLabel();
    // The columns are the real line count, then the results for the arguments 5 and 6. One to
    // three lines count as 3, four lines are raised to the argument, 6 and 7 stay as they are, and
    // 12 is held at 9.
    const int cases[][3] = {{1, 3, 3}, {3, 3, 3}, {4, 5, 6}, {6, 6, 6}, {7, 7, 7}, {12, 9, 9}};
    for (const auto [lines, ofActor, ofNarrator] : cases) {
        const QString text = QStringList(lines, "line").join("<br>");
        EXPECT_EQ(BubbleMetrics::CountLines(*label, text, 5), ofActor) << lines;
        EXPECT_EQ(BubbleMetrics::CountLines(*label, text, 6), ofNarrator) << lines;
    }
}

TEST_F(SceneHelpers, ZoomKeepsItsFirstOriginAndNeverDividesByZero) {
    const auto container = Box({}, Box({1000, 1000}));
    ZoomHelper zoom;
    Await(zoom.Zoom(container, {100, 0, 50, 100, false}));
    EXPECT_FALSE(zoom.GetZoomState()->Zoomed) << "there is no background yet";

    Box({2000, 1000}, container);
    // The container moves only after the call without a background, so a later return to (40, 0)
    // also shows that the earlier call fixed no origin.
    container->SetLocalPosition({40, 0});
    Await(zoom.Zoom(container, {100, -100, 50, 100, false}));
    EXPECT_EQ(container->LocalPosition(), Vector2(-1500, 500));
    EXPECT_EQ(container->LocalScale(), Vector2(2, 2));

    // The scales fit 100 / (100 - value): 50 gives 2, and 100 is held at 99, which gives 100 where
    // the full value would divide by zero.
    Await(zoom.Zoom(container, {0, 0, 100, 100, false}));
    EXPECT_FLOAT_EQ(container->LocalScale().X, 100);
    EXPECT_EQ(zoom.GetZoomState()->Scale, 99);

    // A new helper knows nothing but the saved state, so the origin must be part of it. It is the
    // position before the first zoom, (40, 0), and not (-1500, 500), where the second one began.
    ZoomHelper restored;
    restored.Init(*zoom.GetZoomState());
    Await(restored.ResetZoom(container, 500));
    EXPECT_EQ(container->LocalPosition(), Vector2(40, 0));
    EXPECT_EQ(container->LocalScale(), Vector2(1, 1));
}

TEST_F(SceneHelpers, EachKindOfShakeStaysWithinItsForceAndComesToRest) {
    const auto box = Box({100, 100});
    // Each function measures the distance from rest: zero position, zero rotation, or a scale of
    // one. The kinds share a box, so one that did not come to rest would spoil the next.
    const std::pair<QString, std::function<float()>> kinds[] = {
        {"position", [&] { return box->AnchoredPosition().Magnitude(); }},
        {"rotation", [&] { return std::abs(box->Rotation()); }},
        {"scale", [&] { return (box->LocalScale() - Vector2(1, 1)).Magnitude(); }},
    };
    for (const auto& [kind, displacement] : kinds) {
        const Task<> shake = ShakerHelper::Shake(box, {kind, false, 500, 50, 50, 10, 0, true});
        float widest = 0;
        // The condition runs as time is stepped, so it doubles as the place to sample the widest
        // displacement.
        StepUntil([&] {
            widest = std::max(widest, displacement());
            return shake.IsCompleted();
        });
        EXPECT_GT(widest, 0.2) << kind.toStdString();
        EXPECT_LE(widest, 0.501);
        EXPECT_NEAR(displacement(), 0, 1e-5);
    }
}

TEST_F(SceneHelpers, AvatarsAreAlignedByTheirPreviewOrTheirOwnPosition) {
    const auto figure = Box({1024, 2048});
    Box({540, 300}, figure, "avatarPreview")->SetLocalPosition({0, 540});
    AligningAvatarUtil::PlaceAvatar(figure, Box({100, 120}), nullptr);
    // At a scale of 0.0926 the preview's offset of 540 becomes 50, and the figure's Y of -50
    // cancels it, which brings the preview to the middle.
    EXPECT_NEAR(figure->LocalScale().X, 0.0926, 1e-4);
    EXPECT_NEAR(figure->LocalPosition().Y, -50, 1e-3);

    // With a stored position the coordinates come out doubled and negated: 10 gives -20, and -20
    // gives 40. The flip then negates the X of both scale and position and leaves Y alone.
    AligningAvatarUtil::PlaceAvatar(figure, Box({200, 200}), New<AvatarPosition>(AvatarPosition{10, -20, 0}));
    EXPECT_EQ(figure->AnchorMin(), Vector2(0, 1));
    EXPECT_EQ(figure->AnchoredPosition(), Vector2(-20, 40));
    AligningAvatarUtil::FlipHorizontal(figure, true);
    EXPECT_EQ(figure->LocalScale(), Vector2(-2, 2));
    EXPECT_EQ(figure->AnchoredPosition(), Vector2(20, 40));
}

TEST(Answers, TheFirstRuleThatHoldsDecidesTheirKind) {
    using enum TextOptionType;
    // Most cases satisfy several rules at once to pin their order: an ad beats a property, a
    // relation beats a property, and an owned product beats both its price and an ad.
    // IsRecalculated alone means purchased, but together with UsedOffer and a product not owned it
    // is payable.
    const std::pair<ChoiceOptionModel, TextOptionType> cases[] = {
        {{}, FREE},
        {{.Price = 5, .Product = "other", .RelationActor = "elias"}, PAYABLE},
        {{.Product = "other", .IsRecalculated = true, .UsedOffer = true}, PAYABLE},
        {{.Price = 5, .Product = "owned"}, PURCHASED},
        {{.IsRecalculated = true}, PURCHASED},
        {{.Product = "owned", .IsAd = true}, PURCHASED},
        {{.IsAd = true, .PropType = "courage"}, AD},
        {{.RelationActor = "elias", .PropType = "courage"}, RELATION},
        {{.PropType = "courage"}, PROPERTY},
    };
    for (const auto& [option, kind] : cases) {
        EXPECT_EQ(AnswerList::GetTextOptionType(option, {{.Name = "owned"}}), kind) << &option - &cases[0].first;
    }
}

} // namespace

} // namespace Taleon
