/*
 * Fills the dialog for a granted pass in one of two ways, chosen by the pass type. A universal
 * pass gets a fixed text and an atlas icon, while a book's pass gets a text with the book's title
 * and that book's cover.
 */
#include "game/store/choicepass/ChoicePassRewardEffectDialog.h"

#include "core/l10n/IL10nService.h"
#include "resources/AssetManager.h"

namespace Taleon {

namespace {

constexpr auto ATLAS = "Embeded/UI/Icon/TexturesAtlas1New";
constexpr auto DEFAULT_COVER = "txChoicePassUniversalIcon";

} // namespace

void ChoicePassRewardEffectDialog::Describe(Describer<ChoicePassRewardEffectDialog>& d) {
    d.Template("UI/Effects/pfChoicePassRewardEffect@embededsync").Fog(DARK_FOG).States(OPEN_STATE, CLOSE_STATE);
    d.Base<PassRewardDialog>();
    d.Inject(&ChoicePassRewardEffectDialog::_assets);
    d.Bind("ChoicePassDescription", &ChoicePassRewardEffectDialog::_description);
    d.Created(&ChoicePassRewardEffectDialog::Init);
}

// The pass must not be null, as its type is read at once. The close action is stored for the base
// dialog's use.
void ChoicePassRewardEffectDialog::Init(const Ref<ChoicePass>& choicePass, Action<> onClose) {
    _onClose = std::move(onClose);
    if (choicePass->Type == ChoicePassType::UNIVERSAL) {
        _description->SetText("#choicePassUniversalDescription");
        _cover->SetSprite(_assets->GetSpriteFromAtlas(ATLAS, DEFAULT_COVER));
    } else {
        _description->SetText(
            _l10n->Message("#choicePassDescription", {{"info", BookTitle(choicePass->BookId, "#6CA4E7")}}));
        // The cover is loaded in the background, so Init returns before it is there and the text
        // does not wait for it.
        LoadCover(choicePass->BookId).Forget();
    }
}

} // namespace Taleon
