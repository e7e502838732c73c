/*
 * Shows one or two cards for the operands of a story branch and plays an animation towards the
 * side that was taken. Each Init starts Fill for its cards without waiting and sets the animator's
 * trigger at once, so pictures may arrive while the animation runs. When one of the named animator
 * states completes, OnFinished destroys the panel, and a Fill still in progress has to cope with
 * that.
 */
#include "game/story/scene/BranchPanels.h"

#include "engine/characters/view/CharacterView.h"
#include "game/story/context/StoryCharacterService.h"
#include "game/story/context/StoryContext.h"
#include "game/story/model/CharacterBuildView.h"
#include "game/story/scene/PropertyPicture.h"
#include "resources/AssetManager.h"
#include "resources/catalogue/AssetDescriptorAccess.h"
#include "resources/catalogue/AssetMetaDescriptor.h"
#include "ui/Controller.h"

namespace Taleon {

void BranchPanel::Describe(Describer<BranchPanel>& d) {
    d.Inject(&BranchPanel::_assetManager, &BranchPanel::_assetDescriptorAccess, &BranchPanel::_storyContext);
    d.Bind(&BranchPanel::_advancedAnimator);
}

Task<> BranchPanel::Fill(Ref<SceneObject> card, QString operand, BranchType branchType) {
    const Ref<SceneObject> icon = card->FindDescendant("PropertyIcon");
    // Set for both kinds of branch, so an actor's card does not keep the property icon of the
    // template.
    icon->SetActive(branchType == BranchType::PROPERTY);
    if (branchType == BranchType::PROPERTY) {
        const auto property = _assetDescriptorAccess->GetPropertyByName(operand);
        // An unknown property gets an empty caption, and ShowPropertyPicture then leaves the
        // icon's image alone.
        card->View().Write("caption", property ? property->Title : QString());
        co_await ShowPropertyPicture(_assetDescriptorAccess, _assetManager, operand, icon->GetComponent<Image>());
        co_return;
    }
    const auto characters = _storyContext->CharacterService();
    // An actor that the book lacks ends here, with the caption unwritten and no portrait built.
    if (!characters->GetCharacter(operand)) {
        co_return;
    }
    card->View().Write("caption", characters->GetActorName(operand));
    const auto avatar = co_await characters->BuildView(CharacterBuildView::CurrentLook(operand));
    // Building the view suspends, and the animation may have ended and destroyed the card by then.
    if (card) {
        avatar->Owner()->SetParent(card->FindDescendant("AvatarContainer"));
        avatar->Owner()->SetAnchoredPosition({30, 0});
    }
}

void BranchPanel::OnFinished() {
    Owner()->Destroy();
}

void OnePentaBranchPanel::Describe(Describer<OnePentaBranchPanel>& d) {
    // Brings in the injected services and the animator binding that Fill and Init rely on.
    d.Base<BranchPanel>();
    d.Template("UI/Panel/Stage/pfOnePentaBranchPanel@embededsync");
    d.Bind("Choice", &OnePentaBranchPanel::_card);
    // One trigger is set per panel, so whichever of the two states is reached ends it.
    d.OnStateComplete("anLeftOpened", &OnePentaBranchPanel::OnFinished);
    d.OnStateComplete("anRightOpened", &OnePentaBranchPanel::OnFinished);
    d.Created(&OnePentaBranchPanel::Init);
}

void OnePentaBranchPanel::Init(const QString& goal, BranchType branchType, bool isRightSide) {
    Fill(_card, goal, branchType).Forget();
    _advancedAnimator->SetTrigger(isRightSide ? "OnRightOpen" : "OnLeftOpen");
}

void TwoPentaBranchPanel::Describe(Describer<TwoPentaBranchPanel>& d) {
    d.Base<BranchPanel>();
    d.Template("UI/Panel/Stage/pfTwoPentaBranchPanel@embededsync");
    d.Bind("LeftChoice", &TwoPentaBranchPanel::_leftChoiceContainer);
    d.Bind("RightChoice", &TwoPentaBranchPanel::_rightChoiceContainer);
    d.OnStateComplete("anLeftClosed", &TwoPentaBranchPanel::OnFinished);
    d.OnStateComplete("anRightClosed", &TwoPentaBranchPanel::OnFinished);
    d.Created(&TwoPentaBranchPanel::Init);
}

void TwoPentaBranchPanel::Init(const QString& left, const QString& right, BranchType branchType, bool isRightSide) {
    Fill(_leftChoiceContainer, left, branchType).Forget();
    Fill(_rightChoiceContainer, right, branchType).Forget();
    (isRightSide ? _rightChoiceContainer : _leftChoiceContainer)->SetAsLastSibling();
    // The same flag has just chosen the card that becomes the last sibling, so card and trigger
    // must keep agreeing on the side.
    _advancedAnimator->SetTrigger(isRightSide ? "OnRightBranch" : "OnLeftBranch");
}

} // namespace Taleon
