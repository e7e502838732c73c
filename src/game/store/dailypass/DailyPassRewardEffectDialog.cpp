/*
 * Fills the reward dialog for a granted daily pass: the sentence with the book and the hours is
 * set at once, and the cover follows.
 */
#include "game/store/dailypass/DailyPassRewardEffectDialog.h"

#include "core/l10n/IL10nService.h"

namespace Taleon {

namespace {

constexpr int SEC_IN_HOUR = 3600;
constexpr auto HIGHLIGHT = "#F4C527";

} // namespace

void DailyPassRewardEffectDialog::Describe(Describer<DailyPassRewardEffectDialog>& d) {
    d.Template("UI/Effects/pfDailyPassRewardEffect@embededsync").Fog(DARK_FOG).States(OPEN_STATE, CLOSE_STATE);
    d.Base<PassRewardDialog>();
    d.Bind("DailyPassDescription", &DailyPassRewardEffectDialog::_description);
    d.Created(&DailyPassRewardEffectDialog::Init);
}

void DailyPassRewardEffectDialog::Init(const DailyPassInfo& dailyPassInfo, Action<> onClose) {
    _onClose = std::move(onClose);
    // The integer division drops the rest: 7200 seconds read as 2 hours, 5400 as 1.
    const QString hours =
        _l10n->Message("#forHours", {{"hours", QString::number(dailyPassInfo.ShelfLife / SEC_IN_HOUR)}});
    // One arg call with four values fills the places in a single pass, so a "%1" inside a book
    // title is not taken for a place.
    const QString info = QString("%1 %2 <color=%3>%4</color>")
                             .arg(BookTitle(dailyPassInfo.BookId, HIGHLIGHT), _l10n->Message("#for"), HIGHLIGHT, hours);
    _description->SetText(_l10n->Message("#dailyPassDescription", {{"info", info}}));
    LoadCover(dailyPassInfo.BookId).Forget();
}

} // namespace Taleon
