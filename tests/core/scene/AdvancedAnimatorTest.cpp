/*
 * Drives an animator with three short states through a component that reports their starts and
 * completions and rests in named wait states. The chain runs from open through idle to close, and
 * since idle is a wait state it halts there until a parameter is set. Each test moves time on with
 * Step and then looks at the calls made or the current state.
 */
#include "core/scene/AdvancedAnimator.h"
#include "platform/animation/Animator.h"
#include "support/SceneTest.h"

namespace Taleon {
namespace {

class AdvancedAnimation : public SceneTest {
protected:
    AdvancedAnimation() {
        _animator->AddState({.Name = "open", .Length = 0.2F, .Next = "idle"});
        _animator->AddState({.Name = "idle", .Length = 0.2F, .Next = "close"});
        _animator->AddState({.Name = "close", .Length = 0.2F, .Trigger = "Close"});
        _advanced = _object->AddComponent<AdvancedAnimator>();
        _advanced->SetWaitAnimationNames({"idle"});
    }

    // Members are initialised in the order they are declared, so the object has to stand before
    // the animator that is added to it.
    Ref<SceneObject> _object = SceneObject::Create("dialog");
    Ref<Animator> _animator = _object->AddComponent<Animator>();
    Ref<AdvancedAnimator> _advanced;
};

TEST_F(AdvancedAnimation, ReportsAStateAndRestsInAWaitState) {
    QStringList heard;
    _advanced->RegisterStateStartHandler("open", this, [&] { heard << "start"; });
    _advanced->RegisterStateCompleteHandler("open", this, [&] { heard << "end"; });

    Step(1);
    // A completion is reported again on each frame while it holds, so either one or two reports
    // are accepted.
    EXPECT_THAT(heard.join(" ").toStdString(), testing::MatchesRegex("start( end){1,2}"));
    EXPECT_EQ(_animator->CurrentStateName(), "idle");
    EXPECT_FALSE(_advanced->IsActive());

    // No state names this parameter, yet setting it is enough to end the wait and let idle go on
    // to close.
    _advanced->SetBool("Anything", true);
    Step(1);
    EXPECT_EQ(_animator->CurrentStateName(), "close");
}

TEST_F(AdvancedAnimation, RepeatsACompletionEveryFrameUntilUnregistered) {
    int calls = 0;
    _advanced->RegisterStateCompleteHandler("close", this, [&] {
        // The handler removes itself during its own call, and the count stays at three although
        // the step goes on.
        if (++calls == 3) {
            _advanced->UnregisterStateCompleteHandler("close", this);
        }
    });
    _advanced->SetTrigger("Close");

    Step(0.1);
    EXPECT_EQ(calls, 0);
    Step(1);
    EXPECT_EQ(calls, 3);
}

TEST_F(AdvancedAnimation, WritesItsParametersAgainOnActivationUntilReset) {
    const auto stateAfterReactivation = [this] {
        _object->SetActive(false);
        _object->SetActive(true);
        // Half the length of "open", so that state cannot have run out: "close" can only come from
        // the trigger being written again.
        Step(0.1);
        return _animator->CurrentStateName();
    };
    _advanced->SetTrigger("Close");
    Step(0.1);
    EXPECT_EQ(stateAfterReactivation(), "close");
    _advanced->ResetVars();
    EXPECT_EQ(stateAfterReactivation(), "open");
}

} // namespace
} // namespace Taleon
