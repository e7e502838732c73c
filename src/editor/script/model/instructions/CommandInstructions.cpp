/*
 * Reads the music, item, shake, zoom and choice commands, and writes all but the choice back as
 * script lines. Constructors fill in defaults, and the ToString methods choose between a short
 * form and named parameters. Where a default could hide what the script says, Written() decides: a
 * written value is neither replaced nor left out.
 */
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

QString ItemInstruction::ToString() const {
    // An item with nothing but its id takes the short form, such as "*item ring"; a title, name or
    // button calls for the full one.
    if (Title.isEmpty() && Name.isEmpty() && Button.isEmpty()) {
        return QStringLiteral("*item ") + Id;
    }
    return TableCommand::ToString();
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
    // A known type name or an integer literal stays as it is, so "2" is kept as text; anything
    // else, the empty text included, becomes POSITION.
    if (!ShakeTypeUtil::TryParse(ShakeType) && !IsIntLiteral(ShakeType)) {
        ShakeType = EnumName(Taleon::ShakeType::POSITION);
    }
    // Only a 0 that was not written becomes 1000. A script that says 0 keeps it, and vibrato
    // follows the same rule with 10.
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
    // True is the default here, so the parameter is needed only for false or for a written value.
    // The test for fadeOut below is the reverse: it is left out when false and not written.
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

// The position is read with StrictInt, as the background's zoom position is, while scale and time
// fall back to 1 and 1000.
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
    // A reset drops the position and scale from the line: with PosX at 5 and IsReset true, the 5
    // is gone once the line is read again. The time is written in both cases.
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

// The order decides when several flags are set: hair comes before clothes, and clothes before
// item. The choice's own text shows only when none is set.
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
