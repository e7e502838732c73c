/*
 * Takes a reader's wording of a line, sends it and reports the outcome. Init records where the
 * line is and what it said; a click on the send button adds the current text and passes the whole
 * object to the service. An accepted wording closes the dialog, and closing by either way lets the
 * story continue. After any other outcome the dialog stays, so the reader can change the text and
 * try again.
 */
#include "game/story/suggest/SuggestTranslationDialog.h"

#include "core/logging/LoggerFactory.h"
#include "core/stats/StatsEvents.h"
#include "game/books/service/BookService.h"
#include "game/common/DialogManagerHelper.h"
#include "game/story/model/StoryParams.h"
#include "platform/device/Application.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("SuggestTranslationDialog");

} // namespace

void SuggestTranslationDialog::Describe(Describer<SuggestTranslationDialog>& d) {
    using Self = SuggestTranslationDialog;
    d.Template("UI/Dialog/Home/pfSuggestTranslationDialog@embededsync").Fog(DARK_FOG);
    d.Inject(&Self::_dialogManager, &Self::_translator, &Self::_suggestSendService, &Self::_bookService,
             &Self::_uiPublisher);
    d.Bind("EnterText", &Self::_textInput);
    d.Bind("SendButton", &Self::_sendButton);
    d.OnClick("SendButton", &Self::OnSendTextClick);
    d.OnClick("prCloseButtonNew", &Self::OnCloseClick);
    d.Created(&Self::Init);
}

void SuggestTranslationDialog::Init(const Ref<StoryParams>& storyParams, const QString& textStory, int stepStory,
                                    Action<> onClose) {
    // Called without a check when the dialog closes, so the caller has to pass a callback.
    _onContinueStory = std::move(onClose);
    // The editor's play-test plays books that the game's catalogue may not hold: with no language, nothing is sent.
    const Ref<Book> book = _bookService->GetBook(storyParams->BookId);
    _languageKnown = bool(book);
    // Everything but Text is fixed here for the dialog's lifetime. The 0 for an unknown language
    // is never sent, because Send stops on _languageKnown first.
    _sendObject = {.Version = Application::Version(),
                   .BookId = storyParams->BookId,
                   .ChapterIndex = storyParams->Chapter->Index,
                   .ChapterId = storyParams->Chapter->Id,
                   .CurrentStep = stepStory,
                   .Original = textStory,
                   .LangId = book ? book->Language : 0};
    _textInput->SetCharacterLimit(MAX_LENGTH);
    _textInput->SetText(textStory.isEmpty() ? _translator->Message("#suggestPlaceholder") : textStory);
}

Task<> SuggestTranslationDialog::OnSendTextClick() {
    // Read anew on each click, so a second attempt sends what the field holds by then. An empty
    // field ends the click without an alert.
    _sendObject.Text = _textInput->Text();
    if (_sendObject.Text.isEmpty()) {
        co_return;
    }
    const bool changed = _sendObject.Text != _sendObject.Original;
    // An unchanged text never reaches Send, so it causes neither a request nor a click event. The
    // comparison is exact: one added space counts as a change.
    const bool sent = changed && co_await Send();
    // The dialog may have been destroyed while the server was answering; then there is nothing
    // left to report to or to close.
    if (IsDestroyed()) {
        co_return;
    }
    co_await DialogManagerHelper::ShowAlert(_dialogManager, "#suggestTitle",
                                            sent      ? "#suggestIsSended"
                                            : changed ? "#suggestIsNoSended"
                                                      : "#suggestNoChanged");
    if (sent) {
        OnCloseClick();
    }
}

Task<bool> SuggestTranslationDialog::Send() {
    _sendButton->SetInteractable(false);
    // Gives the button back on every way out, the early return and a failed request included.
    // Until then a second click cannot start another request.
    const Finally release([this] { _sendButton->SetInteractable(true); });
    _uiPublisher->Publish(UiEvent::CLICK,
                          {"Suggest Translation", "Send Message", _sendObject.BookId, _sendObject.ChapterId});
    if (!_languageKnown) {
        LOG->Warn(QString("SuggestTranslationDialog: book %1 is not in the catalogue, so its language is unknown")
                      .arg(_sendObject.BookId));
        co_return false;
    }
    // A refusal and an exception differ only in the log. Both end as false, so the reader gets the
    // same alert.
    try {
        if (co_await _suggestSendService->Send(_sendObject)) {
            co_return true;
        }
        LOG->Warn("SuggestTranslationDialog: internal server error");
    } catch (const Exception& failure) {
        LOG->Error("SuggestTranslationDialog: sending error", failure);
    }
    co_return false;
}

void SuggestTranslationDialog::OnCloseClick() {
    _onContinueStory();
    _dialogManager->Hide(this);
}

} // namespace Taleon
