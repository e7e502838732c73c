#pragma once

#include "editor/panels/ui/instructions/RowPanel.h"
#include "editor/script/model/ContentPreview.h"
#include "editor/script/model/IPanelHost.h"
#include "ui/forms/Inputs.h"

namespace Taleon {
class CharacterView;
class CustomCharacterViewService;
struct Character;
} // namespace Taleon

namespace Taleon::Editor {

class CharacterPreviews;
class ContentPreviewService;
class EditorCharacterService;
class OptionInstruction;

/// The controls that the answer panels share: the picked id, the change button, once, free, price, product, the ad
/// flag, title and description. A panel binds those its template has (`DescribeOptionControls`), fills them from its
/// instruction and then listens; every change writes the whole line once the panel is filled.
class OptionInstructionPanel : public RowPanel {
public:
    /// Which of the shared controls a template has.
    struct Controls {
        bool Picker = true; ///< The change button.
        bool Once = false;
        bool Price = false; ///< The free toggle, the price and product inputs and their captions.
        bool Ad = false;
        bool AdOnlyWhenFree = false; ///< The ad toggle shows only while the answer is free, and going paid clears it.
        bool Texts = false;          ///< Title and description.
    };

    void OnOnceChange(bool once);
    void OnFreeChange(bool free);
    void OnAdChange(bool ad);
    void OnPriceChange(int price);
    void OnProductChange(const QString& product);
    void OnTitleChange(const QString& title);
    void OnDescriptionChange(const QString& description);
    /// Shows price and product only for a paid answer, and sets the free toggle.
    void ChangeFreeVisible(bool free);

    /// Whether changes reach the row.
    bool Inited() const { return _inited; }

protected:
    template <class Self>
    static void DescribeOptionControls(Describer<Self>& d, Controls controls) {
        using Base = OptionInstructionPanel;
        d.Inject(&Base::_previewService, &Base::_dialogManager, &Base::_characterPreviews, &Base::_customViewService,
                 &Base::_characterService);
        d.Bind("TextPreview", &Base::_previewText);
        if (controls.Picker) {
            d.Bind("ChangeButton", &Base::_changeButton);
        }
        if (controls.Once) {
            d.Bind("OnceToggle", &Base::_onceToggle);
            d.OnToggle("OnceToggle", &Base::OnOnceChange);
        }
        if (controls.Price) {
            d.Bind("FreeToggle", &Base::_freeToggle);
            d.Bind("PriceInput", &Base::_priceInput);
            d.Bind("ProductInput", &Base::_productInput);
            d.Bind("PriceText", &Base::_priceText);
            d.Bind("ProductText", &Base::_productText);
            d.OnToggle("FreeToggle", &Base::OnFreeChange);
        }
        if (controls.Ad) {
            d.Bind("AdToggle", &Base::_adToggle);
            d.OnToggle("AdToggle", &Base::OnAdChange);
        }
        if (controls.Texts) {
            d.Bind("TitleInput", &Base::_titleInput);
            d.Bind("DescriptionInput", &Base::_descriptionInput);
        }
    }

    /// Keeps what every answer panel needs; `title` and `description` point into the instruction, where it has them.
    void InitOption(Ref<OptionInstruction> option, Ref<IPanelHost> host, IPanelHost::WriteLine callback,
                    Controls controls, QString* title = nullptr, QString* description = nullptr);
    /// The shared fill: the picked id, the change button, price, product, title, description, the free state, then
    /// the ad and once toggles. Toggles are set without their handlers hearing it.
    void FillOption();
    /// Subscribes the inputs' handlers; the toggles are bound by their templates.
    void ListenOption();
    /// The line, when the panel is filled.
    void InvokeCallback() const;
    /// The line, filled or not.
    void WriteLine() const;
    /// The character preview that the panel shows stays alive for the next panel with the same look.
    void OnDestroy() override;

    /// Opens the content picker with the list that `list` makes. The keyboard leaves the code page first and comes
    /// back by every road out, a list or a picker that fails included.
    void OpenContentPicker(const QString& titleKey, const std::function<ContentPreview()>& list,
                           Action<ContentViewModel> onSelect);
    /// A view of `character` in `appearance`, or in its default look: for the answers of a custom character.
    Task<Ref<CharacterView>> BuildCustomView(Ref<Character> character, QString appearance);

    /// Replaces what the container shows with `view`, at the size of the answer previews.
    void PlaceCharacterPreview(const Ref<SceneObject>& container, const Ref<CharacterView>& view, float scale = 0.3f,
                               bool moved = true);

    Ref<ContentPreviewService> _previewService;
    IoCProvider<DialogManager> _dialogManager;
    Ref<CharacterPreviews> _characterPreviews;
    Ref<CustomCharacterViewService> _customViewService;
    Ref<EditorCharacterService> _characterService;
    Ref<UILabel> _previewText;
    Ref<SceneObject> _changeButton;
    Ref<Toggle> _onceToggle;
    Ref<Toggle> _freeToggle;
    Ref<NumericInput> _priceInput;
    Ref<TextInput> _productInput;
    Ref<SceneObject> _priceText;
    Ref<SceneObject> _productText;
    Ref<Toggle> _adToggle;
    Ref<TextInput> _titleInput;
    Ref<TextInput> _descriptionInput;

    Ref<OptionInstruction> _option;
    /// The character preview that PlaceCharacterPreview put in last.
    Ref<CharacterView> _shownView;
    Controls _controls;
    QString* _title = nullptr;
    QString* _description = nullptr;
    /// Price and product write the line also before the panel is filled (the hair answer rewrites its row so).
    bool _priceWritesAlways = false;
    bool _inited = false;
};

} // namespace Taleon::Editor
