#pragma once

#include "ui/Controller.h"

namespace Taleon {

class AttachFacebookService;
class DescriptorAccess;

/// The gift centre's offer of diamonds for binding a Facebook account. It goes once that is done.
class FacebookStockPanel final : public Component {
public:
    static void Describe(Describer<FacebookStockPanel>& d);
    void Init();

private:
    void OnClick();

    Ref<AttachFacebookService> _attachFacebookService;
    Ref<DescriptorAccess> _descriptors;
    Ref<IL10nService> _l10n;
    Ref<UILabel> _diamonds;
};

} // namespace Taleon
