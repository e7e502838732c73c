/*
 * Models script commands as small value classes that fill their fields from the parameters of one
 * line and turn them back into text. Most of them hold a constexpr LINE table, and TableCommand
 * uses it both ways: the constructor calls ReadValues, and ToString walks the same entries. Table
 * order is therefore output order, and moving an entry changes the written line. Commands that a
 * table does not fit declare their own constructor and ToString, while labels and choices give
 * back an empty text.
 */
#pragma once

#include "editor/script/model/instructions/LineValues.h"

#include <algorithm>

namespace Taleon::Editor {

/// The command word of a line, as a template argument.
template <std::size_t N>
struct CommandWord {
    // Public, because a class type used as a template argument may have no private members. N
    // counts the closing zero, so "camera" gives N = 7.
    char Text[N];

    // Left implicit so that a bare literal can be the template argument, as in
    // CommandInstruction<"label">. All N characters are copied, since fromLatin1 finds the end of
    // the word by its closing zero.
    consteval CommandWord(const char (&text)[N]) { std::copy_n(text, N, Text); }
};

/// A command line whose word its class fixes, such as "camera" for "*camera".
template <CommandWord WORD>
class CommandInstruction : public IScriptInstruction {
public:
    QString Type() const override { return QString::fromLatin1(WORD.Text); }
};

/// A command line whose values are all in its class's `LINE` table (see `LineValues`).
template <class Self, CommandWord WORD>
class TableCommand : public CommandInstruction<WORD>, protected LineValues {
public:
    // The cast reaches the fields and the LINE table of the derived class, so Self must be the
    // very class that derives from this one. Type needs `this->` because it comes from a base that
    // depends on WORD.
    QString ToString() const override { return WriteAll(static_cast<const Self&>(*this), u'*' + this->Type()); }

protected:
    /// Fills the fields from the line; the class's constructor calls it once they exist.
    void ReadValues(const CallParameters& parameters) { ReadAll(static_cast<Self&>(*this), parameters); }
};

/// "*music", "*ambient" and "*sound": a name alone, or a name with what to do with it.
class BaseMusicInstruction : public IScriptInstruction {
public:
    QString Name;
    QString Todo;

    // `type` is the command word without its star; the final classes below differ only in the word
    // they pass.
    BaseMusicInstruction(QString type, const CallParameters& parameters);

    QString Type() const override { return _type; }
    QString ToString() const override;

private:
    QString _type;
};

class MusicInstruction final : public BaseMusicInstruction {
public:
    explicit MusicInstruction(const CallParameters& parameters) : BaseMusicInstruction("music", parameters) {}
};

class AmbientInstruction final : public BaseMusicInstruction {
public:
    explicit AmbientInstruction(const CallParameters& parameters) : BaseMusicInstruction("ambient", parameters) {}
};

class SoundInstruction final : public BaseMusicInstruction {
public:
    explicit SoundInstruction(const CallParameters& parameters) : BaseMusicInstruction("sound", parameters) {}
};

class CameraInstruction final : public TableCommand<CameraInstruction, "camera"> {
public:
    ScriptInt Pan;
    ScriptInt Duration;
    ScriptBool OutFade;

    // Plain entries carry no condition, so all three pieces are written even if the line lacked
    // them. A missing number is read with the fallback 0, a missing flag with false.
    static constexpr auto LINE =
        Line(Finish::CLEANED, Plain("pan", &CameraInstruction::Pan), Plain("duration", &CameraInstruction::Duration),
             Plain("outfade", &CameraInstruction::OutFade));

    explicit CameraInstruction(const CallParameters& parameters) { ReadValues(parameters); }
};

class BeepInstruction final : public TableCommand<BeepInstruction, "beep"> {
public:
    QString Delay; ///< As written, normally with its double quotes.
    QString Repeat;
    ScriptBool Android;
    ScriptBool Ios;

    // A line that names neither platform reads as true for both, and both flags are then written
    // out. An empty Repeat still leaves its piece, as "repeat=". Delay is a Plain entry because
    // its quotes belong to the value; a quoted entry would add a second pair.
    static constexpr auto LINE =
        Line(Finish::AS_WRITTEN, Plain("delay", &BeepInstruction::Delay), Plain("repeat", &BeepInstruction::Repeat),
             Plain("android", &BeepInstruction::Android).Or(true), Plain("ios", &BeepInstruction::Ios).Or(true));

    explicit BeepInstruction(const CallParameters& parameters) { ReadValues(parameters); }
};

class CallPhoneInstruction final : public TableCommand<CallPhoneInstruction, "callphone"> {
public:
    QString LeftActor;
    QString RightActor;
    QString Background;
    ScriptBool Incoming;

