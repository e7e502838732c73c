/*
 * Lets the user choose the type and the item of one accessory row and draws the book's hero
 * wearing it. Init fills the type dropdown and starts UpdateForm, which waits for the hero and
 * then starts UpdatePreview. The hero kept in _character serves both the preview and the picker,
 * so neither can work before it has arrived. Edits go into _instruction first, and InvokeCallback
 * is called after that.
 */
#include "editor/panels/ui/instructions/AccessoriesOptionInstructionPanel.h"

#include "core/l10n/IL10nService.h"
#include "core/logging/LoggerFactory.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/panels/ui/instructions/ListChoice.h"
#include "editor/script/model/instructions/OptionInstructions.h"
#include "editor/script/service/CharacterPreviews.h"
#include "editor/script/service/ContentPreviewService.h"
#include "engine/characters/model/Character.h"
#include "engine/characters/view/CharacterView.h"
#include "ui/forms/Dropdown.h"
#include "ui/text/UILabel.h"

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("AccessoriesOptionInstructionPanel");

} // namespace

void AccessoriesOptionInstructionPanel::Describe(Describer<AccessoriesOptionInstructionPanel>& d) {
    using Self = AccessoriesOptionInstructionPanel;
    d.Template("UI/ChapterEditor/Settings/pfAnswerAccessories.prefab@main");
    DescribeOptionControls(d, CONTROLS);
    d.Inject(&Self::_translator);
    d.Bind("AccessoriesType", &Self::_accessoriesDropdown);
    d.Bind("PreviewContainer", &Self::_previewContainer);
    d.OnClick("ChangeButton", &Self::OnChangeClick);
    d.Created(&Self::Init);
}

void AccessoriesOptionInstructionPanel::Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host,
                                             IPanelHost::WriteLine callback) {
    _instruction = instruction.As<AccessoriesOptionInstruction>();
    InitOption(_instruction, std::move(host), std::move(callback), CONTROLS, &_instruction->Title,
               &_instruction->Description);
    // The dropdown is filled before its handler is subscribed, so selecting the initial type does
    // not pass through OnChangeTypeValue as if the user had chosen it.
    UpdateTypeDropdown();
    _accessoriesDropdown->OnDropdownValueChanged.Subscribe(this, &AccessoriesOptionInstructionPanel::OnChangeTypeValue);
    UpdateForm().Forget();
    _inited = true;
}

void AccessoriesOptionInstructionPanel::UpdateTypeDropdown() {
    _accessoriesDropdown->AddOptions(
        DropdownUtils::ConvertToOptions(ClothesPresetTypeUtil::GetAccessoriesTypes(), *_translator));
    // A type the list lacks cannot be shown: the panel is not made.
    if (_instruction->TypeAccessories.isEmpty()) {
        _accessoriesDropdown->SetValueIndex(0);
    } else {
        _accessoriesDropdown->SetValue(_instruction->TypeAccessories);
    }
    // Read back from the dropdown so that the row and the list agree: for an empty type, index 0
    // was selected and its value now becomes the row's type.
    _instruction->TypeAccessories = _accessoriesDropdown->Value();
    _typeAccessories = ParsedType();
}

Task<> AccessoriesOptionInstructionPanel::UpdateForm() {
    FillOption();
    ListenOption();
    const Ref<Character> hero = co_await _characterService->GetHeroByBook(_host->BookId());
    // The panel may have been destroyed during the wait for the hero, so this check comes before
    // its fields are touched again.
    if (::Taleon::IsDestroyed(Owner())) {
        co_return;
    }
    _character = hero;
    if (_character) {
        UpdatePreview().Forget();
    }
}

ClothesPresetType AccessoriesOptionInstructionPanel::ParsedType() const {
    // The match is case-sensitive, and text that names no preset type falls back to GLASSES
    // instead of failing.
    return ParseEnum<ClothesPresetType>(_instruction->TypeAccessories, Qt::CaseSensitive)
        .value_or(ClothesPresetType::GLASSES);
}

Task<> AccessoriesOptionInstructionPanel::UpdatePreview() {
    const Ref<Character> hero = _character;
    if (!hero) {
        co_return;
    }
    _typeAccessories = ParsedType();
    const Ref<ClothesPreset> preset = hero->FindClothes(_typeAccessories, _instruction->ItemId);
    const Ref<CharacterView> view = hero->IsCustom()
                                        ? co_await BuildCustomView(hero, QString())
                                        : co_await _characterPreviews->Build(BuildInfo(hero, ClothesPresets{preset}));
    if (!view) {
        co_return;
    }
    // The view finished after its panel was gone. It has not been placed in the preview container
    // yet, so it is destroyed here or it would be left behind.
    if (::Taleon::IsDestroyed(Owner())) {
        view->Owner()->Destroy();
        co_return;
    }
    PlaceCharacterPreview(_previewContainer, view);
    InvokeCallback();
}

void AccessoriesOptionInstructionPanel::OnChangeTypeValue(int index, const QString& key) {
    if (!IsNewChoice(*_accessoriesDropdown, _instruction->TypeAccessories, index, key)) {
        return;
    }
    // Only the type changes here: ItemId keeps its value until something is picked, and the
    // preview is not rebuilt.
    _instruction->TypeAccessories = key;
    _typeAccessories = ParsedType();
    InvokeCallback();
}

void AccessoriesOptionInstructionPanel::OnChangeClick() {
    if (!_character) {
        LOG->Warn("the picker waits for the book's hero");
        return;
    }
    // The list is asked for with the type the row has when the lambda runs, not with one copied
    // beforehand.
    OpenContentPicker(
        "#selectAccessories", [this] { return _previewService->GetAccessories(_character, ParsedType()); },
        Action<ContentViewModel>(Bind(this, &AccessoriesOptionInstructionPanel::OnContentChange)));
}

void AccessoriesOptionInstructionPanel::OnContentChange(const ContentViewModel& item) {
    _instruction->ItemId = item.Id;
    _previewText->RenderText(item.Id);
    // There is no write here, because UpdatePreview ends with InvokeCallback once the new view is
    // placed.
    UpdatePreview().Forget();
}

} // namespace Taleon::Editor
