#pragma once

#include "core/ioc/Injection.h"

namespace Taleon {

class IL10nService;
class Label;

/// Translates the label of its object once, when it starts; a later change of language leaves the text alone.
class TranslatorComponent final : public Component {
public:
    static void Describe(Injections<TranslatorComponent>& d);

private:
    void Awake() override;
    void Start() override;

    Ref<IL10nService> _l10nService;
    Ref<Label> _label;
};

} // namespace Taleon
