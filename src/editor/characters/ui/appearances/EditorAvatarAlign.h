#pragma once

#include "engine/characters/model/Character.h"
#include "ui/Controller.h"

namespace Taleon {
class CharacterViewService;
class CustomCharacterViewService;
class NumericInput;
} // namespace Taleon

namespace Taleon::Editor {

class UserService;

/// Places the character in the small frame that the story shows beside a speaker, as the story does. The numbers are in
/// the frame's pixels; the character stores hundredths of the frame's width. Save stores the whole character, as the
/// editor's own Save does, and is offered to whom that Save is.
class EditorAvatarAlign final : public Component {
public:
    /// Saves the editor's working copy and answers whether the server stored it.
    using SaveHandler = std::function<Task<bool>()>;

    static void Describe(Describer<EditorAvatarAlign>& d);
    Task<> Init(Ref<Taleon::Character> character, SaveHandler onSave);

private:
    Task<> RenderCharacterView();
    void UpdateNumericInput();
    void AlignCharacterAvatar();
    void OnPosXChanged(int value);
    void OnPosYChanged(int value);
    void OnScaleChanged(int value);
    Task<> UpdateAvatar(float posX, float posY, float scale);
    Task<> RecreateActor();
    Task<> UpdateSaveButtonVisibility();
    void OnResetButton();
    Task<> OnSaveClick();
    void OnAppearancePositionClick();

    Ref<CharacterViewService> _viewService;
    Ref<CustomCharacterViewService> _customViewService;
    Ref<UserService> _userService;
    Ref<SceneObject> _saveButton;
    Ref<SceneObject> _avatarPanel;
    Ref<SceneObject> _maleActorContainer;
    Ref<SceneObject> _femaleActorContainer;
    Ref<NumericInput> _posXInput;
    Ref<NumericInput> _posYInput;
    Ref<NumericInput> _scaleInput;

    Ref<Taleon::Character> _character;
    SaveHandler _onSave;
    Ref<SceneObject> _view;
    Ref<SceneObject> _avatarPreview;
    Vector2 _basePosition;
    Vector2 _baseScale;
    float _inputFactor = 1;
    /// Off while the numbers are refilled or the view is rebuilt: no typed value is written then.
    bool _listening = false;
};

} // namespace Taleon::Editor
