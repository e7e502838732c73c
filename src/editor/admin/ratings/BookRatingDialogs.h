#pragma once

#include "editor/admin/ratings/BookRatingService.h"
#include "editor/base/dialogs/DiscardQuestion.h"
#include "ui/Controller.h"

namespace Taleon {
class Dropdown;
class TextInput;
} // namespace Taleon

namespace Taleon::Editor {

/// The ratings of the books by language, with a language filter and a reset of the ratings.
class BookRatingsDialog final : public Component {
public:
    static constexpr float SIZE_COEFFICIENT = 0.96F;
    static constexpr int ALL_LANGUAGES = -1;

    static void Describe(Describer<BookRatingsDialog>& d);
    void Init(float width, float height);
    Task<> OnResetClick();
    void OnCloseClick();
    void LangDropSetLock(bool isLock);
    int SelectedLang() const { return _selectedLang; }

private:
    /// Only the newest build fills the list; an older one stops where it finds itself outdated.
    Task<> CreateItems(int langIndex);
    void OnLanguageChanged(int index);

    Ref<UIService> _uiService;
    IoCProvider<DialogManager> _dialogManager;
    Ref<BookRatingService> _service;
    Ref<IL10nService> _l10n;
    Ref<SceneObject> _container;
    Ref<Dropdown> _langTypeDropdown;
    int _selectedLang = ALL_LANGUAGES;
    int _build = 0;
};

/// One row of the ratings list.
class BookRatingItem final : public Component {
public:
    static void Describe(Describer<BookRatingItem>& d);
    void Init(BookRatingResponse rating);
    void OnEditClick();
    const BookRatingResponse& Rating() const { return _rating; }
    /// General decimal text with a point, up to seven significant digits.
    static QString RatingText(float rating);

private:
    void Show();

    IoCProvider<DialogManager> _dialogManager;
    Ref<UILabel> _booktext, _previousRating, _previousViews, _currentRating, _currentViews;
    BookRatingResponse _rating;
};

/// Overwrites the previous rating and view count of one book in one language.
class EditBookRatingDialog final : public Component {
public:
    static constexpr float MAX_RATING = 5.0F;
    static constexpr int RATING_MEMBERS_COUNT = 100;

    static void Describe(Describer<EditBookRatingDialog>& d);
    void Init(BookRatingResponse rating, Action<BookRatingResponse> onChange);
    Task<> OnSaveClick();
    /// Asks first when a number was changed.
    void OnCloseClick();
    /// The rating as a decimal of seven significant digits, rounded to two decimals with ties to even, times 100.
    static int RatingSum(float rating);

private:
    void Show();
    void Close();

    IoCProvider<DialogManager> _dialogManager;
    Ref<BookRatingService> _service;
    Ref<IL10nService> _l10n;
    Ref<TextInput> _ratingInput, _viewsInput;
    Ref<UILabel> _bookText;
    BookRatingResponse _rating;
    Action<BookRatingResponse> _onChange;
    bool _saving = false;
    ShownForm _shown;
};

} // namespace Taleon::Editor
