#pragma once

#include "ui/Controller.h"

namespace Taleon {

class AdService;
class AssetDescriptorAccess;
class AssetManager;
class ProgressService;
struct AdContext;
struct AdInfo;

/// How the reader takes a chapter's award.
struct ChapterAwardClaim {
    /// An ad was watched to its end; the other two say which.
    bool CanDouble = false;
    int AdRequestId = 0;
    bool IsDummy = false;

    static constexpr auto FIELDS = Fields(FIELD(CanDouble), FIELD(AdRequestId), FIELD(IsDummy));
};

/// What a finished chapter has earned.
struct ChapterAward {
    int BookId = 0;
    int Diamonds = 0;
    /// Whether an ad is offered that raises the diamonds to `IncreasedAward`.
    bool IsIncreasedAward = false;
    int IncreasedAward = 0;
    Ref<AdInfo> Info;
    /// The ad that has already doubled it, before this dialog opened.
    std::optional<ChapterAwardClaim> Watched;
    /// Told as soon as an ad has earned the doubling, before the ad closes; told none where the server then refuses the
    /// view.
    Action<std::optional<ChapterAwardClaim>> OnAdWatched;
};

/// One property in the list at a chapter's end, with its change over the chapter.
class EndEpisodePropPanel final : public Component {
public:
    static void Describe(Describer<EndEpisodePropPanel>& d);

    void Init(const QString& name, int currentValue, qint64 changedValue);

private:
    Ref<AssetManager> _assetManager;
    Ref<AssetDescriptorAccess> _assetDescriptorAccess;
    Ref<Image> _propertiesIcon;
    Ref<UILabel> _propName;
    Ref<UILabel> _propertiesValue;
    Ref<UILabel> _propertiesChangeValue;
    Ref<SceneObject> _propertiesChange;
};

/// Congratulates on a finished chapter: its diamonds, the offer to double them, and how the properties have changed.
class CongratulationDialog final : public Component {
public:
    static void Describe(Describer<CongratulationDialog>& d);

    void Init(const QString& title, ChapterAward award, Action<ChapterAwardClaim> onTake);

private:
    void ShowDiamonds(int diamonds) const;
    Task<> FillProperties();
    Task<> OnIncreasedAwardButtonClick();
    void OnRewardCallback(const AdContext& ad);
    void ApplyClaim(const ChapterAwardClaim& claim);
    void OnTakeClick();

    IoCProvider<DialogManager> _dialogManager;
    Ref<AdService> _adService;
    Ref<IL10nService> _translator;
    Ref<ProgressService> _progressService;
    Ref<AssetDescriptorAccess> _assetDescriptorAccess;
    Ref<UIService> _uiService;
    Ref<UILabel> _title;
    Ref<UILabel> _message;
    Ref<UILabel> _diamondText;
    Ref<UILabel> _diamondReward;
    Ref<UILabel> _takeButtonText;
    Ref<SceneObject> _adButton;
    Ref<SceneObject> _propContainer;
    ChapterAward _award;
    ChapterAwardClaim _claim;
    Action<ChapterAwardClaim> _takeCallback;
    bool _isAdTried = false;
    bool _adEarned = false;
};

} // namespace Taleon
