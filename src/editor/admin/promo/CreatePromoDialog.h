#pragma once

#include "editor/admin/promo/PromoModel.h"
#include "editor/base/dialogs/DiscardQuestion.h"
#include "game/store/choicepass/ChoicePass.h"
#include "game/store/dailypass/DailyPassModel.h"
#include "ui/Controller.h"

#include <QDate>

namespace Taleon {
class Dropdown;
class InputField;
class NumericInput;
class Toggle;
} // namespace Taleon

namespace Taleon::Editor {

class FormSubmit;
class PromoService;

/// The form of new promo codes, or of one code's changes: what it grants, its limit and last day, and for new codes
/// how many or a code of one's own. Checks the form, then asks the server and waits for it; clicks meanwhile are
/// ignored.
class CreatePromoDialog final : public Component {
public:
    static constexpr int SEC_IN_HOUR = 3600;
    static constexpr int MAX_COUNT = 20;

    static void Describe(Describer<CreatePromoDialog>& d);
    /// New codes: (callback, none, none). A code's changes: (none, the code, update).
    void Init(Action<QList<PromoCode>> callback, std::optional<PromoCode> promo, Action<PromoCode> update);

    void OnCreateClick();
    void OnCloseClick();
    void OnPromoToggle(bool value);
    void ShowAlert(const QString& message, bool canClose);
    void Close();

    bool IsEdit() const { return _isEdit; }
    bool Sending() const;

    /// The English way to write a day; each language of the editor has its own in "#promoDateFormat".
    static constexpr auto DATE_FORMAT = "dd/MM/yyyy";

    /// The last second of the day, written as `format` ("dd/MM/yyyy", "dd.MM.yyyy") and counted as UTC, or the key of
    /// the alert that refuses the text.
    static std::variant<int, QString> ReadFinishDate(const QString& text, const QDate& today,
                                                     const QString& format = DATE_FORMAT);
    /// Only digits and the letters a-z and A-Z.
    static QString FilterCode(const QString& text);

private:
    /// How the editor's language writes a day.
    QString DateFormat() const;
    void ShowGroups(int index);
    void FillChoicePassTypes(ChoicePassType type);
    void FillForm(const PromoCode& promo);
    bool IsAwardEmpty(PromoType type) const;
    Task<bool> CreatePromo(PromoCode promo, int count);
    Task<bool> SavePromo(PromoCode promo);

    IoCProvider<DialogManager> _dialogManager;
    Ref<PromoService> _promoService;
    Ref<IL10nService> _l10n;
    Ref<NumericInput> _diamondsInput, _keysInput, _coinsInput, _vipInput, _limitInput, _countInput;
    Ref<NumericInput> _dpBookIdInput, _dpShelfLifeInput, _cpBookIdInput;
    Ref<InputField> _promoInput, _dateInput;
    Ref<Toggle> _promocodeToggle;
    Ref<UILabel> _okText, _titleText;
    Ref<SceneObject> _currencyContainer, _dailyPassContainer, _choicePassContainer, _cpBookIdContainer;
    Ref<Dropdown> _promoTypeDropdown, _cpTypeDropdown;

    Action<QList<PromoCode>> _onCreate;
    std::optional<PromoCode> _promo;
    Action<PromoCode> _update;
    bool _isEdit = false;
    std::optional<DailyPassInfo> _dailyPassInfo = DailyPassInfo();
    std::optional<ChoicePass> _choicePass = ChoicePass();
    bool _isChoiceTypeDropdownInited = false;
    /// A request under way: a second click would create the codes twice.
    Ref<Button> _saveButton;
    Ref<FormSubmit> _request;
    ShownForm _shown;
};

} // namespace Taleon::Editor