    // Empty actors and an empty background leave no piece, but incoming is written in each case
    // and falls back to true when the line lacks it.
    static constexpr auto LINE = Line(Finish::AS_WRITTEN, PlainUnlessEmpty("left", &CallPhoneInstruction::LeftActor),
                                      PlainUnlessEmpty("right", &CallPhoneInstruction::RightActor),
                                      PlainUnlessEmpty("background", &CallPhoneInstruction::Background),
                                      Plain("incoming", &CallPhoneInstruction::Incoming).Or(true));

    explicit CallPhoneInstruction(const CallParameters& parameters) { ReadValues(parameters); }
    QString GetNavigatePreview() const override { return Background; }
};

class EffectInstruction final : public TableCommand<EffectInstruction, "effect"> {
public:
    QString Effect;

    // Effect holds the bare text: reading takes off one enclosing pair of quotes and writing puts
    // a pair back. Code that sets the field must not add quotes of its own.
    static constexpr auto LINE = Line(Finish::CLEANED, QuotedUnlessEmpty("effect", &EffectInstruction::Effect));

    explicit EffectInstruction(const CallParameters& parameters) { ReadValues(parameters); }
};

class ItemInstruction final : public TableCommand<ItemInstruction, "item"> {
public:
    QString Id;
    QString Title;
    QString Name;
    QString Button;

    // Button is open and comes last, so the built line stops right after button="Take" with no
    // blank behind it. If Button is empty, the blank that closes the piece before it stays until
    // the clean-up.
    static constexpr auto LINE =
        Line(Finish::CLEANED, PlainUnlessEmpty("id", &ItemInstruction::Id),
             QuotedUnlessEmpty("title", &ItemInstruction::Title), QuotedUnlessEmpty("name", &ItemInstruction::Name),
             QuotedUnlessEmpty("button", &ItemInstruction::Button).Open());

    explicit ItemInstruction(const CallParameters& parameters) { ReadValues(parameters); }
    QString GetNavigatePreview() const override { return Id; }
    /// "*item id" alone while nothing else is set.
    QString ToString() const override;
};

/// Only read: the navigator lists labels.
class LabelInstruction final : public CommandInstruction<"label"> {
public:
    QString Name;

    explicit LabelInstruction(QString name) : Name(std::move(name)) {}
    QString GetNavigatePreview() const override { return Name; }
    // Writing this result over the source line would lose the label.
    QString ToString() const override { return {}; }
};

class PlayAnimInstruction final : public TableCommand<PlayAnimInstruction, "playAnim"> {
public:
    QString Animation;

    // An empty animation is still written, as "anim=".
    static constexpr auto LINE = Line(Finish::AS_WRITTEN, Plain("anim", &PlayAnimInstruction::Animation));

    explicit PlayAnimInstruction(const CallParameters& parameters) { ReadValues(parameters); }
};

class RelationIfInstruction final : public TableCommand<RelationIfInstruction, "relationIf"> {
public:
    QString Actor1;
    QString Actor2;
    QString Branch;

    // Lower-casing applies to writing only: a line without a branch leaves "False" in the field
    // and is written as branch=false. Code that compares Branch must allow for either case. The
    // entry is open, so the line ends without a blank.
    static constexpr auto LINE =
        Line(Finish::AS_WRITTEN, PlainUnlessEmpty("left", &RelationIfInstruction::Actor1),
             PlainUnlessEmpty("right", &RelationIfInstruction::Actor2),
             PlainUnlessEmpty("branch", &RelationIfInstruction::Branch).Or("False").LowerCased().Open());

    explicit RelationIfInstruction(const CallParameters& parameters) { ReadValues(parameters); }
};

// Has no LINE table, because its forces are plain ints and the static_assert in LineValues rejects
// such fields. A new field must be added by hand to both the constructor and ToString.
class ShakeBackgroundInstruction final : public CommandInstruction<"bShake"> {
public:
    QString Name;
    QString ShakeType;
    ScriptBool HideActor;
    ScriptInt Duration;
    // A plain int has no room for a text kept from the line, as ScriptInt has, so a malformed
    // force cannot be carried along and ends in the exception named below.
    int ForceX = 0;
    int ForceY = 0;
    ScriptInt Vibrato;
    ScriptInt Random;
    ScriptBool FadeOut;

