/*
 * Carries an edited character from a private copy through saving, drawing and closing. KeepCopy
 * has to run first, because saving, drawing and the comparison on closing all read the copy that
 * it makes. Saves are chained through `_pendingSave` and drawings are numbered through
 * `_latestRender`, so overlapping asynchronous work ends in a defined order. A successful save
 * also moves the baseline that closing compares with.
 */
#include "editor/characters/ui/common/CharacterEditorDialog.h"

#include "core/logging/LoggerFactory.h"
#include "core/scene/SceneObjectExtensions.h"
#include "core/util/JsonUtils.h"
#include "editor/characters/service/CharacterEditing.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "engine/characters/service/CharacterViewService.h"
#include "engine/characters/service/CustomCharacterViewService.h"

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("CharacterEditorDialog");

} // namespace

void CharacterEditorDialog::KeepCopy(const Taleon::Character& character, Action<Ref<Taleon::Character>> onSave,
                                     Action<> reloadCallback) {
    _character = CharacterEditing::WorkingCopy(character);
    _onSave = std::move(onSave);
    _reloadCallback = std::move(reloadCallback);
    KeepShown();
}

// The presets, their pieces and their placement are no controls of a form: the record of the copy tells.
void CharacterEditorDialog::KeepShown() {
    _shown = ShownForm(nullptr, [this] { return JsonUtils::ToJson(*_character); });
}

// The handler holds a weak reference, so whoever keeps it does not keep the editor alive; once the
// editor is gone it answers false.
std::function<Task<bool>()> CharacterEditorDialog::SaveHandler() {
    return [weak = WeakRef<CharacterEditorDialog>(this)]() -> Task<bool> {
        const Ref<CharacterEditorDialog> alive = weak.Lock();
        return alive ? alive->HandlePresetSave() : Task<bool>::FromResult(false);
    };
}

Task<bool> CharacterEditorDialog::HandlePresetSave() {
    // One save at a time: a second waits for the first, and then sends what the copy holds by then.
    _pendingSave = Save(_pendingSave);
    co_return co_await _pendingSave;
}

// Only the end of `previous` matters: neither an exception nor a false result from it stops this
// save. The first save follows a task that is already finished.
Task<bool> CharacterEditorDialog::Save(Task<bool> previous) {
    try {
        co_await previous;
    } catch (const std::exception&) {
        // The earlier failure was reported to its own caller.
    }
    const CharacterUpdateResult result = co_await _characterService->UpdateCharacter(_character);
    if (!result.Succeed || !result.Result) {
        LOG->Error("failed to save character");
        co_return false;
    }
    // The new time goes in before KeepShown, so that the baseline is taken from the copy as
    // stored.
    _character->UpdateTime = result.Result->UpdateTime;
    KeepShown();
    if (_onSave) {
        _onSave(result.Result);
    }
    co_return true;
}

Task<> CharacterEditorDialog::RenderView(bool ready, ViewEmotionType emotion, std::function<BuildInfo()> info,
                                         Action<> onRender) {
    // Counted before any wait. If drawing 1 is still being built when drawing 2 is asked for, the
    // number is 2 and the view of 1 is destroyed on arrival, whichever finishes first.
    const int request = ++_latestRender;
    if (!_closing && ready) {
        Ref<CharacterView> view;
        if (_character->IsCustom()) {
            view = co_await _customViewService->Build(_character, emotion, {}, true);
        } else {
            BuildInfo built = info();
            built.IsPreview = true;
            view = co_await _viewService->Build(built);
        }
        if (request != _latestRender || !_characterContainer) {
            // A later drawing was asked for meanwhile: only the latest is shown.
            view->Owner()->Destroy();
        } else {
            // The old view goes only now that the new one is ready, so the frame is not empty
            // during the build.
            SceneObjectExtension::RemoveChildren(_characterContainer);
            view->Owner()->SetParent(_characterContainer);
        }
    }
    // Reached also when nothing was drawn or the view was dropped; an exception from a build skips
    // it.
    if (onRender) {
        onRender();
    }
}

void CharacterEditorDialog::KeepPlacement(CharactersTabItem& item, const CharactersTabItem& old) {
    item.PosX = old.PosX;
    item.PosY = old.PosY;
    item.ScaleX = old.ScaleX;
    item.ScaleY = old.ScaleY;
}

void CharacterEditorDialog::OnRollbackCharacter() {
    // Taken before closing, so that the call below does not depend on the dialog's member.
    const Action<> reload = _reloadCallback;
    Close();
    if (reload) {
        reload();
    }
}

void CharacterEditorDialog::OnCloseClick() {
    CloseUnlessKept(*_dialogManager.Require(), *_translator, _shown.Change(),
                    Action<>(Bind(this, [this] { Close(); })));
}

void CharacterEditorDialog::Close() {
    // Set before hiding, so that a drawing asked for from here on builds nothing.
    _closing = true;
    _dialogManager->Hide(Owner());
}

} // namespace Taleon::Editor
