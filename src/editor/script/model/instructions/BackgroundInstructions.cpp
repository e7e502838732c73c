/*
 * Reads the background commands from their call parameters and writes them back as script lines.
 * The base constructor takes the name and the element lists, and each subclass then reads its own
 * parameters. For writing, the base ToString fixes the order: command word, name, the subclass's
 * part from AppendAdditionalProperties, then shown and hidden.
 */
#include "editor/script/model/instructions/BackgroundInstructions.h"

#include "editor/script/model/instructions/LineWriter.h"
#include "engine/method/CallParameters.h"

namespace Taleon::Editor {

using namespace ScriptValues;

// A set parsed from the empty text holds one empty name, so IsEmpty is false for it while HasNames
// is false too. That is why ToString asks HasNames.
ElementSet ElementSet::Parse(const QString& joined) {
    ElementSet set;
    for (const QString& name : joined.split(u'+')) {
        set.Add(name);
    }
    return set;
}

void ElementSet::Add(const QString& name) {
    if (!_names.contains(name)) {
        _names.append(name);
    }
}

// The quotes come off before the split; otherwise "a+b" in quotes would leave one stuck to the
// first name and one to the last.
BaseBackgroundInstruction::BaseBackgroundInstruction(const CallParameters& parameters)
    : Name(Text(parameters, "name")),
      Shown(ElementSet::Parse(RemoveQuotes(Text(parameters, "shown")))),
      Hidden(ElementSet::Parse(RemoveQuotes(Text(parameters, "hidden")))) {}

QString BaseBackgroundInstruction::ToString() const {
    LineWriter line(GetInstructionType());
    line.PlainUnlessEmpty("name", Name);
    AppendAdditionalProperties(line);
    if (Shown.HasNames()) {
        line.Quoted("shown", Shown.Join());
    }
    if (Hidden.HasNames()) {
        line.Quoted("hidden", Hidden.Join(), LineWriter::End::OPEN);
    }
    return line.Cleaned();
}

// For pan, in and out, -1 stands for "not given", because 0 is a value of its own: an In of 0 is
// still written.
BackgroundInstruction::BackgroundInstruction(const CallParameters& parameters)
    : BaseBackgroundInstruction(parameters),
      Pan(Int(parameters, "pan", -1)),
      Todo(Unquoted(parameters, "todo")),
      In(Int(parameters, "in", -1)),
      Out(Int(parameters, "out", -1)),
      IsPreZoom(Bool(parameters, "prezoom")),
      ZoomPosX(StrictInt(parameters, "zoomx")),
      ZoomPosY(StrictInt(parameters, "zoomy")),
      ZoomScale(Int(parameters, "zoomscale")) {}

void BackgroundInstruction::AppendAdditionalProperties(LineWriter& line) const {
    line.PlainUnlessNegative("pan", Pan);
    // An entrance time would be lost under a pre-zoom, so it is left out.
    if ((In >= 0 || In.Written()) && !IsPreZoom) {
        line.Plain("in", In);
    }
    line.PlainUnlessNegative("out", Out);
    line.QuotedUnlessEmpty("todo", Todo);
    // A written prezoom is put back as it stands, even when it is false, and the zoom values go
    // with it. A flag set without a written form goes out as true.
    if (IsPreZoom || IsPreZoom.Written()) {
        // Between single quotes a minus sign survives the line parser.
        line.Plain("prezoom", IsPreZoom.Written() ? IsPreZoom : ScriptBool(true))
            .SingleQuoted("zoomx", QString::number(ZoomPosX))
            .SingleQuoted("zoomy", QString::number(ZoomPosY))
            .Plain("zoomscale", ZoomScale);
    }
}

CutsceneInstruction::CutsceneInstruction(const CallParameters& parameters)
    : BaseBackgroundInstruction(parameters), Group(BlankQuotes(Text(parameters, "group"))) {}

void CutsceneInstruction::AppendAdditionalProperties(LineWriter& line) const {
    line.QuotedUnlessEmpty("group", Group);
}

SwitchAnimInstruction::SwitchAnimInstruction(const CallParameters& parameters)
    : BaseBackgroundInstruction(parameters), Animation(BlankQuotes(Text(parameters, "anim"))) {}

// An empty animation leaves the parameter out, and the line keeps only its name and element lists.
void SwitchAnimInstruction::AppendAdditionalProperties(LineWriter& line) const {
    line.QuotedUnlessEmpty("anim", Animation);
}

} // namespace Taleon::Editor
