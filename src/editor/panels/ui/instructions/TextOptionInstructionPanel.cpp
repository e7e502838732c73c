/*
 * Edits an answer row whose fields depend on its kind: a price, a property condition or a relation
 * condition, each with its own group of controls. Init fills the lists and inputs, subscribes the
 * handlers and lets the characters load; the group of the stored kind appears after that.
 * UpdateOptionContainers is the one place that switches kinds, completing the missing condition
 * fields in the instruction while _quiet holds back writes. Handlers store one field and call
 * InvokeCallback, which writes the whole row.
 */
#include "editor/panels/ui/instructions/TextOptionInstructionPanel.h"

#include "core/logging/LoggerFactory.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/panels/ui/instructions/ListChoice.h"
#include "editor/panels/ui/instructions/PanelText.h"
#include "editor/script/model/ComparisonOperatorType.h"
#include "editor/script/model/instructions/OptionInstructions.h"
#include "engine/characters/model/Character.h"
#include "game/story/choices/RelationTypeUtils.h"
#include "resources/catalogue/AssetDescriptorAccess.h"
#include "resources/catalogue/AssetMetaDescriptor.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"

#include <algorithm>

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("TextOptionInstructionPanel");
// Used when a row has no operator yet. It has to match a key of OperatorOptions, which are in
// lower case; otherwise SelectStored takes the first entry.
const QString DEFAULT_OPERATOR = QStringLiteral("more");

/// The operators an author may pick. The player knows no "not equal", so it is not offered; a line read with it
/// keeps it until another is picked.
Dropdown::Options OperatorOptions(const IL10nService& translator) {
    Dropdown::Options options;
    for (const QString& name : ComparisonOperatorTypeUtils::GetNames()) {
        const QString key = name.toLower();
        if (ComparisonOperatorTypeUtils::TryParse(key) == ComparisonOperatorType::NOT_EQUALS) {
            continue;
        }
        // For a key such as "more" the label is its operator text, a space and the translated
        // message "#more".
        options.Set(key, ComparisonOperatorTypeUtils::GetOperatorByString(key) + u' ' + translator.Message(u'#' + key));
    }
    return options;
}

/// Selects the stored key, written with or without quotes. A key the list lacks is kept as stored, and the list
/// shows it as it stands. Returns the key that the instruction should hold.
QString SelectStored(Dropdown& list, const QString& stored, const QString& fallback) {
    // The fallback counts only when nothing is stored. With an empty stored operator and the
    // fallback "more", the list selects "more" and that key is returned.
    const QString wanted = stored.isEmpty() ? fallback : ScriptValues::BlankQuotes(stored);
    if (!stored.isEmpty() && list.GetOptionIndex(wanted) < 0) {
        list.ShowStored(wanted, wanted);
        // Returned with its quotes, if it had them, so a key unknown to the list goes back into
        // the row unchanged.
        return stored;
    }
    // Only an empty stored key gets this far with an empty list; it stays empty, as there is
    // nothing to choose from.
    if (list.IsEmpty()) {
        return stored;
    }
    // Here it is the fallback that the list lacks, so the first entry is taken in its place.
    if (list.GetOptionIndex(wanted) < 0) {
        list.SetValueIndex(0);
        return list.Value();
    }
    list.SetValue(wanted);
    // The list's own key is returned, so a stored key that came in quotes leaves without them.
    return list.Value();
}

} // namespace

