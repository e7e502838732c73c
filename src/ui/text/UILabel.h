#pragma once

#include "platform/scene/Graphics.h"
#include "platform/scene/SceneObject.h"

namespace Taleon {

/// The text of every screen: all the kit's named texts have one. A text that begins with '#' is a translation key,
/// which the L10nComponent beside it translates.
class UILabel final : public Component {
public:
    static constexpr char PLACEHOLDER = '#';

    static bool IsTranslateText(const QString& text) { return text.startsWith(PLACEHOLDER); }

    /// What the label shows now.
    QString Text() const { return _label->Text(); }
    void SetText(const QString& text);
    /// Shows the text as it is, also one that begins with '#'.
    void RenderText(const QString& text);

    /// The key that waits for its translation.
    const QString& TranslateText() const { return _translateText; }
    void ClearTranslate() { _translateText.clear(); }
    /// Aligns to the right while the language is Arabic.
    void SetAutoAligment(bool on) { _isAutoAligment = on; }

    QColor Color() const { return _label->Color(); }
    void SetColor(const QColor& color) { _label->SetColor(color); }
    /// For font size, measures and links.
    const Ref<Label>& GetLabel() const { return _label; }

    /// Limits for the next text, off below 1. The text ends with the line that holds the last visible character.
    int MaxVisibleLines = -1;
    int MaxVisibleCharacters = -1;
    bool TruncateWithEllipsis = false;

    /// Raised when it is given a key.
    Event<> TextChanged;

private:
    void OnAttached() override;
    void TrimLines(const QString& text);
    void ApplyAligment();

    Ref<Label> _label;
    QString _translateText;
    bool _isAutoAligment = false;
    std::optional<QVariant> _defaultAligment;
};

/// Opens the link that is tapped in the label beside it.
class OpenHyperlinks final : public Component {
    void OnAttached() override;
};

} // namespace Taleon
