#pragma once

#include "editor/script/model/instructions/ScriptInstruction.h"

#include <algorithm>

namespace Taleon::Editor {

/// The command word of a line, as a template argument.
template <std::size_t N>
struct CommandWord {
    char Text[N];

    consteval CommandWord(const char (&text)[N]) { std::copy_n(text, N, Text); }
};

/// A command line whose word its class fixes, such as "camera" for "*camera".
template <CommandWord WORD>
class CommandInstruction : public IScriptInstruction {
public:
    QString Type() const override { return QString::fromLatin1(WORD.Text); }
};

/// "*music", "*ambient" and "*sound": a name alone, or a name with what to do with it.
class BaseMusicInstruction : public IScriptInstruction {
public:
    QString Name;
    QString Todo;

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

class CameraInstruction final : public CommandInstruction<"camera"> {
public:
    ScriptInt Pan;
    ScriptInt Duration;
    ScriptBool OutFade;

    explicit CameraInstruction(const CallParameters& parameters);
    QString ToString() const override;
};

class BeepInstruction final : public CommandInstruction<"beep"> {
public:
    QString Delay; ///< As written, normally with its double quotes.
    QString Repeat;
    ScriptBool Android;
    ScriptBool Ios;

    explicit BeepInstruction(const CallParameters& parameters);
    QString ToString() const override;
};

class CallPhoneInstruction final : public CommandInstruction<"callphone"> {
public:
    QString LeftActor;
    QString RightActor;
    QString Background;
    ScriptBool Incoming;

    explicit CallPhoneInstruction(const CallParameters& parameters);
    QString GetNavigatePreview() const override { return Background; }
    QString ToString() const override;
};

class EffectInstruction final : public CommandInstruction<"effect"> {
public:
    QString Effect;

    explicit EffectInstruction(const CallParameters& parameters);
    QString ToString() const override;
};

class ItemInstruction final : public CommandInstruction<"item"> {
public:
    QString Id;
    QString Title;
    QString Name;
    QString Button;

    explicit ItemInstruction(const CallParameters& parameters);
    QString GetNavigatePreview() const override { return Id; }
    QString ToString() const override;
};

/// Only read: the navigator lists labels.
class LabelInstruction final : public CommandInstruction<"label"> {
public:
    QString Name;

    explicit LabelInstruction(QString name) : Name(std::move(name)) {}
    QString GetNavigatePreview() const override { return Name; }
    QString ToString() const override { return {}; }
};

class PlayAnimInstruction final : public CommandInstruction<"playAnim"> {
public:
    QString Animation;

    explicit PlayAnimInstruction(const CallParameters& parameters);
    QString ToString() const override;
};

class RelationIfInstruction final : public CommandInstruction<"relationIf"> {
public:
    QString Actor1;
    QString Actor2;
    QString Branch;

    explicit RelationIfInstruction(const CallParameters& parameters);
    QString ToString() const override;
};

class ShakeBackgroundInstruction final : public CommandInstruction<"bShake"> {
public:
    QString Name;
    QString ShakeType;
    ScriptBool HideActor;
    ScriptInt Duration;
    int ForceX = 0;
    int ForceY = 0;
    ScriptInt Vibrato;
    ScriptInt Random;
    ScriptBool FadeOut;

    /// Throws FormatException for a force that is no integer.
    explicit ShakeBackgroundInstruction(const CallParameters& parameters);
    QString ToString() const override;
};

class TwitchInstruction final : public CommandInstruction<"twitch"> {
public:
    QString Actor;
    QString Title;
    ScriptInt Views;
    ScriptInt Viewers;
    ScriptBool Subscribed;

    explicit TwitchInstruction(const CallParameters& parameters);
    QString ToString() const override;
};

class VibrInstruction final : public CommandInstruction<"vibr"> {
public:
    QString Line;
    QString Repeat;

    explicit VibrInstruction(const CallParameters& parameters);
    QString ToString() const override;
};

class VideoSettingsInstruction final : public CommandInstruction<"videoSettings"> {
public:
    ScriptInt LockTime;
    ScriptBool Loop;

    explicit VideoSettingsInstruction(const CallParameters& parameters);
    QString ToString() const override;
};

class YoutubeInstruction final : public CommandInstruction<"youtube"> {
public:
    QString Actor;
    QString Channel;
    QString Title;
    ScriptInt Likes;
    ScriptInt Dislikes;
    ScriptInt Views;
    ScriptBool Subscribed;
    ScriptInt Subscribers;

    explicit YoutubeInstruction(const CallParameters& parameters);
    QString ToString() const override;
};

class ZoomInstruction final : public CommandInstruction<"zoom"> {
public:
    QString Background;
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
    QString ToString() const override { return {}; }
};

} // namespace Taleon::Editor
