/*
 * Fills a book's cast tab with one row per character, sends the changes made there and keeps the
 * rows in step with the answers. The tab loads the records and hands each row callbacks for edit,
 * delete and copy; a row opens the dialogs and passes their results back up through them. A row
 * and the tab's list share the loaded record, so a change to its fields is seen by both. Rows are
 * found again by character id. The tools for the whole cast load the list afresh before they read
 * it or after they change it.
 */
#include "editor/books/characters/CharactersPanel.h"

#include "core/logging/LoggerFactory.h"
#include "core/scene/SceneObjectExtensions.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/users/UserService.h"
#include "editor/books/characters/CharacterDialogs.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/characters/ui/appearances/AppearanceEditorDialog.h"
#include "editor/characters/ui/clothes/ClothesEditorDialog.h"
#include "editor/characters/ui/custom/CustomCharacters.h"
#include "engine/characters/model/Character.h"
#include "engine/characters/service/CharacterGenerateService.h"
#include "engine/characters/service/CharacterViewService.h"
#include "engine/characters/service/CustomCharacterViewService.h"
#include "engine/characters/view/CharacterView.h"
#include "game/common/WaitDialog.h"

#include <set>

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("CharactersPanel");
// Applied to both axes of a preview: a view 500 units high takes up 200 in the row.
constexpr float PREVIEW_SCALE = 0.4f;

/// The hair items of the old resources, by number: "fHair" and "mHair" followed by one of these.
std::set<QString> GetHairList() {
    const std::vector<std::pair<int, int>> female = {{1, 14},    {16, 48},   {53, 53},  {55, 55}, {57, 79},
                                                     {81, 85},   {89, 91},   {97, 97},  {99, 99}, {101, 103},
                                                     {110, 110}, {119, 120}, {124, 124}};
    const std::vector<std::pair<int, int>> male = {{1, 27},  {29, 46}, {49, 51}, {54, 71}, {73, 73},   {76, 77},
                                                   {79, 79}, {81, 86}, {88, 88}, {90, 96}, {111, 113}, {115, 115}};
    std::set<QString> ids;
    // Ranges are inclusive at both ends: {1, 14} gives "fHair1" to "fHair14", {53, 53} gives just
    // "fHair53", and "fHair15" falls in the gap before {16, 48} and so does not count as old.
    for (const auto& [prefix, ranges] : {std::pair("fHair", female), std::pair("mHair", male)}) {
        for (const auto& [first, last] : ranges) {
            for (int number = first; number <= last; ++number) {
                ids.insert(prefix + QString::number(number));
            }
        }
    }
    return ids;
}

// Appends to the report and changes nothing in the character. Two separate findings are made: one
// for the character as a whole, one for each preset. With two presets, neither holding a custom
// body item nor having the CUSTOM body type, three lines are added.
void HandleOldClothes(const Character& character, QString& text) {
    // One preset with such an item is enough for the whole character. A character without presets
    // has none, so it gets this line and no others from here.
    const bool hasCustomBody = std::ranges::any_of(character.Clothes, [](const Ref<ClothesPreset>& preset) {
        return preset->ContainsAnyItem(ClothesItemType::CUSTOM_BODY);
    });
    if (!hasCustomBody) {
        text += "Clothes. No custom body. " + character.Name + "\n";
    }
    for (const Ref<ClothesPreset>& preset : character.Clothes) {
        if (preset->BodyType != BodyType::CUSTOM) {
            text += "Clothes. Is not custom body. " + character.Name + "_" + preset->Name + "\n";
        }
    }
}

void HandleOldAppearance(const Character& character, QString& text) {
    const std::set<QString> oldHair = GetHairList();
    for (const Ref<AppearancePreset>& preset : character.Appearances) {
        // Other preset types are passed over, even if one of their items has an id from the list.
        if (preset->Type != AppearancePresetType::HAIR && preset->Type != AppearancePresetType::FACE_SPECIAL) {
            continue;
        }
        for (const auto& [type, item] : preset->Items) {
            // Items may be null, so that is tested before the id is read. The whole id must match:
            // "fHair14" is found, an id that merely starts with it is not.
            if (item && oldHair.contains(item->Id)) {
                text += "Appearance. Contain old hair. " + character.Name + "_" + preset->Name + "_" + item->Id + "\n";
            }
        }
    }
}

} // namespace

