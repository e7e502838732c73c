#pragma once

#include "core/ioc/IoCContainer.h"
#include "game/rewards/wheel/FortuneWheelModels.h"
#include "platform/async/Task.h"
#include "resources/previews/PrerendersService.h"

#include <QSet>

namespace Taleon::Editor {

class EditorApiClient;

/// The wheel of one interface language as the server keeps it, its slots rewritten one at a time, and the prerendered
/// pictures of wardrobe prizes. The wheel is one shared record that the wheel's dialog edits in place; a fetch puts a
/// new one in its place. Failed requests reach the caller; a picture that cannot be had is null.
class FortuneWardrobeService final : public Object {
public:
    static void Describe(Injections<FortuneWardrobeService>& d);

    /// Loads the pictures once, at the start. Lookups made before it wait for it; an empty set completes at once.
    Task<> InitPrerenders(QSet<QString> prerenderNamesList);
    /// Null for a name outside the loaded set, or whose picture failed to load.
    Task<Ref<Sprite>> GetPrerenderSlotByName(QString prerenderName);
    /// The picture that a prize's description names. Null at once, without waiting, when it names none.
    template <class AwardInfo>
    Task<Ref<Sprite>> GetPrerenderSlotByInfo(QString jsonInfo) {
        const QString name = PrerendersService::GetPrerenderNameByObject<AwardInfo>(jsonInfo);
        if (name.isEmpty()) {
            co_return nullptr;
        }
        co_return co_await GetPrerenderSlotByName(name);
    }

    /// The wheel last fetched; null before the first fetch.
    const Ref<Taleon::FortuneWheelDescriptor>& FortuneWheelDescriptor() const { return _wheel; }
    void SetFortuneWheelDescriptor(Ref<Taleon::FortuneWheelDescriptor> wheel) { _wheel = std::move(wheel); }

    /// Replaces the wheel with that of the language; a failure keeps the one held.
    Task<> UpdateFortuneWheel(int langId);
    /// Sends one slot; the wheel held is not changed. `slotsType` is a `FortuneWheelType` number.
    Task<bool> UpdateWheelSlotByLang(int langId, int slotsType, int slotsNumber, QString awardType, int awardWeight,
                                     int awardCount, QString awardInfo, int startTime, int endTime);

private:
    Ref<EditorApiClient> _apiClient;
    Ref<PrerendersService> _prerendersService;
    Ref<PrerendersService::Prerenders> _prerenders = New<PrerendersService::Prerenders>();
    /// Completes when the first load starts, so that a lookup knows there is a waiter to await.
    TaskSource<> _prerendersStarted;
    std::optional<TaskSource<>> _prerendersWaiter;
    Ref<Taleon::FortuneWheelDescriptor> _wheel;
};

/// Binds `FortuneWardrobeService`.
class FortuneWardrobeModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon::Editor
