/*
 * Holds what a script asked of a background and later attaches the loaded object to it. Both lists
 * of element names grow through one helper, while the elements themselves come from the object's
 * settings.
 */
#include "game/story/model/MetaBackground.h"

#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "resources/templates/UniBackSettings.h"

namespace Taleon {
namespace {

void AddElements(QStringList& elements, const QString& text) {
    // Splitting an empty text would yield one empty name, hence this check. Adding "a+b" and then
    // "b+c" leaves a, b and c, the first of each name keeping its place.
    if (text.trimmed().isEmpty()) {
        return;
    }
    elements += text.split(MetaBackground::DELIMETER);
    elements.removeDuplicates();
}

} // namespace

MetaBackground::MetaBackground(QString name, int in, int pan, int out, QString toDo, Ref<ZoomModel> preZoom,
                               QString animation)
    : Name(std::move(name)),
      Animation(std::move(animation)),
      In(in),
      Pan(pan),
      Out(out),
      ToDo(std::move(toDo)),
      PreZoom(std::move(preZoom)) {}

MetaBackground::MetaBackground(QString name, BackgroundDisplayType displayType, int pan, QString animation)
    : Name(std::move(name)), Animation(std::move(animation)), DisplayType(displayType), Pan(pan) {}

void MetaBackground::AddShownElements(const QString& text) {
    AddElements(ShownElements, text);
}

void MetaBackground::AddHiddenElements(const QString& text) {
    AddElements(HiddenElements, text);
}

void MetaBackground::SetAnimObject(const Ref<SceneObject>& object) {
    // Stored first, because FillHiddenElements reads the object from this field.
    Object = object;
    Animator = object->GetComponent<Taleon::Animator>();
    FillHiddenElements();
}

void MetaBackground::FillHiddenElements() {
    // An object without these settings leaves BackElements as it was.
    if (const auto settings = Object->GetComponent<UniBackSettings>()) {
        BackElements = settings->HiddenElements;
    }
}

} // namespace Taleon
