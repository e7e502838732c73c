#pragma once

#include "platform/base/Geometry.h"

#include <QQuaternion>
#include <QVector3D>

/// Tolerant comparisons, angles, clamping and arcs. Inputs must be finite, steps positive and a basis not zero.
namespace Taleon::MathUtils {

constexpr float EPSILON = 0.001F;
constexpr float PI = 3.1415925F;
constexpr float PI2 = 6.283185F;
constexpr float FACTOR = 4;

bool IsFloatEquals(float value1, float value2, float epsilon = EPSILON);
bool IsVector2Equals(Vector2 value1, Vector2 value2, float epsilon = EPSILON);
bool IsVector3Equals(QVector3D value1, QVector3D value2, float epsilon = EPSILON);
/// `epsilon` is in degrees.
bool IsQuaternionEquals(QQuaternion value1, QQuaternion value2, float epsilon = EPSILON);

/// Both ends of each interval are included: 360 stays 360.
float AngleToInterval0To360(float angleInDegrees);
float AngleToInterval180To180(float angleInDegrees);
float AngleToInterval0To2Pi(float angleInRadians);
float AngleToRadians(float angleInDegree, bool isInterval0To2Pi = false);
float RadiansToDegree(float angleInRadians, bool isInterval0To360 = false);

float Min(std::initializer_list<float> values);
float Max(std::initializer_list<float> values);
float Clamp(float value, float min, float max);
/// The nearest 32-bit integer: a value out of range stops at the smallest or largest.
int SaturateToInt(qint64 value);
/// Moves the value into the range in whole steps.
float ClampWithStep(float value, float min, float max, float step);
QVector3D ClampWithStep(QVector3D point, QVector3D minPoint, QVector3D maxPoint, float step);
/// Halves go to the even multiple.
QVector3D RoundByBasis(QVector3D vector3, float basis);

/// The point at `t` of an arc that peaks `height` above the line from `start` to `end`.
QVector3D CalcParabola(QVector3D start, QVector3D end, float height, float t);
Vector2 CalcParabola(Vector2 start, Vector2 end, float height, float t);

} // namespace Taleon::MathUtils

namespace Taleon::Vector2Extension {

Vector2 Abs(Vector2 vector2);
Vector2 Round(Vector2 vector2);
Vector2 RoundByBasis(Vector2 vector2, float basis);
/// Compares the squared distance with `MathUtils::EPSILON`.
bool FuzzyEquals(Vector2 source, Vector2 dest);
/// Counter-clockwise, in radians.
Vector2 RotateByAngle(Vector2 vector2, float angle);

} // namespace Taleon::Vector2Extension

namespace Taleon::Vector3Extension {

using MathUtils::RoundByBasis;

QVector3D Abs(QVector3D vector3);
QVector3D Ceil(QVector3D vector3);
QVector3D Floor(QVector3D vector3);
QVector3D Round(QVector3D vector3);

} // namespace Taleon::Vector3Extension

/// Angles are in radians unless said otherwise.
namespace Taleon::QuaternionExtension {

QQuaternion FromAngleY(float angle);
float ToAngleX(QQuaternion quaternion);
float ToAngleY(QQuaternion quaternion);
float ToAngleZ(QQuaternion quaternion);
/// The turn from one heading to the other in the horizontal plane, in degrees above -180 and up to 180.
float GetSignedAngleXZ(QQuaternion from, QQuaternion to);

} // namespace Taleon::QuaternionExtension

namespace Taleon::TransformUtils {

/// The rotation whose forward axis points from `source` to `target`, with up kept up.
QQuaternion LookRotation(QVector3D source, QVector3D target);

} // namespace Taleon::TransformUtils

namespace Taleon {

/// An axis-aligned box.
struct Bounds {
    QVector3D Center;
    QVector3D Extents;

    /// Boxes that only touch do not intersect.
    bool IntersectsHard(const Bounds& another) const;
};

} // namespace Taleon
