#include "editor/base/dialogs/ListNavigation.h"

#include "platform/scene/Controls.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Taleon::Editor::ListNavigation {
namespace {

/// How many frames a far row may take to be made before the key is given up: about five seconds.
constexpr int FAR_ROW_PATIENCE_FRAMES = 300;

/// How much a step aside weighs against a step the arrow's way, when no control lies straight that way.
constexpr float ASIDE_WEIGHT = 2;

/// Whether the two spans overlap: controls in one row, or in one column.
bool Overlap(float from, float size, float otherFrom, float otherSize) {
    return from < otherFrom + otherSize && otherFrom < from + size;
}

/// The stop that holds this one, as a tile holds its delete button, or null.
Ref<SceneObject> HoldingStop(const Ref<SceneObject>& object, const std::vector<Ref<SceneObject>>& stops) {
    for (Ref<SceneObject> up = object->Parent(); up; up = up->Parent()) {
        if (std::ranges::find(stops, up) != stops.end()) {
            return up;
        }
    }
    return nullptr;
}

/// The stops that the keys may take the ring to from `current`: controls, no fields, of the same list, and not inside
/// another stop unless `current` is inside the same one (the answers on a play's stage, the buttons of one tile).
std::vector<Ref<SceneObject>> Reachable(const Ref<SceneObject>& current, const std::vector<Ref<SceneObject>>& stops) {
    const QObject* list = ScrollView::InnermostList(current);
    const Ref<SceneObject> holder = HoldingStop(current, stops);
    std::vector<Ref<SceneObject>> reachable;
    for (const Ref<SceneObject>& stop : stops) {
        if (stop == current || stop->GetComponent<InputField>() || ScrollView::InnermostList(stop) != list) {
            continue;
        }
        if (const Ref<SceneObject> holding = HoldingStop(stop, stops); holding && holding != holder) {
            continue;
        }
        reachable.push_back(stop);
    }
    return reachable;
}

/// The nearest control the arrow's way: first of those straight that way, in its row or column, else of all that
/// way, a step aside weighing more.
Ref<SceneObject> Toward(const Ref<SceneObject>& current, const std::vector<Ref<SceneObject>>& reachable, int key) {
    const bool across = key == Qt::Key_Left || key == Qt::Key_Right;
    // World space has y up.
    const float sign = key == Qt::Key_Right || key == Qt::Key_Up ? 1 : -1;
    const Rect from = current->WorldRect();
    Ref<SceneObject> best;
    float bestScore = 0;
    bool bestStraight = false;
    for (const Ref<SceneObject>& stop : reachable) {
        const Rect to = stop->WorldRect();
        const Vector2 step = to.Center() - from.Center();
        const float along = sign * (across ? step.X : step.Y);
        if (along <= 0) {
            continue;
        }
        const bool straight =
            across ? Overlap(from.Y, from.Height, to.Y, to.Height) : Overlap(from.X, from.Width, to.X, to.Width);
        const float score = along + ASIDE_WEIGHT * std::abs(across ? step.Y : step.X);
        if (!best || (straight && !bestStraight) || (straight == bestStraight && score < bestScore)) {
            best = stop;
            bestScore = score;
            bestStraight = straight;
        }
    }
    return best;
}

/// Where a control lies in its list's content, y down, and the height of the list's view.
struct ListPlace {
    QRectF Place;
    qreal ViewHeight = 0;
};

std::optional<ListPlace> PlaceInList(const Ref<SceneObject>& control) {
    const std::vector<QRectF> placement = ScrollView::Placement(control);
    if (placement.size() < 2) {
        return std::nullopt;
    }
    return ListPlace{placement[0], placement[1].height()};
}

/// A view's height down or up the list from `current`, in its column where the list has columns: the farthest control
/// of its kind that a page away still reaches, or the next one where even that lies further.
Ref<SceneObject> Paged(const Ref<SceneObject>& current, const std::vector<Ref<SceneObject>>& kin, bool down) {
    const std::optional<ListPlace> from = PlaceInList(current);
    if (!from) {
        return nullptr;
    }
    const qreal page = std::max<qreal>(from->ViewHeight - from->Place.height(), from->Place.height());
    struct Candidate {
        Ref<SceneObject> Control;
        qreal Distance;
        bool InColumn;
    };
    std::vector<Candidate> candidates;
    for (const Ref<SceneObject>& control : kin) {
        const std::optional<ListPlace> to = PlaceInList(control);
        const qreal distance = to ? (down ? 1 : -1) * (to->Place.top() - from->Place.top()) : 0;
        if (to && distance > 0) {
            candidates.push_back({control, distance,
                                  Overlap(float(from->Place.left()), float(from->Place.width()),
                                          float(to->Place.left()), float(to->Place.width()))});
        }
    }
    if (std::ranges::any_of(candidates, &Candidate::InColumn)) {
        std::erase_if(candidates, [](const Candidate& candidate) { return !candidate.InColumn; });
    }
    const Candidate* reached = nullptr;
    const Candidate* nearest = nullptr;
    for (const Candidate& candidate : candidates) {
        if (candidate.Distance <= page && (!reached || candidate.Distance > reached->Distance)) {
            reached = &candidate;
        }
        if (!nearest || candidate.Distance < nearest->Distance) {
            nearest = &candidate;
        }
    }
    const Candidate* chosen = reached ? reached : nearest;
    return chosen ? chosen->Control : nullptr;
}

} // namespace