void CharactersPanel::Describe(Describer<CharactersPanel>& d) {
    d.Template("UI/BookDetail/pfCharactersPanel@main");
    d.Inject(&CharactersPanel::_structure, &CharactersPanel::_uiService, &CharactersPanel::_dialogManager,
             &CharactersPanel::_characterService, &CharactersPanel::_generateService, &CharactersPanel::_translator,
             &CharactersPanel::_userService);
    d.Bind("Content", &CharactersPanel::_content);
    d.Bind("pfCharactersTopPanel", &CharactersPanel::_topPanel);
    // This button releases the book's characters, after a question; it does not reload the list.
    d.OnClick("pfBlueButton", &CharactersPanel::OnUpdateCharacters);
    d.OnClick("pfCheckOldBundle", &CharactersPanel::OnCheckOldBundle);
    d.OnClick("RemoveOldBody", &CharactersPanel::OnRemoveOldBody);
    d.OnClick("RemoveOldInfo", &CharactersPanel::OnRemoveOldInfo);
    d.Created(&CharactersPanel::Init);
}

// The loading is started here but not awaited, so the rows may still be missing when this returns.
void CharactersPanel::Init(int bookId) {
    _bookId = bookId;
    // Without the tools the grid takes their place.
    _topPanel->SetActive(_userService->Current().Role == UserRole::ADMIN);
    AddCharacters();
}

Task<> CharactersPanel::AddCharacters() {
    // The tile for a new character needs access to the book itself. A content manager without that
    // access gets no tile, yet the rows below are still not read-only for them.
    if (_userService->IsBookAllowed(_bookId)) {
        co_await _uiService->CreateAsync<CreateCharacterPanel>(
            _content, _bookId,
            std::function<Task<>(Ref<Character>)>([self = WeakRef<CharactersPanel>(this)](Ref<Character> character) {
                const Ref<CharactersPanel> panel = self.Lock();
                return panel ? panel->OnCreated(std::move(character)) : Task<>();
            }));
    }
    _characters = co_await _characterService->GetByBook(_bookId);
    for (const Ref<Character>& character : _characters) {
        // Waiting for each row before starting the next keeps the rows in the order of the loaded
        // list.
        co_await AddCharacterPanel(character);
    }
}

Task<> CharactersPanel::AddCharacterPanel(Ref<Character> character) {
    // A row is read-only when both checks fail; either one alone is enough to show its appearance
    // and clothes buttons.
    const bool readOnly = !_userService->IsBookAllowed(_bookId) && !_userService->IsContentManager();
    if (!_content) {
        LOG->Warn("CharactersPanel content container is null");
        co_return;
    }
    // The edit and copy callbacks hold the tab weakly, because a dialog can call them after the
    // tab is gone. An edit is then answered with false, meaning not stored.
    const Ref<CharacterPanel> panel = co_await _uiService->CreateAsync<CharacterPanel>(
        _content, character, readOnly,
        CharacterPanel::UpdateHandler([self = WeakRef<CharactersPanel>(this)](Ref<Character> edited) {
            const Ref<CharactersPanel> panel = self.Lock();
            return panel ? panel->OnEdit(std::move(edited)) : Task<bool>::FromResult(false);
        }),
        Action<Ref<Character>>(Bind(this, &CharactersPanel::OnDelete)),
        std::function<Task<>(Ref<Character>, bool)>(
            [self = WeakRef<CharactersPanel>(this)](Ref<Character> copy, bool intoThisBook) {
                const Ref<CharactersPanel> panel = self.Lock();
                return panel ? panel->OnFullCopy(std::move(copy), intoThisBook) : Task<>();
            }),
        std::function<Task<>(Ref<Character>)>([self = WeakRef<CharactersPanel>(this)](Ref<Character> copy) {
            const Ref<CharactersPanel> panel = self.Lock();
            return panel ? panel->OnLinkCopy(std::move(copy)) : Task<>();
        }));
    // The id ties an answer from the service to its row: edit and delete look it up here. A second
    // row under the same id would replace the first in the map.
    _panels[character->Id] = panel;
}

// The book id is set and the generated parts are filled in before the record is sent, so that what
// is stored already has them.
Task<> CharactersPanel::OnCreated(Ref<Character> character) {
    character->BookId = _bookId;
    _generateService->GenerateIn(*character);
    // The row is built from the record that the service returns, not from the one sent, since it
    // is the returned id that the map needs.
    const Ref<Character> created = co_await _characterService->Create(character);
    AddCharacterPanel(created);
}

