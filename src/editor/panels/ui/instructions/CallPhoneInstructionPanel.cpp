#include "editor/panels/ui/instructions/CallPhoneInstructionPanel.h"

#include "core/logging/LoggerFactory.h"
#include "editor/chapter/ui/ChapterEditorScreen.h"
#include "editor/chapter/ui/EditorCodePanel.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/panels/ui/content/SelectBackgroundDialog.h"
#include "editor/script/model/instructions/CommandInstructions.h"
#include "editor/script/service/ContentPreviewService.h"
#include "editor/script/service/EditorScriptManager.h"
#include "editor/script/ui/BackgroundUtils.h"
#include "engine/characters/model/Character.h"
#include "resources/catalogue/AssetDescriptorAccess.h"
#include "ui/forms/Dropdown.h"

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("CallPhoneInstructionPanel");

} // namespace

void CallPhoneInstructionPanel::Describe(Describer<CallPhoneInstructionPanel>& d) {
    using Self = CallPhoneInstructionPanel;
    d.Template("UI/ChapterEditor/Settings/pfChangeCallPhone.prefab@main");
    d.Inject(&Self::_previewService, &Self::_dialogManager, &Self::_assetDescriptors, &Self::_translator,
             &Self::_characterService);
    d.Bind("LeftActorDropdown", &Self::_leftActorDropdown);
    d.Bind("RightActorDropdown", &Self::_rightActorDropdown);
    d.Bind("IsIncomingToggle", &Self::_isIncomingToggle);
    d.Bind("Text", &Self::_text);
    d.Bind("ChangeButton", &Self::_changeButton);
    d.Bind("ImagePreview", &Self::_previewContainer);
    d.Bind(BackgroundUtils::ANIM_CONTAINER_NAME, &Self::_animBackContainer);
    d.OnToggle("IsIncomingToggle", &Self::OnIsIncomingChange);
    d.OnClick("ChangeButton", &Self::OnChangeClick);
    d.Created(&Self::Init);
}

void CallPhoneInstructionPanel::Init(const Ref<IScriptInstruction>& instruction, Ref<ChapterEditorScreen> screen,
                                     EditorRightPanel::WriteLine callback) {
    _instruction = instruction.As<CallPhoneInstruction>();
    _screen = std::move(screen);
    _callback = std::move(callback);
    _leftActorDropdown->OnDropdownValueChanged.Subscribe(this, &CallPhoneInstructionPanel::OnLeftActorSelected);
    _rightActorDropdown->OnDropdownValueChanged.Subscribe(this, &CallPhoneInstructionPanel::OnRightActorSelected);
    UpdateForm();
}

void CallPhoneInstructionPanel::UpdateForm() {
    const bool readOnly = _screen->ScriptManager()->Readonly();
    _isIncomingToggle->SetInteractable(!readOnly);
    _isIncomingToggle->SetIsOnWithoutNotify(_instruction->Incoming);
    if (_assetDescriptors->GetAsset(_instruction->Background)) {
        ShowBackground(_previewService->RequireAsset(_instruction->Background));
    }
    UpdateCharacters(readOnly).Forget();
    _changeButton->SetActive(!readOnly);
}

void CallPhoneInstructionPanel::ShowBackground(const ContentViewModel& item) {
    _text->RenderText(item.Id);
    // A preview that arrives after the panel was left is thrown away.
    const auto show = [weak = WeakRef<CallPhoneInstructionPanel>(this), type = item.AssetType,
                       id = item.Id](Ref<SceneObject> content) {
        const Ref<CallPhoneInstructionPanel> panel = weak.Lock();
        if (panel && panel->Owner()) {
            panel->UpdatePreview(content, type, id);
        } else if (content) {
            content->Destroy();
        }
    };
    if (item.AssetType == AssetType::VIDBACK || !item.ContentLoader) {
        _previewService->GetEmptyContent(Action<Ref<SceneObject>>(show));
        return;
    }
    item.ContentLoader().Then(Action<Ref<SceneObject>>(show));
}

