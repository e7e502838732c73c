#pragma once

#include "core/ioc/Injection.h"
#include "game/story/calls/ScriptCalls.h"
#include "game/story/model/StoryEnums.h"
#include <queue>

namespace Taleon {

class AssetDescriptorAccess;

/// The commands for relations and properties. A change takes effect at once; its notice waits for the ones before it.
class RelationCalls final : public ScriptCalls {
public:
    static constexpr int RELATION_MIN = -999;
    static constexpr int RELATION_MAX = 999;

    using ScriptCalls::ScriptCalls;

    static void Describe(Injections<RelationCalls>& d);

    void BindCalls() override;

    /// Whether a branch reveal shows its panel: the left name is known, and the right one is a number, none or
    /// known. Empty where `isKnown` does not know enough to tell.
    static std::optional<bool> RevealsBranch(const QString& left, const QString& right,
                                             const std::function<std::optional<bool>(const QString&)>& isKnown);

private:
    /// Shows one notice, and ends when the next may follow.
    using ChangeInfo = std::function<Task<>()>;

    void Awake() override;
    void ChangeRelation(const QString& actor, int value) const;
    void RelationChange(Call call, bool isUp);
    void PropertyChange(Call call, bool isUp);
    /// False for a name that is no relation type.
    bool ChangeRelationType(const QString& actor, const QString& type) const;
    Task<> ShowRelationChangeType(const QString& actor, const QString& newType) const;
    Task<> ShowBranch(Call call, BranchType branchType) const;
    Task<> ShowChangeInfo(ChangeInfo notice);

    Ref<AssetDescriptorAccess> _assetDescriptorAccess;
    /// The first one is being shown.
    std::queue<ChangeInfo> _queueChangeInfo;
};

} // namespace Taleon
