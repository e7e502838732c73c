#pragma once

#include "editor/base/dialogs/ListNavigation.h"
#include "editor/base/dialogs/RingInSight.h"
#include "platform/scene/Component.h"

#include <QStringList>

#include <optional>

namespace Taleon {
struct PointerEvent;
}

namespace Taleon::Editor {

/// The keyboard on a screen that no dialog, list or menu covers. Tab and Shift+Tab walk the screen's buttons, tiles and
/// tabs that can draw the kit's focus ring (their view has `keyFocus`), in their order on the screen; an arrow key
/// moves the ring to the nearest of them that way, among those of the same scrolling list, and PageDown, PageUp, Home
/// and End along that list (`ListNavigation`); Return or Space presses the ringed one; Escape or Alt+Left runs `Back`,
/// where the screen has a way back. A ringed control out of its list's view is scrolled into it. A field that has the
/// keyboard keeps its keys, Tab apart; a press of the pointer takes the ring away. The ring comes back to the screen's
/// control that had it once what lay over the screen (a dialog, a list or a menu, which the ring may have walked) is
/// gone. A ringed control that hides itself for another beside it (the button that starts a mode, for the mode's Start)
/// leaves the ring on that one; once a control that the keys pressed and that then went with what held it (a mode's
/// Cancel) is gone, the ring goes back to the control pressed before it (what started the mode). A ringed control that
/// goes with its row (a row deleted, the list made again) leaves the ring at its place: on the same control of the row
/// that took its place, or of the new last row. End and Home in a list that makes only the rows near its view scroll
/// it to its real last or first row and ring that once it is made. A screen left by a pressed control has the ring on
/// that control again when the author comes back to it (from the notifications or a chapter). A screen adds one to its
/// container and it goes with the screen.
class ScreenKeys final : public Component {
public:
    Action<> Back;

    /// The controls that Tab walks now, in order.
    std::vector<Ref<SceneObject>> Stops() const;
    /// The control that shows the ring, or null.
    Ref<SceneObject> Ringed() const { return _ringed.Lock(); }
    /// Puts the ring on one of the stops, as the keys would: where the author comes back to. Null puts it away.
    void Ring(const Ref<SceneObject>& control) { SetRing(control); }
    /// While held, the keys are another's (the chapter editor's code page has them): nothing here acts on them.
    void Hold(bool held) { _held = held; }
    bool Held() const { return _held; }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnKey(int key, Qt::KeyboardModifiers modifiers);
    void OnPointer(const PointerEvent& event);
    /// Whether nothing lies over the screen that takes the keys first.
    bool HasKeyboard() const;
    Ref<SceneObject> Layer() const;
    void MoveAlong(bool forward);
    void MoveToward(int key);
    void Press();
    void SetRing(const Ref<SceneObject>& control);
    /// The newest control pressed by the keys that went away and is back, for the ring to go back to.
    Ref<SceneObject> ModeStarter() const;
    /// Where a control stands on the screen: the names from the screen down, and how many stops before it have them.
    struct Place {
        QStringList Path;
        int Ordinal = 0;
    };
    QStringList PathOf(const Ref<SceneObject>& control) const;
    Place PlaceOf(const Ref<SceneObject>& control) const;
    /// `orLast`: where there are fewer of them now, the last.
    Ref<SceneObject> FindPlace(const Place& place, bool orLast = false) const;
    /// The ringed control went with its row: the ring follows its place while the list's rows come.
    void FollowLostPlace();

    WeakRef<SceneObject> _ringed;
    /// The latest control of the screen itself (not of a list or menu over it) that had the ring.
    WeakRef<SceneObject> _screenRinged;
    /// What had the keys in the latest frame, or null: a key that closed what lay over it does not act here too.
    WeakRef<SceneObject> _armed;
    bool _held = false;
    /// The controls pressed by the keys, newest last, and whether each went away since.
    struct Pressed {
        WeakRef<SceneObject> Control;
        bool WentAway = false;
    };
    std::vector<Pressed> _pressed;
    /// The screen's type, and where the keys left it last time, to ring again until a key or the pointer is used.
    QString _screen;
    std::optional<Place> _comingBack;
    int _comingBackFrames = 0;
    /// The place of the control pressed last, which may be what leaves the screen.
    std::optional<Place> _leftBy;
    /// Where the screen's ringed control stands, and for how many more frames the ring follows that place once the
    /// control went.
    std::optional<Place> _screenPlace;
    std::optional<Place> _lostPlace;
    int _followFrames = 0;
    /// End or Home in a list that makes only the rows near its view: the row that the ring goes to once it is made.
    ListNavigation::FarRow _farRow;
    RingInSight _sight;
};

} // namespace Taleon::Editor
