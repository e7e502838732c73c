#pragma once

#include "ui/Controller.h"

namespace Taleon::Editor {

class BookService;
class UserService;
struct Book;

/// One book of the grid: its banner, title and publish icon. A click opens the book; administrators may delete it.
class BookPanel final : public Component {
public:
    static constexpr auto PUBLISH = "UI/Icons/txPublish.png@main";
    static constexpr auto TITLE_PREFIX = "      ";

    static void Describe(Describer<BookPanel>& d);
    void Init(Ref<Book> book);

    const Ref<Book>& GetBook() const { return _book; }

private:
    Task<> LoadCover();
    void UpdateStatus(int status);
    void OnClick();
    void OnDeleteClick();
    Task<> DeleteBook();
    void Remove();

    Ref<ResourceService> _resourceService;
    Ref<ScreenManager> _screenManager;
    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _translator;
    Ref<BookService> _bookService;
    Ref<UserService> _userService;
    Ref<UILabel> _titleText;
    Ref<Image> _statusImage;
    Ref<Image> _imageContainer;
    Ref<SceneObject> _deleteButton;
    Ref<Book> _book;
};

/// The tile that creates a book through the book dialog and hands the stored book on.
class CreateBookPanel final : public Component {
public:
    static void Describe(Describer<CreateBookPanel>& d);
    void Init(Action<Ref<Book>> onCreated);

private:
    void OnClick();
    Task<> CreateBook(Ref<Book> book, std::optional<QList<int>> userIds);

    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _translator;
    Ref<BookService> _bookService;
    Action<Ref<Book>> _onCreated;
};

/// A small selectable cover thumbnail.
class CoverItemPanel final : public Component {
public:
    static void Describe(Describer<CoverItemPanel>& d);
    void Init(Ref<Sprite> picture, const QString& coverName, Action<QString> callback, bool selected);

    const QString& CoverName() const { return _coverName; }
    void ChangeSelection(bool selected);

private:
    void OnClick();

    Ref<Image> _image;
    Ref<SceneObject> _selection;
    QString _coverName;
    Action<QString> _callback;
};

} // namespace Taleon::Editor
