/*
 * Shows the promo codes as rows and lets the user filter, search, copy, edit and create them.
 * PromoListDialog loads the codes into _codes once; each change of a filter runs UpdateItems,
 * which filters and sorts a copy and has CreatePromoItems rebuild the rows from it. A PromoItem
 * draws one code and opens CreatePromoDialog to edit it; the saved code returns through callbacks,
 * first to the row and then to _codes. Rows are created asynchronously, so builds can overlap, and
 * the _build counter decides which one may go on.
 */
#include "editor/admin/promo/PromoListDialog.h"

#include "core/l10n/IL10nService.h"
#include "core/logging/LoggerFactory.h"
#include "core/scene/SceneObjectExtensions.h"
#include "core/util/ColorUtils.h"
#include "core/util/JsonUtils.h"
#include "core/util/TimeUtils.h"
#include "editor/admin/promo/CreatePromoDialog.h"
#include "editor/admin/promo/PromoService.h"
#include "platform/base/Exception.h"
#include "platform/device/Application.h"
#include "platform/scene/Controls.h"
#include "platform/scene/Graphics.h"
#include "ui/UIService.h"
#include "ui/forms/Dropdown.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("PromoListDialog");

/// The UTC day, written as the code's form asks for one in the editor's language ("#promoDateFormat"), with plain
/// digits. Nothing for a date that the server does not know: a code of the rules has no day of creation.
QString DateText(int seconds, const QString& format) {
    if (seconds <= 0) {
        return {};
    }
    // A finish time is the last second of a UTC day. One hour east of UTC that second already
    // belongs to the next day, so a local date would be one day late.
    return QLocale::c().toString(QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc()).date(), format);
}

} // namespace

void PromoItem::Describe(Describer<PromoItem>& d) {
    using Self = PromoItem;
    d.Template("UI/PromoCode/pfPromoCodeListItem.prefab@main");
    d.Inject(&Self::_dialogManager, &Self::_l10n);
    d.Bind("KeyPromoCodeText", &Self::_keyText);
    d.Bind("LimitText", &Self::_limitText);
    d.Bind("DiamondsText", &Self::_diamondsText);
    d.Bind("KeysText", &Self::_keysText);
    d.Bind("CoinsText", &Self::_coinsText);
    d.Bind("VipText", &Self::_vipText);
    d.Bind("DPBookId", &Self::_dpBookText);
    d.Bind("CPBookId", &Self::_cpBookText);
    d.Bind("DateStartText", &Self::_dateStartText);
    d.Bind("DateEndText", &Self::_dateEndText);
    d.Bind("Background", &Self::_background);
    d.OnClick("CopyButton", &Self::OnCopyClick);
    d.OnClick("EditButton", &Self::OnEditClick);
    d.Created(&Self::Init);
}

void PromoItem::Init(PromoCode promo, bool selected, Action<PromoCode> onChanged) {
    // Set before UpdateProperties, which reads it to decide on the tint.
    _selected = selected;
    _onChanged = std::move(onChanged);
    UpdateProperties(std::move(promo));
}