/// A refused or failed save takes back the names that the dialog wrote.
Task<bool> CharactersPanel::OnEdit(Ref<Character> character) {
    const auto panel = _panels.find(character->Id);
    CharacterUpdateResult result;
    // A failure has two forms. An exception restores the row and is thrown on to the caller; an
    // answer without success restores it as well but returns false. In both cases the record is
    // left unreleased or released as it was.
    try {
        result = co_await _characterService->UpdateCharacter(character);
    } catch (...) {
        if (panel != _panels.end()) {
            panel->second->RestoreEdit();
        }
        throw;
    }
    // Success alone is not enough: the update time below is read from the result, so a missing
    // result counts as a refusal.
    if (!result.Succeed || !result.Result) {
        if (panel != _panels.end()) {
            panel->second->RestoreEdit();
        }
        co_return false;
    }
    // A stored edit has not been released yet. The flag must change before the row is updated,
    // because the row reads it to show or hide its marker.
    character->Released = false;
    character->UpdateTime = result.Result->UpdateTime;
    if (panel != _panels.end()) {
        panel->second->UpdateCharacter();
    }
    co_return true;
}

Task<> CharactersPanel::OnFullCopy(Ref<Character> character, bool isCopyInCurrentBook) {
    const Ref<Character> created = co_await _characterService->Create(character);
    // A copy into another book is stored in the same way but gets no row here.
    if (isCopyInCurrentBook) {
        AddCharacterPanel(created);
    }
}

/// The copy is made first, then named the child of its source, whose id it still carries.
Task<> CharactersPanel::OnLinkCopy(Ref<Character> character) {
    const Ref<Character> created = co_await _characterService->Create(character);
    // The order of the ids matters: if the source is 12 and the stored copy became 40, the call is
    // (40, 12), the child first and then its parent.
    _characterService->CreateCharacterLink(created->Id, character->Id);
}

// The question names the character, so that it is plain which of many tiles goes.
void CharactersPanel::OnDelete(Ref<Character> character) {
    // A name made up of spaces alone is empty after trimming and gets the question for an untitled
    // character.
    const QString name = character->Name.trimmed();
    const QString question = name.isEmpty() ? _translator->Message("#removeUntitledCharacterMessage")
                                            : _translator->Message("#removeCharacterMessage", {{"name", name}});
    _dialogManager.Require()->ShowModal<ConfirmKeeping>(
        _translator->Message("#removeTitle"), question,
        Action<>(Bind(this, [this, character] { DeleteCharacter(character); })), Action<>());
}

Task<> CharactersPanel::DeleteCharacter(Ref<Character> character) {
    // If the service answers no, the row and its map entry stay as they are.
    if (!co_await _characterService->Delete(character->Id)) {
        co_return;
    }
    // The row leaves its parent before it is destroyed. The map entry goes last, because the
    // iterator is used until then and is invalid after the erase.
    if (const auto panel = _panels.find(character->Id); panel != _panels.end()) {
        panel->second->Owner()->SetParent(nullptr);
        panel->second->Owner()->Destroy();
        _panels.erase(panel);
    }
}

// Removing the children takes the tile for a new character away too; AddCharacters puts it back
// along with the rows. The map is emptied first so that it does not keep rows that have left the
// screen.
Task<> CharactersPanel::RefreshCharacters() {
    _panels.clear();
    SceneObjectExtension::RemoveChildren(_content);
    co_await AddCharacters();
}

// Both loops are needed. A character created or copied since the last load has a row but is not in
// the list, so only the second loop reaches it.
void CharactersPanel::UpdateReleaseMarker() {
    for (const Ref<Character>& character : _characters) {
        character->Released = true;
    }
    for (const auto& [id, panel] : _panels) {
        panel->UpdateReleased();
    }
}

void CharactersPanel::ShowAlert(const QString& message) {
    _dialogManager.Require()->ShowModal<Alert>(message, Action<>());
}

void CharactersPanel::OnUpdateCharacters() {
    _dialogManager.Require()->ShowModal<Confirm>(_translator->Message("#updateCharacterTitle"),
                                                 _translator->Message("#updateCharacterMessage"),
                                                 Action<>(Bind(this, [this] { OnReleaseCharacters(); })), Action<>());
}

