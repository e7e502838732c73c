#pragma once

#include "core/ioc/Injection.h"
#include "core/ioc/IoCContainer.h"
#include "editor/admin/promo/PromoModel.h"
#include "editor/base/api/EditorEndpoint.h"
#include "platform/async/Task.h"

namespace Taleon::Editor {

class EditorApiClient;

/// The "promo/" paths of the editor API.
class PromoEndpoint final : public EditorEndpoint {
public:
    using EditorEndpoint::EditorEndpoint;

    Task<PromoResponse> CreatePromo(PromoCode promo, int count) const;
    /// The saved code; none when the server knows no such code.
    Task<std::optional<PromoCode>> SavePromo(PromoCode promo) const;
    Task<QList<PromoCode>> GetPromoList() const;
};

/// Creates, changes and lists the game's promo codes. A failed request ends the task with its error.
class PromoService final : public Object {
public:
    static void Describe(Injections<PromoService>& d);

    /// Throws `TextNotStored` when the codes made are not the ones sent, in number, text or pass.
    Task<PromoResponse> CreatePromo(PromoCode promo, int count);
    /// Throws `TextNotStored` when the code saved holds another text or pass than the one sent.
    Task<std::optional<PromoCode>> SavePromo(PromoCode promo);
    Task<QList<PromoCode>> GetPromoList();

private:
    Ref<EditorApiClient> _apiClient;
};

class PromoModule final : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon::Editor
