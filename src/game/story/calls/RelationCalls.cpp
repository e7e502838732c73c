/*
 * Changes relations and properties in the story state, reveals branches, and queues notices about
 * the changes. A change is written to the state before its notice is queued, and the story does
 * not wait for the notice; the type-change and branch panels belong to held commands instead,
 * which return the panel's own task. ShowChangeInfo works the queue in one running loop: the call
 * that finds it empty shows notices until none is left, and later calls only append or merge.
 * While the engine's IsPlayToOption is set, changes still happen, but notices and type panels are
 * skipped.
 */
#include "game/story/calls/RelationCalls.h"

#include "core/ioc/AppContext.h"
#include "core/logging/LoggerFactory.h"
#include "core/util/MathUtils.h"
#include "engine/StoryEngine.h"
#include "game/story/choices/RelationTypeUtils.h"
#include "game/story/context/StoryCharacterService.h"
#include "game/story/context/StoryStateService.h"
#include "game/story/scene/VisualView.h"
#include "resources/catalogue/AssetDescriptorAccess.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("StoryController");

/// A branch reveal compares with a number, or with nothing, where its right side reads as one.
bool RightIsNumber(const QString& right) {
    return right.isEmpty() || Numbers::TryParseInt(right);
}

/// The command gives the direction, whatever the sign of its value.
int Shifted(int current, qint64 by, bool isUp) {
    // The sum is made in 64 bits and then brought back into the range of int, so huge values
    // cannot wrap. With a current value of 5 and a command value of -3, up gives 8 and down gives
    // 2.
    return MathUtils::SaturateToInt(isUp ? current + std::abs(by) : current - std::abs(by));
}

} // namespace

void RelationCalls::Describe(Injections<RelationCalls>& d) {
    d.Inject(&RelationCalls::_assetDescriptorAccess);
}

void RelationCalls::Awake() {
    AppContext::Inject(*this);
}

void RelationCalls::BindCalls() {
    using namespace InstructionType;
    OnImmediate(RELATION_UP, [this](Call call) { RelationChange(call, true); });
    OnImmediate(RELATION_DOWN, [this](Call call) { RelationChange(call, false); });
    OnImmediate(RELATION_SET, [this](Call call) { ChangeRelation(call.GetString("actor"), call.GetInt("value")); });
    OnImmediate(RELATION_TYPE,
                [this](Call call) { ChangeRelationType(call.GetString("actor"), call.GetString("type")); });
    OnHeld(RELATION_CHANGE, Menu::LOCKED,
           [this](Call call) { return ShowRelationChangeType(call.GetString("actor"), call.GetString("type")); });
    OnHeld(RELATION_IF, Menu::LOCKED, [this](Call call) { return ShowBranch(call, BranchType::RELATION); });

    OnImmediate(PROP_UP, [this](Call call) { PropertyChange(call, true); });
    OnImmediate(PROP_DOWN, [this](Call call) { PropertyChange(call, false); });
    OnImmediate(PROP_SET, [this](Call call) {
        if (const QString name = call.GetString("name"); _assetDescriptorAccess->HasProperty(name)) {
            _stage.State->ChangeProperty(name, call.GetInt("value"));
        }
    });
    OnHeld(PROP_IF, Menu::LOCKED, [this](Call call) { return ShowBranch(call, BranchType::PROPERTY); });
}

void RelationCalls::ChangeRelation(const QString& actor, int value) const {
    // The stored value stays within the limits: 1005 is kept as 999.
    _stage.State->ChangeRelation(actor, std::clamp(value, RELATION_MIN, RELATION_MAX));
}

void RelationCalls::RelationChange(Call call, bool isUp) {
    const QString actor = call.GetString("actor");
    const int current = _stage.State->GetRelation(actor);
    const int next = Shifted(current, call.GetInt("value"), isUp);
    ChangeRelation(actor, next);
    ShowChangeInfo({.Type = BranchType::RELATION, .Name = actor, .Current = current, .Next = next, .IsUp = isUp});
}

void RelationCalls::PropertyChange(Call call, bool isUp) {
    const QString name = call.GetString("name");
    if (!_assetDescriptorAccess->HasProperty(name)) {
        return;
    }
    const int current = _stage.State->GetProperty(name);
    const int next = Shifted(current, call.GetInt("value"), isUp);
    // The size of the step without its sign, as IsUp carries the direction: -3 becomes 3 for up
    // and down alike.
    const int increment = Shifted(0, call.GetInt("value"), true);
    _stage.State->ChangeProperty(name, next);
    ShowChangeInfo({.Name = name, .Current = current, .Next = next, .Increment = increment, .IsUp = isUp});
}

