#pragma once

#include "core/events/MessageBus.h"
#include "game/story/suggest/SuggestTranslationService.h"
#include "ui/Controller.h"

namespace Taleon {

class BookService;
struct StoryParams;
struct UiEvent;

/// Lets the reader send a better wording of the last line. It stays open, with the text, until one has been accepted.
class SuggestTranslationDialog final : public Component {
public:
    /// The most characters of a wording; the server takes no longer one.
    static constexpr int MAX_LENGTH = 1000;

    static void Describe(Describer<SuggestTranslationDialog>& d);
    void Init(const Ref<StoryParams>& storyParams, const QString& textStory, int stepStory, Action<> onClose);

private:
    Task<> OnSendTextClick();
    Task<bool> Send();
    void OnCloseClick();

    Ref<DialogManager> _dialogManager;
    Ref<IL10nService> _translator;
    Ref<SuggestTranslationService> _suggestSendService;
    Ref<BookService> _bookService;
    Ref<Publisher<UiEvent>> _uiPublisher;
    Ref<InputField> _textInput;
    Ref<Button> _sendButton;
    Action<> _onContinueStory;
    SuggestSendObject _sendObject;
    bool _languageKnown = false;
};

} // namespace Taleon
