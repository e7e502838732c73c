#pragma once

#include "editor/script/model/instructions/ScriptInstruction.h"

namespace Taleon::Editor {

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

class CameraInstruction final : public IScriptInstruction {
public:
    ScriptInt Pan;
    ScriptInt Duration;
    ScriptBool OutFade;

    explicit CameraInstruction(const CallParameters& parameters);
    QString Type() const override { return QStringLiteral("camera"); }
    QString ToString() const override;
};

class BeepInstruction final : public IScriptInstruction {
public:
    QString Delay; ///< As written, normally with its double quotes.
    QString Repeat;
    ScriptBool Android;
    ScriptBool Ios;

    explicit BeepInstruction(const CallParameters& parameters);
    QString Type() const override { return QStringLiteral("beep"); }
    QString ToString() const override;
};

class CallPhoneInstruction final : public IScriptInstruction {
public:
    QString LeftActor;
    QString RightActor;
    QString Background;
    ScriptBool Incoming;

    explicit CallPhoneInstruction(const CallParameters& parameters);
    QString Type() const override { return QStringLiteral("callphone"); }
    QString GetNavigatePreview() const override { return Background; }
    QString ToString() const override;
};

class EffectInstruction final : public IScriptInstruction {
public:
    QString Effect;

    explicit EffectInstruction(const CallParameters& parameters);
    QString Type() const override { return QStringLiteral("effect"); }
    QString ToString() const override;
};

class ItemInstruction final : public IScriptInstruction {
public:
    QString Id;
    QString Title;
    QString Name;
    QString Button;

    explicit ItemInstruction(const CallParameters& parameters);
    QString Type() const override { return QStringLiteral("item"); }
    QString GetNavigatePreview() const override { return Id; }
    QString ToString() const override;
};

/// Only read: the navigator lists labels.
class LabelInstruction final : public IScriptInstruction {
public:
    QString Name;

    explicit LabelInstruction(QString name) : Name(std::move(name)) {}
    QString Type() const override { return QStringLiteral("label"); }
    QString GetNavigatePreview() const override { return Name; }
    QString ToString() const override { return {}; }
};

class PlayAnimInstruction final : public IScriptInstruction {
public:
    QString Animation;

    explicit PlayAnimInstruction(const CallParameters& parameters);
    QString Type() const override { return QStringLiteral("playAnim"); }
    QString ToString() const override;
};

class RelationIfInstruction final : public IScriptInstruction {
public:
    QString Actor1;
    QString Actor2;
    QString Branch;

    explicit RelationIfInstruction(const CallParameters& parameters);
    QString Type() const override { return QStringLiteral("relationIf"); }
    QString ToString() const override;
};

class ShakeBackgroundInstruction final : public IScriptInstruction {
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
    QString Type() const override { return QStringLiteral("bShake"); }
    QString ToString() const override;
};

class TwitchInstruction final : public IScriptInstruction {
public:
    QString Actor;
    QString Title;
    ScriptInt Views;
    ScriptInt Viewers;
    ScriptBool Subscribed;

    explicit TwitchInstruction(const CallParameters& parameters);
    QString Type() const override { return QStringLiteral("twitch"); }
    QString ToString() const override;
};

class VibrInstruction final : public IScriptInstruction {
public:
    QString Line;
    QString Repeat;

    explicit VibrInstruction(const CallParameters& parameters);
    QString Type() const override { return QStringLiteral("vibr"); }
    QString ToString() const override;
};

class VideoSettingsInstruction final : public IScriptInstruction {
public:
    ScriptInt LockTime;
    ScriptBool Loop;

    explicit VideoSettingsInstruction(const CallParameters& parameters);
    QString Type() const override { return QStringLiteral("videoSettings"); }
    QString ToString() const override;
};

class YoutubeInstruction final : public IScriptInstruction {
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
    QString Type() const override { return QStringLiteral("youtube"); }
    QString ToString() const override;
};

class ZoomInstruction final : public IScriptInstruction {
public:
    QString Background;
    int PosX = 0;
    int PosY = 0;
    ScriptInt Scale;
    ScriptInt Time;
    ScriptBool IsReset;

    /// Throws FormatException for a position that is no integer.
    explicit ZoomInstruction(const CallParameters& parameters);
    QString Type() const override { return QStringLiteral("zoom"); }
    QString ToString() const override;
};

/// Only read: the navigator lists choices. `Text` is the text before the first pipe, untrimmed.
class ChoiceInstruction final : public IScriptInstruction {
public:
    QString Text;
    ScriptBool Hair;
    ScriptBool Clothes;
    ScriptBool Item;

    ChoiceInstruction(QString text, const CallParameters& parameters);
    QString Type() const override { return QStringLiteral("choice"); }
    QString GetNavigatePreview() const override;
    QString ToString() const override { return {}; }
};

} // namespace Taleon::Editor
