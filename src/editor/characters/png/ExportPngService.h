#pragma once

#include "core/ioc/IoCContainer.h"
#include "engine/characters/model/EmotionType.h"
#include "platform/async/Task.h"

#include <QImage>
#include <QRectF>
#include <QString>

namespace Taleon {
class SceneObject;
} // namespace Taleon

namespace Taleon::Editor {

/// Draws a character shown in an editor as square transparent PNG pictures, one for each group of its layers, into
/// "CharactersInPNG" below the folder it is given. The picture is what a perspective camera of the chosen field of view
/// sees of the character placed 400 units behind a canvas of `size` units: centred and raised by the offset, slightly
/// smaller than its own size, and smaller still where the whole character, as its layers draw it, would not fit in the
/// picture. Every picture of one export has the same scale and place. Layers are shown and hidden on the view itself,
/// and all are shown again afterwards.
class ExportPngService final : public Component {
public:
    static constexpr const char* FOLDER = "CharactersInPNG";
    static constexpr float DEPTH = 400;
    static constexpr float STEP_PAUSE_SECONDS = 0.3f;
    /// The room kept free at each edge of a picture, as a share of its size.
    static constexpr double MARGIN = 0.02;

    static void Describe(Injections<ExportPngService>& d);

    /// Stores what the next steps draw. For a custom model the active object named as the preset, when there is one,
    /// is drawn in place of the whole view.
    void Prepare(const Ref<SceneObject>& container, const QString& presetName, bool isCustom, int fieldOfView, int size,
                 int offsetY, const QString& folder);

    void ExportCharacter(ViewEmotionType emotion);
    void ExportAppearance();
    /// One picture of the face in every emotion, in their order; leaves the face neutral.
    Task<> ExportEmotion();
    void ExportHair();
    void ExportClothes();
    /// Forgets the character; the next export prepares anew.
    void Clear();

    /// The preset name, the postfix and the local time, as the file is named.
    QString GetName(const QString& postfix) const;
    /// Draws what is shown now and writes it as `name`.png. Throws when the file cannot be written.
    void SaveTextureToPng(const QString& name);
    bool HasAccessories() const;
    void ChangeEmotion(ViewEmotionType emotion);

    /// What `SaveTextureToPng` writes, before encoding: straight alpha, transparent where nothing is drawn.
    QImage Draw() const;
    /// How much smaller than its own size the camera sees the character.
    static double Scale(int fieldOfView, int size);
    /// The camera's scale, or a smaller one at which `bounds` (the character's, around its middle, y down), raised by
    /// the offset, stay inside a picture of `size` pixels with a margin.
    static double FitScale(double cameraScale, int size, int offsetY, const QRectF& bounds);
    /// The scale the pictures are drawn at since `Prepare`.
    double DrawScale() const { return _scale; }

    const Ref<SceneObject>& Character() const { return _character; }
    /// The whole path of the folder that the pictures go to.
    QString Folder() const;
    /// The files written since `Prepare`.
    const QStringList& Written() const { return _written; }

private:
    void SaveShown(const QString& postfix);

    Ref<SceneObject> _character;
    QString _presetName;
    bool _isCustom = false;
    int _fieldOfView = 1;
    int _size = 0;
    int _offsetY = 0;
    double _scale = 1;
    QString _savingFolder;
    QStringList _written;
};

/// Binds the character picture export of the character editors.
class ExportPngModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon::Editor