Task<> CharactersPanel::OnReleaseCharacters() {
    // The markers change only after the release has succeeded; a refusal leaves them showing and
    // brings up the error text instead.
    if (co_await _characterService->Release(_bookId)) {
        UpdateReleaseMarker();
        ShowAlert(_translator->Message("#updateCharacterSuccess"));
    } else {
        ShowAlert(_translator->Message("#updateCharacterError"));
    }
}

// Reads only the characters it is given. For each one the clothes findings come before the
// appearance findings, and a cast without findings gives an empty text.
QString CharactersPanel::ReportOldResources(const std::vector<Ref<Character>>& characters) {
    QString text;
    for (const Ref<Character>& character : characters) {
        HandleOldClothes(*character, text);
        HandleOldAppearance(*character, text);
    }
    return text;
}

Task<> CharactersPanel::OnCheckOldBundle() {
    // The report is made from freshly loaded records, so it must wait for the reload. The text is
    // kept for LastReport before it is shown.
    co_await RefreshCharacters();
    _lastReport = ReportOldResources(_characters);
    _uiService->CreateAsync<LongAlert>(_structure->ScreenUiContainer(), _lastReport);
}

// The wait dialog is opened before the question. Declining must therefore hide it; accepting
// leaves it up, and RemoveOldBodies hides it on success and on failure.
void CharactersPanel::OnRemoveOldBody() {
    _dialogManager.Require()->ShowModal<WaitDialog>();
    _dialogManager.Require()->ShowModal<Confirm>(
        QString("Удаление старых тел"), QString("Удалить старые тела у всех персонажей книги?"),
        Action<>(Bind(this, [this] { RemoveOldBodies(); })), Action<>(Bind(this, &CharactersPanel::HideWaitDialog)));
}

/// The body entries go from the maps themselves: a preset's own removal refuses them.
Task<> CharactersPanel::RemoveOldBodies() {
    try {
        // The reload comes first, so that the removal works on the records as they are stored now.
        // It also gives each of them a row for OnEdit to find.
        co_await RefreshCharacters();
        for (const Ref<Character>& character : _characters) {
            for (const Ref<AppearancePreset>& preset : character->Appearances) {
                preset->Items.Remove(AppearanceItemType::BODY);
            }
            for (const Ref<ClothesPreset>& preset : character->Clothes) {
                preset->Items.Remove(ClothesItemType::BODY);
            }
            // Characters are sent one after another. If a save throws, the loop ends there, and
            // those already stored keep their change.
            co_await OnEdit(character);
        }
    } catch (...) {
        HideWaitDialog();
        throw;
    }
    HideWaitDialog();
    // Reached only when nothing was thrown; the rows and previews are then built anew from the
    // stored records.
    co_await RefreshCharacters();
}

void CharactersPanel::OnRemoveOldInfo() {
    _dialogManager.Require()->ShowModal<WaitDialog>();
    _dialogManager.Require()->ShowModal<Confirm>(
        QString("Удаление старья"), QString("Удалить старую информацию об одежде и внешности?"),
        Action<>(Bind(this, [this] { RemoveOldInfo(); })), Action<>(Bind(this, &CharactersPanel::HideWaitDialog)));
}

// The service does the whole book in a single call. The rows are reloaded only after it succeeds;
// on failure the wait dialog is hidden and the exception goes on.
Task<> CharactersPanel::RemoveOldInfo() {
    try {
        co_await _characterService->CleanCharactersByBook(_bookId);
    } catch (...) {
        HideWaitDialog();
        throw;
    }
    HideWaitDialog();
    co_await RefreshCharacters();
}

void CharactersPanel::HideWaitDialog() {
    // Does nothing when no wait dialog is open.
    if (const Ref<WaitDialog> wait = _dialogManager.Require()->GetDialog<WaitDialog>()) {
        _dialogManager.Require()->Hide(wait);
    }
}

