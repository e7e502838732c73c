/*
 * Shows short-lived visuals by creating effects and panels inside the containers of the StoryView,
 * and hands ad requests to an InStoryAds component on its own object. Initialize must run first,
 * because the showing methods go through the view or the component that it sets. Loading an effect
 * is guarded by a request counter, and the three change notices share ShowChange, which puts a new
 * panel in place of the last one of its kind.
 */
#include "game/story/scene/VisualView.h"

#include "core/scene/SceneObjectExtensions.h"
#include "game/story/background/BackgroundPanel.h"
#include "game/story/dialogs/NotificationDialog.h"
#include "game/story/scene/AvatarPicture.h"
#include "game/story/scene/BranchPanels.h"
#include "game/story/scene/InStoryAds.h"
#include "game/story/scene/StoryView.h"
#include "game/story/standings/ChangePanels.h"
#include "resources/AssetManager.h"
#include "ui/Controller.h"

namespace Taleon {

void VisualView::Describe(Describer<VisualView>& d) {
    d.Template("UI/pfVisualView@embededsync");
    d.Inject(&VisualView::_storyContext, &VisualView::_uiService, &VisualView::_assetManager);
}

void VisualView::Initialize(const Ref<StoryController>& storyController, const Ref<StoryView>& storyView,
                            Ref<StoryParams> storyParams, Ref<StoryEngine> engine) {
    // Held weakly, so this helper does not keep the story view alive.
    _storyView = storyView;
    _ads = Owner()->AddComponent<InStoryAds>(storyController, std::move(storyParams), std::move(engine));
}

Task<> VisualView::ShowEffect(QString effect) {
    // Remembered before the load so that a HideEffect in between is noticed: the request was 0,
    // HideEffect makes it 1, and the loaded effect is dropped.
    const int request = _effectRequest;
    const auto effectTemplate = co_await _assetManager->GetAsset<ObjectTemplate>(effect);
    // The script may have switched the effect off while it was loading.
    if (!effectTemplate || request != _effectRequest || IsDestroyed()) {
        co_return;
    }
    const Ref<SceneObject> instance = effectTemplate->Instantiate(_storyView->EffectContainer());
    instance->Stretch();
    const Ref<SceneObject> picture = TransformExtensions::FindChildRecursive(instance, "Image");
    // An effect without an "Image" child, or whose child has no Image component, is still shown
    // but leaves the background's material as it is.
    if (const Ref<Image> image = picture ? picture->GetComponent<Image>() : nullptr) {
        _storyView->BackgroundPanel()->ApplyMaterial(image->Effect());
    }
}

void VisualView::HideEffect() {
    // Counted up even when no effect is on the screen, because one may still be loading.
    ++_effectRequest;
    TransformExtensions::RemoveAllChildren(_storyView->EffectContainer());
    _storyView->BackgroundPanel()->ClearMaterial();
}

Task<> VisualView::ShowAd() {
    return _ads->ShowAd();
}

bool VisualView::CanShowAd() const {
    return _ads->CanShowAd();
}

void VisualView::ShowExternalAd(bool newbe, const QString& category) {
    _ads->ShowExternalAd(newbe, category);
}

void VisualView::ShowNotice(const QString& text) {
    // Not awaited, so the story goes on while the notice is up.
    _uiService->CreateAsync<NotificationDialog>(_storyView->GetUIContainer(), text).Forget();
}

// `current` points to the member that holds this kind of panel, so replacing a relation notice
// leaves a property notice alone. The old panel is destroyed before the new one is awaited.
Task<> VisualView::ShowChange(Ref<ChangePanel> VisualView::* current, Task<Ref<Component>> created) {
    StoryView::DestroyPanel(this->*current);
    this->*current = (co_await created).As<ChangePanel>();
    co_await (this->*current)->ShowFinish();
}

Task<> VisualView::CreateRelationChangePanel(const QString& actor, int currentValue, int nextValue, bool isUp) {
    auto model =
        UiModel::Create<RelationChangePanel>(RelationsLabel(*_storyContext, actor), currentValue, nextValue, isUp);
    return ShowChange(&VisualView::_currentRelationPanel,
                      _uiService->CreateAsync(model.Container(_storyView->GetUIContainer())));
}

Task<> VisualView::ShowRelationChangeTypePanel(const QString& actor, const QString& oldType, const QString& newType) {
    // The hiding is not awaited; the bubbles leave while the panel is being created.
    _storyView->HideBubbles().Forget();
    auto model = UiModel::Create<RelationChangeTypePanel>(RelationsLabel(*_storyContext, actor), oldType, newType);
    return ShowChange(&VisualView::_currentRelationTypePanel,
                      _uiService->CreateAsync(model.Container(_storyView->AnimContainer())));
}

Task<> VisualView::CreatePropertyChangePanel(const QString& property, int currentValue, int nextValue,
                                             int incrementValue, bool isUp) {
    auto model = UiModel::Create<PropertyChangePanel>(property, currentValue, nextValue, incrementValue, isUp);
    return ShowChange(&VisualView::_currentPropertyPanel,
                      _uiService->CreateAsync(model.Container(_storyView->AnimContainer())));
}

Task<> VisualView::ShowBranchPanel(QString left, QString right, bool branch, bool isOnePenta, BranchType branchType) {
    _storyView->DestroyPanels(true);
    const Ref<SceneObject> container = _storyView->GetUIContainer();
    Ref<BranchPanel> panel;
    // The single form has no use for `right`; it takes `left` alone.
    if (isOnePenta) {
        panel = co_await _uiService->CreateAsync<OnePentaBranchPanel>(container, left, branchType, branch);
    } else {
        panel = co_await _uiService->CreateAsync<TwoPentaBranchPanel>(container, left, right, branchType, branch);
    }
    // Nothing here assigns to `panel` again: the Ref tests as empty once the panel has been
    // destroyed, and that ends the wait. The token ends it if this view goes first.
    co_await WaitUntil([panel] { return !panel; }, DestroyToken());
}

} // namespace Taleon
