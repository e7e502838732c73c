/*
 * Shows the book ratings in a list that can be filtered by language, and lets one row's previous
 * figures be edited. The list dialog fetches rows through the rating service and creates an item
 * for each; an item opens the edit dialog with its rating and a callback. The edit dialog checks
 * the input, sends it through the same service and hands the answer back, so that the row redraws
 * without a rebuild of the list. List builds can overlap, and a build counter decides which of
 * them may go on.
 */
#include "editor/admin/ratings/BookRatingDialogs.h"

#include "core/l10n/BookLanguage.h"
#include "core/scene/SceneObjectExtensions.h"
#include "editor/base/dialogs/Alert.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"

#include <cmath>

namespace Taleon::Editor {

void BookRatingsDialog::Describe(Describer<BookRatingsDialog>& d) {
    using Self = BookRatingsDialog;
    d.Template("UI/Book/pfBookRatingDialog.prefab@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Inject(&Self::_uiService, &Self::_dialogManager, &Self::_service, &Self::_l10n);
    d.Bind("Content", &Self::_container);
    d.Bind("LangTypeDropdown", &Self::_langTypeDropdown);
    d.OnClick("ResetButton", &Self::OnResetClick);
    d.OnClick("CloseButton", &Self::OnCloseClick);
    d.Created(&Self::Init);
}

void BookRatingsDialog::Init(float width, float height) {
    _selectedLang = ALL_LANGUAGES;
    Owner()->View().Write("frameWidth", width * SIZE_COEFFICIENT);
    Owner()->View().Write("frameHeight", height * SIZE_COEFFICIENT);
    // The filter stays locked until a build has run to its end; `CreateItems` unlocks it.
    LangDropSetLock(true);
    QStringList values{"all"};
    for (const BookLanguage lang : BookLanguageUtil::All()) {
        values << EnumName(lang).toLower();
    }
    _langTypeDropdown->AddOptions(DropdownUtils::ConvertToOptions(values, *_l10n));
    // "all" sits at index 0, so list index and language differ by one: `ALL_LANGUAGES` (-1) gives
    // 0 and language 2 gives 3. This relies on the language values running from 0 in the order of
    // `BookLanguageUtil::All()`.
    _langTypeDropdown->SetValueIndex(_selectedLang + 1);
    CreateItems(ALL_LANGUAGES);
    // Subscribed after the first value is set, so that setting it cannot start a second build.
    _langTypeDropdown->OnDropdownValueChanged.Subscribe(
        this, [this](int index, const QString&) { OnLanguageChanged(index); });
}

void BookRatingsDialog::LangDropSetLock(bool isLock) {
    _langTypeDropdown->SetInteractable(!isLock);
}

void BookRatingsDialog::OnLanguageChanged(int index) {
    if (index != _selectedLang + 1) {
        CreateItems(index - 1);
    }
}

Task<> BookRatingsDialog::CreateItems(int langIndex) {
    const int build = ++_build;
    SceneObjectExtension::RemoveChildren(_container);
    QList<BookRatingResponse> ratings = co_await _service->GetRatings();
    // Another call may have raised `_build` during the wait; the local copy then no longer matches
    // and this build gives way to the newer one.
    if (build != _build) {
        co_return;
    }
    // The full list keeps the service's order; a single language is sorted by book name, with
    // capitals and small letters told apart.
    if (langIndex != ALL_LANGUAGES) {
        erase_if(ratings, [langIndex](const BookRatingResponse& rating) { return rating.Lang != langIndex; });
        std::ranges::stable_sort(ratings, [](const BookRatingResponse& a, const BookRatingResponse& b) {
            return QString::compare(a.BookName, b.BookName, Qt::CaseSensitive) < 0;
        });
    }
    // Cleared again after the fetch, since an older build that was waiting for a row may have
    // added it in the meantime.
    SceneObjectExtension::RemoveChildren(_container);
    for (const BookRatingResponse& rating : ratings) {
        co_await _uiService->CreateAsync<BookRatingItem>(_container, rating);
        if (build != _build) {
            co_return;
        }
    }
    // Set only when all rows stand; an outdated build returns earlier and leaves the previous
    // language in place.
    _selectedLang = langIndex;
    LangDropSetLock(false);
}

Task<> BookRatingsDialog::OnResetClick() {
    // The service reloads its cache within `Clear`, so the rebuild that follows must wait for it
    // to read the new figures.
    co_await _service->Clear();
    co_await CreateItems(_selectedLang);
}

void BookRatingsDialog::OnCloseClick() {
    _dialogManager->Hide(Owner());
}

void BookRatingItem::Describe(Describer<BookRatingItem>& d) {
    using Self = BookRatingItem;
    d.Template("UI/Book/pfBookRatingItem.prefab@main");
    d.Inject(&Self::_dialogManager);
    d.Bind("BookText", &Self::_booktext);
    d.Bind("PreviousRatingText", &Self::_previousRating);
    d.Bind("PreviousViewsText", &Self::_previousViews);
    d.Bind("CurrentRatingText", &Self::_currentRating);
    d.Bind("CurrentViewsText", &Self::_currentViews);
    d.OnClick("EditButton", &Self::OnEditClick);
    d.Created(&Self::Init);
}

void BookRatingItem::Init(BookRatingResponse rating) {
    _rating = std::move(rating);
    Show();
}

QString BookRatingItem::RatingText(float rating) {
    // Seven digits hide the binary error of a float: 4.35 is held as about 4.3499999 and still
    // reads "4.35".
    return QString::number(static_cast<double>(rating), 'g', 7);
}

void BookRatingItem::Show() {
    _booktext->RenderText(_rating.BookName);
    _previousRating->RenderText(RatingText(_rating.PreviousRating));
    _previousViews->RenderText(QString::number(_rating.PreviousViews));
    _currentRating->RenderText(RatingText(_rating.CurrentRating));
    _currentViews->RenderText(QString::number(_rating.CurrentViews));
}

void BookRatingItem::OnEditClick() {
    // A row that the list has rebuilt meanwhile hears nothing of a save that comes back late.
    _dialogManager->ShowModal<EditBookRatingDialog>(
        _rating, Action<BookRatingResponse>(Bind(this, [this](BookRatingResponse changed) {
            _rating = std::move(changed);
            Show();
        })));
}

void EditBookRatingDialog::Describe(Describer<EditBookRatingDialog>& d) {
    using Self = EditBookRatingDialog;
    d.Template("UI/Book/pfEditBookRatingDialog.prefab@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Inject(&Self::_dialogManager, &Self::_service, &Self::_l10n);
    d.Bind("RatingInput", &Self::_ratingInput);
    d.Bind("ViewsInput", &Self::_viewsInput);
    d.Bind("BookText", &Self::_bookText);
    d.OnClick("SaveButton", &Self::OnSaveClick);
    d.OnClick("CloseButton", &Self::OnCloseClick);
    d.Created(&Self::Init);
}

void EditBookRatingDialog::Init(BookRatingResponse rating, Action<BookRatingResponse> onChange) {
    _rating = std::move(rating);
    _onChange = std::move(onChange);
    Show();
    // Taken after `Show`, so that the filled-in numbers are the starting state for the question
    // asked on closing.
    _shown = ShownForm(Owner());
}

void EditBookRatingDialog::Show() {
    _bookText->RenderText(_rating.BookName);
    _ratingInput->SetText(BookRatingItem::RatingText(_rating.PreviousRating));
    _viewsInput->SetText(QString::number(_rating.PreviousViews));
}

int EditBookRatingDialog::RatingSum(float rating) {
    // The decimal of seven significant digits as a whole mantissa and a power of ten, so that the rounding works
    // on the decimal digits and not on the binary fraction.
    const QString text = QString::number(static_cast<double>(rating), 'e', 6);
    const qsizetype e = text.indexOf('e');
    const qint64 mantissa = QString(text.left(e)).remove('.').toLongLong();
    // The mantissa without its point is 10^6 times too large, and the result is wanted times 100.
    // For 4.35 the text is "4.350000e+00", the mantissa 4350000 and the exponent -4, which gives
    // 435.
    const int exponent = text.mid(e + 1).toInt() - 6 + 2;
    if (exponent >= 0) {
        return static_cast<int>(mantissa * static_cast<qint64>(std::pow(10, exponent)));
    }
    // 10^19 would overflow `qint64`, and a mantissa of seven digits divided by it rounds to 0
    // anyway.
    if (exponent < -18) {
        return 0;
    }
    qint64 divisor = 1;
    for (int i = 0; i < -exponent; ++i) {
        divisor *= 10;
    }
    const qint64 quotient = mantissa / divisor;
    const qint64 remainder = std::llabs(mantissa % divisor);
    // A tie goes to the even quotient: 4.125 leaves 412 and remainder 5000 of 10000 and stays 412,
    // while 4.135 leaves 413 with the same remainder and becomes 414.
    const bool up = 2 * remainder > divisor || (2 * remainder == divisor && quotient % 2 != 0);
    return static_cast<int>(quotient + (up ? (mantissa < 0 ? -1 : 1) : 0));
}

Task<> EditBookRatingDialog::OnSaveClick() {
    bool ratingRead = false;
    bool viewsRead = false;
    const float rating = _ratingInput->Text().trimmed().toFloat(&ratingRead);
    const int views = _viewsInput->Text().trimmed().toInt(&viewsRead);
    // The range test is written as a negated "inside", so that NaN, which `toFloat` can read and
    // which fails every comparison, is refused too.
    if (!ratingRead || !viewsRead || !(rating >= 0 && rating <= MAX_RATING) || views < 0) {
        _dialogManager->ShowModal<Alert>(_l10n->Message("#wrongBookRating"), Action<>());
        co_return;
    }
    // A second click while a save is under way does nothing; the flag is cleared on failure as
    // well, so that the save can be tried again.
    if (_saving) {
        co_return;
    }
    _saving = true;
    BookRatingResponse answer;
    try {
        answer = co_await _service->UpdatePrevious(_rating.BookId, _rating.Lang, RatingSum(rating), views);
    } catch (...) {
        _saving = false;
        throw;
    }
    _saving = false;
    _rating = answer;
    Show();
    // Copied out before `Close`, so that the call below does not depend on the dialog's own member
    // once it is hidden.
    const Action<BookRatingResponse> onChange = _onChange;
    Close();
    if (onChange) {
        onChange(answer);
    }
}

void EditBookRatingDialog::OnCloseClick() {
    CloseUnlessKept(*_dialogManager.Require(), *_l10n, _shown.Change(), Action<>(Bind(this, [this] { Close(); })));
}

void EditBookRatingDialog::Close() {
    _dialogManager->Hide(Owner());
}

} // namespace Taleon::Editor