void TextOptionInstructionPanel::Describe(Describer<TextOptionInstructionPanel>& d) {
    using Self = TextOptionInstructionPanel;
    d.Template("UI/ChapterEditor/Settings/pfTextOption.prefab@main");
    d.Inject(&Self::_characterService, &Self::_translator, &Self::_assetDescriptorAccess);
    d.Bind("TitleInput", &Self::_titleInput);
    d.Bind("ShowInput", &Self::_showInput);
    d.Bind("OnceToggle", &Self::_onceToggle);
    d.Bind("ChoiceTypeDropdown", &Self::_optionTypeDropdown);
    d.Bind("PriceTypeContainer", &Self::_priceTypeContainer);
    d.Bind("PriceInput", &Self::_priceInput);
    d.Bind("ProductInput", &Self::_productInput);
    d.Bind("PropTypeContainer", &Self::_propTypeContainer);
    d.Bind("PropDropdown", &Self::_propDropdown);
    d.Bind("PropLogicDropdown", &Self::_propLogicDropdown);
    d.Bind("PropValueInput", &Self::_propValueInput);
    d.Bind("RelationTypeContainer", &Self::_relationTypeContainer);
    d.Bind("RelationDropdown", &Self::_relationDropdown);
    d.Bind("RelationLogicDropdown", &Self::_relationLogicDropdown);
    d.Bind("RelationValueInput", &Self::_relationValueInput);
    d.Bind("RelationTypeDropdown", &Self::_relationTypeDropdown);
    d.Created(&Self::Init);
}

void TextOptionInstructionPanel::Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host,
                                      IPanelHost::WriteLine callback) {
    using Self = TextOptionInstructionPanel;
    _instruction = instruction.As<TextOptionInstruction>();
    Construct(std::move(host), std::move(callback));
    // The lists and inputs are filled before anyone listens; the characters come later.
    UpdateForm().Forget();
    _titleInput->OnTextValueChanged.Subscribe(this, &Self::OnTitleChange);
    _showInput->OnTextValueChanged.Subscribe(this, &Self::OnShowChange);
    _onceToggle->OnValueChanged.Subscribe(this, &Self::OnOnceChange);
    _optionTypeDropdown->OnDropdownValueChanged.Subscribe(this, &Self::OnOptionTypeSelected);
    _priceInput->OnValueChange.Subscribe(this, &Self::OnPriceChange);
    _productInput->OnTextValueChanged.Subscribe(this, &Self::OnProductChange);
    _propDropdown->OnDropdownValueChanged.Subscribe(this, &Self::OnPropSelected);
    _propLogicDropdown->OnDropdownValueChanged.Subscribe(this, &Self::OnPropLogicSelected);
    _propValueInput->OnValueChange.Subscribe(this, &Self::OnPropValueChange);
    _relationDropdown->OnDropdownValueChanged.Subscribe(this, &Self::OnRelationSelected);
    _relationLogicDropdown->OnDropdownValueChanged.Subscribe(this, &Self::OnRelationLogicSelected);
    _relationValueInput->OnValueChange.Subscribe(this, &Self::OnRelationValueChange);
    _relationTypeDropdown->OnDropdownValueChanged.Subscribe(this, &Self::OnRelationTypeSelected);
}

Task<> TextOptionInstructionPanel::UpdateForm() {
    // Init lets this task go, so the coroutine holds its own reference to the panel until it ends.
    const Ref<TextOptionInstructionPanel> self(this);
    UpdateTextOptionType();
    UpdatePropType();
    UpdatePropLogicType();
    UpdateRelationLogicType();
    UpdateRelationType();
    _titleInput->SetText(CleanPanelText(_instruction->ItemId));
    _showInput->SetText(_instruction->Show);
    _onceToggle->SetIsOnWithoutNotify(_instruction->Once);
    SelectKind();
    _priceInput->SetValue(_instruction->Price);
    _productInput->SetText(CleanPanelText(_instruction->Product));
    // The group of the answer's kind shows once the characters are in.
    UpdateContainersActive(false, false, false);
    co_await UpdateCharacters();
    // UpdateCharacters also returns early when the panel's object is destroyed, and gives no sign
    // of it, so the check is repeated before the form is touched.
    if (::Taleon::IsDestroyed(Owner())) {
        co_return;
    }
    // The kind is read after the wait, so one picked in the meantime is the one shown. Missing
    // condition fields are completed in the instruction, but nothing is written: opening a row
    // leaves its text alone until the first edit.
    UpdateOptionContainers(_instruction->OptionType);
    _filled = true;
}

