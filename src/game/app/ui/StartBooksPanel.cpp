/*
 * Offers the start books as cards and carries out one choice after the closing animation. A tap on
 * a card calls the action that the panel gave it, which passes through CloseAnd, as the button for
 * going home does. CloseAnd stores the choice and starts the animation, and the end of the
 * CloseBase state runs it.
 */
#include "game/app/ui/StartBooksPanel.h"

#include "core/scene/SpriteUtils.h"
#include "core/util/StringExtensions.h"
#include "game/app/ui/CoverLayers.h"
#include "game/app/ui/CoversLoadingScreen.h"
#include "game/books/service/BookService.h"
#include "game/story/reading/ReadingService.h"

namespace Taleon {

void StartBookPanel::Describe(Describer<StartBookPanel>& d) {
    d.Template("pfStartBookPanel@embededsync");
    d.Inject(&StartBookPanel::_l10n, &StartBookPanel::_bookService);
    d.Bind("TitleText", &StartBookPanel::_title);
    d.Bind("TagText", &StartBookPanel::_tag);
    d.Bind("DescriptionText", &StartBookPanel::_description);
    d.Bind("StartText", &StartBookPanel::_startText);
    d.Bind("CoverImage", &StartBookPanel::_cover);
    // The empty name stands for the card itself. Card and button share one handler, and should
    // both fire, CloseAnd keeps the first.
    d.OnClick({}, &StartBookPanel::OnClick);
    d.OnClick("StartButton", &StartBookPanel::OnClick);
    d.Created(&StartBookPanel::Init);
}

void StartBookPanel::Init(const Ref<Book>& book, Action<> onChoice) {
    _onChoice = std::move(onChoice);
    _title->RenderText(book->Title);
    // Only the first tag is shown; value(0) gives an empty text for a book without tags instead of
    // failing.
    _tag->SetText(book->Tags.value(0));
    _description->RenderText(book->Summary);
    _startText->SetText(StringExtenstions::Capitalize(_l10n->Message("#startRead")));
    // Not awaited, so the texts appear at once and the cover follows when it is loaded.
    UpdateCover(book->Id).Forget();
}

Task<> StartBookPanel::UpdateCover(int bookId) {
    const Ref<Sprite> cover = co_await _bookService->LoadSmallCover(bookId);
    // After the wait either may be missing: the sprite if none was loaded, the image if the card
    // has gone.
    if (cover && _cover) {
        _cover->SetSprite(SpriteUtils::CreateBordered(cover));
    }
}

void StartBooksPanel::Describe(Describer<StartBooksPanel>& d) {
    d.Template("pfStartBooksPanel@embededsync");
    d.Inject(&StartBooksPanel::_readingService, &StartBooksPanel::_uiService, &StartBooksPanel::_screenManager,
             &StartBooksPanel::_screenStructureManager);
    d.Bind("Cards", &StartBooksPanel::_cards);
    d.Bind(&StartBooksPanel::_animator);
    d.OnClick("OtherTaleonButton", &StartBooksPanel::OnButtonOtherTaleon);
    d.OnStateComplete(CLOSE_BASE, &StartBooksPanel::OnClosed);
    d.Created(&StartBooksPanel::Init);
}

Task<> StartBooksPanel::Init(std::vector<Ref<Book>> books) {
    for (const Ref<Book>& book : books) {
        // The id is copied into the action because the loop's reference to the book ends long
        // before a tap.
        _uiService->CreateAsync<StartBookPanel>(_cards, book, Bind(this, [this, id = book->Id] { StartBook(id); }))
            .Forget();
    }
    _cover = co_await CoverLayer::CreateCover<FirstChoiceCoverDialogNew>(_uiService, _screenStructureManager);
}

void StartBooksPanel::StartBook(int bookId) {
    CloseAnd([this, bookId] { _readingService->RequestReadBook(bookId, nullptr, ChapterReadState::DEFAULT); });
}

void StartBooksPanel::OnButtonOtherTaleon() {
    CloseAnd([this] { _screenManager->LoadScreen<CoversLoadingScreen>(HomeScreenArguments::CheckAward()); });
}

// The stored choice is also the lock: it is never cleared, so a second tap during the animation
// finds it set and is dropped.
void StartBooksPanel::CloseAnd(Action<> choice) {
    if (_choice) {
        return;
    }
    _choice = std::move(choice);
    _animator->SetTrigger("close");
    // A tap can come before Init has finished creating the cover.
    if (_cover) {
        _cover->Close();
    }
}

} // namespace Taleon
