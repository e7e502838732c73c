#include "game/story/calls/CommandPaces.h"

#include "engine/method/InstructionType.h"
#include "game/story/calls/DeviceCalls.h"
#include "game/story/calls/RelationCalls.h"
#include "game/story/choices/RelationTypeUtils.h"

namespace Taleon {

QString WaysOn::Text() const {
    QStringList ways;
    const std::pair<GoesOn, const char*> NAMES[] = {
        {GoesOn::AT_ONCE, "at once"}, {GoesOn::BY_ITSELF, "by itself"}, {GoesOn::AFTER_THE_READER, "after the reader"}};
    for (const auto& [way, name] : NAMES) {
        if (May(way)) {
            ways << name;
        }
    }
    return ways.join(" or ");
}

namespace CommandPaces {
namespace {

using Rule = std::function<WaysOn(const ICommandFacts&)>;

/// One way where the fact is known, both where it is not.
WaysOn When(std::optional<bool> fact, WaysOn ifSo, WaysOn ifNot) {
    return !fact ? ifSo | ifNot : *fact ? ifSo : ifNot;
}

/// Whether the parameter's text is empty; empty where it reads the story.
std::optional<bool> IsEmpty(const ICommandFacts& facts, const QString& name) {
    const std::optional<QString> text = facts.Parameter(name);
    return text ? std::optional(text->isEmpty()) : std::nullopt;
}

Rule Always(GoesOn way) {
    return [way](const ICommandFacts&) { return way; };
}

/// A global without a name is left alone, and the reader's tap moves on.
WaysOn GlobalPace(const ICommandFacts& facts) {
    return When(IsEmpty(facts, "id"), GoesOn::AFTER_THE_READER, GoesOn::AT_ONCE);
}

/// What the phone call's panel plays, once it is open.
WaysOn CallPhonePace(const ICommandFacts& facts) {
    return When(facts.ShowsCallPhone(), GoesOn::BY_ITSELF, GoesOn::AT_ONCE);
}

/// A branch reveal's panel goes by itself.
WaysOn BranchPace(const ICommandFacts& facts, std::optional<bool> (ICommandFacts::*isKnown)(const QString&) const) {
    const std::optional<QString> left = facts.Parameter("left");
    const std::optional<QString> right = facts.Parameter("right");
    const std::optional<bool> reveals =
        left && right ? RelationCalls::RevealsBranch(
                            *left, *right, [&](const QString& name) { return std::invoke(isKnown, facts, name); })
                      : std::nullopt;
    return When(reveals, GoesOn::BY_ITSELF, GoesOn::AT_ONCE);
}

/// Every command of the game's command table, with the way its handler in game/story/calls goes on.
const QHash<QString, Rule>& Rules() {
    using namespace InstructionType;
    static const QHash<QString, Rule> RULES = [] {
        const Rule atOnce = Always(GoesOn::AT_ONCE);
        const Rule byItself = Always(GoesOn::BY_ITSELF);
        const Rule afterTheReader = Always(GoesOn::AFTER_THE_READER);
        const std::pair<QLatin1String, Rule> rules[] = {
            // Pictures that play while taps are held.
            {BACKGROUND, byItself},
            {CAMERA, byItself},
            {ZOOM, byItself},
            {BACKGROUND_SHAKE, byItself},
            // Panels that open by themselves; the story goes on once they are there.
            {PHONE, byItself},
            {CALL_PHONE, byItself},
            {YOUTUBE, byItself},
            {TWITCH, byItself},
            {VIDEO_REC, byItself},
            {VIDEO_PLAYER, byItself},
            {CALL_PHONE_SHOW, CallPhonePace},
            {CALL_PHONE_HIDE, CallPhonePace},
            {CALL_PHONE_END, CallPhonePace},
            // What the reader reads, answers or closes.
            {HERO_NAME, afterTheReader},
            {CHOOSE_ACTOR_NAME, afterTheReader},
            {SYSTEM, afterTheReader},
            {INSTAGRAM, afterTheReader},
            {CONFIRM_LOOK, afterTheReader},
            {ITEM,
             [](const ICommandFacts& facts) {
                 return When(IsEmpty(facts, "id"), GoesOn::AT_ONCE, GoesOn::AFTER_THE_READER);
             }},
            {SHOW_AD,
             [](const ICommandFacts& facts) {
                 return When(facts.CanShowAd(), GoesOn::AFTER_THE_READER, GoesOn::AT_ONCE);
             }},
            {PROP_IF, [](const ICommandFacts& facts) { return BranchPace(facts, &ICommandFacts::IsProperty); }},
            {RELATION_IF, [](const ICommandFacts& facts) { return BranchPace(facts, &ICommandFacts::IsCharacter); }},
            // A new relation type shows its panel, which goes by itself.
            {RELATION_CHANGE,
             [](const ICommandFacts& facts) {
                 const std::optional<QString> type = facts.Parameter("type");
                 return When(type ? std::optional(RelationTypeUtils::HasRelationType(*type)) : std::nullopt,
                             GoesOn::BY_ITSELF, GoesOn::AT_ONCE);
             }},
            {GLOBAL_GET, GlobalPace},
            {GLOBAL_SET, GlobalPace},
            // A line that is no pattern does nothing, and the reader's tap moves on.
            {VIBR,
             [](const ICommandFacts& facts) {
                 const std::optional<QString> line = facts.Parameter("line");
                 return When(line ? std::optional(DeviceCalls::VibrationPattern(*line).has_value()) : std::nullopt,
                             GoesOn::AT_ONCE, GoesOn::AFTER_THE_READER);
             }},
            // What changes the story's state or starts a sound, a link or a notice, and goes on.
            {ALT_NAME, atOnce},
            {ALT_NAME_END, atOnce},
            {MUSIC, atOnce},
            {AMBIENT, atOnce},
            {SOUND, atOnce},
            {RELATION_UP, atOnce},
            {RELATION_DOWN, atOnce},
            {RELATION_SET, atOnce},
            {RELATION_TYPE, atOnce},
            {BLUR, atOnce},
            {INVENTORY, atOnce},
            {APPEARANCE, atOnce},
            {HERO_APPEARANCE, atOnce},
            {CLOTHES, atOnce},
            {HERO_CLOTHES, atOnce},
            {PHONE_END, atOnce},
            {YOUTUBE_OFF, atOnce},
            {TWITCH_OFF, atOnce},
            {VIDEO_REC_OFF, atOnce},
            {VIDEO_PLAYER_OFF, atOnce},
            {ACTOR_NAME, atOnce},
            {EFFECT, atOnce},
            {PROP_SET, atOnce},
            {PROP_UP, atOnce},
            {PROP_DOWN, atOnce},
            {NOTICE, atOnce},
            {CHANGE_HERO, atOnce},
            {SILHOUETTE, atOnce},
            {BALLON, atOnce},
            {SAVE_CUTSCENE, atOnce},
            {NEW_AD, atOnce},
            {VIBR_STOP, atOnce},
            {BEEP, atOnce},
            {BEEP_STOP, atOnce},
            {PLAY_ANIM, atOnce},
            {WARDROBE_ADD, atOnce},
            {WARDROBE_REMOVE, atOnce},
            {WARDROBE_SET, atOnce},
            {SWITCH_ANIM, atOnce},
            {VIDBACK_SETTINGS, atOnce},
        };
        QHash<QString, Rule> byName;
        for (const auto& [name, rule] : rules) {
            byName.insert(QString(name).toLower(), rule);
        }
        return byName;
    }();
    return RULES;
}

} // namespace

WaysOn Of(const QString& command, const ICommandFacts& facts) {
    const auto rule = Rules().constFind(command.toLower());
    return rule == Rules().cend() ? WaysOn() : (*rule)(facts);
}

bool Knows(const QString& command) {
    return Rules().contains(command.toLower());
}

} // namespace CommandPaces

} // namespace Taleon