    /// Throws FormatException for a force that is no integer.
    explicit ShakeBackgroundInstruction(const CallParameters& parameters);
    QString ToString() const override;
};

class TwitchInstruction final : public TableCommand<TwitchInstruction, "twitch"> {
public:
    QString Actor;
    QString Title;
    ScriptInt Views;
    ScriptInt Viewers;
    ScriptBool Subscribed;

    // The two counts read as -1 when absent and are then left out, so 0 is a real count and is
    // written as views=0. BlankQuotes keeps inner quotes from cutting the quoted title short: the
    // value "My "live" show" becomes My  live  show, with two blanks where each inner quote met a
    // blank.
    static constexpr auto LINE = Line(Finish::CLEANED, PlainUnlessEmpty("actor", &TwitchInstruction::Actor),
                                      QuotedUnlessEmpty("title", &TwitchInstruction::Title).BlankQuotes(),
                                      PlainUnlessNegative("views", &TwitchInstruction::Views),
                                      PlainUnlessNegative("viewers", &TwitchInstruction::Viewers),
                                      Plain("subscribed", &TwitchInstruction::Subscribed));

    explicit TwitchInstruction(const CallParameters& parameters) { ReadValues(parameters); }
};

class VibrInstruction final : public TableCommand<VibrInstruction, "vibr"> {
public:
    QString Line;
    QString Repeat;

    // The field named Line hides the inherited function of that name, so the table has to call it
    // as LineValues::Line.
    static constexpr auto LINE = LineValues::Line(Finish::AS_WRITTEN, Plain("line", &VibrInstruction::Line),
                                                  Plain("repeat", &VibrInstruction::Repeat));

    explicit VibrInstruction(const CallParameters& parameters) { ReadValues(parameters); }
};

class VideoSettingsInstruction final : public TableCommand<VideoSettingsInstruction, "videoSettings"> {
public:
    ScriptInt LockTime;
    ScriptBool Loop;

    // The loop piece comes first although LockTime is declared first; the table alone decides the
    // order of the line.
    static constexpr auto LINE = Line(Finish::AS_WRITTEN, Plain("loop", &VideoSettingsInstruction::Loop),
                                      Plain("lockTime", &VideoSettingsInstruction::LockTime));

    explicit VideoSettingsInstruction(const CallParameters& parameters) { ReadValues(parameters); }
};

class YoutubeInstruction final : public TableCommand<YoutubeInstruction, "youtube"> {
public:
    QString Actor;
    QString Channel;
    QString Title;
    ScriptInt Likes;
    ScriptInt Dislikes;
    ScriptInt Views;
    ScriptBool Subscribed;
    ScriptInt Subscribers;

    // Each of the four counts is tested by itself: a line with likes=10 and no other count is
    // written without dislikes, views or subscribers. Subscribed has no such test and is written
    // even when false.
    static constexpr auto LINE = Line(Finish::CLEANED, PlainUnlessEmpty("actor", &YoutubeInstruction::Actor),
                                      QuotedUnlessEmpty("channel", &YoutubeInstruction::Channel).BlankQuotes(),
                                      QuotedUnlessEmpty("title", &YoutubeInstruction::Title).BlankQuotes(),
                                      PlainUnlessNegative("likes", &YoutubeInstruction::Likes),
                                      PlainUnlessNegative("dislikes", &YoutubeInstruction::Dislikes),
                                      PlainUnlessNegative("views", &YoutubeInstruction::Views),
                                      Plain("subscribed", &YoutubeInstruction::Subscribed),
                                      PlainUnlessNegative("subscribers", &YoutubeInstruction::Subscribers));

    explicit YoutubeInstruction(const CallParameters& parameters) { ReadValues(parameters); }
};

class ZoomInstruction final : public CommandInstruction<"zoom"> {
public:
    QString Background;
    // Plain ints like the forces of ShakeBackgroundInstruction, and for the same reason this class
    // has no table.
    int PosX = 0;
    int PosY = 0;
    ScriptInt Scale;
    ScriptInt Time;
    ScriptBool IsReset;

    /// Throws FormatException for a position that is no integer.
    explicit ZoomInstruction(const CallParameters& parameters);
    QString ToString() const override;
};

/// Only read: the navigator lists choices. `Text` is the text before the first pipe, untrimmed.
class ChoiceInstruction final : public CommandInstruction<"choice"> {
public:
    QString Text;
    ScriptBool Hair;
    ScriptBool Clothes;
    ScriptBool Item;

    ChoiceInstruction(QString text, const CallParameters& parameters);
    QString GetNavigatePreview() const override;
    // As with a label, this empty text cannot replace the source line.
    QString ToString() const override { return {}; }
};

} // namespace Taleon::Editor
