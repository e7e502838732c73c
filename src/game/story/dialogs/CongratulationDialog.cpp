/*
 * Shows a chapter's award, offers to raise it for a watched ad, and lists the book's properties
 * with their change. Init fills the labels and starts the list, which loads its rows one after
 * another. An ad watched here and one watched earlier both end in ApplyClaim, which stores the
 * claim and shows the raised amount. The take button then passes the stored claim to the callback;
 * without an ad that is the default claim, with CanDouble false.
 */
#include "game/story/dialogs/CongratulationDialog.h"

#include "core/logging/LoggerFactory.h"
#include "core/util/StringExtensions.h"
#include "engine/state/StoredKeys.h"
#include "game/ads/AdService.h"
#include "game/common/DialogManagerHelper.h"
#include "game/common/WaitDialog.h"
#include "game/player/service/ProgressService.h"
#include "game/story/model/PropertyNames.h"
#include "game/story/scene/PropertyPicture.h"
#include "resources/catalogue/AssetDescriptorAccess.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("StoryPropertyItem");
constexpr auto SEPARATOR_TEMPLATE = "UI/Dialog/Home/EndEpisode/pfPropertyLine@embededsync";

// CanDouble is set without a check, so call this only for an ad whose reward has been earned.
ChapterAwardClaim ClaimOf(const AdContext& ad) {
    return {
        .CanDouble = true, .AdRequestId = ad.RequestId, .IsDummy = ad.AdDiamondType == AdDiamondType::REWARDED_DUMMY};
}

} // namespace

void EndEpisodePropPanel::Describe(Describer<EndEpisodePropPanel>& d) {
    using Self = EndEpisodePropPanel;
    d.Template("UI/Dialog/Home/EndEpisode/pfPropertiesPanel@embededsync");
    d.Inject(&Self::_assetManager, &Self::_assetDescriptorAccess);
    d.Bind("PropIcon", &Self::_propertiesIcon);
    d.Bind("PropName", &Self::_propName);
    d.Bind("PropNameValue", &Self::_propertiesValue);
    d.Bind("PropChangeValue", &Self::_propertiesChangeValue);
    d.Bind("PropChange", &Self::_propertiesChange);
    d.Created(&Self::Init);
}

void EndEpisodePropPanel::Init(const QString& name, int currentValue, qint64 changedValue) {
    // An unknown name is logged and leaves the name label untouched; the values and the picture
    // are still filled in.
    if (const auto property = _assetDescriptorAccess->GetPropertyByName(name)) {
        _propName->RenderText(property->Title);
    } else {
        LOG->Error("EndEpisodePropPanel: propDescriptor == null with key " + name);
    }
    _propertiesValue->SetText(QString::number(currentValue));
    // A negative number brings its own minus, so only the plus is added: 3 gives "+3" and -2 gives
    // "-2". For 0 the PropChange object is switched off.
    _propertiesChangeValue->SetText((changedValue < 0 ? "" : "+") + QString::number(changedValue));
    _propertiesChange->SetActive(changedValue != 0);
    Owner()->View().Write("dropped", changedValue < 0);
    ShowPropertyPicture(_assetDescriptorAccess, _assetManager, name, _propertiesIcon);
}

void CongratulationDialog::Describe(Describer<CongratulationDialog>& d) {
    using Self = CongratulationDialog;
    d.Template("UI/Dialog/Home/EndEpisode/pfCongratulationDialogNew@embededsync");
    d.Inject(&Self::_dialogManager, &Self::_adService, &Self::_translator, &Self::_progressService,
             &Self::_assetDescriptorAccess, &Self::_uiService);
    d.Bind("TitleText", &Self::_title);
    d.Bind("MessageText", &Self::_message);
    d.Bind("DiamondText", &Self::_diamondText);
    d.Bind("DiamondRewardText", &Self::_diamondReward);
    d.Bind("TakeButtonText", &Self::_takeButtonText);
    d.Bind("pfDoubleRewardButton", &Self::_adButton);
    d.Bind("PropContainer", &Self::_propContainer);
    d.OnClick("pfTakeAwayRewardButton", &Self::OnTakeClick);
    d.OnClick("pfDoubleRewardButton", &Self::OnIncreasedAwardButtonClick);
    d.Created(&Self::Init);
}

