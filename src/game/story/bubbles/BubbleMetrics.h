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
/// More letters than a bubble or an answer shows: nine lines of the narrowest letters come to well under a thousand.
constexpr qsizetype MAX_SHOWN_LETTERS = 2'000;

/// The text as far as it can be seen, tags kept. The rest would only cost its layout, and the typewriter lays out the
/// whole text again in each frame: a line of a megabyte took seconds to come and seconds to leave.
QString ShownPart(const QString& text);

/// The lines of the bubble that the text needs, as `ruler` measures it. Bubbles have few sizes, so that they seldom
/// change: 3 lines, then `normalLines`, then one line at a time up to 9.
int CountLines(Label& ruler, const QString& text, int normalLines);
/// Puts a bubble at the height that the script gave it, relative to the actors at their present scale.
void ShiftBallonPos(const Ref<SceneObject>& bubble, int ballonPosY, const Ref<SceneObject>& actorsContainer);

} // namespace BubbleMetrics

} // namespace Taleon
