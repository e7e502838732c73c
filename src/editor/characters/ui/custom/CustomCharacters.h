#pragma once

#include "editor/characters/ui/common/CategoriesPanel.h"
#include "editor/characters/ui/common/PresetToggle.h"
#include "engine/characters/model/Character.h"

namespace Taleon {
class CharacterDescriptorAccess;
class CustomCharacterViewService;
struct CustomCharacterMetaDescriptor;
} // namespace Taleon

namespace Taleon::Editor {

class EditorCharacterService;
class EmotionsPanel;
class UserService;

/// Chooses the model of a custom character from the catalogue, by folder; a click saves the choice at once and hands
/// the opener the character as the server stored it. To whom the server would refuse that save, it only shows them.
class CustomCharacterEditorDialog final : public CategoriesPanel {
public:
    static void Describe(Describer<CustomCharacterEditorDialog>& d);
    void Init(Ref<Taleon::Character> character, Action<Ref<Taleon::Character>> onSave);

    void RefreshSlots(bool isSelectEvent) override;

private:
    void Start() override;
    void InitSlots() override;
    Task<> LearnWhetherMaySave();
    Task<> OnModelSelect(QString id);
    void OnCloseClick();

    Ref<CharacterDescriptorAccess> _descriptorAccess;
    IoCProvider<DialogManager> _dialogManager;
    Ref<EditorCharacterService> _characterService;
    Ref<UserService> _userService;
    Ref<Taleon::Character> _character;
    Action<Ref<Taleon::Character>> _onSave;
    bool _maySave = false;
};

/// One model of the chooser, drawn small, with the names of its variants.
class CustomCharacterPreviewPanel final : public Component {
public:
    static void Describe(Describer<CustomCharacterPreviewPanel>& d);
    Task<> Init(Ref<CustomCharacterMetaDescriptor> metaDescriptor, Action<> callback);

private:
    void OnClick();

    Ref<CustomCharacterViewService> _viewService;
    Ref<SceneObject> _container;
    Ref<UILabel> _appearances;
    Action<> _callback;
};

/// The variants of one model, as a list of entries of which one is shown.
class CustomPresetGroupPanel final : public Component {
public:
    static void Describe(Describer<CustomPresetGroupPanel>& d);
    void Init(QStringList presetNames);
    Task<> InitPresets();
    void UpdateSelected();
    Ref<PresetToggle> FindCurrentPanel() const;
    const QString& Current() const { return _current; }

    Event<> onSelect;

private:
    Task<> AddPreset(QString preset, bool active, bool silent);
    void OnPresetSelected(const QString& presetName);

    Ref<UIService> _uiService;
    Ref<ToggleGroup> _toggleGroup;
    QString _current;
    std::vector<Ref<PresetToggle>> _panels;
    QStringList _presetNames;
};

class CustomPresetPanel final : public Component {
public:
    static void Describe(Describer<CustomPresetPanel>& d);
    /// The book is where an export of the character goes.
    void Init(QStringList appearanceNames, Ref<SceneObject> characterContainer, int bookId);
    Task<> LoadPresets();
    QString CurrentPreset() const;

    Event<QString> onSelect;

private:
    Task<> CreateGroupPanel();
    void OnGroupPanelSelect(const Ref<CustomPresetGroupPanel>& panel);
    Task<> RebuildLayout();
    void OnPngClick();

    Ref<UIService> _uiService;
    IoCProvider<DialogManager> _dialogManager;
    Ref<SceneObject> _content;
    QStringList _appearanceNames;
    std::vector<Ref<CustomPresetGroupPanel>> _panels;
    Ref<CustomPresetGroupPanel> _currentGroupPanel;
    Ref<SceneObject> _characterContainer;
    int _bookId = 0;
};

/// Draws a custom character in each variant of its model and each emotion. It changes and saves nothing.
class CustomPreviewDialog final : public Component {
public:
    static void Describe(Describer<CustomPreviewDialog>& d);
    void Init(Ref<Taleon::Character> character);

private:
    Task<> Open();
    Task<> LoadPresetPanel();
    Task<> CreateEmotionsPanel();
    void HandlePresetSelect(const QString& preset);
    void OnEmotionChanged(ViewEmotionType emotionType);
    Task<> RenderCharacterView();
    void OnCloseClick();

    IoCProvider<DialogManager> _dialogManager;
    Ref<UIService> _uiService;
    Ref<CustomCharacterViewService> _viewService;
    Ref<CharacterDescriptorAccess> _descriptorAccess;
    Ref<SceneObject> _characterContainer;
    Ref<SceneObject> _emotionsContainer;
    Ref<SceneObject> _leftPanel;
    Ref<Taleon::Character> _character;
    QString _current;
    ViewEmotionType _currentEmotion = ViewEmotionType::NEUTRAL;
    Ref<EmotionsPanel> _emotionsPanel;
    Ref<CustomPresetPanel> _presetPanel;
    bool _closing = false;
    int _latestRender = 0;
};

} // namespace Taleon::Editor
