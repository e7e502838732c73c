/*
 * Lists the daily and choice passes as tiles and keeps the list current. RightMenuPassPanel::Fill
 * fetches the passes, shows or hides the blocks and creates the tiles, handing each daily tile a
 * reload callback. When that tile's countdown ends, the callback runs Fill again, which rebuilds
 * both lists. PassTile holds the title and cover code that both kinds of tile share.
 */
#include "game/home/menu/PassPanels.h"

#include "core/logging/LoggerFactory.h"
#include "core/scene/SceneObjectExtensions.h"
#include "game/books/service/BookService.h"
#include "game/books/ui/CoverContainerPanel.h"
#include "game/store/choicepass/ChoicePassService.h"
#include "game/store/dailypass/DailyPassService.h"
#include "game/story/reading/ReadingService.h"
#include "resources/AssetManager.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger<ChoicePassPanel>();

constexpr auto ATLAS = "Embeded/UI/Icon/TexturesAtlas1New";
constexpr auto DEFAULT_COVER = "txChoicePassUniversalIcon";

} // namespace

void PassTile::Describe(Describer<PassTile>& d) {
    d.Inject(&PassTile::_bookService);
    d.Bind("BookName", &PassTile::_bookName);
    d.Bind("Cover", &PassTile::_cover);
}

// The id must belong to a known book, as the result of GetBook is used without a test. Both routes
// here check HasBook first: Fill for daily passes, ChoicePassPanel::Init for choice passes.
Task<> PassTile::ShowBook(int bookId) {
    _bookName->RenderText(_bookService->GetBook(bookId)->Title);
    co_await ShowSmallCover(_bookService, bookId, _cover);
}

void DailyPassPanel::Describe(Describer<DailyPassPanel>& d) {
    d.Template("UI/Panel/Home/LeftMenu/Elements/pfDailyPassPanel@embededsync");
    d.Base<PassTile>();
    d.Inject(&DailyPassPanel::_readingService);
    d.Bind("TimerText", &DailyPassPanel::_timer);
    d.OnClick("", &DailyPassPanel::OnClick);
    d.Created(&DailyPassPanel::Init);
}

void DailyPassPanel::Init(const Ref<DailyPassModel>& dailyPass, Action<> onChange) {
    _bookId = dailyPass->BookId;
    // Not awaited, so the countdown starts without waiting for the cover.
    ShowBook(_bookId).Forget();
    // With no time left, neither the countdown nor its callback is started. Otherwise a pass that
    // is still listed at 0 would make Fill reload again and again.
    if (dailyPass->ExpirationTimeRemaining > 0) {
        _countdown.Start(
            this, dailyPass->ExpirationTimeRemaining, [this](const QString& left) { _timer->SetText(left); },
            std::move(onChange));
    }
}

void DailyPassPanel::OnClick() {
    _readingService->RequestCurrentChapter(_bookId);
}

void ChoicePassPanel::Describe(Describer<ChoicePassPanel>& d) {
    d.Template("UI/Panel/Home/LeftMenu/Elements/pfChoicePassPanel@embededsync");
    d.Base<PassTile>();
    d.Inject(&ChoicePassPanel::_assets);
    d.Created(&ChoicePassPanel::Init);
}

void ChoicePassPanel::Init(const Ref<ChoicePass>& choicePass) {
    // A universal pass has no single book, so it gets a fixed title and icon and its BookId is not
    // looked at.
    if (choicePass->Type == ChoicePassType::UNIVERSAL) {
        _bookName->SetText("#universal");
        _cover->SetSprite(_assets->GetSpriteFromAtlas(ATLAS, DEFAULT_COVER));
    } else if (_bookService->HasBook(choicePass->BookId)) {
        ShowBook(choicePass->BookId).Forget();
    } else {
        // The tile stays in the list with the template's own title and cover; only the log tells
        // that the book is unknown.
        LOG->Error(QString("Choice pass panel. Not founded book with id=%1").arg(choicePass->BookId));
    }
}

void RightMenuPassPanel::Describe(Describer<RightMenuPassPanel>& d) {
    d.Template("UI/Panel/Home/LeftMenu/pfRightMenuPassPanel@embededsync");
    d.Base<RightMenuPanel>();
    d.Inject(&RightMenuPassPanel::_ui, &RightMenuPassPanel::_dailyPassService, &RightMenuPassPanel::_choicePassService,
             &RightMenuPassPanel::_bookService);
    d.Bind("DailyPassContainer", &RightMenuPassPanel::_dailyPassBlock);
    d.Bind("ChoicePassContainer", &RightMenuPassPanel::_choicePassBlock);
    d.Bind("DailyPassGrid", &RightMenuPassPanel::_dailyPassContainer);
    d.Bind("ChoicePassGrid", &RightMenuPassPanel::_choicePassContainer);
    d.Bind("ComingSoonContainer", &RightMenuPassPanel::_comingSoon);
}

Task<> RightMenuPassPanel::Fill() {
    auto dailyPasses = co_await _dailyPassService->GetNotActivated();
    // The panel may have been closed during the request, and its blocks must not be touched then.
    if (IsDestroyed()) {
        co_return;
    }
    // Has to come before the emptiness tests below: if the only daily pass is for an unknown book,
    // its block is hidden and, with no choice passes, the "coming soon" block appears.
    std::erase_if(dailyPasses, [this](const auto& pass) { return !_bookService->HasBook(pass->BookId); });
    const auto choicePasses = _choicePassService->Passes();
    _dailyPassBlock->SetActive(!dailyPasses.empty());
    _choicePassBlock->SetActive(!choicePasses.empty());
    _comingSoon->SetActive(dailyPasses.empty() && choicePasses.empty());

    // Cleared only now, so that two reloads that overlap list each pass once.
    TransformExtensions::RemoveAllChildren(_dailyPassContainer);
    TransformExtensions::RemoveAllChildren(_choicePassContainer);
    // Runs the whole of Fill rather than removing one tile, so the blocks' visibility is worked
    // out afresh too.
    const Action<> reload = Bind(this, [this] { Fill().Forget(); });
    for (const Ref<DailyPassModel>& pass : dailyPasses) {
        co_await _ui->CreateAsync<DailyPassPanel>(_dailyPassContainer, pass, reload);
    }
    for (const Ref<ChoicePass>& pass : choicePasses) {
        co_await _ui->CreateAsync<ChoicePassPanel>(_choicePassContainer, pass);
    }
}

} // namespace Taleon