bool IsArrow(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

bool IsPageKey(int key) {
    return key == Qt::Key_PageDown || key == Qt::Key_PageUp || key == Qt::Key_Home || key == Qt::Key_End;
}

bool InList(const Ref<SceneObject>& control) {
    return control && ScrollView::InnermostList(control);
}

Ref<SceneObject> Next(const Ref<SceneObject>& current, const std::vector<Ref<SceneObject>>& stops, int key) {
    if (!current) {
        return nullptr;
    }
    const std::vector<Ref<SceneObject>> reachable = Reachable(current, stops);
    if (IsArrow(key)) {
        return Toward(current, reachable, key);
    }
    // The page keys move along a list; outside one they have nothing to page.
    if (!IsPageKey(key) || !InList(current)) {
        return nullptr;
    }
    std::vector<Ref<SceneObject>> kin;
    for (const Ref<SceneObject>& stop : reachable) {
        if (stop->Name() == current->Name()) {
            kin.push_back(stop);
        }
    }
    if (key == Qt::Key_Home || key == Qt::Key_End) {
        // The stops stand in their order on the screen, the list's first at the top.
        kin.push_back(current);
        std::ranges::stable_sort(kin, {}, [&](const Ref<SceneObject>& control) {
            return std::ranges::find(stops, control) - stops.begin();
        });
        const Ref<SceneObject> end = key == Qt::Key_Home ? kin.front() : kin.back();
        return end != current ? end : nullptr;
    }
    return Paged(current, kin, key == Qt::Key_PageDown);
}

bool FarRow::Ask(const Ref<SceneObject>& current, int key) {
    _list = nullptr;
    if (!current || (key != Qt::Key_End && key != Qt::Key_Home)) {
        return false;
    }
    const Ref<RecyclingList> list = current->GetComponentInParent<RecyclingList>();
    const int from = list ? list->IndexOf(current) : -1;
    if (from < 0) {
        return false;
    }
    const int index = key == Qt::Key_End ? list->RowCount() - 1 : 0;
    const Ref<RecyclingRow> row = list->RowAt(index);
    if (index == from || (row && row->Object->IsActiveInHierarchy() && row->Object->FindDescendant(current->Name()))) {
        return false;
    }
    list->ScrollTo(index);
    _list = list;
    _index = index;
    _name = current->Name();
    _frames = FAR_ROW_PATIENCE_FRAMES;
    return true;
}

Ref<SceneObject> FarRow::Take() {
    const Ref<RecyclingList> list = _list.Lock();
    if (!list || --_frames < 0) {
        _list = nullptr;
        return nullptr;
    }
    const Ref<RecyclingRow> row = list->RowAt(_index);
    const Ref<SceneObject> control =
        row && row->Object->IsActiveInHierarchy() ? row->Object->FindDescendant(_name) : nullptr;
    if (!control || !control->IsActiveInHierarchy()) {
        return nullptr;
    }
    _list = nullptr;
    return control;
}

} // namespace Taleon::Editor::ListNavigation
