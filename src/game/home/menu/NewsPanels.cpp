/*
 * Fills the news list of the right-hand menu, creating one NewsContainer per item, and describes
 * the notice panel, which has no content to load. Each item shows its texts at once and its banner
 * when that has loaded.
 */
#include "game/home/menu/NewsPanels.h"

#include "game/analytics/news/GameNewsService.h"

namespace Taleon {

void NewsContainer::Describe(Describer<NewsContainer>& d) {
    d.Template("UI/Panel/Home/LeftMenu/Elements/pfNewsContainer@embededsync");
    d.Inject(&NewsContainer::_gameNewsService);
    d.Bind("NewsImage", &NewsContainer::_bannerImage);
    d.Bind("TitleNewsTC", &NewsContainer::_newsTitle);
    d.Bind("DateNews", &NewsContainer::_newsDate);
    d.Bind("NewsTextTC", &NewsContainer::_description);
    d.Created(&NewsContainer::Init);
}

// The item is taken by value because the coroutine still reads it after the caller's list may be
// gone.
Task<> NewsContainer::Init(GameNewsResponse news) {
    _newsTitle->RenderText(news.Title);
    _newsDate->RenderText(GameNewsService::DateText(news));
    _description->RenderText(news.Text);
    // The tile can be destroyed while the banner loads, hence the second test; a null banner
    // leaves the template's image in place.
    if (const Ref<Sprite> banner = co_await _gameNewsService->LoadBannerAsset(news.BannerName);
        banner && !IsDestroyed()) {
        _bannerImage->SetSprite(banner);
    }
}

void RightMenuNewsPanel::Describe(Describer<RightMenuNewsPanel>& d) {
    d.Template("UI/Panel/Home/LeftMenu/pfRightMenuNewsPanel@embededsync");
    d.Base<RightMenuPanel>();
    d.Inject(&RightMenuNewsPanel::_ui, &RightMenuNewsPanel::_newsService);
    d.Bind("ComingSoonContainer", &RightMenuNewsPanel::_comingSoon);
    d.Bind("NewsList", &RightMenuNewsPanel::_newsContainer);
}

Task<> RightMenuNewsPanel::Fill() {
    std::vector<GameNewsResponse> news = _newsService->LastMonthNews();
    _comingSoon->SetActive(news.empty());
    // Ids 3, 9, 5 become 9, 5, 3. Waiting for each tile in turn below keeps that order on screen.
    std::ranges::stable_sort(news, std::greater(), &GameNewsResponse::Id);
    for (const GameNewsResponse& item : news) {
        co_await _ui->CreateAsync<NewsContainer>(_newsContainer, item);
    }
}

void RightMenuNoticePanel::Describe(Describer<RightMenuNoticePanel>& d) {
    d.Template("UI/Panel/Home/LeftMenu/pfRightMenuNoticePanel@embededsync");
    d.Base<RightMenuPanel>();
}

} // namespace Taleon
