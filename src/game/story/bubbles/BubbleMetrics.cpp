#include "game/story/bubbles/BubbleMetrics.h"

#include "platform/scene/Graphics.h"
#include "platform/scene/SceneObject.h"

namespace Taleon {

int BubbleMetrics::CountLines(Label& ruler, const QString& text, int normalLines) {
    ruler.SetText(text);
    const int lines = int(ruler.PreferredHeight()) / TEXT_LINE_HEIGHT;
    return lines <= MIN_TEXT_LINES ? MIN_TEXT_LINES : std::clamp(lines, normalLines, OVER_TEXT_LINES);
}

void BubbleMetrics::ShiftBallonPos(const Ref<SceneObject>& bubble, int ballonPosY,
                                   const Ref<SceneObject>& actorsContainer) {
    constexpr float BUBBLE_HEIGHT = 468;
    if (bubble && actorsContainer) {
        const float scale = actorsContainer->LocalScale().Y;
        bubble->SetAnchoredPosition(
            {bubble->AnchoredPosition().X, scale * float(ballonPosY) + (scale - 1) * BUBBLE_HEIGHT});
    }
}

} // namespace Taleon
