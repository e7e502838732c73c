#include "game/accounts/referral/ReferralDialog.h"

#include "core/api/RequestFate.h"
#include "core/util/TimeUtils.h"
#include "game/accounts/referral/ReferralService.h"
#include "game/base/config/DescriptorAccess.h"
#include "game/base/config/descriptors/ReferralDescriptor.h"
#include "game/common/DialogManagerHelper.h"
#include "game/common/RequestFailure.h"
#include "game/common/TextInputDialog.h"
#include "game/common/effects/RewardEffectDialog.h"
#include "game/player/service/PlayerService.h"
#include "platform/device/Application.h"
#include "platform/vendors/ShareSheet.h"

namespace Taleon {

namespace {

constexpr qint64 SECONDS_IN_DAY = 24LL * 60 * 60;

const QHash<int, QString> CODE_STATUS_MESSAGES{
    {ReferralCodeResponse::STATUS_OK, "#codeStatusOk"},
    {ReferralCodeResponse::STATUS_NOT_FOUND, "#codeStatusNotFound"},
    {ReferralCodeResponse::REG_TIME_AFTER, "#codeStatusRegTimeAfter"},
    {ReferralCodeResponse::ALREADY_ADDED, "#codeStatusAlreadyAdded"},
    {ReferralCodeResponse::TRY_LATER, "#codeStatusTryLater"},
    {ReferralCodeResponse::TOO_LATE, "#codeStatusTooLate"},
};

} // namespace

void ReferralDialog::Describe(Describer<ReferralDialog>& d) {
    d.Template("UI/Dialog/Home/Referral/pfReferralDialog@embededsync").Fog(DARK_FOG);
    d.Inject(&ReferralDialog::_dialogs, &ReferralDialog::_referralService, &ReferralDialog::_descriptors,
             &ReferralDialog::_l10n, &ReferralDialog::_playerService);
    d.Bind("CodeText", &ReferralDialog::_code);
    d.Bind("CodeFriendContainer", &ReferralDialog::_codeFriendContainer);
    d.Bind("InstallText", &ReferralDialog::_installText);
    d.Bind("ChapterReadText", &ReferralDialog::_chapterReadText);
    d.OnClick("CodeButton", &ReferralDialog::OnCodeClick);
    d.OnClick("ShareButton", &ReferralDialog::OnShareClick);
    d.OnClick("CodeInputButton", &ReferralDialog::OnCodeInputClick);
    d.OnClick("InstallAwardButton", &ReferralDialog::OnFirstChapterAwardClick);
    d.OnClick("ChaptersAwardButton", &ReferralDialog::OnChaptersAwardClick);
    d.OnClick("PaymentAwardButton", &ReferralDialog::OnPaymentAwardClick);
    d.OnClick("CloseButton", &ReferralDialog::OnCloseClick);
    d.Created(&ReferralDialog::Init);
}

void ReferralDialog::Init(const PlayerReferral& referral) {
    const int chapters = _descriptors->ReferralDescriptor()->ChaptersCount;
    const QString reads = _l10n->Message("#chapterRead");
    _installText->RenderText(QString("%1 1 %2").arg(reads, _l10n->Message("#episode")));
    _chapterReadText->RenderText(
        QString("%1 %2 %3").arg(reads, QString::number(chapters), _l10n->Plural("#chapters", chapters)));
    UpdateReferral(referral);
}

void ReferralDialog::UpdateReferral(const PlayerReferral& referral) {
    const Ref<ReferralDescriptor> rules = _descriptors->ReferralDescriptor();
    const qint64 days = (qint64(TimeUtils::Now()) - _playerService->Player()->RegDate) / SECONDS_IN_DAY;
    _code->RenderText(referral.Code);
    _codeFriendContainer->SetActive(days <= rules->DaysBeforeCode && referral.FriendId == 0);
    UpdateAward("Install", rules->FirstChapterAward, referral.InstallAward, referral.InstallAwardsCount);
    UpdateAward("Chapters", rules->ChaptersAward, referral.ChaptersAward, referral.ChaptersAwardsCount);
    UpdateAward("Payment", rules->PaymentAward, referral.PaymentAward, referral.PaymentAwardsCount);
}

void ReferralDialog::UpdateAward(const QString& kind, const ReferralAwardDescriptor& award, int ready, int count) {
    const auto show = [&](const char* element, const QString& text, bool visible) {
        Element(kind + element)->GetComponentInChildren<UILabel>(true)->RenderText(text);
        Element(kind + element)->SetActive(visible);
    };
    show("AwardText", QString::number(award.Diamonds), ready == 0);
    show("AwardButton", QString::number(ready), ready > 0);
    show("ProgressText", QString("%1/%2").arg(count).arg(award.Limit), true);
}

void ReferralDialog::OnCodeClick() {
    Application::SetClipboard(_code->Text());
    DialogManagerHelper::ShowAlert(_dialogs, {}, "#codeCopied");
}

void ReferralDialog::OnShareClick() {
    ShareSheet::Share(_l10n->Message("#shareLink"), _referralService->PrepareShareLink(_code->Text())).Forget();
}

void ReferralDialog::OnCodeInputClick() {
    _dialogs->ShowModal<TextInputDialog>(_l10n->Message("#inputCode"),
                                         Bind(this, [this](const QString& code) { ApplyCode(code).Forget(); }));
}

Task<> ReferralDialog::OnFirstChapterAwardClick() {
    return TakeAward("install", &ReferralService::TakeFirstChapterAward);
}

Task<> ReferralDialog::OnChaptersAwardClick() {
    return TakeAward("chapters", &ReferralService::TakeChaptersAward);
}

Task<> ReferralDialog::OnPaymentAwardClick() {
    return TakeAward("payment", &ReferralService::TakePaymentAward);
}

Task<> ReferralDialog::ApplyCode(QString code) {
    const QString request = "code\n" + code;
    std::exception_ptr failure;
    ReferralCodeResponse response;
    try {
        response = co_await DialogManagerHelper::WhileLoading(
            _dialogs, _referralService->ApplyCode(code, LinkType::SIMPLE, _tryKeys.For(request)));
    } catch (...) {
        failure = std::current_exception();
    }
    _tryKeys.Settle(request, failure);
    if (failure) {
        co_return co_await TellFailure(failure, "#referralCodeMaybeAdded");
    }
    DialogManagerHelper::ShowAlert(_dialogs, response.Ok() ? "" : "#error",
                                   CODE_STATUS_MESSAGES.value(response.Status, "#codeStatusTryLater"));
    if (response.Ok() && response.Referral) {
        UpdateReferral(*response.Referral);
    }
}

Task<> ReferralDialog::TellFailure(std::exception_ptr failure, QString maybeKey) {
    if (FateOf(failure) == RequestFate::NOT_YET) {
        co_return co_await RequestFailure::ShowMaybeDone(_dialogs, failure, maybeKey);
    }
    RequestFailure::Show(_dialogs, failure);
}

Task<> ReferralDialog::TakeAward(QString kind, AwardTake take) {
    std::exception_ptr failure;
    ReferralAwardResponse response;
    try {
        response =
            co_await DialogManagerHelper::WhileLoading(_dialogs, ((*_referralService).*take)(_tryKeys.For(kind)));
    } catch (...) {
        failure = std::current_exception();
    }
    _tryKeys.Settle(kind, failure);
    if (failure) {
        // The balance has been read again meanwhile.
        co_return co_await TellFailure(failure, "#referralAwardMaybeTaken");
    }
    if (response.Referral) {
        UpdateReferral(*response.Referral);
    }
    _dialogs->ShowModal<RewardEffectDialog>(RewardCurrency::DIAMONDS, response.Award, "#referralAwardText", Action<>());
}

} // namespace Taleon
