/*
 * Shows the configured diamond award on a banner and starts the Facebook binding when the banner
 * is clicked.
 */
#include "game/accounts/social/FacebookStockPanel.h"

#include "game/accounts/social/AttachFacebookService.h"
#include "game/base/config/DescriptorAccess.h"
#include "game/base/config/descriptors/KeysDescriptor.h"

namespace Taleon {

void FacebookStockPanel::Describe(Describer<FacebookStockPanel>& d) {
    d.Template("UI/Panel/Home/Stock/Element/Banners/pfFacebookStockBanner@embededsync");
    d.Inject(&FacebookStockPanel::_attachFacebookService, &FacebookStockPanel::_descriptors,
             &FacebookStockPanel::_l10n);
    d.Bind("Diamonds", &FacebookStockPanel::_diamonds);
    d.OnClick("", &FacebookStockPanel::OnClick);
    d.Created(&FacebookStockPanel::Init);
}

void FacebookStockPanel::Init() {
    const int award = _descriptors->KeysDescriptor()->FacebookAward;
    // For an award of 50 the label reads "50 " followed by the plural form that the language uses
    // for 50.
    _diamonds->RenderText(QString::number(award) + ' ' + _l10n->Plural("#diamonds", award));
}

void FacebookStockPanel::OnClick() {
    // The callback runs only after a success, so a cancelled or failed binding leaves the banner
    // in place.
    _attachFacebookService->Attach(Bind(this, [this] { Owner()->Destroy(); })).Forget();
}

} // namespace Taleon
