/*
 * Holds the records that template JSON is read into: nodes nest through their children, and a
 * node's animator holds states, which hold tracks. Each record lists its members in a FIELDS
 * table. BundledTemplate later walks the tree without changing it.
 */
#pragma once

#include "platform/base/Geometry.h"
#include "platform/json/Json.h"

namespace Taleon {

// The records of a bundled template. docs/content.md describes each key.

enum class TrackProperty { X, Y, ROTATION, SCALE, SCALEX, SCALEY, ALPHA, ACTIVE };
// Repeats the enumerators, so a new one belongs in both lists and needs a case in the Apply
// function of BundledTemplate.cpp.
ENUM_TABLE(TrackProperty, X, Y, ROTATION, SCALE, SCALEX, SCALEY, ALPHA, ACTIVE)

enum class TrackEase { LINEAR, SMOOTH, STEP };
ENUM_TABLE(TrackEase, LINEAR, SMOOTH, STEP)

/// Two numbers, written as an array.
struct NumberPair : Vector2 {
    using Vector2::Vector2;

    static NumberPair FromJson(const JsonValue& json);
};

struct TemplateTrack {
    QString Target;
    TrackProperty Property = TrackProperty::X;
    TrackEase Ease = TrackEase::LINEAR;
    /// X is the time and Y the value.
    std::vector<NumberPair> Keys;

    float ValueAt(float seconds) const;

    static constexpr auto FIELDS = Fields(FIELD(Target), FIELD(Property), FIELD(Ease), FIELD(Keys));
};

struct TemplateState {
    // Stands on its own and is not compared with the times of the keys.
    float Length = 0;
    bool Loop = false;
    QString Next;
    std::vector<TemplateTrack> Tracks;

    static constexpr auto FIELDS = Fields(FIELD(Length), FIELD(Loop), FIELD(Next), FIELD(Tracks));
};

struct TemplateAnimator {
    // Name of the state to start in.
    QString Default;
    OrderedMap<QString, TemplateState> States;

    static constexpr auto FIELDS = Fields(FIELD(Default), FIELD(States));
};

struct TemplateImage {
    // Key into the template's sprites; a name not found there gives an image without a sprite.
    QString Sprite;
    QString Color;
    QString Effect;
    bool PreserveAspect = false;

    static constexpr auto FIELDS = Fields(FIELD(Sprite), FIELD(Color), FIELD(Effect), FIELD(PreserveAspect));
};

struct TemplateNode {
    /// Throws `JsonException` for a malformed or unreasonably large tree.
    static TemplateNode Parse(const QByteArray& json);

    QString Embedded;
    // Names a child's object; the root object takes the template's name instead.
    QString Name;
    bool Active = true;
    // Same as the anchors 0, 0, 1, 1, and overrides `Anchors`.
    bool Stretch = false;
    // Minimum X and Y, then maximum X and Y; empty or exactly four.
    std::vector<float> Anchors;
    // Absent differs from zero: without it, a node whose two anchors coincide takes the size of
    // its sprite.
    std::optional<NumberPair> Size;
    NumberPair Position;
    NumberPair Pivot{0.5, 0.5};
    NumberPair Scale{1, 1};
    float Rotation = 0;
    float Alpha = 1;
    bool Clip = false;
    std::optional<TemplateImage> Image;
    std::optional<TemplateAnimator> Animator;
    // Component name to its raw fields, left unparsed because each component reads its own in
    // ReadData.
    OrderedMap<QString, JsonValue> Components;
    std::vector<TemplateNode> Children;

    static constexpr auto FIELDS =
        Fields(FIELD(Embedded), FIELD(Name), FIELD(Active), FIELD(Stretch), FIELD(Anchors), FIELD(Size),
               FIELD(Position), FIELD(Pivot), FIELD(Scale), FIELD(Rotation), FIELD(Alpha), FIELD(Clip), FIELD(Image),
               FIELD(Animator), FIELD(Components), FIELD(Children));
};

} // namespace Taleon