// Draws a new row and also redraws one after an edit. Each known type therefore blanks the texts
// of the other types, or an earlier award would remain beside the new one.
void PromoItem::UpdateProperties(PromoCode promo) {
    _promo = std::move(promo);
    _keyText->RenderText(_promo.Promo);
    _limitText->RenderText(QString::number(_promo.Limit));
    const auto currency = [this](const QString& diamonds, const QString& keys, const QString& coins,
                                 const QString& vip) {
        _diamondsText->RenderText(diamonds);
        _keysText->RenderText(keys);
        _coinsText->RenderText(coins);
        _vipText->RenderText(vip);
    };
    switch (_promo.PromoType) {
    case static_cast<int>(PromoType::CHOICEPASS): {
        currency({}, {}, {}, {});
        _dpBookText->RenderText({});
        const auto pass = JsonUtils::FromJson<std::optional<ChoicePass>>(_promo.AwardInfo);
        // JSON that cannot be read gives an empty text, and the rest of the row is still drawn.
        if (!pass) {
            _cpBookText->RenderText({});
        } else if (pass->Type != ChoicePassType::UNIVERSAL) {
            _cpBookText->RenderText(_l10n->Message("#individualChoicePassPromo") + QString::number(pass->BookId));
        } else {
            _cpBookText->RenderText(_l10n->Message("#universalChoicePassPromo"));
        }
        break;
    }
    case static_cast<int>(PromoType::DAILYPASS): {
        currency({}, {}, {}, {});
        _cpBookText->RenderText({});
        const auto pass = JsonUtils::FromJson<std::optional<DailyPassInfo>>(_promo.AwardInfo);
        _dpBookText->RenderText(pass ? _l10n->Message("#promoBookOf", {{"bookId", QString::number(pass->BookId)}})
                                     : QString());
        break;
    }
    case static_cast<int>(PromoType::CURRENCY):
        currency(QString::number(_promo.Diamonds), QString::number(_promo.Keys), QString::number(_promo.Coins),
                 QString::number(_promo.VipDays));
        _dpBookText->RenderText({});
        _cpBookText->RenderText({});
        break;
    // An unknown type leaves the award texts untouched; the code, limit and dates are drawn all
    // the same.
    default: break;
    }
    const QString format = _l10n->Message("#promoDateFormat");
    _dateStartText->RenderText(DateText(_promo.StartDate, format));
    _dateEndText->RenderText(DateText(_promo.FinishDate, format));
    // The tint is only ever added. No path here takes it away, so a redraw after an edit keeps it.
    if (_selected) {
        Highlight();
    }
}

void PromoItem::Highlight() {
    _background->SetColor(ColorUtils::FromHex(SELECTED_COLOR));
    // Records the state in the view too, beside the colour.
    Owner()->View().Write("highlighted", true);
}

void PromoItem::OnCopyClick() {
    Application::SetClipboard(_keyText->Text());
    // Remembered as well as drawn, because CreatePromoItems asks Selected() to carry the tint over
    // to the row that replaces this one.
    _selected = true;
    Highlight();
}

void PromoItem::OnEditClick() {
    // Passing a code puts the dialog into edit mode. The first callback is for new codes and stays
    // empty; the last one receives the code as saved.
    _dialogManager->ShowModal<CreatePromoDialog>(Action<QList<PromoCode>>(), std::optional<PromoCode>(_promo),
                                                 Action<PromoCode>([self = WeakRef<PromoItem>(this)](PromoCode saved) {
                                                     // A rebuild of the list can destroy this row while
                                                     // the dialog is open, so the callback holds it
                                                     // weakly.
                                                     if (const Ref<PromoItem> item = self.Lock()) {
                                                         // The row takes a copy, since the same value is
                                                         // moved on to the list's callback afterwards.
                                                         item->UpdateProperties(saved);
                                                         if (item->_onChanged) {
                                                             item->_onChanged(std::move(saved));
                                                         }
                                                     }
                                                 }));
}

void PromoListDialog::Describe(Describer<PromoListDialog>& d) {
    using Self = PromoListDialog;
    d.Template("UI/PromoCode/pfPromoCodeListDialog.prefab@main");
    d.Inject(&Self::_dialogManager, &Self::_promoService, &Self::_uiService, &Self::_l10n);
    d.Bind("Content", &Self::_content);
    d.Bind("PromoTypeDropdown", &Self::_typeDropdown);
    d.Bind("PromoStateDropdown", &Self::_stateDropdown);
    d.Bind("PromoDateDropdown", &Self::_dateDropdown);
    d.Bind("FindText", &Self::_findText);
    d.OnClick("SearchButton", &Self::OnSearchClick);
    d.OnClick("CreateButton", &Self::OnCreateClick);
    d.OnClick("CloseButton", &Self::OnCloseClick);
    d.Created(&Self::Init);
}