void CongratulationDialog::Init(const QString& title, ChapterAward award, Action<ChapterAwardClaim> onTake) {
    _award = std::move(award);
    _takeCallback = std::move(onTake);
    // Read from the field, because the parameter has been moved from.
    const bool hasAward = _award.Diamonds > 0;
    _title->SetText(title);
    _takeButtonText->SetText(
        StringExtenstions::Capitalize(_translator->Message(hasAward ? "#takeButtonTitle" : "#continue")));
    Owner()->View().Write("hasAward", hasAward);
    _message->Owner()->SetActive(hasAward);
    _diamondText->Owner()->SetActive(hasAward);
    _adButton->SetActive(hasAward && _award.IsIncreasedAward);
    ShowDiamonds(_award.Diamonds);
    // An ad watched earlier uses up the one attempt. This must follow the lines above, since
    // ApplyClaim replaces the amount they show and hides the button they may have enabled.
    if (hasAward && _award.Watched) {
        _isAdTried = true;
        ApplyClaim(*_award.Watched);
    }
    // Not awaited: Init does not wait for the rows.
    FillProperties();
}

void CongratulationDialog::ShowDiamonds(int diamonds) const {
    _diamondReward->SetText(QString::number(diamonds));
    // The word is set along with the number, so that its plural form still fits after the amount
    // is raised.
    _diamondText->SetText(_translator->Plural("#diamonds", diamonds));
}

Task<> CongratulationDialog::FillProperties() {
    const Ref<BookProgress> progress = _progressService->FindBookProgress(_award.BookId);
    const Ref<StoryState> state = progress ? progress->StoryState : nullptr;
    // A book without progress or state gives no names, which hides the container and skips the
    // loop. The loop can therefore use the state without a null check.
    const QStringList names = state ? PropertyNames::Of(*state, *_assetDescriptorAccess) : QStringList();
    _propContainer->SetActive(!names.isEmpty());
    for (const QString& name : names) {
        // Three different names give three rows with two separators. Each creation is awaited
        // before the next, which keeps the rows in the order of the names.
        if (name != names.first()) {
            (co_await _uiService->CreateWithoutControllerAsync(SEPARATOR_TEMPLATE))->SetParent(_propContainer);
        }
        const int value = StoredKeys::Get(state->Properties, name);
        // Without a snapshot from the episode's start the change is counted from 0, so a value of
        // 4 shows as +4.
        const int start = state->PropertiesOnStartEpisode ? StoredKeys::Get(*state->PropertiesOnStartEpisode, name) : 0;
        // The subtraction is done in 64 bits, as the difference of two ints may not fit in one:
        // 2000000000 less -2000000000 is 4000000000.
        co_await _uiService->CreateAsync<EndEpisodePropPanel>(_propContainer, name, value, qint64(value) - start);
    }
}

// The offer stands for one attempt, however that ends.
Task<> CongratulationDialog::OnIncreasedAwardButtonClick() {
    // Reads the old flag and sets it in one step, before anything is awaited, so a second click
    // during the ad returns here.
    if (std::exchange(_isAdTried, true)) {
        co_return;
    }
    AdResult result;
    if (_adService->IsRewardedEnabledByLang()) {
        // A reward earned is the reader's even if the game ends before the ad closes.
        _adService->OnRewardEarned.Subscribe(this, [this](const AdContext& ad) {
            _adEarned = true;
            if (_award.OnAdWatched) {
                _award.OnAdWatched(ClaimOf(ad));
            }
        });
        result = co_await _adService->TryShowRewardedGroup(_award.IncreasedAward, _award.Info, true, DestroyToken());
        _adService->OnRewardEarned.Unsubscribe(this);
    } else {
        co_await _adService->ShowRewardedNotEnabledDialog();
    }
    // The ad can outlast the dialog; in that case neither the claim nor the refusal below is
    // applied.
    if (IsDestroyed()) {
        co_return;
    }
    DialogManagerHelper::HideLoading(_dialogManager.Require(), _dialogManager->GetDialog<WaitDialog>());
    _adButton->SetActive(false);
    if (result.IsShowed && result.CanTakeReward) {
        OnRewardCallback(*result.Context);
    } else if (_adEarned && _award.OnAdWatched) {
        // The server has refused the view that the network paid for: the award is not doubled, now or later.
        _award.OnAdWatched(std::nullopt);
    }
}

// The earned event may already have told OnAdWatched of this ad, so its receiver must bear being
// told twice.
void CongratulationDialog::OnRewardCallback(const AdContext& ad) {
    if (_award.OnAdWatched) {
        _award.OnAdWatched(ClaimOf(ad));
    }
    ApplyClaim(ClaimOf(ad));
}

void CongratulationDialog::ApplyClaim(const ChapterAwardClaim& claim) {
    _claim = claim;
    _adButton->SetActive(false);
    _message->SetText("#adAwardDescription");
    // The raised amount replaces the first one and is not added to it: with Diamonds 10 and
    // IncreasedAward 20, the label goes from 10 to 20.
    ShowDiamonds(_award.IncreasedAward);
}

void CongratulationDialog::OnTakeClick() {
    _takeCallback(_claim);
    _dialogManager->Hide(this);
}

} // namespace Taleon