void CharacterPanel::Describe(Describer<CharacterPanel>& d) {
    d.Template("UI/Personages/pfPersonagePanel@main");
    d.Inject(&CharacterPanel::_dialogManager, &CharacterPanel::_viewService, &CharacterPanel::_customViewService,
             &CharacterPanel::_userService, &CharacterPanel::_translator);
    d.Bind("TitleText", &CharacterPanel::_titleText);
    d.Bind("NameText", &CharacterPanel::_nameText);
    d.Bind("ImageContainer", &CharacterPanel::_imageContainer);
    d.Bind("ClothesButton", &CharacterPanel::_clothesButton);
    d.Bind("AppearanceButton", &CharacterPanel::_appearanceButton);
    d.Bind("EditButton", &CharacterPanel::_editButton);
    d.Bind("DublicateButton", &CharacterPanel::_dublicateButton);
    d.Bind("DeleteButton", &CharacterPanel::_deleteButton);
    // The return button and the link image get no click handler below: the row uses them as
    // markers, for an unreleased character and for one that has links.
    d.Bind("ReturnButton", &CharacterPanel::_returnButton);
    d.Bind("LinkImage", &CharacterPanel::_linkImage);
    d.OnClick("EditButton", &CharacterPanel::OnEditClick);
    d.OnClick("DublicateButton", &CharacterPanel::OnCopyClick);
    d.OnClick("AppearanceButton", &CharacterPanel::OnAppearanceClick);
    d.OnClick("ClothesButton", &CharacterPanel::OnClothesClick);
    d.OnClick("DeleteButton", &CharacterPanel::OnDeleteClick);
    d.Created(&CharacterPanel::Init);
}

void CharacterPanel::Init(Ref<Character> character, bool readOnly, UpdateHandler onUpdate,
                          Action<Ref<Character>> onDelete, std::function<Task<>(Ref<Character>, bool)> onFullCopy,
                          std::function<Task<>(Ref<Character>)> onLinkCopy) {
    _character = std::move(character);
    _readOnly = readOnly;
    _onUpdate = std::move(onUpdate);
    _onDelete = std::move(onDelete);
    _onFullCopy = std::move(onFullCopy);
    _onLinkCopy = std::move(onLinkCopy);
    _titleText->RenderText(_character->Name);
    _nameText->RenderText(_character->BookName);
    // This must come before UpdateButtonVisibility, which hides the marker again for a linked
    // character.
    _returnButton->SetActive(!_character->Released);
    UpdateButtonVisibility();
    BuildPreview();
}

int CharacterPanel::CharacterId() const {
    return _character->Id;
}

// The later blocks override the earlier ones, so their order counts. An administrator is first
// given the delete button and then loses it if the character has links.
void CharacterPanel::UpdateButtonVisibility() {
    const UserRole role = _userService->Current().Role;
    _appearanceButton->SetActive(!_readOnly);
    _clothesButton->SetActive(!_readOnly);
    // Editing names depends on the role alone, not on the read-only flag.
    _editButton->SetActive(UserRoleExtensions::IsGreaterOrEquals(role, UserRole::REVIEWER));
    _deleteButton->SetActive(role == UserRole::ADMIN);
    if (_character->Link) {
        _isCharacterLink = true;
        // A linked character cannot be copied, dressed or restyled from its row, and its release
        // marker stays hidden. The flag set above makes UpdateCharacter keep it so.
        for (const Ref<SceneObject>& hidden : {_appearanceButton, _clothesButton, _dublicateButton, _returnButton}) {
            hidden->SetActive(false);
        }
    }
    if (_character->HasLinks) {
        _deleteButton->SetActive(false);
        _linkImage->SetActive(true);
    }
}

Task<> CharacterPanel::BuildPreview() {
    const Ref<CharacterView> view =
        _character->IsCustom() ? co_await _customViewService->Build(_character, ViewEmotionType::NEUTRAL, {}, true)
                               : co_await _viewService->Build(BuildInfo(_character));
    // The row may have been destroyed while the view was being built. The finished view has no
    // parent at that point, so it is destroyed here instead of being left over.
    if (IsDestroyed() || !view) {
        if (view) {
            view->Owner()->Destroy();
        }
        co_return;
    }
    // The old preview goes only once the new one is ready, so a build that gives no view leaves
    // the old picture in place.
    SceneObjectExtension::RemoveChildren(_imageContainer);
    view->Owner()->SetParent(_imageContainer);
    view->Owner()->SetLocalScale({PREVIEW_SCALE, PREVIEW_SCALE});
    view->Owner()->SetAnchoredPosition({0, 0});
}

void CharacterPanel::UpdateCharacter() {
    _titleText->RenderText(_character->Name);
    _returnButton->SetActive(!_character->Released && !_isCharacterLink);
}

void CharacterPanel::UpdateReleased() {
    // Sets the flag on the row's own record, which may be one that the tab's list does not hold.
    _character->Released = true;
    _returnButton->SetActive(false);
}