void TextOptionInstructionPanel::UpdateTextOptionType() {
    Dropdown::Options kinds;
    for (const QString& name : TextOptionTypeUtils::GetNamesForRightPanel()) {
        // The keys are in lower case, so SelectKind and OnOptionTypeSelected lower the enum's name
        // before they compare it with them.
        const QString key = name.toLower();
        kinds.Set(key, _translator->Message(u'#' + key + QLatin1String(OPTION_POSTFIX)));
    }
    _optionTypeDropdown->AddOptions(kinds);
    SelectKind();
}

void TextOptionInstructionPanel::SelectKind() {
    // A kind that is never offered (a purchased answer) leaves the list on its first entry.
    const QString kind = EnumName(_instruction->OptionType).toLower();
    if (_optionTypeDropdown->GetOptionIndex(kind) >= 0) {
        _optionTypeDropdown->SetValue(kind);
    }
}

void TextOptionInstructionPanel::UpdatePropType() {
    _propDropdown->AddOptions(_assetDescriptorAccess->GetAllPropertiesAsDictionary());
    const Ref<PropertyMetaDescriptor> fallback = _assetDescriptorAccess->GetDefaultProperty();
    // The returned key is dropped: the list may show a default, but the instruction stays as read
    // until UpdatePropVariables stores the choice. The operator and relation type lists are first
    // filled in the same way.
    SelectStored(*_propDropdown, _instruction->PropType, fallback ? fallback->Name : QString());
}

void TextOptionInstructionPanel::UpdatePropLogicType() {
    _propLogicDropdown->AddOptions(OperatorOptions(*_translator));
    SelectStored(*_propLogicDropdown, _instruction->PropLogicOperator, DEFAULT_OPERATOR);
}

void TextOptionInstructionPanel::UpdateRelationLogicType() {
    _relationLogicDropdown->AddOptions(OperatorOptions(*_translator));
    SelectStored(*_relationLogicDropdown, _instruction->RelationLogicOperator, DEFAULT_OPERATOR);
}

void TextOptionInstructionPanel::UpdateRelationType() {
    Dropdown::Options types;
    // The script's word for "any type" is shown in the interface language; the types are shown as scripts write them.
    types.Set(TextOptionInstruction::NO_MATTER_RELATION, _translator->Message("#textOptionAnyRelation"));
    QStringList names = RelationTypeUtils::GetNames();
    // Sorted before the names are lowered, so the order follows their original spelling. The entry
    // for any relation is set separately above and takes no part in the sort.
    std::ranges::sort(names);
    for (const QString& name : names) {
        types.Set(name.toLower(), name.toLower());
    }
    _relationTypeDropdown->AddOptions(types);
    SelectStored(*_relationTypeDropdown, _instruction->RelationType, TextOptionInstruction::NO_MATTER_RELATION);
}

Task<> TextOptionInstructionPanel::UpdateCharacters() {
    // No reference to the panel is taken here, because UpdateForm awaits this task and holds one
    // for the whole time. A caller that does not would have to take its own.
    const std::vector<Ref<Character>> characters = co_await _characterService->GetByBook(_host->BookId());
    if (::Taleon::IsDestroyed(Owner())) {
        co_return;
    }
    for (const Ref<Character>& character : characters) {
        // The hero is not offered for a relation condition. A relation row that already names the
        // hero keeps that name, as SelectStored shows an unlisted key as it stands.
        if (!character->Hero) {
            _characters.insert(character->Name, character);
            _characterNames.Set(character->Name, character->BookName);
        }
    }
    _relationDropdown->AddOptions(_characterNames);
    const QString stored = ScriptValues::BlankQuotes(_instruction->RelationName);
    // A name the list lacks is left alone here; UpdateRelationVariables deals with it if the
    // answer is of the relation kind.
    if (!stored.isEmpty() && _characterNames.Contains(stored)) {
        _relationDropdown->SetValue(stored);
    }
}

