#pragma once

#include "core/l10n/IL10nService.h"
#include "platform/scene/Component.h"

namespace Taleon {

class UILabel;

/// Translates the UILabel beside it, and again whenever the language changes.
class L10nComponent final : public Component {
public:
    explicit L10nComponent(StringFormatType format = StringFormatType::LOCALIZE) : StringFormat(format) {}

    /// The key that waits on the label, or else what it shows.
    QString CurrentText() const;

    StringFormatType StringFormat;

private:
    void OnAttached() override;
    void Translate();

    Ref<IL10nService> _l10NService;
    Ref<UILabel> _uiLabel;
    QString _originalText;
    QString _translatedText;
};

/// Marks a label of a template for translation. Its object's `textCase` and `autoAlignment` say how.
class LocalizatorComponent final : public Component {
public:
    StringFormatType StringFormat() const;
    /// Gives the object its L10nComponent. The UI service does this for every new element.
    void BuildL10nComponent();
};

} // namespace Taleon
