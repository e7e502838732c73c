#pragma once

#include "platform/scene/SceneObject.h"
#include "ui/recycling/RecyclingList.h"

#include <QString>

#include <vector>

namespace Taleon::Editor {

/// Where the arrows and the page keys take the ring, the one rule of the screens' keys and the dialogs' alike, so that
/// every list takes them the same way. An arrow goes to the nearest control that way among those of the ringed one's
/// list (the controls of no list being one of their own); PageDown and PageUp go about a view's height down or up the
/// list, Home and End to its first and last, each among the controls of the ringed one's kind (a row's Open to a
/// row's Open, a tile to a tile). `stops` are the controls walked now, in their order; fields among them are passed
/// over. Null where the key has nowhere to go.
namespace ListNavigation {

bool IsArrow(int key);
bool IsPageKey(int key);
/// Whether the control lies in a scrolling list.
bool InList(const Ref<SceneObject>& control);
Ref<SceneObject> Next(const Ref<SceneObject>& current, const std::vector<Ref<SceneObject>>& stops, int key);

/// End and Home in a list that makes only the rows near its view (a `RecyclingList`, as the chapter's navigation and
/// its findings): the list's last or first row is seldom made when the key comes, so the list is scrolled to it, and
/// the ring goes to the same control of that row once the row is made. Any other key or the pointer ends the wait.
class FarRow {
public:
    /// Scrolls to the far row where the key asks for one that is not made yet; false where `Next` has it already.
    bool Ask(const Ref<SceneObject>& current, int key);
    bool Waiting() const { return bool(_list.Lock()); }
    void Stop() { _list = nullptr; }
    /// Once a frame while waiting: the control to ring, once its row is made; else null.
    Ref<SceneObject> Take();

private:
    WeakRef<RecyclingList> _list;
    int _index = -1;
    QString _name;
    int _frames = 0;
};

} // namespace ListNavigation

} // namespace Taleon::Editor
