#pragma once

#include "ui/Controller.h"

namespace Taleon::Elements {
class TabGroup;
} // namespace Taleon::Elements

namespace Taleon::Editor {

class BookService;
class ChapterService;
class TopPanel;
class UserService;
struct Book;
struct Chapter;

/// The tabs of the book screen.
enum class BookTabs { CHAPTERS, DESCRIPTION, CHARACTERS };
ENUM_TABLE(BookTabs, CHAPTERS, DESCRIPTION, CHARACTERS)

namespace BookTabsUtils {

/// By the member's name in any letter case; throws `ArgumentException` for another name.
BookTabs GetType(const QString& key);

} // namespace BookTabsUtils

/// One book with its chapters, description and cast, under a top panel with its title and a way back.
class BookDetailScreen final : public Component {
public:
    static void Describe(Describer<BookDetailScreen>& d);
    Task<> Init(Ref<Book> book);

    const Ref<TopPanel>& Top() const { return _topPanel; }
    void UpdateTopPanelTitle();

private:
    void OnBack();

    Ref<ScreenStructureManager> _structure;
    Ref<ScreenManager> _screenManager;
    Ref<UIService> _uiService;
    Ref<Book> _book;
    Ref<TopPanel> _topPanel;
};

/// The tabs of a book: only the chosen one's panel exists, built anew at each visit.
class BookDetailPanel final : public Component {
public:
    static void Describe(Describer<BookDetailPanel>& d);
    void Init(Ref<Book> book, Action<> onUpdateTopPanelTitle);

private:
    void OnTabSelected(const QString& tabName);
    Task<> CreateChaptersPanel();
    void CreateDetailPanel();
    void CreateCharactersPanel();

    Ref<UIService> _uiService;
    Ref<ChapterService> _chapterService;
    Ref<SceneObject> _descriptionContent;
    Ref<SceneObject> _chaptersContent;
    Ref<SceneObject> _personContent;
    Ref<Elements::TabGroup> _tabGroup;
    Ref<Book> _book;
    Action<> _onUpdateTopPanelTitle;
};

} // namespace Taleon::Editor
