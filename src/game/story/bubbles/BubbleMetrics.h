#pragma once

#include "platform/base/Ref.h"

namespace Taleon {

class Label;
class SceneObject;

/// The measures that all bubbles share.
namespace BubbleMetrics {

constexpr int TEXT_LINE_HEIGHT = 67;
constexpr int MIN_TEXT_LINES = 3;
constexpr int OVER_TEXT_LINES = 9;

/// The lines of the bubble that the text needs, as `ruler` measures it. Bubbles have few sizes, so that they seldom
/// change: 3 lines, then `normalLines`, then one line at a time up to 9.
int CountLines(Label& ruler, const QString& text, int normalLines);
/// Puts a bubble at the height that the script gave it, relative to the actors at their present scale.
void ShiftBallonPos(const Ref<SceneObject>& bubble, int ballonPosY, const Ref<SceneObject>& actorsContainer);

} // namespace BubbleMetrics

} // namespace Taleon
