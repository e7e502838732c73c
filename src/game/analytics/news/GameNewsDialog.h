/*
 * Declares the news pop-up, whose services and widgets are filled in through Describe before Init
 * uses them.
 */
#pragma once

#include "game/analytics/news/GameNewsResponse.h"
#include "ui/Controller.h"

namespace Taleon {

class GameNewsService;

/// Shows one item of news.
class GameNewsDialog final : public Component {
public:
    static void Describe(Describer<GameNewsDialog>& d);
    /// `onClose` may be empty.
    Task<> Init(GameNewsResponse gameNews, Action<> onClose);

private:
    void OnCloseButton();

    Ref<DialogManager> _dialogManager;
    Ref<GameNewsService> _gameNewsService;
    Ref<Image> _banner;
    Ref<UILabel> _title;
    Ref<UILabel> _date;
    Ref<UILabel> _description;
    // Kept from Init until the close button takes it, so it runs at most once.
    Action<> _onClose;
};

} // namespace Taleon
