/*
 * Turns one character view into a series of PNG files by narrowing the visible layers on the live
 * view, rendering it offscreen and writing the result. Prepare must come first: it fixes the
 * character, the folder and the scale that all pictures of the run share. The export steps then
 * show all layers, narrow them where needed, save through SaveShown and show all again. Since they
 * work on the same view, two steps must not overlap. Clear ends the run by restoring the layers
 * and dropping the character.
 */
#include "editor/characters/png/ExportPngService.h"

#include "core/scene/CharacterUtils.h"
#include "editor/base/files/ExportFiles.h"
#include "engine/characters/view/AppearanceItemController.h"
#include "engine/characters/view/CustomAppearanceController.h"
#include "platform/async/FrameClock.h"
#include "platform/scene/OffscreenRender.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Files.h"

#include <QBuffer>
#include <QDir>
#include <QLocale>
#include <QTime>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Taleon::Editor {
namespace {

// Used twice in ExportClothes: one of these being present is enough for the clothes picture, and
// the whole list is shown in it. Tattoo, bag front and accessories are left out because they get
// pictures of their own.
const QStringList CLOTHES_LAYERS = {"underpants", "shirtBottom", "pants", "shirtTop", "bluse", "costume", "jacket"};

/// The first active object of that name, the root included, depth first.
Ref<SceneObject> FindActive(const Ref<SceneObject>& root, const QString& name) {
    if (!root) {
        return nullptr;
    }
    // An inactive object of the right name does not end the search, so an active one further on
    // can still be found.
    if (root->Name() == name && root->IsActiveInHierarchy()) {
        return root;
    }
    for (const Ref<SceneObject>& child : root->Children()) {
        if (Ref<SceneObject> found = FindActive(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Looks at direct children only, and an empty one does not count. A null container gives false, so
// a failed FindActive can be passed straight in.
bool HasFilledChild(const Ref<SceneObject>& container, const QString& name) {
    if (!container) {
        return false;
    }
    for (const Ref<SceneObject>& child : container->Children()) {
        if (child->Name() == name && child->ChildCount() > 0) {
            return true;
        }
    }
    return false;
}

} // namespace

void ExportPngService::Describe(Injections<ExportPngService>&) {}

void ExportPngService::Prepare(const Ref<SceneObject>& container, const QString& presetName, bool isCustom,
                               int fieldOfView, int size, int offsetY, const QString& folder) {
    _presetName = presetName;
    _isCustom = isCustom;
    _fieldOfView = fieldOfView == 0 ? 1 : fieldOfView;
    _size = size;
    _offsetY = offsetY;
    _savingFolder = folder;
    _written.clear();
    // The view is the container's first child. A null or empty container leaves null here, which
    // ends in the exception below.
    _character = container && container->ChildCount() > 0 ? container->GetChild(0) : nullptr;
    if (_isCustom && _character) {
        if (const Ref<SceneObject> part = FindActive(_character, presetName)) {
            _character = part;
        }
    }
    if (!_character) {
        throw std::runtime_error("There is no character to export");
    }
    // Measured with every layer shown, once, so that the pictures of single layers lie over each other.
    CharacterUtils::ShowAll(_character);
    const QRectF drawn = Scene::DrawnBounds(_character);
    const QRectF own(0, 0, _character->Width(), _character->Height());
    // Parts drawn outside the character's own rectangle do not shrink the picture. If nothing is
    // drawn, the whole rectangle is measured instead.
    const QRectF bounds = drawn.isEmpty() ? own : drawn & own;
    // The bounds are moved so that the character's middle is the origin, as FitScale expects: in a
    // view 2000 high, a top edge at 100 becomes -900.
    _scale = FitScale(Scale(_fieldOfView, _size), _size, _offsetY, bounds.translated(-own.center()));
}

// Takes the smallest of the camera's scale and the scales at which each edge just fits. With size
// 1340 the room is 670 - 26.8 = 643.2. A top edge at -900 raised by 400 reaches 1300 above the
// middle, so the scale is at most 643.2 / 1300, about 0.495.
double ExportPngService::FitScale(double cameraScale, int size, int offsetY, const QRectF& bounds) {
    double scale = cameraScale;
    const double room = size / 2.0 - size * MARGIN;
    if (room <= 0 || bounds.isEmpty()) {
        return scale;
    }
    // The middle is raised by the offset, in the same scale as the character, so that it keeps its meaning.
    for (const double reach : {offsetY - bounds.top(), bounds.bottom() - offsetY, -bounds.left(), bounds.right()}) {
        // An edge whose reach is zero or negative does not extend past the picture's middle on its
        // side, so it sets no limit. Dividing by it would give a useless or negative scale.
        if (reach > 0) {
            scale = std::min(scale, room / reach);
        }
    }
    return scale;
}

double ExportPngService::Scale(int fieldOfView, int size) {
    // Half the angle, turned from degrees into radians: degrees / 2 * pi / 180.
    const double halfAngle = (fieldOfView == 0 ? 1 : fieldOfView) * std::numbers::pi / 360.0;
    // A canvas of this size fills the view at distance d = size / (2 * tan), and the character
    // stands DEPTH behind it, so it is seen at d / (d + DEPTH). For an angle of 1 and size 1340
    // that is about 0.995. A size of zero or less returns 0 and avoids the division.
    return size <= 0 ? 0 : 1.0 / (1.0 + 2.0 * DEPTH * std::tan(halfAngle) / size);
}

QImage ExportPngService::Draw() const {
    // The offset is scaled like the character. At scale 0.495, an offset of 400 raises the middle
    // by about 198 pixels, from 670 to 472.
    const QImage picture =
        Scene::RenderObjectAt(_character, _size, _scale, QPointF(_size / 2.0, _size / 2.0 - _offsetY * _scale));
    if (picture.isNull()) {
        throw std::runtime_error("The character could not be drawn");
    }
    return picture;
}

QString ExportPngService::GetName(const QString& postfix) const {
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    // Drops the time zone marker of the long format; trimming then removes the space it leaves.
    // Colons are replaced afterwards because Windows does not allow them in file names, so
    // 14:05:09 becomes 14_05_09.
    format.remove('t');
    const QString time = QLocale().toString(QTime::currentTime(), format.trimmed()).replace(':', '_');
    return ExportFiles::SafeName(_presetName + postfix) + "_" + ExportFiles::SafeName(time);
}

QString ExportPngService::Folder() const {
    return QDir(QDir(_savingFolder).filePath(FOLDER)).absolutePath();
}

void ExportPngService::SaveTextureToPng(const QString& name) {
    const QImage picture = Draw();
    const QString folder = Folder();
    // Creates missing parent folders too, and succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        throw std::runtime_error("Cannot create " + folder.toStdString());
    }
    // The time in the name stays whole: the preset part is made safe and cut, never the suffix.
    const QString path = QDir(folder).filePath(name + ".png");
    // Encoded in memory first, so that a picture that cannot be encoded never touches the target
    // file.
    QByteArray png;
    QBuffer buffer(&png);
    try {
        if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) {
            throw IOException("the picture could not be encoded");
        }
        Files::WriteAll(path, png);
    } catch (const IOException&) {
        // Both kinds of failure leave as a runtime_error that names the path, which the dialog
        // catches as a std::exception.
        throw std::runtime_error("Cannot write " + path.toStdString());
    }
    // Added only after the write succeeded, since the dialog takes an empty list to mean that
    // nothing was written.
    _written.append(path);
}

void ExportPngService::SaveShown(const QString& postfix) {
    SaveTextureToPng(GetName(postfix));
}

// Accessories sit in three places: among the clothes items, as a character layer of their own, and
// as filled containers below the active accessories object.
bool ExportPngService::HasAccessories() const {
    for (const char* name : {"coulomb", "bracelet", "ring"}) {
        if (CharacterUtils::HasClothesItem(_character, name)) {
            return true;
        }
    }
    if (CharacterUtils::HasCharacterItem(_character, "earringBack")) {
        return true;
    }
    const Ref<SceneObject> accessories = FindActive(_character, "accessories");
    return HasFilledChild(accessories, "glasses") || HasFilledChild(accessories, "earring");
}

// A custom model has one controller for the whole view; otherwise each part below the face is
// changed on its own. Without an active face or a controller nothing changes and no error is
// raised, so the layers must be shown before this is called.
void ExportPngService::ChangeEmotion(ViewEmotionType emotion) {
    if (_isCustom) {
        if (const auto controller = _character->GetComponentInChildren<CustomAppearanceController>(true)) {
            controller->ChangeImmediately(emotion);
        }
        return;
    }
    const Ref<SceneObject> face = FindActive(_character, "face");
    if (!face) {
        return;
    }
    for (const Ref<SceneObject>& child : face->Children()) {
        if (const auto controller = child->GetComponentInChildren<AppearanceItemController>(true)) {
            controller->ApplyEmotion(emotion);
        }
    }
}

void ExportPngService::ExportCharacter(ViewEmotionType emotion) {
    CharacterUtils::ShowAll(_character);
    ChangeEmotion(emotion);
    SaveShown("");
    CharacterUtils::ShowAll(_character);
}

void ExportPngService::ExportAppearance() {
    CharacterUtils::ShowAll(_character);
    CharacterUtils::ShowCharacterItem(_character, {"body", "face"});
    SaveShown("appearance");
    CharacterUtils::ShowAll(_character);
}

Task<> ExportPngService::ExportEmotion() {
    const Ref<SceneObject> character = _character;
    CharacterUtils::ShowAll(character);
    // A character without an active face object is not narrowed, so each emotion picture then
    // shows all of it.
    if (FindActive(character, "face")) {
        CharacterUtils::ShowCharacterItem(character, {"face"});
    }
    ChangeEmotion(ViewEmotionType::NEUTRAL);
    co_await Delay(STEP_PAUSE_SECONDS);
    for (const ViewEmotionType emotion : EnumValues<ViewEmotionType>()) {
        ChangeEmotion(emotion);
        // The pause lies between the change and the drawing, so that frames pass before the new
        // face is saved.
        co_await Delay(STEP_PAUSE_SECONDS);
        SaveShown(EnumName(emotion));
    }
    ChangeEmotion(ViewEmotionType::NEUTRAL);
    CharacterUtils::ShowAll(character);
}

void ExportPngService::ExportHair() {
    // Each layer gets its own picture, and one that the character lacks is skipped.
    for (const char* layer : {"hairFront", "hairBack"}) {
        if (CharacterUtils::HasCharacterItem(_character, layer)) {
            CharacterUtils::ShowAll(_character);
            CharacterUtils::ShowCharacterItem(_character, {layer});
            SaveShown(layer);
        }
    }
    CharacterUtils::ShowAll(_character);
}

void ExportPngService::ExportClothes() {
    // Starts from the full view because the shot before it left the layers narrowed. The second
    // list narrows the items within the clothes and is skipped when empty.
    const auto shot = [this](const QStringList& layers, const QStringList& clothes, const QString& postfix) {
        CharacterUtils::ShowAll(_character);
        CharacterUtils::ShowCharacterItem(_character, layers);
        if (!clothes.isEmpty()) {
            CharacterUtils::ShowClothesItem(_character, clothes);
        }
        SaveShown(postfix);
    };
    const auto has = [this](const char* name) { return CharacterUtils::HasCharacterItem(_character, name); };
    const auto hasClothes = [this](const QString& name) { return CharacterUtils::HasClothesItem(_character, name); };
    if (std::ranges::any_of(CLOTHES_LAYERS, hasClothes)) {
        shot({"clothes"}, CLOTHES_LAYERS, "clothes");
    }
    if (hasClothes("tattoo")) {
        shot({"clothes"}, {"tattoo"}, "tattoo");
    }
    if (has("hat")) {
        shot({"hatBack"}, {}, "hatBack");
        shot({"hat"}, {}, "hat");
        if (has("hairHatBack")) {
            shot({"hairHatBack"}, {}, "hairHatBack");
        }
        shot({"hairHatFront"}, {}, "hairHatFront");
    }
    // The two halves of a bag live in different places: the back is a character layer, the front a
    // clothes item.
    if (has("bagBack")) {
        shot({"bagBack"}, {}, "bagBack");
        shot({"clothes"}, {"bagFront"}, "bagFront");
    }
    if (HasAccessories()) {
        shot({"clothes", "accessories", "earringBack"}, {"coulomb", "bracelet", "ring"}, "accessories");
    }
    if (has("decor")) {
        shot({"decor"}, {}, "decor");
    }
    CharacterUtils::ShowAll(_character);
}

void ExportPngService::Clear() {
    // Prepare may have failed without finding a character. After a step that threw midway, this is
    // what shows the hidden layers again.
    if (_character) {
        CharacterUtils::ShowAll(_character);
    }
    _character = nullptr;
}

void ExportPngModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<ExportPngService>();
}

} // namespace Taleon::Editor