void TextOptionInstructionPanel::UpdateOptionContainers(TextOptionType kind) {
    if (::Taleon::IsDestroyed(Owner())) {
        return;
    }
    // The form completes the condition itself: the inputs it sets write nothing.
    _quiet = true;
    switch (kind) {
    case TextOptionType::FREE:
    // Neither kind has fields of its own, so all three groups are hidden. Price or condition
    // values already in the instruction are not cleared.
    case TextOptionType::AD: UpdateContainersActive(false, false, false); break;
    case TextOptionType::PAYABLE: UpdateContainersActive(true, false, false); break;
    case TextOptionType::PROPERTY:
        UpdateContainersActive(false, true, false);
        // Called after the group is shown, to give the instruction a value, an operator and a
        // property before the row is next written.
        UpdatePropVariables();
        break;
    case TextOptionType::RELATION:
        UpdateContainersActive(false, false, true);
        UpdateRelationVariables();
        break;
    default:
        // A kind without a case hides the groups and is logged, yet it is still stored below, so a
        // row of such a kind does not change its kind by being opened.
        UpdateContainersActive(false, false, false);
        LOG->Warn("TextOptionInstructionPanel: optionType doesn't exist");
        break;
    }
    // Writes are allowed again, but none is made here. The caller decides: OnOptionTypeSelected
    // writes afterwards, UpdateForm does not.
    _quiet = false;
    _instruction->OptionType = kind;
}

// Callers pass at most one true, so no two groups are shown together. A container that is not
// bound is passed over.
void TextOptionInstructionPanel::UpdateContainersActive(bool price, bool prop, bool relation) {
    if (_priceTypeContainer) {
        _priceTypeContainer->SetActive(price);
    }
    if (_propTypeContainer) {
        _propTypeContainer->SetActive(prop);
    }
    if (_relationTypeContainer) {
        _relationTypeContainer->SetActive(relation);
    }
}

namespace {

/// Shows a stored value, 0 for none or for text that is no number, and gives back what the input holds.
QString ShowValue(NumericInput& input, const QString& stored) {
    bool ok = false;
    // A number too large for an int also fails to parse and becomes 0, just like text.
    const int value = ScriptValues::BlankQuotes(stored).toInt(&ok);
    input.SetValue(ok ? value : 0);
    // Read back from the input, so the instruction stores what the author sees: "12" gives "12",
    // while "abc" or an empty text gives "0".
    return QString::number(input.Value());
}

} // namespace

void TextOptionInstructionPanel::UpdatePropVariables() {
    // For a new condition with nothing stored, these steps give the value "0", the default
    // operator and the default property. Handlers that the controls call on the way store their
    // values too, but _quiet stops them from writing a half-completed row.
    _instruction->PropValue = ShowValue(*_propValueInput, _instruction->PropValue);
    _instruction->PropLogicOperator =
        SelectStored(*_propLogicDropdown, _instruction->PropLogicOperator, DEFAULT_OPERATOR);
    const Ref<PropertyMetaDescriptor> fallback = _assetDescriptorAccess->GetDefaultProperty();
    _instruction->PropType =
        SelectStored(*_propDropdown, _instruction->PropType, fallback ? fallback->Name : QString());
}

void TextOptionInstructionPanel::UpdateRelationVariables() {
    _instruction->RelationValue = ShowValue(*_relationValueInput, _instruction->RelationValue);
    // With no characters listed the name stays as it is: empty for a new condition.
    const std::vector<QString> names = _characterNames.Keys();
    // A new condition takes the first listed character. If the kind is picked before the
    // characters have loaded, the name stays empty, and UpdateForm completes it by calling
    // UpdateOptionContainers again.
    _instruction->RelationName =
        SelectStored(*_relationDropdown, _instruction->RelationName, names.empty() ? QString() : names.front());
    _instruction->RelationLogicOperator =
        SelectStored(*_relationLogicDropdown, _instruction->RelationLogicOperator, DEFAULT_OPERATOR);
    // An empty type becomes the script's word for any relation, so a completed condition always
    // names one explicitly.
    _instruction->RelationType =
        SelectStored(*_relationTypeDropdown, _instruction->RelationType, TextOptionInstruction::NO_MATTER_RELATION);
}