Task<> CallPhoneInstructionPanel::UpdateCharacters(bool readOnly) {
    const std::vector<Ref<Character>> characters = co_await _characterService->GetByBook(_screen->BookId());
    if (::Taleon::IsDestroyed(Owner())) {
        co_return;
    }
    OrderedMap<QString, QString> left;
    OrderedMap<QString, QString> right;
    const auto hero = std::ranges::find_if(characters, [](const Ref<Character>& c) { return c->Hero; });
    if (hero != characters.end()) {
        left.Set((*hero)->Name, (*hero)->BookName);
    }
    for (const Ref<Character>& character : characters) {
        if (!character->Hero) {
            right.Set(character->Name, character->BookName);
            left.Set(character->Name, character->BookName);
        }
    }
    UpdateRightDropdown(right, readOnly);
    UpdateLeftDropdown(left, readOnly);
    _inited = true;
    InvokeCallback();
}

void CallPhoneInstructionPanel::UpdateRightDropdown(const OrderedMap<QString, QString>& names, bool readOnly) {
    _rightActorDropdown->AddOptions(names);
    _rightActorDropdown->SetInteractable(!readOnly);
    // In a book with nobody but the hero the right actor stays as written.
    if (names.IsEmpty()) {
        return;
    }
    if (!names.Contains(_instruction->RightActor)) {
        _instruction->RightActor = names.begin()->first;
    }
    _rightActorDropdown->SetValue(_instruction->RightActor);
}

void CallPhoneInstructionPanel::UpdateLeftDropdown(const OrderedMap<QString, QString>& names, bool readOnly) {
    _leftActorDropdown->AddOptions(names);
    _leftActorDropdown->SetInteractable(!readOnly);
    if (names.IsEmpty()) {
        return;
    }
    if (!names.Contains(_instruction->LeftActor)) {
        _instruction->LeftActor = names.begin()->first;
    }
    _leftActorDropdown->SetValue(_instruction->LeftActor);
}

void CallPhoneInstructionPanel::OnLeftActorSelected(int /*index*/, const QString& key) {
    _instruction->LeftActor = key;
    InvokeCallback();
}

void CallPhoneInstructionPanel::OnRightActorSelected(int /*index*/, const QString& key) {
    _instruction->RightActor = key;
    InvokeCallback();
}

void CallPhoneInstructionPanel::UpdatePreview(const Ref<SceneObject>& content, AssetType assetType,
                                              const QString& assetId) {
    _previewContainer->SetSprite(nullptr);
    BackgroundUtils::UpdatePreview(
        BackgroundPreview{assetId, content, assetType, _animBackContainer, _previewContainer, nullptr});
}

void CallPhoneInstructionPanel::OnChangeClick() {
    // The keyboard is taken first, and given back by every road out: a picker that cannot open included.
    ListenInput(false);
    try {
        _dialogManager->ShowModal<SelectBackgroundDialog>(
            _translator->Message("#selectBackground"), _previewService->GetBackgrounds(),
            Action<ContentViewModel>(Bind(this, &CallPhoneInstructionPanel::OnBackgroundChange)),
            Action<>(Bind(this, [this] { ListenInput(true); })), false);
    } catch (const std::exception& error) {
        LOG->Warn(QString("the background picker did not open: ") + error.what());
        ListenInput(true);
    }
}

void CallPhoneInstructionPanel::OnBackgroundChange(const ContentViewModel& item) {
    _instruction->Background = item.Id;
    ShowBackground(item);
    InvokeCallback();
}

void CallPhoneInstructionPanel::OnIsIncomingChange(bool on) {
    _instruction->Incoming = on;
    InvokeCallback();
}

void CallPhoneInstructionPanel::ListenInput(bool listen) const {
    if (_screen && _screen->CodePanel()) {
        _screen->CodePanel()->ListenInput(listen);
    }
}

void CallPhoneInstructionPanel::InvokeCallback() const {
    if (_inited && _callback) {
        _callback(_instruction->ToString());
    }
}

} // namespace Taleon::Editor
