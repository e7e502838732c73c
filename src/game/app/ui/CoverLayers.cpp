/*
 * Drives the full-screen pictures that lie behind the panels. They share one animator, to which
 * the code only sends triggers: "close" from the base and "swap" when the welcome cover gets a new
 * picture.
 */
#include "game/app/ui/CoverLayers.h"

#include "core/scene/SpriteUtils.h"
#include "core/util/StringExtensions.h"
#include "platform/animation/Tween.h"
#include "resources/AssetManager.h"

namespace Taleon {

namespace {

constexpr float LOGO_FADE_SECONDS = 0.25F;

} // namespace

void CoverLayer::Describe(Describer<CoverLayer>& d) {
    d.Bind(&CoverLayer::_animator);
    d.Awaits("close");
}

void WelcomeCoverPanelNew::Describe(Describer<WelcomeCoverPanelNew>& d) {
    d.Template("pfWelcomeCoverPanelNew@embededsync");
    d.Base<CoverLayer>();
    d.Inject(&WelcomeCoverPanelNew::_assetManager, &WelcomeCoverPanelNew::_l10n);
    d.Bind("CoverImage", &WelcomeCoverPanelNew::_cover);
    d.Bind("LogoImage", &WelcomeCoverPanelNew::_logo);
    d.Bind("LogoGroup", &WelcomeCoverPanelNew::_logoGroup);
}

// A null sprite changes nothing, so a cover that could not be had leaves the present picture up.
void WelcomeCoverPanelNew::ChangeCover(const Ref<Sprite>& sprite) {
    if (sprite && _cover) {
        _cover->SetSprite(SpriteUtils::CreateBordered(sprite));
        _animator->SetTrigger("swap");
    }
}

// Runs at Start and again when the language changes. A language named "en" asks the atlas for
// "txLogoTaleonEn"; if there is no such sprite, the logo already set stays and is still faded in.
void WelcomeCoverPanelNew::UpdateLogo() {
    const QString name = "txLogoTaleon" + StringExtension::Capitalize(LangTypeExtensions::GetName(_l10n->Lang()));
    if (const Ref<Sprite> logo = _assetManager->GetSpriteFromAtlas("Embeded/UI/Icon/TexturesAtlas5", name)) {
        _logo->SetSprite(logo);
    }
    Tweens::Fade(_logoGroup, 1, LOGO_FADE_SECONDS);
}

void FirstChoiceCoverDialogNew::Describe(Describer<FirstChoiceCoverDialogNew>& d) {
    d.Template("pfFirstChoiceCoverDialogNew@embededsync");
    d.Base<CoverLayer>();
}

} // namespace Taleon
