/*
 * Holds the script spelling of each keyword and command as a constant, so that the command table
 * and the autoplay list name a command the same way. The constants are compile-time views of
 * Latin-1 literals, and a `QString` is made from one only where it is needed, as when
 * `RegisterCalls` adds a command.
 */
#pragma once

#include <QString>

/// The names of the keywords and commands, as scripts spell them.
namespace Taleon::InstructionType {

// The names from here to `LABEL` are not in the command table, so `CallRegistrations::Contains` is
// false for them.
inline constexpr QLatin1String CHOICE{"choice"};
// The plain option has no prefix in scripts: it is "option", not "textOption".
inline constexpr QLatin1String TEXT_OPTION{"option"};
inline constexpr QLatin1String ITEM_OPTION{"itemOption"};
inline constexpr QLatin1String HAIR_OPTION{"hairOption"};
inline constexpr QLatin1String CLOTHES_OPTION{"clothesOption"};
inline constexpr QLatin1String ACCESSORIES_OPTION{"accessoriesOption"};
// Shortened in scripts to "backOption", while the command `BACKGROUND` is spelled in full.
inline constexpr QLatin1String BACKGROUND_OPTION{"backOption"};
inline constexpr QLatin1String ACTOR_OPTION{"actorOption"};
inline constexpr QLatin1String CHARACTER_OPTION{"characterOption"};
inline constexpr QLatin1String HERO_OPTION{"heroOption"};
inline constexpr QLatin1String LABEL{"label"};

// Each name from here on is registered in `RegisterCalls`. A command added here alone stays
// unknown to `Get` until it is registered there too. Two names that differ only in case would
// collide, because the table stores them in lower case and a search stops at the first.
inline constexpr QLatin1String CONFIRM_LOOK{"confirmLook"};
inline constexpr QLatin1String PHONE{"phone"};
inline constexpr QLatin1String PHONE_END{"phoneEnd"};
// Written with a small "p", unlike the constant's two words. Lookup ignores case, so a script's
// "callPhone" finds it as well.
inline constexpr QLatin1String CALL_PHONE{"callphone"};
inline constexpr QLatin1String CALL_PHONE_END{"callphoneEnd"};
inline constexpr QLatin1String CALL_PHONE_SHOW{"callphoneShow"};
inline constexpr QLatin1String CALL_PHONE_HIDE{"callphoneHide"};
// `ParamContentType` has a member of this name too, as it has for `ITEM`, `MUSIC`, `SOUND` and
// some others. Code that brings in that enum has to qualify the command name.
inline constexpr QLatin1String BACKGROUND{"background"};
inline constexpr QLatin1String CAMERA{"camera"};
inline constexpr QLatin1String HERO_NAME{"heroName"};
inline constexpr QLatin1String ALT_NAME{"altName"};
inline constexpr QLatin1String ALT_NAME_END{"altNameEnd"};
inline constexpr QLatin1String CHOOSE_ACTOR_NAME{"chooseActorName"};
inline constexpr QLatin1String SHOW_AD{"showAd"};
inline constexpr QLatin1String NEW_AD{"newAd"};
inline constexpr QLatin1String ITEM{"item"};
inline constexpr QLatin1String MUSIC{"music"};
inline constexpr QLatin1String AMBIENT{"ambient"};
inline constexpr QLatin1String SOUND{"sound"};
inline constexpr QLatin1String SYSTEM{"system"};
inline constexpr QLatin1String RELATION_UP{"relationUp"};
inline constexpr QLatin1String RELATION_DOWN{"relationDown"};
inline constexpr QLatin1String RELATION_SET{"relationSet"};
inline constexpr QLatin1String RELATION_TYPE{"relationType"};
inline constexpr QLatin1String RELATION_CHANGE{"relationChange"};
inline constexpr QLatin1String INSTAGRAM{"instagram"};
inline constexpr QLatin1String BLUR{"blur"};
inline constexpr QLatin1String INVENTORY{"inventory"};
inline constexpr QLatin1String SAVE_CUTSCENE{"saveCutscene"};
inline constexpr QLatin1String APPEARANCE{"appearance"};
inline constexpr QLatin1String HERO_APPEARANCE{"heroAppearance"};
inline constexpr QLatin1String CLOTHES{"clothes"};
inline constexpr QLatin1String HERO_CLOTHES{"heroClothes"};
inline constexpr QLatin1String YOUTUBE{"youtube"};
inline constexpr QLatin1String YOUTUBE_OFF{"youtubeOff"};
inline constexpr QLatin1String TWITCH{"twitch"};
inline constexpr QLatin1String TWITCH_OFF{"twitchOff"};
inline constexpr QLatin1String VIDEO_REC{"videoRec"};
inline constexpr QLatin1String VIDEO_REC_OFF{"videoRecOff"};
inline constexpr QLatin1String VIDEO_PLAYER{"videoPlayer"};
inline constexpr QLatin1String VIDEO_PLAYER_OFF{"videoPlayerOff"};
inline constexpr QLatin1String ACTOR_NAME{"actorName"};
inline constexpr QLatin1String EFFECT{"effect"};
inline constexpr QLatin1String PROP_SET{"propSet"};
inline constexpr QLatin1String PROP_UP{"propUp"};
inline constexpr QLatin1String PROP_DOWN{"propDown"};
inline constexpr QLatin1String PROP_IF{"propIf"};
inline constexpr QLatin1String RELATION_IF{"relationIf"};
inline constexpr QLatin1String NOTICE{"notice"};
inline constexpr QLatin1String CHANGE_HERO{"changeHero"};
inline constexpr QLatin1String ZOOM{"zoom"};
inline constexpr QLatin1String GLOBAL_GET{"globalGet"};
inline constexpr QLatin1String GLOBAL_SET{"globalSet"};
inline constexpr QLatin1String SILHOUETTE{"silhouette"};
// The spelling is "bShake", which the constant's name does not suggest; searching scripts for
// "backgroundShake" would miss it.
inline constexpr QLatin1String BACKGROUND_SHAKE{"bShake"};
inline constexpr QLatin1String BALLON{"ballon"};
inline constexpr QLatin1String VIBR{"vibr"};
inline constexpr QLatin1String VIBR_STOP{"vibrStop"};
inline constexpr QLatin1String BEEP{"beep"};
inline constexpr QLatin1String BEEP_STOP{"beepStop"};
inline constexpr QLatin1String PLAY_ANIM{"playAnim"};
inline constexpr QLatin1String WARDROBE_ADD{"wardrobeAdd"};
inline constexpr QLatin1String WARDROBE_REMOVE{"wardrobeRemove"};
inline constexpr QLatin1String WARDROBE_SET{"wardrobeSet"};
inline constexpr QLatin1String SWITCH_ANIM{"switchAnim"};
// Scripts write "videoSettings". As with the others, the text is what calls are matched by, so
// changing it would leave existing scripts with an unknown command, while renaming the constant
// affects only the code.
inline constexpr QLatin1String VIDBACK_SETTINGS{"videoSettings"};

} // namespace Taleon::InstructionType
