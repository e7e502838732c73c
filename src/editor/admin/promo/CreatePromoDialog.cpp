/*
 * Runs the form that makes new promo codes or changes one existing code. Init fills the dropdowns
 * and, when a code is passed in, copies it into the fields; ShowGroups keeps just the fields of
 * the chosen award type visible. OnCreateClick reads and checks the form step by step, stops with
 * an alert at the first refusal, and otherwise builds a PromoCode that goes through FormSubmit to
 * CreatePromo or SavePromo. Both await PromoService and pass a successful answer to the callback
 * given to Init. Init has to run first, because it creates the _request that OnCreateClick and
 * Sending use.
 */
#include "editor/admin/promo/CreatePromoDialog.h"

#include "core/util/JsonUtils.h"
#include "editor/admin/promo/PromoService.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/FormSubmit.h"
#include "platform/scene/Controls.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

namespace Taleon::Editor {
namespace {

constexpr int MIN_CODE_LENGTH = 4;
constexpr int MIN_YEAR = 1000;

/// Keys as they stand, texts the translations of "#", the lower-cased name and "Option": the game's texts hold some
/// of the bare names (its "#coins" counts coins), and the editor's would read those.
Dropdown::Options Options(const QStringList& names, const IL10nService& l10n) {
    Dropdown::Options options;
    for (const QString& name : names) {
        // The name CURRENCY, for instance, gets the text of "#currencyOption" and stays CURRENCY
        // as the key.
        options.Set(name, l10n.Message("#" + name.toLower() + "Option"));
    }
    return options;
}

// Centuries are leap years only when 400 divides them: 2000 and 2024 have a 29 February, 1900 and
// 2100 do not.
bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Expects a month from 1 to 12. Anything else falls to the default and gives 31, so ReadFinishDate
// tests the month before it relies on the result.
int DaysInMonth(int month, int year) {
    switch (month) {
    case 2: return IsLeapYear(year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    default: return 31;
    }
}

} // namespace

void CreatePromoDialog::Describe(Describer<CreatePromoDialog>& d) {
    using Self = CreatePromoDialog;
    d.Template("UI/Dialog/pfCreatePromocodeDialog.prefab@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Inject(&Self::_dialogManager, &Self::_promoService, &Self::_l10n);
    d.Bind("pfDiamondsInput", &Self::_diamondsInput);
    d.Bind("pfKeysInput", &Self::_keysInput);
    d.Bind("pfCoinsInput", &Self::_coinsInput);
    d.Bind("pfVipInput", &Self::_vipInput);
    d.Bind("pfYourPromocodeInput", &Self::_promoInput);
    d.Bind("pfLimitInput", &Self::_limitInput);
    d.Bind("pfCountInput", &Self::_countInput);
    d.Bind("pfDateInput", &Self::_dateInput);
    d.Bind("YourPromocodeToggle", &Self::_promocodeToggle);
    d.Bind("OkText", &Self::_okText);
    d.Bind("SaveButton", &Self::_saveButton);
    d.Bind("TitleText", &Self::_titleText);
    d.Bind("CurrencyContainer", &Self::_currencyContainer);
    d.Bind("DailyPassContainer", &Self::_dailyPassContainer);
    d.Bind("ChoicePassContainer", &Self::_choicePassContainer);
    d.Bind("PromoTypeDropdown", &Self::_promoTypeDropdown);
    d.Bind("DPBookIdInput", &Self::_dpBookIdInput);
    d.Bind("DPShelfLifeInput", &Self::_dpShelfLifeInput);
    d.Bind("CPTypeDropdown", &Self::_cpTypeDropdown);
    d.Bind("CPBookIdInput", &Self::_cpBookIdInput);
    d.Bind("CPBookIdContainer", &Self::_cpBookIdContainer);
    // The same button is bound as a field above, because Init hands it to FormSubmit.
    d.OnClick("SaveButton", &Self::OnCreateClick);
    d.OnClick("CloseButton", &Self::OnCloseClick);
    d.OnToggle("YourPromocodeToggle", &Self::OnPromoToggle);
    d.Created(&Self::Init);
}

void CreatePromoDialog::Init(Action<QList<PromoCode>> callback, std::optional<PromoCode> promo,
                             Action<PromoCode> update) {
    _onCreate = std::move(callback);
    QStringList types;
    for (const PromoType type : EnumValues<PromoType>()) {
        types << EnumName(type);
    }
    // ShowGroups and OnCreateClick take an option's index for the PromoType value itself, so the
    // options must stand in the order of the enum, counted from 0.
    _promoTypeDropdown->AddOptions(Options(types, *_l10n));
    _promoTypeDropdown->SetValue(EnumName(PromoType::CURRENCY));
    // Called directly because the handler is subscribed only on the next line, too late to hear of
    // the value just set.
    ShowGroups(static_cast<int>(PromoType::CURRENCY));
    _promoTypeDropdown->OnDropdownValueChanged.Subscribe(this,
                                                         [this](int index, const QString&) { ShowGroups(index); });
    _cpTypeDropdown->OnDropdownValueChanged.Subscribe(this, [this](int index, const QString&) {
        _cpBookIdContainer->SetActive(index == static_cast<int>(ChoicePassType::INDIVIDUAL));
    });
    _request = New<FormSubmit>(this, _saveButton, promo ? FormSubmit::Kind::EDIT : FormSubmit::Kind::CREATE);
    if (promo) {
        _promo = std::move(promo);
        _update = std::move(update);
        _isEdit = true;
        _titleText->RenderText(_l10n->Message("#promoEdit"));
        FillForm(*_promo);
    }
    // Has an effect only if FillForm has not filled the dropdown already. For an edited INDIVIDUAL
    // pass FillForm came first with that type, and this call returns at once; moved above
    // FillForm, it would fix the type at UNIVERSAL.
    FillChoicePassTypes(ChoicePassType::UNIVERSAL);
    // Hidden until the toggle shows it. OnCreateClick reads the input's visibility as the choice
    // between a code of one's own and codes made by the server.
    _promoInput->Owner()->SetActive(false);
    _promoInput->OnValueChanged.Subscribe(this, [this](const QString& text) {
        const QString filtered = FilterCode(text);
        // Typing "AB-12" leaves "AB12". Filtered text passes the filter unchanged, so a change
        // event raised by SetText would end here instead of looping.
        if (filtered != text) {
            _promoInput->SetText(filtered);
        }
    });
    // Taken last, once the fields hold their starting values, because OnCloseClick asks it for the
    // changes made since.
    _shown = ShownForm(Owner());
}

void CreatePromoDialog::ShowGroups(int index) {
    // CHOICEPASS is taken as the highest PromoType value. An index outside the range leaves the
    // groups as they are; a new type needs this bound raised and a container of its own.
    if (index < 0 || index > static_cast<int>(PromoType::CHOICEPASS)) {
        return;
    }
    _currencyContainer->SetActive(index == static_cast<int>(PromoType::CURRENCY));
    _dailyPassContainer->SetActive(index == static_cast<int>(PromoType::DAILYPASS));
    _choicePassContainer->SetActive(index == static_cast<int>(PromoType::CHOICEPASS));
}

// Works once per dialog: the first caller decides the selected type, and later calls return
// without adding the options again.
void CreatePromoDialog::FillChoicePassTypes(ChoicePassType type) {
    if (_isChoiceTypeDropdownInited) {
        return;
    }
    _isChoiceTypeDropdownInited = true;
    _cpTypeDropdown->AddOptions(Options(ChoicePassTypeUtils::GetNames(), *_l10n));
    _cpTypeDropdown->SetValue(EnumName(type));
    _cpBookIdContainer->SetActive(type == ChoicePassType::INDIVIDUAL);
}

/// A pass whose JSON cannot be read leaves the pass's fields empty, so that the code is not saved without one.
void CreatePromoDialog::FillForm(const PromoCode& promo) {
    switch (static_cast<PromoType>(promo.PromoType)) {
    case PromoType::CHOICEPASS:
        _choicePass = JsonUtils::FromJson<std::optional<ChoicePass>>(promo.AwardInfo);
        if (_choicePass) {
            _cpBookIdInput->SetValue(_choicePass->BookId);
            FillChoicePassTypes(_choicePass->Type);
        }
        break;
    case PromoType::DAILYPASS:
        _dailyPassInfo = JsonUtils::FromJson<std::optional<DailyPassInfo>>(promo.AwardInfo);
        if (_dailyPassInfo) {
            _dpBookIdInput->SetValue(_dailyPassInfo->BookId);
            // The pass counts its shelf life in seconds and the form in hours: 86400 is shown as
            // 24, and OnCreateClick multiplies it back.
            _dpShelfLifeInput->SetValue(_dailyPassInfo->ShelfLife / SEC_IN_HOUR);
        }
        break;
    // Takes CURRENCY and also any number that is not a known type.
    default:
        _diamondsInput->SetValue(promo.Diamonds);
        _keysInput->SetValue(promo.Keys);
        _coinsInput->SetValue(promo.Coins);
        _vipInput->SetValue(promo.VipDays);
        break;
    }
    _promoTypeDropdown->SetValueIndex(promo.PromoType);
    ShowGroups(promo.PromoType);
    _limitInput->SetValue(promo.Limit);
    // Read in UTC because ReadFinishDate counts the day's last second in UTC; local time could
    // show a neighbouring day and move the finish on the next save.
    _dateInput->SetText(
        QLocale::c().toString(QDateTime::fromSecsSinceEpoch(promo.FinishDate, QTimeZone::utc()).date(), DateFormat()));
    _countInput->SetInteractable(false);
    // Without the toggle the code input stays hidden during an edit, so the form yields an empty
    // code and SavePromo puts the existing one back.
    _promocodeToggle->Owner()->SetActive(false);
    _okText->RenderText(_l10n->Message("#saveButton"));
}

QString CreatePromoDialog::FilterCode(const QString& text) {
    QString filtered;
    for (const QChar c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            filtered += c;
        }
    }
    return filtered;
}

QString CreatePromoDialog::DateFormat() const {
    return _l10n->Message("#promoDateFormat");
}

std::variant<int, QString> CreatePromoDialog::ReadFinishDate(const QString& input, const QDate& today,
                                                             const QString& format) {
    // The separator is taken from the third character of the format, so every translation of
    // "#promoDateFormat" must begin with a two-character day: "dd.MM.yyyy" gives ".".
    const QString text = input.trimmed();
    // The day, the month and the year, in that order, between the format's separators.
    const QStringList parts = text.split(format.at(2));
    std::array<int, 3> numbers{};
    bool read = parts.size() == 3;
    // The loop ends at the first part that is not a number, and read then stays false.
    for (qsizetype i = 0; read && i < 3; ++i) {
        numbers.at(i) = parts[i].toInt(&read);
    }
    if (!read || numbers[2] < MIN_YEAR) {
        return QString("#invalidDate");
    }
    const auto [day, month, year] = numbers;
    // Catches numbers that form no real day, to answer with a more exact message: 31/02/2030 has
    // 31 days against 28. Month 0 is let through here and refused by the isValid check.
    if (day > 31 || month > 12 || (month >= 1 && day > DaysInMonth(month, year))) {
        return QString("#invalidDateDays");
    }
    const QDate date = QDate::fromString(text, format);
    // Writing the date back forces the exact form: 1/2/2030 would come back as 01/02/2030 and is
    // refused.
    if (!date.isValid() || QLocale::c().toString(date, format) != text) {
        return QString("#invalidDate");
    }
    const QTime end(23, 59, 59);
    // Both sides are local times, so today is still accepted, its 23:59:59 being later than its
    // midnight, while yesterday is refused.
    if (QDateTime(date, end) <= QDateTime(today, QTime(0, 0))) {
        return QString("#promoTime");
    }
    const qint64 seconds = QDateTime(date, end, QTimeZone::utc()).toSecsSinceEpoch();
    // PromoCode keeps the time in an int. The last day that fits is 18/01/2038, which ends at
    // 2147471999; the end of the next day exceeds 2147483647.
    if (seconds > std::numeric_limits<int>::max()) {
        return QString("#invalidDate");
    }
    return static_cast<int>(seconds);
}

// The pass types are judged by _choicePass and _dailyPassInfo, not by the inputs, so OnCreateClick
// must refresh those fields before it asks.
bool CreatePromoDialog::IsAwardEmpty(PromoType type) const {
    switch (type) {
    case PromoType::CHOICEPASS:
        // A UNIVERSAL pass needs no book; an INDIVIDUAL one with book 0 counts as empty.
        return !_choicePass || (_choicePass->Type == ChoicePassType::INDIVIDUAL && _choicePass->BookId == 0);
    case PromoType::DAILYPASS: return !_dailyPassInfo || _dailyPassInfo->BookId == 0;
    case PromoType::CURRENCY:
        return _diamondsInput->Value() <= 0 && _keysInput->Value() <= 0 && _vipInput->Value() < 1 &&
               _coinsInput->Value() < 1;
    }
    return true;
}

void CreatePromoDialog::OnCreateClick() {
    if (_request->Busy()) {
        return;
    }
    const std::variant<int, QString> finish = ReadFinishDate(_dateInput->Text(), QDate::currentDate(), DateFormat());
    if (const QString* refusal = std::get_if<QString>(&finish)) {
        ShowAlert(*refusal, false);
        return;
    }
    const int finishDate = std::get<int>(finish);
    const int count = _countInput->Value();
    if (count < 1) {
        ShowAlert("#promoCount", false);
        return;
    }
    if (count > MAX_COUNT) {
        ShowAlert("#promoMaxCount", false);
        return;
    }
    const int typeIndex = _promoTypeDropdown->ValueIndex();
    const auto type = static_cast<PromoType>(typeIndex);
    if (type == PromoType::CHOICEPASS) {
        const ChoicePassType passType = ChoicePassTypeUtils::ValueOf(_cpTypeDropdown->Value());
        if (passType == ChoicePassType::UNIVERSAL) {
            // Clears an id left from an earlier INDIVIDUAL choice, so that a UNIVERSAL pass is
            // sent with book 0.
            _cpBookIdInput->SetValue(0);
        }
        _choicePass = ChoicePass(passType, _cpBookIdInput->Value());
    } else if (type == PromoType::DAILYPASS) {
        _dailyPassInfo =
            DailyPassInfo{.BookId = _dpBookIdInput->Value(), .ShelfLife = _dpShelfLifeInput->Value() * SEC_IN_HOUR};
    }
    // The range is tested first, so IsAwardEmpty is asked about listed types only.
    if (typeIndex < 0 || typeIndex > static_cast<int>(PromoType::CHOICEPASS) || IsAwardEmpty(type)) {
        ShowAlert("#promoAward", false);
        return;
    }
    QString code;
    if (_promoInput->Owner()->IsActiveSelf()) {
        code = FilterCode(_promoInput->Text());
        // Compares lengths, since filtering can only remove characters: "AB-12" has 5 and its
        // filtered form 4.
        if (code.length() != _promoInput->Text().length()) {
            ShowAlert("#promoCustomChanged", false);
            return;
        }
        // One code of one's own can be made only once, so it does not go with a larger count.
        if (count > 1) {
            ShowAlert("#promoCustomCount", false);
            return;
        }
        if (code.isEmpty()) {
            ShowAlert("#promoCustom", false);
            return;
        }
        if (code.length() < MIN_CODE_LENGTH) {
            ShowAlert("#promoLength", false);
            return;
        }
    }
    const int limit = _limitInput->Value();
    // The pass constructor leaves the currency amounts at 0, and the currency constructor leaves
    // AwardInfo empty.
    PromoCode promo = type == PromoType::CHOICEPASS
                          ? PromoCode(code, limit, typeIndex, JsonUtils::ToJson(*_choicePass), finishDate)
                      : type == PromoType::DAILYPASS
                          ? PromoCode(code, limit, typeIndex, JsonUtils::ToJson(*_dailyPassInfo), finishDate)
                          : PromoCode(code, limit, typeIndex, _diamondsInput->Value(), _keysInput->Value(),
                                      _coinsInput->Value(), _vipInput->Value(), finishDate);
    // Held by the closures below, so the dialog outlives a request that is still being sent.
    const Ref<CreatePromoDialog> self = this;
    if (_isEdit) {
        _request->SendUntilDone([self, promo = std::move(promo)] { return self->SavePromo(promo); });
    } else {
        _request->SendUntilDone([self, promo = std::move(promo), count] { return self->CreatePromo(promo, count); });
    }
}

/// The form closes once the author has read that the codes were made; a refusal of the codes keeps it open.
Task<bool> CreatePromoDialog::CreatePromo(PromoCode promo, int count) {
    const PromoResponse answer = co_await _promoService->CreatePromo(std::move(promo), count);
    if (answer.Success) {
        ShowAlert("#promoSuccess", true);
        if (_onCreate) {
            _onCreate(answer.PromoCodes);
        }
    } else if (answer.Duplicate) {
        ShowAlert("#promoDuplicate", false);
    } else {
        ShowAlert("#promoError", false);
    }
    // False in every outcome, success included: closing is left to the success alert, which
    // ShowAlert gives a callback to Close.
    co_return false;
}

/// An answer without a code was not saved: the dialog stays open and says so.
Task<bool> CreatePromoDialog::SavePromo(PromoCode promo) {
    // The server is told which code to change by its text. _promo is set here, because Init sets
    // it together with _isEdit.
    promo.Promo = _promo->Promo;
    const std::optional<PromoCode> answer = co_await _promoService->SavePromo(std::move(promo));
    if (!answer) {
        ShowAlert("#promoError", false);
        co_return false;
    }
    if (_update) {
        _update(*answer);
    }
    co_return true;
}

bool CreatePromoDialog::Sending() const {
    return _request->Busy();
}

void CreatePromoDialog::OnPromoToggle(bool value) {
    _promoInput->Owner()->SetActive(value);
}

void CreatePromoDialog::ShowAlert(const QString& message, bool canClose) {
    Action<> onClose;
    if (canClose) {
        // A weak reference, so an open alert does not keep the dialog alive; if the dialog has
        // gone by then, nothing is closed.
        onClose = [self = WeakRef<CreatePromoDialog>(this)] {
            if (const Ref<CreatePromoDialog> dialog = self.Lock()) {
                dialog->Close();
            }
        };
    }
    _dialogManager->ShowModal<Alert>(_l10n->Message(message), onClose);
}

void CreatePromoDialog::OnCloseClick() {
    // Close is passed on as an action and not called here, so unsaved changes can still hold the
    // form open.
    CloseUnlessKept(*_dialogManager.Require(), *_l10n, _shown.Change(), Action<>(Bind(this, [this] { Close(); })));
}

void CreatePromoDialog::Close() {
    _dialogManager->Hide(Owner());
}

} // namespace Taleon::Editor
