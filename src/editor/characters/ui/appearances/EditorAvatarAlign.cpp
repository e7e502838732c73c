/*
 * Turns three typed numbers into a character's avatar position and shows the result in the frame.
 * Init measures the frame, builds the view and then opens the inputs; from there the input
 * handlers go through UpdateAvatar, which stores the position in the character and places the view
 * again from a remembered base. A position that counts as default is shown by building the view
 * anew. These paths share the _listening flag, which keeps refills and rebuilds from being taken
 * for typing.
 */
#include "editor/characters/ui/appearances/EditorAvatarAlign.h"

#include "editor/base/users/UserService.h"
#include "engine/characters/service/CharacterViewService.h"
#include "engine/characters/service/CustomCharacterViewService.h"
#include "game/story/scene/AligningAvatarUtil.h"
#include "ui/forms/Inputs.h"

namespace Taleon::Editor {

void EditorAvatarAlign::Describe(Describer<EditorAvatarAlign>& d) {
    using Self = EditorAvatarAlign;
    d.Template("UI/PersonEditor/pfAvatarAlign@main");
    d.Inject(&Self::_viewService, &Self::_customViewService, &Self::_userService);
    d.Bind("pfAvatarPanel", &Self::_avatarPanel);
    d.Bind("SaveButton", &Self::_saveButton);
    d.Bind("MaleActorContainer", &Self::_maleActorContainer);
    d.Bind("FemaleActorContainer", &Self::_femaleActorContainer);
    d.Bind("PosXInput", &Self::_posXInput);
    d.Bind("PosYInput", &Self::_posYInput);
    d.Bind("ScaleInput", &Self::_scaleInput);
    d.OnClick("ResetButton", &Self::OnResetButton);
    d.OnClick("CloseButton", &Self::OnAppearancePositionClick);
    d.OnClick("SaveButton", &Self::OnSaveClick);
    d.Created(&Self::Init);
}

Task<> EditorAvatarAlign::Init(Ref<Taleon::Character> character, SaveHandler onSave) {
    _character = std::move(character);
    _onSave = std::move(onSave);
    UpdateSaveButtonVisibility().Forget();
    _avatarPanel->ForceLayout();
    // The layout is forced first so that the width read here is the laid-out one. With a width of
    // 200 the factor is 0.5: a typed 40 is stored as 20, and 20 / 0.5 fills the field with 40
    // again. Handlers and refills both use the factor, so it is set before either runs.
    _inputFactor = 100 / _avatarPanel->Width();
    _posXInput->OnValueChange.Subscribe(this, &EditorAvatarAlign::OnPosXChanged);
    _posYInput->OnValueChange.Subscribe(this, &EditorAvatarAlign::OnPosYChanged);
    _scaleInput->OnValueChange.Subscribe(this, &EditorAvatarAlign::OnScaleChanged);
    co_await RenderCharacterView();
    UpdateNumericInput();
    // Typed values count only from here: the handlers were subscribed before the view existed, and
    // UpdateAvatar moves that view.
    _listening = true;
    _avatarPreview = AligningAvatarUtil::GetAvatarContainer(_view);
    AlignCharacterAvatar();
}

Task<> EditorAvatarAlign::RenderCharacterView() {
    Ref<CharacterView> view;
    if (_character->IsCustom()) {
        view = co_await _customViewService->Build(_character, ViewEmotionType::NEUTRAL, {}, true);
    } else {
        view = co_await _viewService->Build(BuildInfo(_character));
    }
    _view = view->Owner();
}

void EditorAvatarAlign::UpdateNumericInput() {
    // The earlier state is put back at the end, not simply true, so a refill inside Init or
    // RecreateActor does not switch the handlers on early. The int() casts cut fractions towards
    // zero, so a field can show a little less than what is stored; with the handlers off, that cut
    // number is not written back.
    const bool listening = std::exchange(_listening, false);
    if (!_character->AvatarPosition) {
        _character->AvatarPosition = New<AvatarPosition>();
    }
    const AvatarPosition& position = *_character->AvatarPosition;
    _posXInput->SetValue(int(position.PosX / _inputFactor));
    _posYInput->SetValue(int(position.PosY / _inputFactor));
    _scaleInput->SetValue(int(position.Scale / _inputFactor));
    _listening = listening;
}

void EditorAvatarAlign::AlignCharacterAvatar() {
    if (!_avatarPreview) {
        // Every type other than MALE goes to the female container.
        const bool female = _character->CharacterType != CharacterType::MALE;
        _view->SetParent(female ? _femaleActorContainer : _maleActorContainer);
        return;
    }
    _view->SetParent(_avatarPanel);
    // Taken after the move into the panel, since local values are relative to the parent, and
    // before AlignAvatar changes the view. UpdateAvatar returns to them before it places again;
    // without that, successive edits would build on one another.
    _basePosition = _view->LocalPosition();
    _baseScale = _view->LocalScale();
    // Once, as the story places it: a second pass would shift a default placement again.
    AligningAvatarUtil::AlignAvatar(_view, _avatarPanel, _avatarPreview, _character->AvatarPosition,
                                    AvatarAlignType::DEFAULT);
}

void EditorAvatarAlign::OnPosXChanged(int value) {
    if (_listening && _character->AvatarPosition) {
        const AvatarPosition& stored = *_character->AvatarPosition;
        UpdateAvatar(_inputFactor * float(value), stored.PosY, stored.Scale).Forget();
    }
}

void EditorAvatarAlign::OnPosYChanged(int value) {
    if (_listening && _character->AvatarPosition) {
        const AvatarPosition& stored = *_character->AvatarPosition;
        UpdateAvatar(stored.PosX, _inputFactor * float(value), stored.Scale).Forget();
    }
}

void EditorAvatarAlign::OnScaleChanged(int value) {
    if (_listening && _character->AvatarPosition) {
        const AvatarPosition& stored = *_character->AvatarPosition;
        UpdateAvatar(stored.PosX, stored.PosY, _inputFactor * float(value)).Forget();
    }
}

// Needs an existing AvatarPosition: the input handlers check for one and OnResetButton creates it.
// The three numbers are in stored units, already multiplied by _inputFactor.
Task<> EditorAvatarAlign::UpdateAvatar(float posX, float posY, float scale) {
    *_character->AvatarPosition = {posX, posY, scale};
    if (!_avatarPreview) {
        // Without the frame's part of the view there is nothing to place it by: the numbers are only stored.
        co_return;
    }
    _view->SetLocalPosition(_basePosition);
    _view->SetLocalScale(_baseScale);
    if (!_character->AvatarPosition->IsDefault()) {
        AligningAvatarUtil::AlignAvatar(_view, _avatarPanel, _avatarPreview, _character->AvatarPosition,
                                        AvatarAlignType::DEFAULT);
        co_return;
    }
    co_await RecreateActor();
}

Task<> EditorAvatarAlign::RecreateActor() {
    // Input stays off across the wait, because _view refers to the destroyed object until
    // RenderCharacterView has finished. The new view then needs its own avatar part and base
    // values, so both are taken again.
    _listening = false;
    _view->Destroy();
    co_await RenderCharacterView();
    UpdateNumericInput();
    _avatarPreview = AligningAvatarUtil::GetAvatarContainer(_view);
    AlignCharacterAvatar();
    _listening = true;
}

void EditorAvatarAlign::OnResetButton() {
    if (!_character->AvatarPosition) {
        _character->AvatarPosition = New<AvatarPosition>();
    }
    UpdateAvatar(0, 0, 0).Forget();
    // UpdateAvatar stores the zeros before it first waits, so the fields are refilled from the
    // reset position even while a new view is still being built.
    UpdateNumericInput();
}

Task<> EditorAvatarAlign::UpdateSaveButtonVisibility() {
    // Hidden until the answer: the server refuses the save to whom the preset panels refuse theirs.
    _saveButton->SetActive(false);
    const bool allowed = co_await _userService->CanSaveCharacterByCM(_character->BookId);
    // The panel may have been closed while the answer was on its way, so the button is checked
    // again.
    if (_saveButton) {
        _saveButton->SetActive(allowed);
    }
}

Task<> EditorAvatarAlign::OnSaveClick() {
    if (_onSave) {
        co_await _onSave();
    }
}

void EditorAvatarAlign::OnAppearancePositionClick() {
    // Closing undoes nothing: the edits were written straight into the character that Init was
    // given.
    Owner()->Destroy();
}

} // namespace Taleon::Editor
