#pragma once

#include "game/story/model/StoryEnums.h"
#include "platform/async/Task.h"
#include "ui/binding/Describer.h"

namespace Taleon {

class AdvancedAnimator;
class AssetDescriptorAccess;
class AssetManager;
class StoryContext;

/// Shows which property or relation has decided the story's way. It destroys itself when its animation has run.
class BranchPanel : public Component {
public:
    static void Describe(Describer<BranchPanel>& d);

protected:
    /// Fills one of the template's cards with a property's picture or an actor's portrait.
    Task<> Fill(Ref<SceneObject> card, QString operand, BranchType branchType);
    void OnFinished();

    Ref<AdvancedAnimator> _advancedAnimator;

private:
    Ref<AssetManager> _assetManager;
    Ref<AssetDescriptorAccess> _assetDescriptorAccess;
    Ref<StoryContext> _storyContext;
};

/// One property or actor, which was measured against a number.
class OnePentaBranchPanel final : public BranchPanel {
public:
    static void Describe(Describer<OnePentaBranchPanel>& d);
    void Init(const QString& goal, BranchType branchType, bool isRightSide);

private:
    Ref<SceneObject> _card;
};

/// Two properties or actors, of which one prevails.
class TwoPentaBranchPanel final : public BranchPanel {
public:
    static void Describe(Describer<TwoPentaBranchPanel>& d);
    void Init(const QString& left, const QString& right, BranchType branchType, bool isRightSide);

private:
    Ref<SceneObject> _leftChoiceContainer;
    Ref<SceneObject> _rightChoiceContainer;
};

} // namespace Taleon
