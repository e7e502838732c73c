/*
 * Puts text on a label and tells translation keys from plain text. A plain text is rendered at
 * once, while a key is stored and announced through TextChanged, and its translation comes back
 * through RenderText. Rendering sets the line limits and the alignment before it writes the text.
 */
#include "ui/text/UILabel.h"

#include "core/ioc/AppContext.h"
#include "core/l10n/IL10nService.h"
#include "core/scene/SceneObjectExtensions.h"
#include "platform/device/Application.h"

namespace Taleon {

REGISTER_COMPONENT(UILabel);
REGISTER_COMPONENT(OpenHyperlinks);

void UILabel::OnAttached() {
    _label = SceneObjectExtension::RequireComponent<Label>(Owner());
    const QmlObject view = Owner()->View();
    if (view.Has("maxVisibleLines")) {
        MaxVisibleLines = view.Read<int>("maxVisibleLines");
        MaxVisibleCharacters = view.Read<int>("maxVisibleCharacters");
        TruncateWithEllipsis = view.Read<bool>("truncateWithEllipsis");
    }
}

void UILabel::SetText(const QString& text) {
    if (!IsTranslateText(text)) {
        ClearTranslate();
        RenderText(text);
        return;
    }
    _translateText = text;
    // An older plain text stays until the translation comes, but a raw key is blanked.
    if (IsTranslateText(Text())) {
        _label->SetText({});
    }
    // Raised last, since L10nComponent::Translate reads the stored key in its handler.
    TextChanged();
}

void UILabel::RenderText(const QString& text) {
    if (IsDestroyed()) {
        return;
    }
    if (MaxVisibleLines > 0 || MaxVisibleCharacters > 0) {
        TrimLines(text);
    }
    if (_isAutoAligment || _defaultAligment) {
        ApplyAligment();
    }
    _label->SetText(text);
}

// Turns the character limit into a line limit by setting the first characters alone and counting
// their lines. With limits of 3 lines and 40 characters, a long text whose first 40 characters
// fill 2 lines gets 2. RenderText writes the full text afterwards.
void UILabel::TrimLines(const QString& text) {
    int lines = MaxVisibleLines > 0 ? MaxVisibleLines : std::numeric_limits<int>::max();
    _label->SetMaxVisibleLines(lines);
    if (MaxVisibleCharacters > 0 && text.size() >= MaxVisibleCharacters) {
        // An eliding text would count only the lines that fit its present height.
        Owner()->View().Write("elide", int(Qt::ElideNone));
        _label->SetText(text.left(MaxVisibleCharacters));
        _label->SetMaxVisibleLines(std::min(lines, _label->LineCount()));
    }
    Owner()->View().Write("elide", int(TruncateWithEllipsis ? Qt::ElideRight : Qt::ElideNone));
}

void UILabel::ApplyAligment() {
    const QmlObject view = Owner()->View();
    if (!_defaultAligment) {
        // Read once, before the first write below; later the view may hold the right alignment
        // written here.
        _defaultAligment = view.Value("horizontalAlignment");
    }
    const bool right = _isAutoAligment && AppContext::Resolve<IL10nService>()->Lang() == Lang::AR;
    view.Write("horizontalAlignment", right ? QVariant(int(Qt::AlignRight)) : *_defaultAligment);
}

void OpenHyperlinks::OnAttached() {
    SceneObjectExtension::RequireComponent<Label>(Owner())->OnLinkClicked.Subscribe(this, &Application::OpenUrl);
}

} // namespace Taleon
