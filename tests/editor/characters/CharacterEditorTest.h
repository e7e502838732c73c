#pragma once

#include "editor/characters/service/EditorCharacterService.h"
#include "editor/characters/ui/common/PresetToggle.h"
#include "editor/support/EditorTest.h"

namespace Taleon::Editor {

/// An editor logged in, with a book's character at hand and the callbacks that the cast tab gives its editors.
class CharacterEditorTest : public EditorTest {
protected:
    static constexpr int LIGHTHOUSE = 1;

    Ref<Character> Named(const QString& name, int bookId = LIGHTHOUSE) {
        return Await(Get<EditorCharacterService>()->GetActorByBook(bookId, name));
    }

    /// Opens an editor that takes (character, save callback, reload callback) and waits until its presets are there.
    template <class Dialog>
    Ref<Dialog> OpenEditor(const QString& name) {
        Record = Named(name);
        Dialogs()->ShowModal<Dialog>(
            Record, Action<Ref<Character>>(Bind(this, [this](Ref<Character> saved) { Saved = std::move(saved); })),
            Action<>(Bind(this, [this] { ++Reloads; })));
        const Ref<Dialog> dialog = WaitForDialog<Dialog>();
        WaitFor("the presets", [] { return bool(Find("LeftPanel/Label")); });
        Settle();
        return dialog;
    }

    void Settle() { Step(SETTLE_SECONDS); }

    /// Tab until what the ring is on passes `wanted`, once round the editor at most, asserting at every Tab that a
    /// ring is there and can be seen; the ringed control, or null where it never came.
    Ref<SceneObject> TabTo(const std::function<bool(const Ref<SceneObject>&)>& wanted);

    /// The entry of a preset list that shows this name.
    /// The entry of a preset list that shows this name; `below` names the element to look in.
    static Ref<SceneObject> Row(const QString& presetName, const QString& below = {});

    /// The character view that a container shows, and how many it holds.
    static Ref<SceneObject> ViewIn(const QString& container) {
        const Ref<SceneObject> holder = Find(container);
        return holder && holder->ChildCount() > 0 ? holder->GetChild(0) : nullptr;
    }

    /// The names of the sprites that a view shows, back to front.
    static QStringList Drawn(const Ref<SceneObject>& view);

    /// What the server keeps as the character's current record.
    StandIn::Json Stored(int id) const;

    Ref<Character> Record;
    Ref<Character> Saved;
    int Reloads = 0;
};

} // namespace Taleon::Editor
