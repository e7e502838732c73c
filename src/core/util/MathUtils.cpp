#include "core/util/MathUtils.h"

namespace Taleon {
namespace {

constexpr float DEGREES_IN_RADIAN = 57.29578F;
constexpr float FULL_TURN = 360;
constexpr float HALF_TURN = 180;
constexpr float SAME_ROTATION_DOT = 0.999999F;

float Wrap(float angle, float min, float max) {
    const float turn = max - min;
    if (angle > max) {
        return angle - turn * std::ceil((angle - max) / turn);
    }
    if (angle < min) {
        return angle + turn * std::ceil((min - angle) / turn);
    }
    return angle;
}

QVector3D EachComponent(QVector3D vector, float (*change)(float)) {
    return {change(vector.x()), change(vector.y()), change(vector.z())};
}

float ArcHeight(float peak, float t) {
    return MathUtils::FACTOR * peak * (t - t * t);
}

float Heading(QQuaternion rotation) {
    const QVector3D forward = rotation.rotatedVector({0, 0, 1});
    return std::atan2(forward.x(), forward.z()) * DEGREES_IN_RADIAN;
}

std::array<double, 4> Wxyz(QQuaternion quaternion) {
    return {quaternion.scalar(), quaternion.x(), quaternion.y(), quaternion.z()};
}

} // namespace

namespace MathUtils {

bool IsFloatEquals(float value1, float value2, float epsilon) {
    return std::abs(value1 - value2) < epsilon;
}

bool IsVector2Equals(Vector2 value1, Vector2 value2, float epsilon) {
    return (value1 - value2).Magnitude() < epsilon;
}

bool IsVector3Equals(QVector3D value1, QVector3D value2, float epsilon) {
    return value1.distanceToPoint(value2) < epsilon;
}

bool IsQuaternionEquals(QQuaternion value1, QQuaternion value2, float epsilon) {
    const float dot = std::abs(QQuaternion::dotProduct(value1, value2));
    const float angle = dot > SAME_ROTATION_DOT ? 0 : std::acos(dot) * 2 * DEGREES_IN_RADIAN;
    return angle < epsilon || angle > FULL_TURN - epsilon;
}

float AngleToInterval0To360(float angleInDegrees) {
    return Wrap(angleInDegrees, 0, FULL_TURN);
}

float AngleToInterval180To180(float angleInDegrees) {
    return Wrap(angleInDegrees, -HALF_TURN, HALF_TURN);
}

float AngleToInterval0To2Pi(float angleInRadians) {
    return Wrap(angleInRadians, 0, PI2);
}

float AngleToRadians(float angleInDegree, bool isInterval0To2Pi) {
    const float radians = angleInDegree / HALF_TURN * PI;
    return isInterval0To2Pi ? AngleToInterval0To2Pi(radians) : radians;
}

float RadiansToDegree(float angleInRadians, bool isInterval0To360) {
    const float degrees = angleInRadians * HALF_TURN / PI;
    return isInterval0To360 ? AngleToInterval0To360(degrees) : degrees;
}

float Min(std::initializer_list<float> values) {
    return std::empty(values) ? std::numeric_limits<float>::max() : std::min(values);
}

float Max(std::initializer_list<float> values) {
    return std::empty(values) ? std::numeric_limits<float>::lowest() : std::max(values);
}

float Clamp(float value, float min, float max) {
    return value < min ? min : std::min(value, max);
}

int SaturateToInt(qint64 value) {
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float ClampWithStep(float value, float min, float max, float step) {
    while (value < min && !IsFloatEquals(value, min)) {
        value += step;
    }
    while (value > max && !IsFloatEquals(value, max)) {
        value -= step;
    }
    return value;
}

QVector3D ClampWithStep(QVector3D point, QVector3D minPoint, QVector3D maxPoint, float step) {
    for (int axis = 0; axis < 3; ++axis) {
        point[axis] = ClampWithStep(point[axis], minPoint[axis], maxPoint[axis], step);
    }
    return point;
}

QVector3D RoundByBasis(QVector3D vector3, float basis) {
    return Vector3Extension::Round(vector3 / basis) * basis;
}

QVector3D CalcParabola(QVector3D start, QVector3D end, float height, float t) {
    return start + (end - start) * Clamp(t, 0, 1) + QVector3D(0, ArcHeight(height, t), 0);
}

Vector2 CalcParabola(Vector2 start, Vector2 end, float height, float t) {
    return start + (end - start) * Clamp(t, 0, 1) + Vector2(0, ArcHeight(height, t));
}

} // namespace MathUtils

namespace Vector2Extension {

Vector2 Abs(Vector2 vector2) {
    return {std::abs(vector2.X), std::abs(vector2.Y)};
}

Vector2 Round(Vector2 vector2) {
    return {std::nearbyint(vector2.X), std::nearbyint(vector2.Y)};
}

Vector2 RoundByBasis(Vector2 vector2, float basis) {
    return Round(vector2 / basis) * basis;
}

bool FuzzyEquals(Vector2 source, Vector2 dest) {
    return std::pow((source - dest).Magnitude(), 2) < MathUtils::EPSILON;
}

Vector2 RotateByAngle(Vector2 vector2, float angle) {
    const float cos = std::cos(angle);
    const float sin = std::sin(angle);
    return {vector2.X * cos - vector2.Y * sin, vector2.X * sin + vector2.Y * cos};
}

} // namespace Vector2Extension

namespace Vector3Extension {

QVector3D Abs(QVector3D vector3) {
    return EachComponent(vector3, [](float value) { return std::abs(value); });
}

QVector3D Ceil(QVector3D vector3) {
    return EachComponent(vector3, [](float value) { return std::ceil(value); });
}

QVector3D Floor(QVector3D vector3) {
    return EachComponent(vector3, [](float value) { return std::floor(value); });
}

QVector3D Round(QVector3D vector3) {
    return EachComponent(vector3, [](float value) { return std::nearbyint(value); });
}

} // namespace Vector3Extension

namespace QuaternionExtension {

QQuaternion FromAngleY(float angle) {
    return {std::cos(angle / 2), 0, std::sin(angle / 2), 0};
}

float ToAngleX(QQuaternion quaternion) {
    const auto [w, x, y, z] = Wxyz(quaternion);
    return static_cast<float>(std::atan2(2 * w * x - 2 * y * z, 1 - 2 * x * x - 2 * z * z));
}

float ToAngleY(QQuaternion quaternion) {
    const auto [w, x, y, z] = Wxyz(quaternion);
    return static_cast<float>(std::atan2(2 * w * y - 2 * x * z, 1 - 2 * y * y - 2 * z * z));
}

float ToAngleZ(QQuaternion quaternion) {
    const auto [w, x, y, z] = Wxyz(quaternion);
    return static_cast<float>(std::asin(std::clamp(2 * x * y + 2 * w * z, -1.0, 1.0)));
}

float GetSignedAngleXZ(QQuaternion from, QQuaternion to) {
    const float turn = MathUtils::AngleToInterval0To360(Heading(to) - Heading(from));
    return turn > HALF_TURN ? turn - FULL_TURN : turn;
}

} // namespace QuaternionExtension

QQuaternion TransformUtils::LookRotation(QVector3D source, QVector3D target) {
    return QQuaternion::fromDirection(target - source, {0, 1, 0});
}

bool Bounds::IntersectsHard(const Bounds& another) const {
    const QVector3D gap = Vector3Extension::Abs(Center - another.Center) - Extents - another.Extents;
    return gap.x() < 0 && gap.y() < 0 && gap.z() < 0;
}

} // namespace Taleon
