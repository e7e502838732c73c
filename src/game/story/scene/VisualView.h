#pragma once

#include "game/story/model/StoryEnums.h"
#include "platform/async/Task.h"
#include "ui/binding/Describer.h"

namespace Taleon {

class AssetManager;
class InStoryAds;
class StoryController;
class StoryEngine;
class ChangePanel;
class StoryContext;
class StoryView;
class UIService;
struct StoryParams;

/// The one-off visuals that a script asks for: screen effects, ads, notices and the reveal of a branch.
class VisualView final : public Component {
public:
    static void Describe(Describer<VisualView>& d);
    void Initialize(const Ref<StoryController>& storyController, const Ref<StoryView>& storyView,
                    Ref<StoryParams> storyParams, Ref<StoryEngine> engine);

    Task<> ShowEffect(QString effect);
    void HideEffect();
    /// These two move the interpreter on themselves, or leave that to the reader's next tap.
    Task<> ShowAd();
    void ShowExternalAd(bool newbe, const QString& category);
    /// Whether `ShowAd` would show one now.
    bool CanShowAd() const;
    void ShowNotice(const QString& text);
    /// Complete when the panel has closed.
    Task<> ShowBranchPanel(QString left, QString right, bool branch, bool isOnePenta, BranchType branchType);

    /// Each is complete when its notice has been seen.
    Task<> CreateRelationChangePanel(const QString& actor, int currentValue, int nextValue, bool isUp);
    Task<> ShowRelationChangeTypePanel(const QString& actor, const QString& oldType, const QString& newType);
    Task<> CreatePropertyChangePanel(const QString& property, int currentValue, int nextValue, int incrementValue,
                                     bool isUp);

private:
    /// In place of the one that `current` holds.
    Task<> ShowChange(Ref<ChangePanel> VisualView::* current, Task<Ref<Component>> created);

    Ref<ChangePanel> _currentRelationPanel;
    Ref<ChangePanel> _currentRelationTypePanel;
    Ref<ChangePanel> _currentPropertyPanel;
    Ref<StoryContext> _storyContext;
    Ref<UIService> _uiService;
    Ref<AssetManager> _assetManager;

    WeakRef<StoryView> _storyView;
    Ref<InStoryAds> _ads;
    int _effectRequest = 0;
};

} // namespace Taleon
