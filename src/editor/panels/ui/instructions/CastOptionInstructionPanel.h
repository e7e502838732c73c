#pragma once

#include "editor/panels/ui/instructions/OptionInstructionPanel.h"
#include "platform/base/OrderedMap.h"

namespace Taleon {
class Dropdown;
} // namespace Taleon

namespace Taleon::Editor {

/// What the answer panels that dress one of the book's characters share: the list of the characters the answer may
/// name, the one picked, and its preview. The list comes once the book's characters arrive; an actor the list lacks
/// stays in the row until another is chosen, while the list shows its first entry. A preview that finishes after a
/// later one was asked for, or once the panel is gone, is dropped.
class CastOptionInstructionPanel : public OptionInstructionPanel {
public:
    /// The row takes the character; `_character` is null when the list lacks it.
    void OnCharacterSelected(int index, const QString& key);

    /// Whether the book's characters have been put into the list.
    bool CharactersShown() const { return _charactersShown; }

protected:
    template <class Self>
    static void DescribeCast(Describer<Self>& d, Controls controls) {
        using Base = CastOptionInstructionPanel;
        DescribeOptionControls(d, controls);
        d.Bind("ActorDropdown", &Base::_characterDropdown);
        d.Bind("PreviewContainer", &Base::_previewContainer);
    }

    /// Keeps where the instruction holds its actor; call it first from Init.
    void InitCast(QString* actor) { _actor = actor; }
    /// Subscribes the list.
    void ListenCast();
    /// Fills the list with the characters `Offers` accepts, picks the row's actor and then calls OnCastShown.
    Task<> UpdateCharacters(bool readOnly);
    /// Whether a character may be named by this answer.
    virtual bool Offers(const Character& character) const = 0;
    /// The list has its characters and `_character` is the one it shows.
    virtual void OnCastShown() = 0;
    /// The author picked a character from the list.
    virtual void OnCharacterPicked() = 0;

    /// Whether a picker can open: only for a character from the list. Logs why not.
    bool CanPick() const;
    /// The row takes the character the list shows, when it shows one.
    void TakeListedActor();
    /// Counts a preview asked for: give the number to PlacePreview with the view once it is built.
    int RequestPreview() { return ++_previewRequest; }
    /// Shows the view, unless a later preview was asked for or the panel is gone: then the view is destroyed.
    void PlacePreview(int request, const Ref<CharacterView>& view);

    Ref<Dropdown> _characterDropdown;
    Ref<SceneObject> _previewContainer;
    OrderedMap<QString, Ref<Character>> _characters;
    Ref<Character> _character;

private:
    QString* _actor = nullptr;
    /// Counts the previews asked for: only the latest is shown.
    int _previewRequest = 0;
    bool _charactersShown = false;
};

} // namespace Taleon::Editor
