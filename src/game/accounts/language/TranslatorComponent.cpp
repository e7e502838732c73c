/*
 * Takes the text already on the label as the message to look up and puts the translation in its
 * place.
 */
#include "game/accounts/language/TranslatorComponent.h"

#include "core/ioc/AppContext.h"
#include "core/l10n/IL10nService.h"
#include "platform/scene/Graphics.h"

namespace Taleon {

REGISTER_COMPONENT(TranslatorComponent);

void TranslatorComponent::Describe(Injections<TranslatorComponent>& d) {
    d.Inject(&TranslatorComponent::_l10nService);
    d.InjectComponent(&TranslatorComponent::_label);
}

void TranslatorComponent::Awake() {
    // `Start` reads both injected references, so they have to be set by then.
    AppContext::InjectAll(*this);
}

void TranslatorComponent::Start() {
    _label->SetText(_l10nService->Message(_label->Text()));
}

} // namespace Taleon
