/*
 * Turns an embedded QML file into a template: FindEmbedded resolves the resource name to a path,
 * and each Instantiate makes a new item from it under the stage's limbo item, then has a
 * SceneObject adopt it with the wanted parent.
 */
#include "platform/scene/Asset.h"

#include "platform/quick/NodeItem.h"
#include "platform/quick/Stage.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Embedded.h"

namespace Taleon {

namespace {

class QmlTemplate final : public ObjectTemplate {
public:
    explicit QmlTemplate(const QString& path) : ObjectTemplate(QFileInfo(path).completeBaseName()), _path(path) {}

    Ref<SceneObject> Instantiate(const Ref<SceneObject>& parent) const override {
        return SceneObject::Adopt(Stage::Get().CreateItem(_path, Stage::Get().Limbo()), Name(), parent);
    }

private:
    QString _path;
};

} // namespace

Ref<ObjectTemplate> ObjectTemplate::FindEmbedded(const QString& name) {
    const auto path = Embedded::Find(name, {"qml"});
    return path ? New<QmlTemplate>(*path) : nullptr;
}

} // namespace Taleon
