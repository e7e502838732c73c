/*
 * Fills a pop-up with one news item and reports when the player closes it. Describe ties the
 * template's widgets and the close button to the members, and Init then writes into them.
 */
#include "game/analytics/news/GameNewsDialog.h"

#include "game/analytics/news/GameNewsService.h"

namespace Taleon {

void GameNewsDialog::Describe(Describer<GameNewsDialog>& d) {
    d.Template("UI/Dialog/Home/News/pfGameNewsPopup@embededsync").Fog(DARK_FOG);
    d.Inject(&GameNewsDialog::_dialogManager, &GameNewsDialog::_gameNewsService);
    d.Bind("BannerImage", &GameNewsDialog::_banner);
    d.Bind("NewsTitle", &GameNewsDialog::_title);
    d.Bind("NewsDate", &GameNewsDialog::_date);
    d.Bind("Description", &GameNewsDialog::_description);
    d.OnClick("CloseButton", &GameNewsDialog::OnCloseButton);
    d.Created(&GameNewsDialog::Init);
}

Task<> GameNewsDialog::Init(GameNewsResponse gameNews, Action<> onClose) {
    _onClose = std::move(onClose);
    _title->RenderText(gameNews.Title);
    _date->RenderText(GameNewsService::DateText(gameNews));
    _description->RenderText(gameNews.Text);
    // The texts are set before this wait, so they don't depend on the banner's loading.
    const Ref<Sprite> banner = co_await _gameNewsService->LoadBannerAsset(gameNews.BannerName);
    _banner->SetSprite(banner);
}

void GameNewsDialog::OnCloseButton() {
    _dialogManager->Hide(this);
    // Emptying _onClose first means that a second click cannot run the callback again.
    if (const Action<> onClose = std::exchange(_onClose, nullptr)) {
        onClose();
    }
}

} // namespace Taleon
