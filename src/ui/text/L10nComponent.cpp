/*
 * Keeps a label's text in the current language. One component remembers the label's source text,
 * asks the language service for its message, applies a letter case and renders the result, first
 * when attached and again on a language change or a new key. The other reads the template's
 * settings and creates the first or updates its format.
 */
#include "ui/text/L10nComponent.h"

#include "core/ioc/AppContext.h"
#include "core/scene/SceneObjectExtensions.h"
#include "ui/text/UILabel.h"

namespace Taleon {

namespace {

QString Format(const QString& text, StringFormatType format) {
    switch (format) {
    case StringFormatType::LOCALIZE: return text;
    case StringFormatType::CAPITALIZE: return text.left(1).toUpper() + text.mid(1);
    case StringFormatType::LOWERCASE: return text.toLower();
    case StringFormatType::UPPERCASE: return text.toUpper();
    }
    throw ArgumentOutOfRangeException("StringFormat");
}

} // namespace

REGISTER_COMPONENT(LocalizatorComponent);

void L10nComponent::OnAttached() {
    _uiLabel = SceneObjectExtension::RequireComponent<UILabel>(Owner());
    _l10NService = AppContext::Resolve<IL10nService>();
    _l10NService->OnLangChanged.Subscribe(this, &L10nComponent::Translate);
    _uiLabel->TextChanged.Subscribe(this, &L10nComponent::Translate);
    Translate();
}

QString L10nComponent::CurrentText() const {
    return _uiLabel->TranslateText().isEmpty() ? _uiLabel->Text() : _uiLabel->TranslateText();
}

// After a language change no key waits and the label still shows _translatedText, so _originalText
// is kept: a "#play" shown as "Play" is translated again from "#play", not from "Play".
void L10nComponent::Translate() {
    // Whatever somebody else has put on the label is the new source.
    if (!_uiLabel->TranslateText().isEmpty() || CurrentText() != _translatedText) {
        _originalText = CurrentText();
    }
    _uiLabel->ClearTranslate();
    _translatedText = Format(_l10NService->Message(_originalText), StringFormat);
    // Writing an equal text would only break the template's binding on it.
    if (_translatedText != _uiLabel->Text()) {
        _uiLabel->RenderText(_translatedText);
    }
}

StringFormatType LocalizatorComponent::StringFormat() const {
    // The place in this list is cast to the enum, so the order must follow the enum's values;
    // "lower" gives 2.
    static const QStringList NAMES = {"", "capitalize", "lower", "upper"};
    const QmlObject view = Owner()->View();
    return StringFormatType(view.Has("textCase") ? NAMES.indexOf(view.Read<QString>("textCase")) : 0);
}

// The alignment flag is set before the component is added, because RenderText reads it when a
// translation is drawn. An existing component shows its new format at the next Translate.
void LocalizatorComponent::BuildL10nComponent() {
    const QmlObject view = Owner()->View();
    if (view.Has("autoAlignment") && view.Read<bool>("autoAlignment")) {
        SceneObjectExtension::RequireComponent<UILabel>(Owner())->SetAutoAligment(true);
    }
    if (const Ref<L10nComponent> existing = Owner()->GetComponent<L10nComponent>()) {
        existing->StringFormat = StringFormat();
    } else {
        Owner()->AddComponent<L10nComponent>(StringFormat());
    }
}

} // namespace Taleon
