#pragma once

#include "game/story/model/ZoomModel.h"
#include "platform/base/Geometry.h"

namespace Taleon {

class Animator;
class SceneObject;

enum class BackgroundDisplayType { INIT, MOVE };

/// A background to show: what the script asked for, and the scene objects that were loaded for it.
struct MetaBackground {
    static constexpr QChar DELIMETER = u'+';

    MetaBackground(QString name, int in, int pan, int out, QString toDo, Ref<ZoomModel> preZoom,
                   QString animation = "");
    MetaBackground(QString name, BackgroundDisplayType displayType, int pan, QString animation = "");

    /// These take and give element names joined by "+". A blank text adds nothing.
    void AddShownElements(const QString& text);
    void AddHiddenElements(const QString& text);
    QString GetShownString() const { return ShownElements.join(DELIMETER); }
    QString GetHiddenString() const { return HiddenElements.join(DELIMETER); }

    /// Takes an animated background's object, with its animator and its optional elements.
    void SetAnimObject(const Ref<SceneObject>& object);
    void FillHiddenElements();

    QString Name;
    /// The animator state to play.
    QString Animation;
    Ref<Taleon::Animator> Animator;
    BackgroundDisplayType DisplayType = BackgroundDisplayType::INIT;
    /// Where the camera enters, stays and leaves: 0 to 100, or negative for unset.
    int In = 0;
    int Pan = 0;
    int Out = 0;
    /// The author's note, shown with the background.
    QString ToDo;
    /// Of a video background's file.
    QString Url;
    bool FrameLoaded = false;
    Ref<ZoomModel> PreZoom;
    /// It is its own rectangle.
    Ref<SceneObject> Object;
    OrderedMap<QString, Ref<SceneObject>> BackElements;
    /// Neither list holds a name twice.
    QStringList ShownElements;
    QStringList HiddenElements;
    /// The parent and the scale that a video's object had before the panel took it.
    Ref<SceneObject> OldParent;
    std::optional<Vector2> OldZoom;
};

} // namespace Taleon
