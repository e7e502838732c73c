/*
 * Lets the character editors' tests read what the scene draws, walk its controls by Tab, find a
 * preset's entry and ask the server for a stored record.
 */
#include "editor/characters/CharacterEditorTest.h"

#include "platform/scene/Graphics.h"
#include "platform/scene/Sprite.h"

namespace Taleon::Editor {

QStringList CharacterEditorTest::Drawn(const Ref<SceneObject>& view) {
    QStringList names;
    for (const Ref<Image>& image : view->GetComponentsInChildren<Image>()) {
        // An image that is fully transparent or has no sprite shows nothing, so it adds no name.
        if (image->Color().alpha() > 0 && image->GetSprite()) {
            names << image->GetSprite()->Name();
        }
    }
    return names;
}

Ref<SceneObject> CharacterEditorTest::TabTo(const std::function<bool(const Ref<SceneObject>&)>& wanted) {
    for (int i = 0; i < 120; ++i) {
        PressKey(Qt::Key_Tab);
        Step();
        const Ref<SceneObject> ringed = RingedIn(Dialogs()->TopOpenDialogObject());
        // A Tab without a ring ends the walk with a recorded failure; a ringed control out of
        // sight is recorded too, but the walk goes on.
        if (!ringed) {
            ADD_FAILURE() << "Tab " << i + 1 << " left no ring";
            return nullptr;
        }
        EXPECT_TRUE(InSight(ringed)) << ringed->Name().toStdString() << " is out of sight";
        if (wanted(ringed)) {
            return ringed;
        }
    }
    return nullptr;
}

Ref<SceneObject> CharacterEditorTest::Row(const QString& presetName, const QString& below) {
    // `below` tells apart two lists that show the same preset name.
    for (const Ref<SceneObject>& row :
         FindAll(below.isEmpty() ? QString("pfPresetToggle") : below + "/pfPresetToggle")) {
        if (row->GetComponent<PresetToggle>()->PresetName() == presetName) {
            return row;
        }
    }
    return nullptr;
}

StandIn::Json CharacterEditorTest::Stored(int id) const {
    return PostEditorApi("characters/byId", EditorToken(UserRole::ADMIN), {{"id", id}}).Parsed();
}

} // namespace Taleon::Editor
