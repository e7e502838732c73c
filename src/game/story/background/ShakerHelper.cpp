#include "game/story/background/ShakerHelper.h"

#include "platform/animation/Tween.h"
#include "platform/scene/SceneObject.h"
#include <QRandomGenerator>
#include <QtMath>

namespace Taleon {

namespace {

constexpr int MIN_SWINGS = 2;
constexpr int MAX_SWINGS = 10'000;

/// The turning points of a shake of strength 1, from rest to rest. Each lies opposite the one before, give or take the
/// shaker's randomness in degrees.
std::vector<Vector2> TurningPoints(const BackgroundShaker& shaker) {
    const int swings = int(std::clamp<float>(float(shaker.Vibrato) * shaker.Duration, MIN_SWINGS, MAX_SWINGS));
    QRandomGenerator& random = *QRandomGenerator::global();
    // Roughly along a diagonal, so that an effect which uses only one axis always has something to show.
    double degrees = 30 + 90 * random.bounded(4) + random.bounded(30.0);
    std::vector<Vector2> points(1);
    for (int swing = 0; swing < swings - 1; ++swing) {
        const float reach = shaker.FadeOut ? 1 - float(swing) / float(swings) : 1;
        points.push_back(Vector2(std::cos(qDegreesToRadians(degrees)), std::sin(qDegreesToRadians(degrees))) * reach);
        degrees += 180 + shaker.Random * (random.bounded(2.0) - 1);
    }
    points.emplace_back();
    return points;
}

Action<Vector2> Displacer(SceneObject* container, const BackgroundShaker& shaker) {
    const Vector3 force = shaker.Force;
    switch (shaker.ShakeType) {
    case ShakeType::ROTATION:
        return [=, rest = container->Rotation()](Vector2 by) { container->SetRotation(rest + by.X * force.Z); };
    case ShakeType::SCALE:
        return [=, rest = container->LocalScale()](Vector2 by) { container->SetLocalScale(rest + by * force.XY()); };
    case ShakeType::POSITION: break;
    }
    return
        [=, rest = container->AnchoredPosition()](Vector2 by) { container->SetAnchoredPosition(rest + by * force.X); };
}

} // namespace

Task<> ShakerHelper::Shake(const Ref<SceneObject>& container, const BackgroundShaker& shaker) {
    const std::vector<Vector2> points = TurningPoints(shaker);
    const auto follow = [points, displace = Displacer(container.Get(), shaker)](float position) {
        const size_t from = std::min(size_t(position), points.size() - 2);
        displace(points[from] + (points[from + 1] - points[from]) * (position - float(from)));
    };
    return Tweens::Value(container.Get(), 0, float(points.size() - 1), shaker.Duration, follow)
        .SetEase(Ease::LINEAR)
        .AsTask();
}

} // namespace Taleon
