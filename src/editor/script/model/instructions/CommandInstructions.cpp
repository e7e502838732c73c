#include "editor/script/model/instructions/CommandInstructions.h"

#include "editor/script/model/instructions/LineWriter.h"
#include "engine/method/CallParameters.h"
#include "game/story/model/BackgroundShaker.h"

namespace Taleon::Editor {

using namespace ScriptValues;
using End = LineWriter::End;

namespace {

QString Command(const QString& type) {
    return u'*' + type;
}

} // namespace

BaseMusicInstruction::BaseMusicInstruction(QString type, const CallParameters& parameters)
    : Name(Text(parameters, "name")), Todo(Unquoted(parameters, "todo")), _type(std::move(type)) {}

QString BaseMusicInstruction::ToString() const {
    if (Todo.isEmpty()) {
        return Command(_type) + u' ' + Name;
    }
    return LineWriter(Command(_type)).PlainUnlessEmpty("name", Name).Quoted("todo", Todo, End::OPEN).Cleaned();
}

CameraInstruction::CameraInstruction(const CallParameters& parameters)
    : Pan(Int(parameters, "pan")), Duration(Int(parameters, "duration")), OutFade(Bool(parameters, "outfade")) {}

QString CameraInstruction::ToString() const {
    return LineWriter("*camera").Plain("pan", Pan).Plain("duration", Duration).Plain("outfade", OutFade).Cleaned();
}

BeepInstruction::BeepInstruction(const CallParameters& parameters)
    : Delay(Text(parameters, "delay")),
      Repeat(Text(parameters, "repeat")),
      Android(Bool(parameters, "android", true)),
      Ios(Bool(parameters, "ios", true)) {}

QString BeepInstruction::ToString() const {
    return LineWriter("*beep")
        .Plain("delay", Delay)
        .Plain("repeat", Repeat)
        .Plain("android", Android)
        .Plain("ios", Ios)
        .Text();
}

CallPhoneInstruction::CallPhoneInstruction(const CallParameters& parameters)
    : LeftActor(Text(parameters, "left")),
      RightActor(Text(parameters, "right")),
      Background(Text(parameters, "background")),
      Incoming(Bool(parameters, "incoming", true)) {}

QString CallPhoneInstruction::ToString() const {
    return LineWriter("*callphone")
        .PlainUnlessEmpty("left", LeftActor)
        .PlainUnlessEmpty("right", RightActor)
        .PlainUnlessEmpty("background", Background)
        .Plain("incoming", Incoming)
        .Text();
}

EffectInstruction::EffectInstruction(const CallParameters& parameters) : Effect(Unquoted(parameters, "effect")) {}

QString EffectInstruction::ToString() const {
    return LineWriter("*effect").QuotedUnlessEmpty("effect", Effect).Cleaned();
}

ItemInstruction::ItemInstruction(const CallParameters& parameters)
    : Id(Text(parameters, "id")),
      Title(Unquoted(parameters, "title")),
      Name(Unquoted(parameters, "name")),
      Button(Unquoted(parameters, "button")) {}

QString ItemInstruction::ToString() const {
    if (Title.isEmpty() && Name.isEmpty() && Button.isEmpty()) {
        return QStringLiteral("*item ") + Id;
    }
    return LineWriter("*item")
        .PlainUnlessEmpty("id", Id)
        .QuotedUnlessEmpty("title", Title)
        .QuotedUnlessEmpty("name", Name)
        .QuotedUnlessEmpty("button", Button, End::OPEN)
        .Cleaned();
}

PlayAnimInstruction::PlayAnimInstruction(const CallParameters& parameters) : Animation(Text(parameters, "anim")) {}

QString PlayAnimInstruction::ToString() const {
    return LineWriter("*playAnim").Plain("anim", Animation).Text();
}

RelationIfInstruction::RelationIfInstruction(const CallParameters& parameters)
    : Actor1(Text(parameters, "left")),
      Actor2(Text(parameters, "right")),
      Branch(Text(parameters, "branch", "False")) {}

QString RelationIfInstruction::ToString() const {
    return LineWriter("*relationIf")
        .PlainUnlessEmpty("left", Actor1)
        .PlainUnlessEmpty("right", Actor2)
        .PlainUnlessEmpty("branch", Branch.toLower(), End::OPEN)
        .Text();
}

ShakeBackgroundInstruction::ShakeBackgroundInstruction(const CallParameters& parameters)
    : Name(Text(parameters, "name")),
      ShakeType(Text(parameters, "type")),
      HideActor(Bool(parameters, "hideActor", true)),
      Duration(Int(parameters, "duration")),
      ForceX(StrictInt(parameters, "forceX")),
      ForceY(StrictInt(parameters, "forceY")),
      Vibrato(Int(parameters, "vibrato")),
      Random(Int(parameters, "random")),
      FadeOut(Bool(parameters, "fadeOut")) {
    if (Name.isEmpty()) {
        Name = QStringLiteral("bBlack");
    }
    if (!ShakeTypeUtil::TryParse(ShakeType) && !IsIntLiteral(ShakeType)) {
        ShakeType = EnumName(Taleon::ShakeType::POSITION);
    }
    if (Duration == 0 && !Duration.Written()) {
        Duration = 1000;
    }
    if (Vibrato == 0 && !Vibrato.Written()) {
        Vibrato = 10;
    }
}

QString ShakeBackgroundInstruction::ToString() const {
    LineWriter line("*bShake");
    line.Plain("name", Name).Plain("type", ShakeType);
    if (!HideActor || HideActor.Written()) {
        line.Plain("hideActor", HideActor);
    }
    line.Plain("duration", Duration)
        .SingleQuoted("forceX", QString::number(ForceX))
        .SingleQuoted("forceY", QString::number(ForceY))
        .Plain("vibrato", Vibrato)
        .Plain("random", Random);
    if (FadeOut || FadeOut.Written()) {
        line.Plain("fadeOut", FadeOut);
    }
    return line.Cleaned();
}

TwitchInstruction::TwitchInstruction(const CallParameters& parameters)
    : Actor(Text(parameters, "actor")),
      Title(BlankQuotes(Text(parameters, "title"))),
      Views(Int(parameters, "views", -1)),
      Viewers(Int(parameters, "viewers", -1)),
      Subscribed(Bool(parameters, "subscribed")) {}

QString TwitchInstruction::ToString() const {
    return LineWriter("*twitch")
        .PlainUnlessEmpty("actor", Actor)
        .QuotedUnlessEmpty("title", Title)
        .PlainUnlessNegative("views", Views)
        .PlainUnlessNegative("viewers", Viewers)
        .Plain("subscribed", Subscribed)
        .Cleaned();
}

VibrInstruction::VibrInstruction(const CallParameters& parameters)
    : Line(Text(parameters, "line")), Repeat(Text(parameters, "repeat")) {}

QString VibrInstruction::ToString() const {
    return LineWriter("*vibr").Plain("line", Line).Plain("repeat", Repeat).Text();
}

VideoSettingsInstruction::VideoSettingsInstruction(const CallParameters& parameters)
    : LockTime(Int(parameters, "lockTime")), Loop(Bool(parameters, "loop")) {}

QString VideoSettingsInstruction::ToString() const {
    return LineWriter("*videoSettings").Plain("loop", Loop).Plain("lockTime", LockTime).Text();
}

YoutubeInstruction::YoutubeInstruction(const CallParameters& parameters)
    : Actor(Text(parameters, "actor")),
      Channel(BlankQuotes(Text(parameters, "channel"))),
      Title(BlankQuotes(Text(parameters, "title"))),
      Likes(Int(parameters, "likes", -1)),
      Dislikes(Int(parameters, "dislikes", -1)),
      Views(Int(parameters, "views", -1)),
      Subscribed(Bool(parameters, "subscribed")),
      Subscribers(Int(parameters, "subscribers", -1)) {}

QString YoutubeInstruction::ToString() const {
    return LineWriter("*youtube")
        .PlainUnlessEmpty("actor", Actor)
        .QuotedUnlessEmpty("channel", Channel)
        .QuotedUnlessEmpty("title", Title)
        .PlainUnlessNegative("likes", Likes)
        .PlainUnlessNegative("dislikes", Dislikes)
        .PlainUnlessNegative("views", Views)
        .Plain("subscribed", Subscribed)
        .PlainUnlessNegative("subscribers", Subscribers)
        .Cleaned();
}

ZoomInstruction::ZoomInstruction(const CallParameters& parameters)
    : Background(Text(parameters, "background")),
      PosX(StrictInt(parameters, "posX")),
      PosY(StrictInt(parameters, "posY")),
      Scale(Int(parameters, "scale", 1)),
      Time(Int(parameters, "time", 1000)),
      IsReset(Bool(parameters, "reset")) {}

QString ZoomInstruction::ToString() const {
    LineWriter line("*zoom");
    line.Plain("background", Background).Plain("reset", IsReset);
    if (!IsReset) {
        line.SingleQuoted("posX", QString::number(PosX))
            .SingleQuoted("posY", QString::number(PosY))
            .Plain("scale", Scale);
    }
    return line.Plain("time", Time, End::OPEN).Cleaned();
}

ChoiceInstruction::ChoiceInstruction(QString text, const CallParameters& parameters)
    : Text(std::move(text)),
      Hair(Bool(parameters, "hair")),
      Clothes(Bool(parameters, "clothes")),
      Item(Bool(parameters, "item")) {}

QString ChoiceInstruction::GetNavigatePreview() const {
    if (Hair) {
        return QStringLiteral("HairChoice");
    }
    if (Clothes) {
        return QStringLiteral("ClothesChoice");
    }
    return Item ? QStringLiteral("ItemChoice") : Text;
}

} // namespace Taleon::Editor