/// An editor that rolled the character back hands over a released record: the marker follows it.
void CharacterPanel::OnSave(Ref<Character> character) {
    _character = std::move(character);
    UpdateCharacter();
    BuildPreview();
}

// Writes the old values back into the same record, rather than swapping it, because the dialog and
// the tab hold that record too.
void CharacterPanel::RestoreEdit() {
    _character->Name = _beforeEdit.Name;
    _character->BookName = _beforeEdit.BookName;
    _character->Hero = _beforeEdit.Hero;
    _character->RaceDependent = _beforeEdit.RaceDependent;
    UpdateCharacter();
}

void CharacterPanel::OnEditClick() {
    // Taken before the dialog opens, since the dialog writes straight into the shared character
    // and the old values could not be found afterwards.
    _beforeEdit = {_character->Name, _character->BookName, _character->Hero, _character->RaceDependent};
    // The first flag says that no hero may be created here, the second that this is an edit and
    // not a new character.
    _dialogManager.Require()->ShowModal<CreateCharacterDialog>(
        _character, false, CreateCharacterDialog::SaveHandler([self = WeakRef<CharacterPanel>(this)] {
            const Ref<CharacterPanel> panel = self.Lock();
            return panel ? panel->OnEdit() : Task<bool>::FromResult(false);
        }),
        true, _isCharacterLink, _character->BookId);
}

/// A save that the server answered without storing it leaves the form open, and says so.
Task<bool> CharacterPanel::OnEdit() {
    // With no handler there is nothing to wait for, and the form may close.
    if (!_onUpdate) {
        co_return true;
    }
    // On false the tab has already restored the names in the row. An exception passes through here
    // without the alert below.
    if (co_await _onUpdate(_character)) {
        co_return true;
    }
    _dialogManager.Require()->ShowModal<Alert>(_translator->Message("#characterNotSaved"), Action<>());
    co_return false;
}

/// A copy keeps the source's avatar placement.
void CharacterPanel::OnCopyClick() {
    // The dialog writes the new book and name into the character it gets, so it is given a clone
    // and the source's row stays unchanged.
    const Ref<Character> clone = _character->Clone();
    clone->AvatarPosition = _character->AvatarPosition;
    // The full copy goes straight to the tab's handler. The link copy goes through this row first,
    // because the source has to show that it now has a link.
    _dialogManager.Require()->ShowModal<CopyCharacterDialog>(
        clone, _onFullCopy, CopyCharacterDialog::LinkCopy([self = WeakRef<CharacterPanel>(this)](Ref<Character> copy) {
            const Ref<CharacterPanel> panel = self.Lock();
            return panel ? panel->LinkCopy(std::move(copy)) : Task<>();
        }));
}

Task<> CharacterPanel::LinkCopy(Ref<Character> copy) {
    if (_onLinkCopy) {
        co_await _onLinkCopy(std::move(copy));
    }
    // Reached only after the copy has been sent without an exception. The row then looks as it
    // does for a character loaded with links: no delete button, and the link image shown.
    _deleteButton->SetActive(false);
    _linkImage->SetActive(true);
}

void CharacterPanel::OnAppearanceClick() {
    const Action<Ref<Character>> onSave = Bind(this, &CharacterPanel::OnSave);
    if (_character->IsCustom()) {
        _dialogManager.Require()->ShowModal<CustomCharacterEditorDialog>(_character, onSave);
    } else {
        // The last action opens the same editor again. It reads the row's character at that
        // moment, so it gets the record that OnSave last took over.
        _dialogManager.Require()->ShowModal<AppearanceEditorDialog>(
            _character, onSave, Action<>(Bind(this, &CharacterPanel::OnAppearanceClick)));
    }
}

void CharacterPanel::OnClothesClick() {
    if (_character->IsCustom()) {
        // A custom character gets a preview without a save callback, so nothing comes back to this
        // row from it.
        _dialogManager.Require()->ShowModal<CustomPreviewDialog>(_character);
    } else {
        _dialogManager.Require()->ShowModal<ClothesEditorDialog>(
            _character, Action<Ref<Character>>(Bind(this, &CharacterPanel::OnSave)),
            Action<>(Bind(this, &CharacterPanel::OnClothesClick)));
    }
}

// The row only passes the wish on. The tab asks the question, has the character deleted and then
// removes the row.
void CharacterPanel::OnDeleteClick() {
    if (_onDelete) {
        _onDelete(_character);
    }
}

} // namespace Taleon::Editor
