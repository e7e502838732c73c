#pragma once

#include "core/ioc/Injection.h"
#include "game/story/calls/ScriptCalls.h"
#include "game/story/model/StoryEnums.h"
#include <deque>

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
    /// A change of a relation or a property, told by its panel once the ones before it have gone.
    struct ChangeInfo {
        BranchType Type = BranchType::PROPERTY;
        QString Name;
        int Current = 0;
        int Next = 0;
        /// What a property's panel shows as its step.
        int Increment = 0;
        bool IsUp = true;

        /// The changes of one name in one direction that wait in turn are told as one, from the first value to the
        /// last: a loop of changes queues no more notices than it changes names.
        bool Absorb(const ChangeInfo& later);
    };

    void Awake() override;
    void ChangeRelation(const QString& actor, int value) const;
    void RelationChange(Call call, bool isUp);
    void PropertyChange(Call call, bool isUp);
    /// False for a name that is no relation type.
    bool ChangeRelationType(const QString& actor, const QString& type) const;
    Task<> ShowRelationChangeType(const QString& actor, const QString& newType) const;
    Task<> ShowBranch(Call call, BranchType branchType) const;
    Task<> ShowChangeInfo(ChangeInfo notice);
    Task<> Show(const ChangeInfo& notice) const;

    Ref<AssetDescriptorAccess> _assetDescriptorAccess;
    /// The first one is being shown.
    std::deque<ChangeInfo> _queueChangeInfo;
};

} // namespace Taleon
