/*
 * Declares one shared panel for audio rows and three thin variants for ambient, music and sound. A
 * variant supplies an asset type, a title key and a template, and the base does the rest.
 * DescribeAudio wires the controls and names Init as the creation step, so the bound fields are in
 * use from Init on.
 */
#pragma once

#include "editor/panels/ui/instructions/RowPanel.h"
#include "editor/script/model/IPanelHost.h"
#include "resources/catalogue/AssetType.h"
#include "ui/forms/Inputs.h"

namespace Taleon::Editor {

class BaseMusicInstruction;
class ContentPreviewService;
class IScriptInstruction;

/// Edits an audio row ("*ambient", "*music", "*sound"): the sound, chosen in the music picker, and a todo note.
class AudioInstructionPanel : public RowPanel {
public:
    void Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host, IPanelHost::WriteLine callback);

    void OnChangeClick();
    void OnTodoToggle(bool value);
    void OnTodoTextChange(const QString& text);
    void OnContentChange(const QString& name);

protected:
    // This has to live in the base class: the bound fields are private to it, so a variant's own
    // Describe could not name them. Panel must derive from AudioInstructionPanel.
    template <class Panel>
    static void DescribeAudio(Describer<Panel>& d, const QString& templateName) {
        d.Template(templateName);
        d.Inject(&Panel::_previewService, &Panel::_dialogManager, &Panel::_translator);
        // The same button is bound twice: as a field, so that Init can hide it in a read-only
        // panel, and below as the click that opens the picker.
        d.Bind("ChangeButton", &Panel::_changeButton);
        d.Bind("SoundText", &Panel::_text);
        d.Bind("TodoInput", &Panel::_todoInput);
        d.Bind("TodoToggle", &Panel::_todoToggle);
        d.OnClick("ChangeButton", &Panel::OnChangeClick);
        d.OnToggle("TodoToggle", &Panel::OnTodoToggle);
        d.Created(&Panel::Init);
    }

    // Both values stay fixed for the panel's life and meet in OnChangeClick.
    // MusicInstructionPanel, for example, passes AssetType::MUSIC to list the sounds and
    // "#selectMusic" as the key of the dialog's title.
    AudioInstructionPanel(AssetType assetType, QString titleKey)
        : _assetType(assetType), _titleKey(std::move(titleKey)) {}

private:
    void InvokeCallback() const;

    AssetType _assetType;
    QString _titleKey;
    Ref<ContentPreviewService> _previewService;
    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _translator;
    Ref<SceneObject> _changeButton;
    Ref<UILabel> _text;
    Ref<TextInput> _todoInput;
    Ref<Toggle> _todoToggle;
    Ref<BaseMusicInstruction> _instruction;
    // Becomes true at the end of Init; until then OnTodoToggle updates the controls without
    // writing the row.
    bool _inited = false;
};

class AmbientInstructionPanel final : public AudioInstructionPanel {
public:
    AmbientInstructionPanel() : AudioInstructionPanel(AssetType::AMBIENT, "#selectAmbient") {}
    static void Describe(Describer<AmbientInstructionPanel>& d) {
        DescribeAudio(d, "UI/ChapterEditor/Settings/pfChangeAmbient.prefab@main");
    }
};

class MusicInstructionPanel final : public AudioInstructionPanel {
public:
    MusicInstructionPanel() : AudioInstructionPanel(AssetType::MUSIC, "#selectMusic") {}
    static void Describe(Describer<MusicInstructionPanel>& d) {
        DescribeAudio(d, "UI/ChapterEditor/Settings/pfChangeMusic.prefab@main");
    }
};

class SoundInstructionPanel final : public AudioInstructionPanel {
public:
    SoundInstructionPanel() : AudioInstructionPanel(AssetType::SOUND, "#selectSound") {}
    static void Describe(Describer<SoundInstructionPanel>& d) {
        DescribeAudio(d, "UI/ChapterEditor/Settings/pfChangeSound.prefab@main");
    }
};

} // namespace Taleon::Editor
