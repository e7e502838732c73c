#pragma once

#include "ui/Controller.h"

namespace Taleon::Editor {

/// Where a long text is cut, for a row and for the pages of the reader: never between the two halves of a character.
namespace SuggestTextCut {

/// The first `length` characters of the text, or a little less; the whole text when it is no longer.
QString Head(const QString& text, qsizetype length);

} // namespace SuggestTextCut

/// A text too long for its row, read a page at a time: only the page is laid out, however long the text.
class SuggestTextDialog final : public Component {
public:
    static constexpr qsizetype PAGE_LENGTH = 3'000;

    static void Describe(Describer<SuggestTextDialog>& d);
    void Init(const QString& title, const QString& text);

    int Pages() const;
    /// Counted from 0.
    int Page() const { return _page; }
    /// The page of the text, counted from 0; empty past the end.
    static QString PageOf(const QString& text, int page);

private:
    void Show(int page);
    void OnLeftClick();
    void OnRightClick();
    void OnCloseClick();

    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _l10n;
    Ref<UILabel> _titleText;
    Ref<UILabel> _pageText;
    Ref<UILabel> _counterText;
    Ref<SceneObject> _leftButton;
    Ref<SceneObject> _rightButton;
    QString _text;
    int _page = 0;
};

} // namespace Taleon::Editor
