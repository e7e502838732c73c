/*
 * Builds the command table on first use and answers questions about it. `Get` finds a registration
 * by its lower-case name, and `Contains` and `BuildParams` rest on it. `BuildParams` evaluates a
 * call's arguments and then lets the registration add what was left out. The list of calls passed
 * over in autoplay is kept apart from the table, so a new command has to be considered for both.
 */
#include "engine/method/CallRegistrations.h"

#include "engine/instruction/CallInstruction.h"
#include "engine/method/InstructionType.h"

namespace Taleon::CallRegistrations {
namespace {

// Some defaults hold the quote characters themselves; as integers they read 0.
constexpr auto EMPTY_QUOTES = R"("")";

/// Each command with its parameters, in positional order. How the story goes on after each is the game's to tell,
/// beside its handlers (game/story/calls/CommandPaces.h).
std::vector<CallRegistration> RegisterCalls() {
    using enum ParamContentType;
    std::vector<CallRegistration> calls;
    // Names are stored in lower case because `Get` lowers only the name it is asked for. The
    // reference returned points into the vector and may dangle after the next `add`, so each chain
    // of parameters is finished in its own statement.
    const auto add = [&calls](const QString& name) -> CallRegistration& { return calls.emplace_back(name.toLower()); };

    // `InstructionType::BACKGROUND` is the command's name, while the bare `BACKGROUND` is the
    // content type brought in by `using enum`. The order of the chain is the order in which
    // scripts may leave out names: "name" is position 0, "pan" 1, "in" 2 and "out" 3. Putting a
    // parameter in the middle would shift the later ones for calls written by position.
    add(InstructionType::BACKGROUND)
        .ContentParam("name", BACKGROUND)
        .Param("pan", -1)
        .Param("in", -1)
        .Param("out", -1)
        .Param("todo")
        .Param("shown")
        .Param("hidden");
    // The literal picks the overload and so the type of the default: 0 makes an integer, `false` a
    // boolean.
    add(InstructionType::CAMERA).Param("pan", 0).Param("duration", 0).Param("outfade", false);
    add(InstructionType::HERO_NAME).Param("default");
    add(InstructionType::ALT_NAME).Param("name");
    add(InstructionType::ALT_NAME_END);
    add(InstructionType::CHOOSE_ACTOR_NAME).ContentParam("actor", BACKGROUND).Param("default");
    // Without parameters `FillDefaults` adds nothing, and the call keeps just what the script
    // wrote.
    add(InstructionType::SHOW_AD);
    add(InstructionType::ITEM).ContentParam("id", ITEM).Param("title").Param("name").Param("button");
    add(InstructionType::MUSIC).ContentParam("name", MUSIC).Param("todo");
    add(InstructionType::AMBIENT).ContentParam("name", AMBIENT).Param("todo");
    add(InstructionType::SOUND).ContentParam("name", SOUND).Param("todo");
    add(InstructionType::SYSTEM).Param("text").Param("title").Param("align");
    // A call that gives only the actor gets a value of 0, not 1.
    add(InstructionType::RELATION_UP).ContentParam("actor", ACTOR).Param("value", 0);
    add(InstructionType::RELATION_DOWN).ContentParam("actor", ACTOR).Param("value", 0);
    add(InstructionType::RELATION_SET).ContentParam("actor", ACTOR).Param("value", 0);
    add(InstructionType::INSTAGRAM).Param("actor").ContentParam("photo", PHOTO).Param("text").Param("likes", 0);
    add(InstructionType::BLUR).Param("value", "off");
    add(InstructionType::INVENTORY)
        .ContentParam("item", CLOTHES)
        .Param("product")
        .Param("price", 0)
        .Param("actor", "hero");
    add(InstructionType::APPEARANCE).ContentParam("actor", ACTOR).ContentParam("name", APPEARANCE);
    // There is no actor parameter here, so the appearance is position 0, where `APPEARANCE` has it
    // at position 1. The two clothes commands below differ in the same way.
    add(InstructionType::HERO_APPEARANCE).ContentParam("name", APPEARANCE);
    add(InstructionType::CLOTHES).ContentParam("actor", ACTOR).ContentParam("name", CLOTHES);
    add(InstructionType::HERO_CLOTHES).ContentParam("name", CLOTHES);
    add(InstructionType::PHONE).Param("title");
    add(InstructionType::PHONE_END);
    // Each side falls back to "hero" by itself: a call with only "left" written still gets "hero"
    // on the right.
    add(InstructionType::CALL_PHONE)
        .ContentParam("left", ACTOR, "hero")
        .ContentParam("right", ACTOR, "hero")
        .ContentParam("background", BACKGROUND)
        .Param("incoming", true);
    add(InstructionType::CALL_PHONE_END);
    add(InstructionType::CALL_PHONE_SHOW);
    add(InstructionType::CALL_PHONE_HIDE);
    add(InstructionType::CONFIRM_LOOK).Param("change");
    // The counts default to -1, so a handler can tell a count left out from a written 0. The
    // "likes" of `INSTAGRAM` default to 0 and do not allow that.
    add(InstructionType::YOUTUBE)
        .ContentParam("actor", ACTOR, "hero")
        .Param("channel")
        .Param("title")
        .Param("likes", -1)
        .Param("dislikes", -1)
        .Param("views", -1)
        .Param("subscribed", false)
        .Param("subscribers", -1);
    add(InstructionType::YOUTUBE_OFF);
    add(InstructionType::TWITCH)
        .ContentParam("actor", ACTOR, "hero")
        .Param("title")
        .Param("views", -1)
        .Param("viewers", -1)
        .Param("subscribed", false);
    add(InstructionType::TWITCH_OFF);
    add(InstructionType::VIDEO_REC);
    add(InstructionType::VIDEO_REC_OFF);
    add(InstructionType::VIDEO_PLAYER).Param("title");
    add(InstructionType::VIDEO_PLAYER_OFF);
    add(InstructionType::ACTOR_NAME).ContentParam("actor", ACTOR).Param("name");
    add(InstructionType::EFFECT).ContentParam("effect", EFFECT);
    add(InstructionType::PROP_SET).ContentParam("name", PROPERTY).Param("value", 0);
    add(InstructionType::PROP_UP).ContentParam("name", PROPERTY).Param("value", 0);
    add(InstructionType::PROP_DOWN).ContentParam("name", PROPERTY).Param("value", 0);
    add(InstructionType::PROP_IF).ContentParam("left", PROPERTY).ContentParam("right", PROPERTY).Param("branch", false);
    add(InstructionType::RELATION_IF).Param("left").Param("right").Param("branch", false);
    add(InstructionType::RELATION_TYPE).ContentParam("actor", ACTOR).Param("type");
    add(InstructionType::RELATION_CHANGE).Param("actor").Param("type");
    add(InstructionType::NOTICE).Param("text");
    add(InstructionType::CHANGE_HERO).ContentParam("actor", ACTOR);
    // A call with no arguments gets `DEFAULT_BACK` at position 0 and a scale of 1, with
    // `DEFAULT_ZOOM_TIME`, which is 1000, as its time.
    add(InstructionType::ZOOM)
        .ContentParam("background", BACKGROUND, DEFAULT_BACK)
        .Param("posX", 0)
        .Param("posY", 0)
        .Param("scale", 1)
        .Param("time", DEFAULT_ZOOM_TIME);
    add(InstructionType::GLOBAL_GET).Param("id").Param("var").Param("default", 0);
    add(InstructionType::GLOBAL_SET).Param("id").Param("value", 0);
    add(InstructionType::SILHOUETTE).Param("actor").Param("isOn", false);
    // Of the two booleans, "hideActor" is on and "fadeOut" off unless the call says otherwise.
    add(InstructionType::BACKGROUND_SHAKE)
        .Param("type")
        .Param("hideActor", true)
        .Param("duration", 0)
        .Param("forceX", 0)
        .Param("forceY", 0)
        .Param("vibrato", 0)
        .Param("random", 0)
        .Param("fadeOut", false);
    add(InstructionType::BALLON).Param("actor").Param("posY", 0);
    add(InstructionType::SAVE_CUTSCENE).ContentParam("name", BACKGROUND).Param("group").Param("shown").Param("hidden");
    add(InstructionType::NEW_AD).Param("newbe", false).Param("category");
    add(InstructionType::VIBR).Param("line", EMPTY_QUOTES).Param("repeat", R"("1")");
    add(InstructionType::VIBR_STOP);
    // In these raw literals the parentheses are delimiters and the inner quotes belong to the
    // value, so the default of "delay" is five characters long: 500 and a quote on either side.
    add(InstructionType::BEEP)
        .Param("delay", R"("500")")
        .Param("repeat", R"("1")")
        .Param("android", true)
        .Param("ios", true);
    add(InstructionType::BEEP_STOP);
    add(InstructionType::PLAY_ANIM).Param("anim", EMPTY_QUOTES);
    add(InstructionType::WARDROBE_ADD).Param("name", "hero");
    add(InstructionType::WARDROBE_REMOVE).Param("name", "hero");
    add(InstructionType::WARDROBE_SET).Param("name", "hero").Param("active", true);
    add(InstructionType::SWITCH_ANIM).Param("name", EMPTY_QUOTES).Param("anim", EMPTY_QUOTES);
    add(InstructionType::VIDBACK_SETTINGS).Param("loop", false).Param("lockTime", 0);
    return calls;
}

} // namespace

const std::vector<CallRegistration>& All() {
    // Built once, at the first call, and never changed afterwards, so the pointers that `Get`
    // hands out stay valid until the program's statics are destroyed.
    static const std::vector<CallRegistration> CALLS = RegisterCalls();
    return CALLS;
}

bool Contains(const QString& name) {
    return Get(name) != nullptr;
}

const CallRegistration* Get(const QString& name) {
    // A linear search that gives the first match. "PhoneEnd" is lowered to "phoneend", which is
    // how `RegisterCalls` stored it.
    const auto found = std::ranges::find(All(), name.toLower(), &CallRegistration::Name);
    return found == All().end() ? nullptr : &*found;
}

// The arguments are evaluated first, since defaults fill only the names still absent. An unknown
// command is no error: its arguments come back as evaluated, without defaults.
CallParameters BuildParams(const CallInstruction& call, const IEvalContext& engine) {
    CallParameters parameters = call.BuildParams(engine);
    if (const CallRegistration* registration = Get(call.Method)) {
        registration->FillDefaults(parameters);
    }
    return parameters;
}

bool IsIgnoredInAutoplay(const QString& name) {
    using namespace InstructionType;
    // `using namespace` makes these the command names, so `EFFECT` here is the text "effect" and
    // not the content type that `RegisterCalls` means by it.
    static const QStringList AUTOPLAY_IGNORED_CALLS = {ZOOM,
                                                       VIDEO_REC_OFF,
                                                       CALL_PHONE_SHOW,
                                                       NOTICE,
                                                       TWITCH,
                                                       CALL_PHONE_HIDE,
                                                       RELATION_IF,
                                                       TWITCH_OFF,
                                                       PHONE,
                                                       PROP_IF,
                                                       YOUTUBE,
                                                       PHONE_END,
                                                       VIDEO_PLAYER,
                                                       YOUTUBE_OFF,
                                                       BLUR,
                                                       VIDEO_PLAYER_OFF,
                                                       CALL_PHONE,
                                                       INSTAGRAM,
                                                       VIDEO_REC,
                                                       CALL_PHONE_END,
                                                       EFFECT,
                                                       SYSTEM,
                                                       SHOW_AD};
    // The constants are in mixed case, so the comparison itself ignores case: "showad" matches
    // "showAd". A name that is not listed, known or not, gives false.
    return AUTOPLAY_IGNORED_CALLS.contains(name, Qt::CaseInsensitive);
}

} // namespace Taleon::CallRegistrations