bool RelationCalls::ChangeRelationType(const QString& actor, const QString& type) const {
    const bool isKnown = RelationTypeUtils::HasRelationType(type);
    if (isKnown) {
        _stage.State->ChangeRelationType(actor, type);
    }
    return isKnown;
}

Task<> RelationCalls::ShowRelationChangeType(const QString& actor, const QString& newType) const {
    // Read first, because the change below overwrites the old type that the panel is given.
    const QString oldType = _stage.State->GetRelationType(actor);
    // The change stands on the left so that it is made even when the panel is skipped.
    if (!ChangeRelationType(actor, newType) || _stage.Engine->IsPlayToOption) {
        return {};
    }
    return _stage.Visuals->ShowRelationChangeTypePanel(actor, oldType, newType);
}

Task<> RelationCalls::ShowBranch(Call call, BranchType branchType) const {
    const auto isKnown = [&](const QString& name) {
        return branchType == BranchType::PROPERTY ? _assetDescriptorAccess->HasProperty(name)
                                                  : _stage.Characters->HasCharacter(name);
    };
    const QString left = call.GetString("left");
    const QString right = call.GetString("right");
    if (RevealsBranch(left, right, [&isKnown](const QString& name) { return std::optional(isKnown(name)); }) != true) {
        return {};
    }
    return _stage.Visuals->ShowBranchPanel(left, right, call.GetBoolean("branch"), RightIsNumber(right), branchType);
}

std::optional<bool> RelationCalls::RevealsBranch(const QString& left, const QString& right,
                                                 const std::function<std::optional<bool>(const QString&)>& isKnown) {
    const std::optional<bool> leftKnown = isKnown(left);
    if (leftKnown == false || RightIsNumber(right)) {
        return leftKnown;
    }
    const std::optional<bool> rightKnown = isKnown(right);
    // A right name known to be wrong settles the answer even if the left one is undecided. Past
    // that test neither side is false, so two answers mean two yeses, and otherwise the result
    // stays empty.
    return rightKnown == false ? rightKnown : leftKnown && rightKnown ? std::optional(true) : std::nullopt;
}

bool RelationCalls::ChangeInfo::Absorb(const ChangeInfo& later) {
    if (later.Type != Type || later.Name != Name || later.IsUp != IsUp) {
        return false;
    }
    // Current stays as it was: 3 to 5 by 2, followed by 5 to 8 by 3, becomes 3 to 8 by 5.
    Next = later.Next;
    Increment = MathUtils::SaturateToInt(qint64(Increment) + later.Increment);
    return true;
}

Task<> RelationCalls::Show(const ChangeInfo& notice) const {
    return notice.Type == BranchType::RELATION
               ? _stage.Visuals->CreateRelationChangePanel(notice.Name, notice.Current, notice.Next, notice.IsUp)
               : _stage.Visuals->CreatePropertyChangePanel(notice.Name, notice.Current, notice.Next, notice.Increment,
                                                           notice.IsUp);
}

Task<> RelationCalls::ShowChangeInfo(ChangeInfo notice) {
    if (_stage.Engine->IsPlayToOption) {
        co_return;
    }
    // The first is being shown; a later one may still grow.
    if (_queueChangeInfo.size() > 1 && _queueChangeInfo.back().Absorb(notice)) {
        co_return;
    }
    // Appending to a deque leaves references to its elements valid, so the notice that the running
    // loop passed to Show by reference is not disturbed.
    _queueChangeInfo.push_back(std::move(notice));
    // More than one entry means that an earlier call is still in the loop below and will reach
    // this notice.
    if (_queueChangeInfo.size() > 1) {
        co_return;
    }
    // The front is removed only after its turn is over, since its presence marks the loop as
    // running.
    for (; !_queueChangeInfo.empty() && !IsDestroyed(); _queueChangeInfo.pop_front()) {
        // A failed notice is logged and the loop goes on; if the exception escaped, the front
        // would never be removed and later notices would wait behind it for good.
        try {
            co_await Show(_queueChangeInfo.front());
        } catch (const Exception& e) {
            if (!IsDestroyed()) {
                LOG->Error("change notice failed", e);
            }
        }
    }
}

} // namespace Taleon
