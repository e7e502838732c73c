/*
 * Prices a chapter and passes replay requests to the reading service. Init stores the chapter,
 * starts the price lookup without awaiting it and has the subclass write its texts. The repeat
 * button only checks the keys, sets a flag and hides the dialog; the request goes out when the
 * close state completes. Repeating the whole book takes another path, through a confirmation.
 */
#include "game/catalog/ui/restart/BaseRestartDialog.h"

#include "core/logging/LoggerFactory.h"
#include "game/catalog/ui/common/PlayButtonView.h"
#include "game/common/DialogManagerHelper.h"
#include "game/player/service/PlayerService.h"
#include "game/store/bookoffer/GameBookOfferService.h"
#include "game/store/shop/FastBuyDialog.h"
#include "game/story/reading/ReadingService.h"
#include "resources/audio/AudioManager.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("BaseRestartDialog");

} // namespace

void BaseRestartDialog::Describe(Describer<BaseRestartDialog>& d) {
    using T = BaseRestartDialog;
    d.Inject(&T::_dialogs, &T::_readingService, &T::_l10n, &T::_playerService, &T::_audioManager,
             &T::_bookOfferService);
    d.Bind("PriceTag", &T::_priceTag);
    d.Bind("PriceText", &T::_priceText);
    d.OnClick("RepeatChapterButton", &T::OnChapterRepeat);
    d.OnClick("CloseButton", &T::OnClose);
    // The method is virtual, so a subclass that overrides it gets the event instead.
    d.OnStateComplete(CLOSED, &T::OnCloseAnimationFinished);
    d.Created(&T::Init);
}

void BaseRestartDialog::Init(int bookId, const Ref<Chapter>& chapter, int chaptersPlanned, bool hasDailyPass) {
    _bookId = bookId;
    _chapter = chapter;
    _hasDailyPass = hasDailyPass;
    CalculatePrice();
    UpdateUI(*chapter, chaptersPlanned);
}

Task<> BaseRestartDialog::CalculatePrice() {
    // Only the USUAL price type asks for an offer. A failed request leaves the offer null, yet the
    // price is still set below, so the repeat button keeps working.
    if (_chapter->PriceType == PriceType::USUAL) {
        try {
            _bookOffer = co_await _bookOfferService->GetKeysOffer(_bookId);
        } catch (const Exception& e) {
            LOG->Warn("keys offer is not loaded, the full price is shown", e);
        }
    }
    _price = ShownPrice(*_chapter, _bookOffer);
    // The dialog may have gone during the wait, so its labels are touched only while the owner
    // exists.
    if (Owner()) {
        _priceText->RenderText(QString::number(*_price));
        _priceTag->SetActive(*_price >= 1 && _chapter->PriceType != PriceType::BONUS && !_hasDailyPass);
    }
}

QString BaseRestartDialog::WithChapter(const QString& key) const {
    return _l10n->Message(key, {{"chapter", QString::number(_chapter->Index)}});
}

void BaseRestartDialog::OnChapterRepeat() {
    // A price of 5 with 3 keys gives a shortfall of 2 and opens the purchase for 2. An unknown
    // price counts as 0, which gives -3: the dialog closes with the flag false and nothing is
    // replayed.
    const int shortfall = _price.value_or(0) - _playerService->Player()->KeyCount;
    if (_chapter->PriceType == PriceType::USUAL && shortfall > 0 && !_hasDailyPass) {
        ShowFastBuyDialog(shortfall, 0);
        return;
    }
    // Nobody is charged a price that they have not seen.
    _canReplayChapter = _price.has_value();
    OnClose();
}

void BaseRestartDialog::ShowFastBuyDialog(int keys, int diamonds) {
    if (const Ref<FastBuyDialog> open = _dialogs->GetDialog<FastBuyDialog>()) {
        _dialogs->Hide(open);
    }
    _dialogs->ShowModal<FastBuyDialog>(keys, diamonds, true);
}

// Runs for a plain close too; the flag tells the two apart.
void BaseRestartDialog::OnCloseAnimationFinished() {
    if (_canReplayChapter) {
        _readingService->RequestReplayChapter(_bookId, _bookOffer, ChapterReadState::DEFAULT);
        _audioManager->ClearStoryMusic();
    }
}

Task<> BaseRestartDialog::OnBookRepeat() {
    OnClose();
    if (co_await DialogManagerHelper::ShowConfirm(_dialogs, "#restartBook", "#restartBookQuestion")) {
        _readingService->RequestReplayBook(_bookId, _bookOffer, ChapterReadState::DEFAULT);
        _audioManager->ClearStoryMusic();
    }
}

} // namespace Taleon
