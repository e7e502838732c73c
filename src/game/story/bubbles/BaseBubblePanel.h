#pragma once

#include "platform/async/Task.h"
#include "ui/binding/Describer.h"

namespace Taleon {

class Animator;
class Label;
class TextAnimationComponent;
class UILabel;

/// A bubble that belongs to no actor: a top strip, and a text panel whose height follows the text.
class BaseBubblePanel : public Component {
public:
    static void Describe(Describer<BaseBubblePanel>& d);
    /// Made closed, showing nothing until its first text. `onChangeTapping` is told true each time the reader may go
    /// on.
    void Init(Action<bool> onChangeTapping);

    /// Opens the panel where needed, also out of a running hide.
    void ChangeText(const QString& text);
    /// Complete when it has closed, or when a new text has taken over; at once when it has not opened.
    Task<> Hide();
    bool IsVisible() const { return _isVisible; }

protected:
    Ref<Label> _question;

private:
    Task<> ShowText(QString text, bool closeFirst, bool open);
    Task<> Close();
    void UpdateBubblePanelHeight();
    /// False when something newer has been asked of the panel meanwhile.
    Task<bool> PlayThrough(Ref<Animator> animator, QString state);

    Ref<Label> _fakeText;
    Ref<Animator> _topPanelAnimator;
    Ref<Animator> _bottomPanelAnimator;
    Ref<TextAnimationComponent> _textAnimation;
    Action<bool> _onChangeTapping;
    /// Set from a hide's start until the next text.
    std::optional<Task<>> _hiding;
    int _currentLinesCount = 0;
    int _request = 0;
    bool _isVisible = false;
};

/// The narrator's bubble.
class AuthorBubblePanel final : public BaseBubblePanel {
public:
    static void Describe(Describer<AuthorBubblePanel>& d);
};

/// The game's own word to the reader, under a title.
class SystemBubblePanel final : public BaseBubblePanel {
public:
    static void Describe(Describer<SystemBubblePanel>& d);
    void SetTitle(const QString& title);
    /// "center" or "right"; anything else is left.
    void SetAlign(const QString& align);

private:
    Ref<UILabel> _title;
};

} // namespace Taleon
