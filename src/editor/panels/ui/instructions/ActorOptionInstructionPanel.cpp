#include "editor/panels/ui/instructions/ActorOptionInstructionPanel.h"

#include "core/logging/LoggerFactory.h"
#include "editor/chapter/ui/ChapterEditorScreen.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/script/model/instructions/OptionInstructions.h"
#include "editor/script/service/ContentPreviewService.h"
#include "engine/characters/model/Character.h"
#include "engine/characters/service/CharacterViewService.h"
#include "engine/characters/view/CharacterView.h"
#include "ui/forms/Dropdown.h"
#include "ui/text/UILabel.h"

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("ActorOptionInstructionPanel");

} // namespace

void ActorOptionInstructionPanel::Describe(Describer<ActorOptionInstructionPanel>& d) {
    using Self = ActorOptionInstructionPanel;
    d.Template("UI/ChapterEditor/Settings/pfAnswerActor.prefab@main");
    DescribeOptionControls(d, CONTROLS);
    d.Bind("ActorDropdown", &Self::_characterDropdown);
    d.Bind("PreviewContainer", &Self::_previewContainer);
    d.OnClick("ChangeButton", &Self::OnChangeClick);
    d.Created(&Self::Init);
}

void ActorOptionInstructionPanel::Init(const Ref<IScriptInstruction>& instruction, Ref<ChapterEditorScreen> screen,
                                       EditorRightPanel::WriteLine callback) {
    _instruction = instruction.As<ActorOptionInstruction>();
    InitOption(_instruction, std::move(screen), std::move(callback), CONTROLS);
    FillOption();
    UpdateCharacters(ReadOnly()).Forget();
    _characterDropdown->OnDropdownValueChanged.Subscribe(this, &ActorOptionInstructionPanel::OnCharacterSelected);
    _inited = true;
}

Task<> ActorOptionInstructionPanel::UpdateCharacters(bool readOnly) {
    const std::vector<Ref<Character>> characters = co_await _characterService->GetByBook(_screen->BookId());
    if (::Taleon::IsDestroyed(Owner())) {
        co_return;
    }
    Dropdown::Options options;
    for (const Ref<Character>& character : characters) {
        if (!character->Hero && !character->IsCustom()) {
            _characters.Set(character->Name, character);
            options.Set(character->Name, character->BookName);
        }
    }
    _characterDropdown->AddOptions(options);
    _characterDropdown->SetInteractable(!readOnly);
    _charactersShown = true;
    if (options.IsEmpty()) {
        co_return;
    }
    // An actor the list lacks stays in the row until another is chosen; the list shows its first entry.
    if (options.Contains(_instruction->Actor)) {
        _characterDropdown->SetValue(_instruction->Actor);
    }
    _character = _characters.Get(_characterDropdown->Value());
    UpdatePreview().Forget();
}

Task<> ActorOptionInstructionPanel::UpdatePreview() {
    const Ref<Character> character = _character;
    const Ref<AppearancePreset> preset =
        character ? character->FindAppearance(AppearancePresetType::ALL, _instruction->ItemId) : nullptr;
    if (!preset) {
        co_return;
    }
    const Ref<CharacterView> view = character->IsCustom()
                                        ? co_await BuildCustomView(character, QString())
                                        : co_await _viewService->Build(BuildInfo(character, AppearancePresets{preset}));
    PlaceCharacterPreview(::Taleon::IsDestroyed(Owner()) ? nullptr : _previewContainer, view);
}

void ActorOptionInstructionPanel::OnCharacterSelected(int /*index*/, const QString& key) {
    _instruction->Actor = key;
    _character = _characters.Get(key);
    InvokeCallback();
}

void ActorOptionInstructionPanel::OnChangeClick() {
    if (!_character) {
        LOG->Warn("the picker waits for the book's characters");
        return;
    }
    OpenContentPicker(
        "#selectActor", [this] { return _previewService->GetAppearances(_character); },
        Action<ContentViewModel>(Bind(this, &ActorOptionInstructionPanel::OnContentChange)));
}

void ActorOptionInstructionPanel::OnContentChange(const ContentViewModel& item) {
    _instruction->ItemId = item.Id;
    _previewText->RenderText(item.Id);
    if (!_characterDropdown->IsEmpty()) {
        _instruction->Actor = _characterDropdown->Value();
    }
    UpdatePreview().Forget();
    WriteLine();
}

} // namespace Taleon::Editor
