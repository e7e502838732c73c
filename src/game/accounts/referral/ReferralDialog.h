#pragma once

#include "game/accounts/referral/PlayerReferral.h"
#include "game/common/TryKeys.h"
#include "ui/Controller.h"

namespace Taleon {

class DescriptorAccess;
class PlayerService;
class ReferralAwardDescriptor;
class ReferralService;

/// The player's own code to copy or share, the entry of a friend's, and the three awards with their progress.
class ReferralDialog final : public Component {
public:
    static void Describe(Describer<ReferralDialog>& d);
    void Init(const PlayerReferral& referral);

private:
    void UpdateReferral(const PlayerReferral& referral);
    /// `kind` begins the names of the award's elements.
    void UpdateAward(const QString& kind, const ReferralAwardDescriptor& award, int ready, int count);
    Ref<SceneObject> Element(const QString& name) const { return Owner()->FindDescendant(name); }

    void OnCodeClick();
    void OnShareClick();
    void OnCodeInputClick();
    Task<> OnFirstChapterAwardClick();
    Task<> OnChaptersAwardClick();
    Task<> OnPaymentAwardClick();
    void OnCloseClick() { _dialogs->Hide(this); }

    using AwardTake = Task<ReferralAwardResponse> (ReferralService::*)(QString key);

    Task<> ApplyCode(QString code);
    /// `kind` names the award among the three.
    Task<> TakeAward(QString kind, AwardTake take);
    /// Where the request may have gone through, says so; else names the cause.
    Task<> TellFailure(std::exception_ptr failure, QString maybeKey);

    Ref<DialogManager> _dialogs;
    Ref<ReferralService> _referralService;
    Ref<DescriptorAccess> _descriptors;
    Ref<IL10nService> _l10n;
    Ref<PlayerService> _playerService;
    Ref<UILabel> _code;
    Ref<SceneObject> _codeFriendContainer;
    Ref<UILabel> _installText;
    Ref<UILabel> _chapterReadText;
    /// By award kind, or by "code" and the code.
    TryKeys _tryKeys;
};

} // namespace Taleon
