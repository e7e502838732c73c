/*
 * Carries the state and behaviour that the answer panels share. A derived panel calls InitOption
 * first, then FillOption and ListenOption in the order that decides whether filling may write the
 * row. Control handlers store their value in the instruction and then write the whole line from
 * it, usually through InvokeCallback, which stays silent until the derived panel sets _inited.
 * Character previews are placed here too, and the last one is handed over for reuse when the panel
 * is destroyed.
 */
#include "editor/panels/ui/instructions/OptionInstructionPanel.h"

#include "core/scene/SceneObjectExtensions.h"
#include "editor/panels/ui/content/SelectContentDialog.h"
#include "editor/panels/ui/instructions/PanelText.h"
#include "editor/script/model/instructions/OptionInstruction.h"
#include "editor/script/service/CharacterPreviews.h"
#include "engine/characters/model/Character.h"
#include "engine/characters/service/CustomCharacterViewService.h"
#include "engine/characters/view/CharacterView.h"
#include "ui/forms/Inputs.h"
#include "ui/text/UILabel.h"

namespace Taleon::Editor {
namespace {

constexpr float PREVIEW_Y = 70;

} // namespace

void OptionInstructionPanel::InitOption(Ref<OptionInstruction> option, Ref<IPanelHost> host,
                                        IPanelHost::WriteLine callback, Controls controls, QString* title,
                                        QString* description) {
    Construct(std::move(host), std::move(callback));
    // The two text pointers point into this instruction, so the reference held in _option must
    // live as long as they are used.
    _option = std::move(option);
    _controls = controls;
    _title = title;
    _description = description;
}

void OptionInstructionPanel::FillOption() {
    const bool readOnly = Readonly();
    _previewText->RenderText(_option->ItemId);
    // A control that the template lacks is not bound, so each group is touched only behind its
    // flag, here and in ListenOption.
    if (_controls.Picker) {
        _changeButton->SetActive(!readOnly);
    }
    if (_controls.Price) {
        _priceInput->SetValue(_option->Price);
        _priceInput->Owner()->SetInteractable(!readOnly);
        _productInput->SetText(CleanPanelText(_option->Product));
        _productInput->Owner()->SetInteractable(!readOnly);
    }
    if (_controls.Texts) {
        _titleInput->SetText(_title ? CleanPanelText(*_title) : QString());
        _titleInput->Owner()->SetInteractable(!readOnly);
        _descriptionInput->SetText(_description ? CleanPanelText(*_description) : QString());
        _descriptionInput->Owner()->SetInteractable(!readOnly);
    }
    if (_controls.Price) {
        // This must precede the setting of the ad toggle, which it may switch off. Price 0 counts
        // as free and Price 1 as paid.
        ChangeFreeVisible(_option->Price < 1);
    }
    if (_controls.Ad) {
        _adToggle->SetIsOnWithoutNotify(_option->IsAd);
    }
    if (_controls.Once) {
        _onceToggle->SetIsOnWithoutNotify(_option->Once);
    }
}

void OptionInstructionPanel::ListenOption() {
    if (_controls.Price) {
        _priceInput->OnValueChange.Subscribe(this, &OptionInstructionPanel::OnPriceChange);
        _productInput->OnTextValueChanged.Subscribe(this, &OptionInstructionPanel::OnProductChange);
    }
    if (_controls.Texts) {
        _titleInput->OnTextValueChanged.Subscribe(this, &OptionInstructionPanel::OnTitleChange);
        _descriptionInput->OnTextValueChanged.Subscribe(this, &OptionInstructionPanel::OnDescriptionChange);
    }
}

void OptionInstructionPanel::ChangeFreeVisible(bool free) {
    _priceInput->Owner()->SetActive(!free);
    _productInput->Owner()->SetActive(!free);
    _priceText->SetActive(!free);
    _productText->SetActive(!free);
    if (_controls.Ad && _controls.AdOnlyWhenFree) {
        // The template starts the toggle off, so that filling a form never clears a stored flag.
        if (_adToggle->IsOn()) {
            // The notifying setter is needed here: it leads to OnAdChange, which clears IsAd in
            // the instruction along with the toggle.
            _adToggle->SetIsOn(false);
        }
        _adToggle->Owner()->SetActive(free);
    }
    _freeToggle->SetIsOnWithoutNotify(free);
}

void OptionInstructionPanel::OnFreeChange(bool free) {
    // The instruction is cleared before the inputs, so a line written by their handlers in between
    // already has no price or product. Switching to paid changes neither value and just brings the
    // inputs back.
    if (free) {
        _option->Product.clear();
        _option->Price = 0;
        _priceInput->SetValue(0);
        _productInput->SetText(QString());
    }
    ChangeFreeVisible(free);
    InvokeCallback();
}

void OptionInstructionPanel::OnOnceChange(bool once) {
    _option->Once = once;
    InvokeCallback();
}

void OptionInstructionPanel::OnAdChange(bool ad) {
    _option->IsAd = ad;
    InvokeCallback();
}

void OptionInstructionPanel::OnPriceChange(int price) {
    _option->Price = price;
    // Both branches write the same line; they differ only while _inited is false, when
    // InvokeCallback would drop it.
    if (_priceWritesAlways) {
        WriteLine();
    } else {
        InvokeCallback();
    }
}

void OptionInstructionPanel::OnProductChange(const QString& product) {
    _option->Product = CleanPanelText(product);
    if (_priceWritesAlways) {
        WriteLine();
    } else {
        InvokeCallback();
    }
}

void OptionInstructionPanel::OnTitleChange(const QString& title) {
    if (_title) {
        *_title = CleanPanelText(title);
    }
    InvokeCallback();
}

void OptionInstructionPanel::OnDescriptionChange(const QString& description) {
    if (_description) {
        *_description = CleanPanelText(description);
    }
    InvokeCallback();
}

void OptionInstructionPanel::InvokeCallback() const {
    if (_inited) {
        WriteLine();
    }
}

void OptionInstructionPanel::WriteLine() const {
    if (_option) {
        Write(_option->ToString());
    }
}

void OptionInstructionPanel::OpenContentPicker(const QString& titleKey, const std::function<ContentPreview()>& list,
                                               Action<ContentViewModel> onSelect) {
    ShowOverPage("picker", [&](Action<> closed) {
        // The callback captures the parameters by reference and moves from onSelect, so it must
        // run before this method returns, and no more than once.
        _dialogManager->ShowModal<SelectContentDialog>(titleKey, list(), std::move(onSelect), std::move(closed), false);
    });
}

Task<Ref<CharacterView>> OptionInstructionPanel::BuildCustomView(Ref<Character> character, QString appearance) {
    // The words "empty" and "off" ask for no particular look, so they become an empty appearance.
    // Both parameters are taken by value because a coroutine may resume after the caller's own
    // variables are gone.
    if (appearance == QStringLiteral("empty") || appearance == QStringLiteral("off")) {
        appearance.clear();
    }
    co_return co_await _customViewService->Build(character, ViewEmotionType::NEUTRAL, appearance, true);
}

void OptionInstructionPanel::OnDestroy() {
    // The view is handed over before the reference is dropped and before the base class tears
    // down. A panel that never showed a preview has nothing to keep.
    if (_shownView && _characterPreviews) {
        _characterPreviews->Keep(_shownView);
    }
    _shownView = nullptr;
    RowPanel::OnDestroy();
}

void OptionInstructionPanel::PlaceCharacterPreview(const Ref<SceneObject>& container, const Ref<CharacterView>& view,
                                                   float scale, bool moved) {
    if (!view) {
        return;
    }
    // A view that arrives too late has no place to go and is destroyed. A null view, handled
    // above, leaves the earlier preview standing.
    if (::Taleon::IsDestroyed(container)) {
        view->Owner()->Destroy();
        return;
    }
    // The old children go before the new view is attached, otherwise it would be removed with
    // them.
    SceneObjectExtension::RemoveChildren(container);
    _shownView = view;
    const Ref<SceneObject> object = view->Owner();
    object->SetParent(container, false);
    object->SetLocalScale({scale, scale});
    if (moved) {
        object->SetAnchoredPosition({0, PREVIEW_Y});
    }
}

} // namespace Taleon::Editor
