/*
 * Shows the items of a wardrobe prize as pages of a carousel, once for choosing one and once for a
 * mere preview. `Init` adds a panel for each item in the order of the list, so a page number is
 * also an index into `_items`, and `_currentItemId` holds it. A swipe or an arrow hides the
 * arrows, and `UpdateItem` brings them back with the new page's details when the movement is over.
 * The dialogs differ in what they hook into these steps and in their buttons, and both close
 * through `Close`.
 */
#include "game/rewards/wheel/WardrobeDialogs.h"

#include "core/l10n/IL10nService.h"
#include "core/logging/LoggerFactory.h"
#include "game/books/service/BookService.h"
#include "game/common/DialogManagerHelper.h"
#include "game/story/award/StoryAwardService.h"
#include "ui/carousel/DynamicContent.h"
#include "ui/carousel/SnapScroller.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger<FortuneWheelWardrobeDialog>();

constexpr auto BOOK_TITLE = "<color=#CD7ECF>%1</color>";
constexpr int RESTING_SPEED = 100;

} // namespace

void FortuneWheelWardrobePanel::Describe(Describer<FortuneWheelWardrobePanel>& d) {
    d.Template("UI/Panel/Home/WheelFortune/pfWheelRewardClothesPanel@embededsync");
    d.Bind("ActorSprite", &FortuneWheelWardrobePanel::_actorSprite);
}

void CarouselWardrobe::Describe(Describer<CarouselWardrobe>& d) {
    d.Inject(&CarouselWardrobe::_dialogs, &CarouselWardrobe::_ui);
    d.Bind("ScrollView", &CarouselWardrobe::_scrollView);
    d.Bind("LeftButton", &CarouselWardrobe::_leftButton);
    d.Bind("RightButton", &CarouselWardrobe::_rightButton);
    d.OnClick("LeftButton", &CarouselWardrobe::LeftButtonClick);
    d.OnClick("RightButton", &CarouselWardrobe::RightButtonClick);
    d.Created(&CarouselWardrobe::Init);
}

void CarouselWardrobe::Init(FortuneWheelWardrobeModels items, Action<> onClose) {
    _items = std::move(items);
    _onClose = std::move(onClose);
    _pages = _scrollView->GetComponent<DynamicContent>();
    if (!_pages) {
        throw InvalidOperationException("UI not realised Content / ScrollView");
    }
    for (const FortuneWheelWardrobeModel& item : _items) {
        _ui->AttachController<FortuneWheelWardrobePanel>(_pages->AddToBack())->InitPanel(item);
    }
    // The handlers below react only to movement, so the first page has to be described here.
    UpdateItem(0);

    _pages->MinMagnitude = RESTING_SPEED;
    _pages->OnStartDrag.Subscribe(this, [this] { ShowArrowButtons(false); });
    _pages->OnEndDrag.Subscribe(this, &CarouselWardrobe::UpdateItem);
    _pages->OnEndMove.Subscribe(this, [this](int page) {
        // Only a turn by arrow is completed here; a swipe has been dealt with at the end of its
        // drag. The exchange clears the flag, so that the end of a later swipe is not taken for a
        // turn.
        if (std::exchange(_clicking, false)) {
            UpdateItem(page);
        }
    });
}

void CarouselWardrobe::Turn(int pages) {
    const int count = int(_items.size());
    // Set before the scroller starts, so that the flag is there whenever the move ends.
    _clicking = true;
    ShowArrowButtons(false);
    // Adding `count` keeps the sum from going negative. With three items, left from page 0 gives
    // (0 - 1 + 3) % 3 = 2, and right from page 2 gives (2 + 1 + 3) % 3 = 0.
    _pages->Scroller()->GoToPage((_currentItemId + pages + count) % count);
}

void CarouselWardrobe::UpdateItem(int itemId) {
    _currentItemId = itemId;
    UpdateInfo();
    ShowArrowButtons(true);
}