// Fills the three dropdowns, then starts loading. The rows appear later, as LoadPromoList is not
// awaited here.
void PromoListDialog::Init() {
    try {
        try {
            _typeDropdown->AddOptions(
                DropdownUtils::ConvertToOptions(PromoDistributionTypeUtils::GetNames(), *_l10n, "_promo"));
            // The starting values of the dropdowns repeat the defaults of _type, _state and
            // _dateType. They must be changed together, because Select compares a new choice with
            // those fields. Each value is set before its handler is subscribed, so filling the
            // form starts no rebuild.
            _typeDropdown->SetValue(EnumName(PromoDistributionType::ALL));
            _typeDropdown->OnDropdownValueChanged.Subscribe(this, &PromoListDialog::OnTypeChanged);
        } catch (...) {
            // Rethrown after logging, so a failure here is logged a second time by the outer
            // handler.
            LOG->Error("InitPromoTypes Exception " + DescribeException(std::current_exception()));
            throw;
        }
        _stateDropdown->AddOptions(DropdownUtils::ConvertToOptions(PromoCodeStateUtils::GetNames(), *_l10n, "_promo"));
        _stateDropdown->SetValue(EnumName(PromoCodeState::ALL));
        _stateDropdown->OnDropdownValueChanged.Subscribe(this, &PromoListDialog::OnStateChanged);
        _dateDropdown->AddOptions(
            DropdownUtils::ConvertToOptions(PromoCodeDateTypeUtils::GetNames(), *_l10n, "_promo"));
        _dateDropdown->SetValue(EnumName(PromoCodeDateType::BY_CREATE_DATE));
        _dateDropdown->OnDropdownValueChanged.Subscribe(this, &PromoListDialog::OnDateChanged);
    } catch (...) {
        LOG->Error("On Init Promo List exception " + DescribeException(std::current_exception()));
        throw;
    }
    LoadPromoList();
}

Task<> PromoListDialog::LoadPromoList() {
    // Keeps the dialog object alive across the awaits, even if the window is closed during the
    // request.
    const Ref<PromoListDialog> self = this;
    _codes = co_await _promoService->GetPromoList();
    // The first build shows the codes as the service returned them; filters and sorting come in
    // with UpdateItems.
    co_await CreatePromoItems(_codes);
}

// Takes the codes by value, because the coroutine goes on after UpdateItems, whose filtered copy
// would be gone by then.
Task<> PromoListDialog::CreatePromoItems(QList<PromoCode> codes) {
    const Ref<PromoListDialog> self = this;
    // Each build takes the next number. While it waits for a row, a later call may raise _build,
    // and the mismatch tells the older build to stop.
    const int build = ++_build;
    try {
        LOG->Info("PROMO LIST " + QString::number(codes.size()) + " codes");
        // Remembered before the rows go, by their codes.
        QSet<QString> selected;
        // Only rows that exist now are asked, so a copied code that is filtered out and later
        // shown again comes back without its tint.
        for (const Ref<PromoItem>& item : std::as_const(PromoItems)) {
            if (item->Selected()) {
                selected << item->PromoCodeText();
            }
        }
        // Runs before the first await, so the old rows and PromoItems are emptied together and no
        // other build can come in between.
        TransformExtensions::RemoveAllChildren(_content);
        PromoItems.clear();
        for (const PromoCode& promo : codes) {
            // Tested before each row, since the window may have been destroyed during the previous
            // await.
            if (::Taleon::IsDestroyed(_content)) {
                co_return; // the list was closed meanwhile
            }
            const Ref<PromoItem> item = co_await _uiService->CreateAsync<PromoItem>(
                _content, promo, selected.contains(promo.Promo),
                Action<PromoCode>(Bind(this, &PromoListDialog::ReplacePromo)));
            // Suppose build 1 waits for its third row when a filter starts build 2, which clears
            // the list. Build 1 resumes with 1 against 2, destroys the row it just received and
            // ends; otherwise that row would stand among those of build 2.
            if (build != _build) {
                item->Owner()->Destroy();
                co_return;
            }
            PromoItems.append(item);
        }
    } catch (...) {
        LOG->Error("Creating promo exception: " + DescribeException(std::current_exception()));
        throw;
    }
}