void TextOptionInstructionPanel::OnTitleChange(const QString& title) {
    _instruction->ItemId = CleanPanelText(title);
    InvokeCallback();
}

void TextOptionInstructionPanel::OnShowChange(const QString& show) {
    _instruction->Show = CleanPanelText(show);
    InvokeCallback();
}

void TextOptionInstructionPanel::OnOnceChange(bool once) {
    _instruction->Once = once;
    InvokeCallback();
}

void TextOptionInstructionPanel::OnOptionTypeSelected(int index, const QString& key) {
    // The comparison needs the old kind, so it has to come before UpdateOptionContainers, which
    // overwrites it.
    if (!IsNewChoice(*_optionTypeDropdown, EnumName(_instruction->OptionType).toLower(), index, key)) {
        return;
    }
    UpdateOptionContainers(TextOptionTypeUtils::TryParse(key));
    // All the fields of the new kind are in place by now, so the switch reaches the row as one
    // write.
    InvokeCallback();
}

void TextOptionInstructionPanel::OnPriceChange(int price) {
    _instruction->Price = price;
    InvokeCallback();
}

void TextOptionInstructionPanel::OnProductChange(const QString& product) {
    _instruction->Product = CleanPanelText(product);
    InvokeCallback();
}

void TextOptionInstructionPanel::OnPropSelected(int index, const QString& key) {
    // Compared without quotes, so choosing the property already stored in quotes is not taken for
    // a change and the row keeps its spelling. The operator, character and relation type handlers
    // do the same.
    if (!IsNewChoice(*_propDropdown, ScriptValues::BlankQuotes(_instruction->PropType), index, key)) {
        return;
    }
    _instruction->PropType = key;
    InvokeCallback();
}

void TextOptionInstructionPanel::OnPropLogicSelected(int index, const QString& key) {
    if (!IsNewChoice(*_propLogicDropdown, ScriptValues::BlankQuotes(_instruction->PropLogicOperator), index, key)) {
        return;
    }
    _instruction->PropLogicOperator = key;
    InvokeCallback();
}

void TextOptionInstructionPanel::OnPropValueChange(int value) {
    // Condition values are kept as text, unlike the price: an input of 5 is stored as "5", the
    // form ShowValue parses again.
    _instruction->PropValue = QString::number(value);
    InvokeCallback();
}

void TextOptionInstructionPanel::OnRelationSelected(int index, const QString& key) {
    if (!IsNewChoice(*_relationDropdown, ScriptValues::BlankQuotes(_instruction->RelationName), index, key)) {
        return;
    }
    _instruction->RelationName = key;
    InvokeCallback();
}

void TextOptionInstructionPanel::OnRelationLogicSelected(int index, const QString& key) {
    if (!IsNewChoice(*_relationLogicDropdown, ScriptValues::BlankQuotes(_instruction->RelationLogicOperator), index,
                     key)) {
        return;
    }
    _instruction->RelationLogicOperator = key;
    InvokeCallback();
}

void TextOptionInstructionPanel::OnRelationValueChange(int value) {
    _instruction->RelationValue = QString::number(value);
    InvokeCallback();
}

void TextOptionInstructionPanel::OnRelationTypeSelected(int index, const QString& key) {
    if (!IsNewChoice(*_relationTypeDropdown, ScriptValues::BlankQuotes(_instruction->RelationType), index, key)) {
        return;
    }
    _instruction->RelationType = key;
    InvokeCallback();
}

void TextOptionInstructionPanel::InvokeCallback() const {
    // Only the write is skipped while the form completes a condition; the handler that called has
    // already stored its value, and the next write carries it.
    if (!_quiet) {
        Write(_instruction->ToString());
    }
}

} // namespace Taleon::Editor
