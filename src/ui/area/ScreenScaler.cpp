#include "ui/area/ScreenScaler.h"

#include "core/device/DeviceInfo.h"
#include "core/logging/LoggerFactory.h"
#include "core/util/JsonUtils.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include <QGuiApplication>
#include <QScreen>

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("ScreenScaler");
constexpr float DIFF = 0.001f;

/// Each factor holds above its width.
constexpr std::pair<int, float> WIDTH_SCALES[] = {{3200, 2}, {2500, 1.5f}, {1500, 1}, {0, 0.95f}};
/// Pixels to a unit of the kit, whose sizes are a phone's: at a desk the eye is closer and the pointer is finer.
constexpr float DESKTOP_DENSITY = 0.4f;

} // namespace

float ScreenScaler::CountWidthScale(int width) {
    for (const auto& [above, scale] : WIDTH_SCALES) {
        if (width > above) {
            return scale;
        }
    }
    return 1;
}

void ScreenScaler::SetIsChapterEditor(bool isChapterEditor) {
    _isChapterEditor = isChapterEditor;
    DoScale();
}

void ScreenScaler::Awake() {
    _dpi = Screen::Dpi();
    Screen::Resized().Subscribe(this, &ScreenScaler::OnResized);
}

/// A window dragged to another size reports many sizes: only a width of another step changes the scale.
void ScreenScaler::OnResized() {
    const Ref<CanvasScaler> scaler = Owner()->GetComponent<CanvasScaler>();
    if (scaler && std::abs(scaler->ScaleFactor() - CountWidthScale(Screen::Width()) * DESKTOP_DENSITY) > DIFF) {
        DoScale();
    }
}

void ScreenScaler::Update() {
    if (std::abs(Screen::Dpi() - _dpi) > DIFF) {
        _dpi = Screen::Dpi();
        DoScale();
    }
}

void ScreenScaler::DoScale() {
    const QSize display = QGuiApplication::primaryScreen()->size();
    LOG->Info(QString("current resolution: %1x%2, screen: %3x%4")
                  .arg(display.width())
                  .arg(display.height())
                  .arg(Screen::Width())
                  .arg(Screen::Height()));
    LOG->Info("DPI: " + QString::number(Screen::Dpi()) + ", device: " + JsonUtils::ToJson(DeviceInfo::Collect()));
    const Ref<CanvasScaler> scaler = Owner()->GetComponent<CanvasScaler>();
    scaler->SetConstantScaleFactor(CountWidthScale(Screen::Width()) * DESKTOP_DENSITY);
    LOG->Info("canvas scale updated: " + QString::number(scaler->ScaleFactor()));
}

} // namespace Taleon
