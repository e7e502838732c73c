#pragma once

#include "editor/panels/ui/instructions/RowPanel.h"
#include "editor/script/model/IPanelHost.h"
#include "editor/script/model/TextOptionType.h"
#include "platform/base/OrderedMap.h"

#include <QHash>

namespace Taleon {
class AssetDescriptorAccess;
class Dropdown;
class NumericInput;
class TextInput;
struct Character;
} // namespace Taleon

namespace Taleon::Editor {

class EditorCharacterService;
class IScriptInstruction;
class TextOptionInstruction;

/// Edits an "*option" row: the answer's text, when it shows, whether it may be chosen once, and its kind with that
/// kind's values: a price and a product, a property condition or a relation condition. The inputs stay open in a
/// read-only chapter, whose code page ignores what they write.
class TextOptionInstructionPanel final : public RowPanel {
public:
    static constexpr auto OPTION_POSTFIX = "TextOption";

    static void Describe(Describer<TextOptionInstructionPanel>& d);
    void Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host, IPanelHost::WriteLine callback);

    void OnTitleChange(const QString& title);
    void OnShowChange(const QString& show);
    void OnOnceChange(bool once);
    void OnOptionTypeSelected(int index, const QString& key);
    void OnPriceChange(int price);
    void OnProductChange(const QString& product);
    void OnPropSelected(int index, const QString& key);
    void OnPropLogicSelected(int index, const QString& key);
    void OnPropValueChange(int value);
    void OnRelationSelected(int index, const QString& key);
    void OnRelationLogicSelected(int index, const QString& key);
    void OnRelationValueChange(int value);
    void OnRelationTypeSelected(int index, const QString& key);

    /// Whether the book's characters have been put into the relation list and the kind's values are shown.
    bool Filled() const { return _filled; }

private:
    Task<> UpdateForm();
    void UpdateTextOptionType();
    void SelectKind();
    void UpdatePropType();
    void UpdatePropLogicType();
    void UpdateRelationLogicType();
    void UpdateRelationType();
    Task<> UpdateCharacters();
    void UpdateOptionContainers(TextOptionType kind);
    void UpdateContainersActive(bool price, bool prop, bool relation);
    void UpdatePropVariables();
    void UpdateRelationVariables();
    void InvokeCallback() const;

    Ref<EditorCharacterService> _characterService;
    Ref<IL10nService> _translator;
    Ref<AssetDescriptorAccess> _assetDescriptorAccess;
    Ref<TextInput> _titleInput;
    Ref<TextInput> _showInput;
    Ref<Toggle> _onceToggle;
    Ref<Dropdown> _optionTypeDropdown;
    Ref<SceneObject> _priceTypeContainer;
    Ref<NumericInput> _priceInput;
    Ref<TextInput> _productInput;
    Ref<SceneObject> _propTypeContainer;
    Ref<Dropdown> _propDropdown;
    Ref<Dropdown> _propLogicDropdown;
    Ref<NumericInput> _propValueInput;
    Ref<SceneObject> _relationTypeContainer;
    Ref<Dropdown> _relationDropdown;
    Ref<Dropdown> _relationLogicDropdown;
    Ref<NumericInput> _relationValueInput;
    Ref<Dropdown> _relationTypeDropdown;
    Ref<TextOptionInstruction> _instruction;
    QHash<QString, Ref<Character>> _characters;
    OrderedMap<QString, QString> _characterNames;
    /// While the form completes a condition itself, the inputs it sets write nothing.
    bool _quiet = false;
    bool _filled = false;
};

} // namespace Taleon::Editor