void PromoListDialog::UpdateItems() {
    // Callers set _needsUpdate first; without it the call does nothing.
    if (!_needsUpdate) {
        return;
    }
    try {
        // Filters a copy, so _codes stays complete and a wider filter can bring codes back.
        QList<PromoCode> codes = _codes;
        const QString search = _findText->Text().trimmed().toLower();
        if (!search.isEmpty()) {
            // Finds the text anywhere in the code and ignores case: "mer" finds "SUMMER".
            codes.removeIf([&](const PromoCode& promo) { return !promo.Promo.toLower().contains(search); });
        }
        // A limit of 1 is SPECIAL and 2 or more is MASS. A limit of 0 belongs to neither and shows
        // only under ALL.
        if (_type == EnumName(PromoDistributionType::SPECIAL)) {
            codes.removeIf([](const PromoCode& promo) { return promo.Limit != 1; });
        } else if (_type == EnumName(PromoDistributionType::MASS)) {
            codes.removeIf([](const PromoCode& promo) { return promo.Limit <= 1; });
        }
        const int now = TimeUtils::Now();
        // The two states meet without a gap: at the very second of FinishDate a code already
        // counts as not active.
        if (_state == EnumName(PromoCodeState::ACTIVE)) {
            codes.removeIf([now](const PromoCode& promo) { return now >= promo.FinishDate; });
        } else if (_state == EnumName(PromoCodeState::NOT_ACTIVE)) {
            codes.removeIf([now](const PromoCode& promo) { return now < promo.FinishDate; });
        }
        const bool byCreation = _dateType == EnumName(PromoCodeDateType::BY_CREATE_DATE);
        // The latest date comes first, and codes with equal dates keep their order from _codes.
        // Sorted by creation, a code with StartDate 0 falls below the dated ones.
        std::ranges::stable_sort(codes, std::ranges::greater(), [byCreation](const PromoCode& promo) {
            return byCreation ? promo.StartDate : promo.FinishDate;
        });
        CreatePromoItems(std::move(codes));
        _needsUpdate = false;
    } catch (...) {
        LOG->Error("UpdateItems exception " + DescribeException(std::current_exception()));
        throw;
    }
}

// The reference `current` is the field behind one of the dropdowns. Choosing the same value again
// changes nothing and spares a rebuild.
void PromoListDialog::Select(QString& current, const QString& value) {
    if (value == current) {
        return;
    }
    current = value;
    _needsUpdate = true;
    UpdateItems();
}

void PromoListDialog::OnTypeChanged(int /*index*/, const QString& value) {
    try {
        Select(_type, value);
    } catch (...) {
        LOG->Error("OnTypeChanged exception " + DescribeException(std::current_exception()));
        throw;
    }
}

void PromoListDialog::OnStateChanged(int /*index*/, const QString& value) {
    Select(_state, value);
}

void PromoListDialog::OnDateChanged(int /*index*/, const QString& value) {
    Select(_dateType, value);
}

void PromoListDialog::OnSearchClick() {
    // Set without comparing the text, so each click on search rebuilds the rows. Typing alone does
    // not filter.
    _needsUpdate = true;
    UpdateItems();
}

void PromoListDialog::OnCreateClick() {
    // No code is passed, which opens the form for new codes; AddPromo receives those the server
    // made.
    _dialogManager->ShowModal<CreatePromoDialog>(Action<QList<PromoCode>>(Bind(this, &PromoListDialog::AddPromo)),
                                                 std::optional<PromoCode>(), Action<PromoCode>());
}

void PromoListDialog::AddPromo(QList<PromoCode> codes) {
    _codes = std::move(codes);
    _needsUpdate = true;
    // The chosen filters still apply, so a new code that does not match them is kept in _codes but
    // not shown.
    UpdateItems();
}

/// An edited code replaces the listed one, so that a later filter run shows what the server saved.
void PromoListDialog::ReplacePromo(PromoCode promo) {
    // Matching by the code's text works because an edit never changes it. The row has already
    // redrawn itself, so nothing is rebuilt, and its place in the order stays until the next
    // UpdateItems.
    for (PromoCode& listed : _codes) {
        if (listed.Promo == promo.Promo) {
            listed = promo;
        }
    }
}

void PromoListDialog::OnCloseClick() {
    Close();
}

void PromoListDialog::Close() {
    // Destroys the window directly, while CreatePromoDialog is hidden through the dialog manager.
    // A build still under way finds _content destroyed and stops before its next row.
    Owner()->Destroy();
}

} // namespace Taleon::Editor
