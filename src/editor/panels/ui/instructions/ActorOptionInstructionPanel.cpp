/*
 * Lets the user choose a character and one of its appearances for an actor row and previews the
 * result. The base class handles the character list and calls back through Offers, OnCastShown and
 * OnCharacterPicked, while this class looks up the appearance and builds its view. The row object
 * is shared with the base, which receives a pointer to its Actor field.
 */
#include "editor/panels/ui/instructions/ActorOptionInstructionPanel.h"

#include "editor/script/model/instructions/OptionInstructions.h"
#include "editor/script/service/CharacterPreviews.h"
#include "editor/script/service/ContentPreviewService.h"
#include "engine/characters/model/Character.h"
#include "engine/characters/view/CharacterView.h"
#include "ui/forms/Dropdown.h"
#include "ui/text/UILabel.h"

namespace Taleon::Editor {

void ActorOptionInstructionPanel::Describe(Describer<ActorOptionInstructionPanel>& d) {
    using Self = ActorOptionInstructionPanel;
    d.Template("UI/ChapterEditor/Settings/pfAnswerActor.prefab@main");
    DescribeCast(d, CONTROLS);
    d.OnClick("ChangeButton", &Self::OnChangeClick);
    d.Created(&Self::Init);
}

void ActorOptionInstructionPanel::Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host,
                                       IPanelHost::WriteLine callback) {
    _instruction = instruction.As<ActorOptionInstruction>();
    // The pointer leads into the row object, which _instruction keeps alive for as long as the
    // panel holds it.
    InitCast(&_instruction->Actor);
    InitOption(_instruction, std::move(host), std::move(callback), CONTROLS);
    FillOption();
    UpdateCharacters(Readonly()).Forget();
    ListenCast();
    _inited = true;
}

bool ActorOptionInstructionPanel::Offers(const Character& character) const {
    return !character.Hero && !character.IsCustom();
}

Task<> ActorOptionInstructionPanel::UpdatePreview() {
    // The number is taken before the lookup and the wait, and it travels with the finished view to
    // PlacePreview. A row whose preset is not found therefore counts as a request too.
    const int request = RequestPreview();
    // A local copy keeps this build on one character even if _character changes during the wait.
    const Ref<Character> character = _character;
    const Ref<AppearancePreset> preset =
        character ? character->FindAppearance(AppearancePresetType::ALL, _instruction->ItemId) : nullptr;
    if (!preset) {
        co_return;
    }
    const Ref<CharacterView> view =
        character->IsCustom() ? co_await BuildCustomView(character, QString())
                              : co_await _characterPreviews->Build(BuildInfo(character, AppearancePresets{preset}));
    PlacePreview(request, view);
}

void ActorOptionInstructionPanel::OnCharacterPicked() {
    InvokeCallback();
}

void ActorOptionInstructionPanel::OnChangeClick() {
    if (!CanPick()) {
        return;
    }
    OpenContentPicker(
        "#selectActor", [this] { return _previewService->GetAppearances(_character); },
        Action<ContentViewModel>(Bind(this, &ActorOptionInstructionPanel::OnContentChange)));
}

void ActorOptionInstructionPanel::OnContentChange(const ContentViewModel& item) {
    _instruction->ItemId = item.Id;
    _previewText->RenderText(item.Id);
    TakeListedActor();
    UpdatePreview().Forget();
    // The row is written without waiting for the preview, so a preset that cannot be found does
    // not hold back the picked item.
    WriteLine();
}

} // namespace Taleon::Editor
