#pragma once

#include "game/common/RightMenuPanel.h"

namespace Taleon {

class GameNewsService;
struct GameNewsResponse;

/// One news item: its banner, title, date and text.
class NewsContainer final : public Component {
public:
    static void Describe(Describer<NewsContainer>& d);
    Task<> Init(GameNewsResponse news);

private:
    Ref<GameNewsService> _gameNewsService;
    Ref<Image> _bannerImage;
    Ref<UILabel> _newsTitle;
    Ref<UILabel> _newsDate;
    Ref<UILabel> _description;
};

/// The last month's news, the highest id first.
class RightMenuNewsPanel final : public RightMenuPanel {
public:
    static void Describe(Describer<RightMenuNewsPanel>& d);

private:
    Task<> Fill() override;

    Ref<UIService> _ui;
    Ref<GameNewsService> _newsService;
    Ref<SceneObject> _comingSoon;
    Ref<SceneObject> _newsContainer;
};

/// The server sends no notices, so this says that there are none.
class RightMenuNoticePanel final : public RightMenuPanel {
public:
    static void Describe(Describer<RightMenuNoticePanel>& d);

private:
    Task<> Fill() override { co_return; }
};

} // namespace Taleon
