#pragma once

#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace Taleon {

class Label;

/// Types a text into a label. The label holds the whole text from the start, with the rest of it transparent, so its
/// lines never break anew.
class TextAnimationComponent final : public Component {
public:
    /// Sets how many lines the next texts may show, and hides the present one.
    void InitTextImages(int linesCount);
    /// Stops the typing and empties the label.
    void HideTextImages();
    /// Stops the typing and leaves the label as it is.
    void StopTyping() { _typing.Cancel(); }
    /// Calls `callback`, which may be empty, as soon as the typing has begun. Complete after a short fixed time, when a
    /// long text is still being typed.
    Task<> ShowText(Ref<Label> label, QString text, Action<> callback = {});

private:
    Task<> Type(QString text, CancellationToken token);
    void OnDestroy() override { _typing.Cancel(); }

    Ref<Label> _textUI;
    CancellationSource _typing;
    int _linesCount = std::numeric_limits<int>::max();
};

} // namespace Taleon
