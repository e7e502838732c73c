#pragma once

#include "editor/chapter/ui/EditorRightPanel.h"
#include "editor/script/model/ContentPreview.h"
#include "platform/base/OrderedMap.h"
#include "ui/Controller.h"

namespace Taleon {
class AssetDescriptorAccess;
class Dropdown;
class Image;
} // namespace Taleon

namespace Taleon::Editor {

class CallPhoneInstruction;
class ChapterEditorScreen;
class ContentPreviewService;
class EditorCharacterService;
class IScriptInstruction;

/// Edits a "*callphone" row: who calls whom over which background, and whether the call comes in. Once the book's
/// characters arrive the row is written back with names of the book: "hero" becomes the hero's name, and a right
/// actor that is not listed becomes the first character besides the hero.
class CallPhoneInstructionPanel final : public Component {
public:
    static void Describe(Describer<CallPhoneInstructionPanel>& d);
    void Init(const Ref<IScriptInstruction>& instruction, Ref<ChapterEditorScreen> screen,
              EditorRightPanel::WriteLine callback);

    void OnLeftActorSelected(int index, const QString& key);
    void OnRightActorSelected(int index, const QString& key);
    void OnBackgroundChange(const ContentViewModel& item);
    void OnChangeClick();
    void OnIsIncomingChange(bool on);

    /// Whether the character lists are filled and changes reach the row.
    bool Inited() const { return _inited; }

private:
    void OnDestroy() override { _screen = nullptr; }
    void UpdateForm();
    void ShowBackground(const ContentViewModel& item);
    Task<> UpdateCharacters(bool readOnly);
    void UpdateRightDropdown(const OrderedMap<QString, QString>& names, bool readOnly);
    void UpdateLeftDropdown(const OrderedMap<QString, QString>& names, bool readOnly);
    void UpdatePreview(const Ref<SceneObject>& content, AssetType assetType, const QString& assetId);
    void ListenInput(bool listen) const;
    void InvokeCallback() const;

    Ref<ContentPreviewService> _previewService;
    IoCProvider<DialogManager> _dialogManager;
    Ref<AssetDescriptorAccess> _assetDescriptors;
    Ref<IL10nService> _translator;
    Ref<EditorCharacterService> _characterService;
    Ref<Dropdown> _leftActorDropdown;
    Ref<Dropdown> _rightActorDropdown;
    Ref<Toggle> _isIncomingToggle;
    Ref<UILabel> _text;
    Ref<SceneObject> _changeButton;
    Ref<Image> _previewContainer;
    Ref<SceneObject> _animBackContainer;
    Ref<CallPhoneInstruction> _instruction;
    Ref<ChapterEditorScreen> _screen;
    EditorRightPanel::WriteLine _callback;
    bool _inited = false;
};

} // namespace Taleon::Editor