void CarouselWardrobe::ShowArrowButtons(bool isShow) {
    // The hook runs for a single item too, where the arrows stay hidden; the choosing dialog uses
    // it to lock its take button while the pages move.
    OnShowArrowButton(isShow);
    _leftButton->SetActive(isShow && _items.size() > 1);
    _rightButton->SetActive(isShow && _items.size() > 1);
}

void CarouselWardrobe::Close() {
    _dialogs->Hide(this);
    // The callback is emptied before it runs, so a second `Close` cannot run it again.
    if (const Action<> onClose = std::exchange(_onClose, nullptr)) {
        onClose();
    }
}

void FortuneWheelWardrobeDialog::Describe(Describer<FortuneWheelWardrobeDialog>& d) {
    d.Template("UI/Panel/Home/WheelFortune/pfWheelRewardClothesDialog@embededsync").Fog(DARK_FOG);
    d.Base<CarouselWardrobe>();
    d.Inject(&FortuneWheelWardrobeDialog::_bookService, &FortuneWheelWardrobeDialog::_storyAwardService,
             &FortuneWheelWardrobeDialog::_l10n);
    d.Bind("TakeButton", &FortuneWheelWardrobeDialog::_takeButton);
    d.Bind("BackTapButton", &FortuneWheelWardrobeDialog::_backTapButton);
    d.Bind("BookName", &FortuneWheelWardrobeDialog::_bookTitleText);
    d.Bind("TakeText", &FortuneWheelWardrobeDialog::_takeText);
    d.OnClick("TakeButton", &FortuneWheelWardrobeDialog::OnTake);
    d.OnClick("BackTapButton", &FortuneWheelWardrobeDialog::Close);
}

void FortuneWheelWardrobeDialog::UpdateInfo() {
    const FortuneWheelWardrobeModel& item = _items.at(_currentItemId);
    const Ref<Book> book = _bookService->GetBook(item.BookId);
    Owner()->View().Write("taken", item.IsTaked);
    _bookTitleText->SetText(book ? QString(BOOK_TITLE).arg(_l10n->Message("#quotedBookTitle", {{"title", book->Title}}))
                                 : QString());
    _takeText->SetText(item.IsTaked ? "#storyNoTakeAward" : "#storyTakeAward");
    // Looks at all the items and not just the current one: with one taken and one still free, a
    // tap on the background does nothing on either page.
    _backTapButton->SetActive(std::ranges::all_of(_items, &FortuneWheelWardrobeModel::IsTaked));
}

Task<> FortuneWheelWardrobeDialog::OnTake() {
    // The order matters: a tap on an item already taken returns before `_taking` is set. The flag
    // is not reset, so setting it there would block the choice of another item.
    if (_items.at(_currentItemId).IsTaked || std::exchange(_taking, true)) {
        co_return;
    }
    bool taken = false;
    try {
        // The choice is passed on as a position in the list, not as an id of the item.
        taken = co_await _storyAwardService->TakeSelectedAward(_currentItemId);
    } catch (...) {
        // `taken` stays false, so an exception leads to the same alert as a refusal.
        LOG->Warn("Taking a wardrobe prize failed", std::current_exception());
    }
    if (!taken) {
        // Not awaited, so this dialog closes without waiting for the alert to be dismissed.
        DialogManagerHelper::ShowAlert(_dialogs, "", "#storyTakeAwardError").Forget();
    }
    Close();
}

void FortuneWheelWardrobeHelpDialog::Describe(Describer<FortuneWheelWardrobeHelpDialog>& d) {
    d.Template("UI/Panel/Home/WheelFortune/pfWheelRewardClothesHelpDialog@embededsync").Fog(DARK_FOG);
    d.Base<CarouselWardrobe>();
    d.OnClick("CloseButton", &FortuneWheelWardrobeHelpDialog::Close);
}

} // namespace Taleon
