#pragma once

#include "editor/base/dialogs/DiscardQuestion.h"
#include "engine/characters/model/EmotionType.h"
#include "ui/Controller.h"

namespace Taleon {
class Button;
class IL10nService;
class TextInput;
} // namespace Taleon

namespace Taleon::Editor {

class ExportPngService;

/// Asks for the camera, the size and the offset and which layer groups to draw, then exports the character that the
/// container shows as PNG pictures into the export folder of its book.
class ExportPngDialog final : public Component {
public:
    static constexpr int DEFAULT_FIELD_VIEW = 1;
    static constexpr int DEFAULT_SIZE_INPUT = 1340;
    static constexpr int DEFAULT_OFFSET_Y = 400;
    using SetUp = Action<Ref<ExportPngDialog>>;

    static void Describe(Describer<ExportPngDialog>& d);
    void Init(Ref<SceneObject> characterContainer, QString presetName, bool isCustom, int bookId, SetUp setUp);
    void SetEmotionType(ViewEmotionType emotion) { _emotion = emotion; }
    void OnExportClick();
    /// Asks first when a number was changed.
    void OnCloseButton();
    void Close();

    void OnCharacterToggle(bool on) { Choose(_character, on); }
    void OnAppearanceToggle(bool on) { Choose(_appearance, on); }
    void OnEmotionToggle(bool on) { Choose(_emotionChosen, on); }
    void OnHairToggle(bool on) { Choose(_hair, on); }
    void OnClothesToggle(bool on) { Choose(_clothes, on); }

    /// The export flow; a failed step closes the waiting alert, clears the scene and says so. Success is said only of
    /// pictures written: chosen groups that this character does not have write none, and that is said instead.
    Task<> Export();

private:
    /// Export can be pressed only while a group is chosen: with none there is nothing to write.
    void Choose(bool& group, bool on);
    bool AnyChosen() const { return _character || _appearance || _emotionChosen || _hair || _clothes; }
    Task<> RunSteps();
    void CloseWaitingAlert();

    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _translator;
    Ref<ExportPngService> _service;
    Ref<TextInput> _cameraFieldView;
    Ref<TextInput> _sizeInput;
    Ref<TextInput> _offsetInput;
    Ref<Button> _exportButton;
    Ref<SceneObject> _closeButton;
    Ref<SceneObject> _characterContainer;
    QString _presetName;
    bool _isCustom = false;
    int _bookId = 0;
    ViewEmotionType _emotion = ViewEmotionType::NEUTRAL;
    bool _character = false;
    bool _appearance = false;
    bool _emotionChosen = false;
    bool _hair = false;
    bool _clothes = false;
    ShownForm _shown;
};

} // namespace Taleon::Editor
