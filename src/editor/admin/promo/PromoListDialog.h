#pragma once

#include "editor/admin/promo/PromoModel.h"
#include "ui/Controller.h"

namespace Taleon {
class Dropdown;
class Image;
class InputField;
class UIService;
} // namespace Taleon

namespace Taleon::Editor {

class PromoService;

/// One code of the list, with its copy and edit buttons. A copied row stays tinted while it exists.
class PromoItem final : public Component {
public:
    static constexpr auto SELECTED_COLOR = "#C5EAEE";

    static void Describe(Describer<PromoItem>& d);
    /// `onChanged` hears the code as the server saved it after an edit.
    void Init(PromoCode promo, bool selected, Action<PromoCode> onChanged);
    void UpdateProperties(PromoCode promo);
    void OnCopyClick();
    void OnEditClick();

    bool Selected() const { return _selected; }
    QString PromoCodeText() const { return _promo.Promo; }
    const PromoCode& Code() const { return _promo; }

private:
    void Highlight();

    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _l10n;
    Ref<UILabel> _keyText, _limitText, _diamondsText, _keysText, _coinsText, _vipText, _dpBookText, _cpBookText;
    Ref<UILabel> _dateStartText, _dateEndText;
    Ref<Image> _background;
    PromoCode _promo;
    bool _selected = false;
    Action<PromoCode> _onChanged;
};

/// Every promo code of the game, filtered by distribution and activity, sorted by creation or finish, searched by text.
/// A window of the book screen, not a modal dialog.
class PromoListDialog final : public Component {
public:
    static void Describe(Describer<PromoListDialog>& d);
    void Init();

    void OnTypeChanged(int index, const QString& value);
    void OnStateChanged(int index, const QString& value);
    void OnDateChanged(int index, const QString& value);
    void OnSearchClick();
    void OnCreateClick();
    void OnCloseClick();
    /// The create dialog's callback: the list then holds only these codes.
    void AddPromo(QList<PromoCode> codes);
    void Close();

    /// The rows shown, in display order.
    QList<Ref<PromoItem>> PromoItems;
    const QList<PromoCode>& Codes() const { return _codes; }

private:
    Task<> LoadPromoList();
    /// A newer build stops an older one.
    Task<> CreatePromoItems(QList<PromoCode> codes);
    void UpdateItems();
    void Select(QString& current, const QString& value);
    void ReplacePromo(PromoCode promo);

    IoCProvider<DialogManager> _dialogManager;
    Ref<PromoService> _promoService;
    Ref<UIService> _uiService;
    Ref<IL10nService> _l10n;
    Ref<SceneObject> _content;
    Ref<Dropdown> _typeDropdown, _stateDropdown, _dateDropdown;
    Ref<InputField> _findText;
    QList<PromoCode> _codes;
    QString _type = "ALL";
    QString _state = "ALL";
    QString _dateType = "BY_CREATE_DATE";
    bool _needsUpdate = false;
    int _build = 0;
};

} // namespace Taleon::Editor
