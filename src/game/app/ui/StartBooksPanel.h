#pragma once

#include "ui/Controller.h"

namespace Taleon {

struct Book;
class BookService;
class FirstChoiceCoverDialogNew;
class ReadingService;

/// One book of the first choice. The whole card is its button.
class StartBookPanel final : public Component {
public:
    static void Describe(Describer<StartBookPanel>& d);
    void Init(const Ref<Book>& book, Action<> onChoice);

private:
    void OnClick() { _onChoice(); }
    Task<> UpdateCover(int bookId);

    Ref<IL10nService> _l10n;
    Ref<BookService> _bookService;
    Ref<UILabel> _title;
    Ref<UILabel> _tag;
    Ref<UILabel> _description;
    Ref<UILabel> _startText;
    Ref<Image> _cover;
    Action<> _onChoice;
};

/// Lets a new reader pick their first book, or go home instead. Only the first tap counts, and takes effect once the
/// closing animation has run.
class StartBooksPanel final : public Component {
public:
    static constexpr auto CLOSE_BASE = "CloseBase";

    static void Describe(Describer<StartBooksPanel>& d);
    Task<> Init(std::vector<Ref<Book>> books);

private:
    void StartBook(int bookId);
    void OnButtonOtherTaleon();
    void CloseAnd(Action<> choice);
    void OnClosed() { _choice(); }

    Ref<ReadingService> _readingService;
    Ref<UIService> _uiService;
    Ref<ScreenManager> _screenManager;
    Ref<ScreenStructureManager> _screenStructureManager;
    Ref<SceneObject> _cards;
    Ref<Animator> _animator;
    Ref<FirstChoiceCoverDialogNew> _cover;
    Action<> _choice;
};

} // namespace Taleon
