/*
 * Checks how a script line becomes an editable instruction and how that instruction is written
 * back as text. Each test passes lines through InstructionService::Parse and then compares the
 * written text, looks at the typed fields, or changes a field and writes again. The table tests go
 * through Write, which needs no concrete type, while the field tests go through Read, which casts
 * to one. Written text is compared exactly, so letter case, quotes and trailing blanks are part of
 * what the tests hold fixed.
 */
#include "editor/script/model/instructions/BackgroundInstructions.h"
#include "editor/script/model/instructions/CommandInstructions.h"
#include "editor/script/model/instructions/OptionInstructions.h"
#include "editor/script/service/InstructionService.h"

#include <gtest/gtest.h>

namespace Taleon::Editor {
namespace {

QString Write(const QString& line) {
    const Ref<IScriptInstruction> instruction = InstructionService::Parse(line);
    return instruction ? instruction->ToString() : QStringLiteral("<none>");
}

// T has to be the class that Parse builds for the line, since the cast is what gives access to its
// fields. The check is not fatal: it records the offending line and the Ref is returned either
// way.
template <class T>
Ref<T> Read(const QString& line) {
    const Ref<T> instruction = InstructionService::Parse(line).As<T>();
    EXPECT_TRUE(instruction) << line.toStdString();
    return instruction;
}

// Written serves twice: as the expected output for Line, and as an input that has to reproduce
// itself.
struct WriteCase {
    const char* Line;
    const char* Written;
};

// One row per line kind: what the instruction writes for the line, byte for byte.
TEST(ScriptInstructions, WriteTheirCanonicalLines) {
    // The rows fix several rules at once. Positional values gain names (*background bg1 becomes
    // name=bg1), and defaults are spelled out (*camera gets pan=0 duration=0 outfade=False).
    // Repeated list entries collapse, so a+b+a is written a+b. Some values suppress others:
    // prezoom=true drops in=500, and reset=true on *zoom drops the positions and the scale. An
    // unknown shake type such as wobble falls back to POSITION. Quoting can depend on whether a
    // value was given: a bare *beep writes delay="500", while delay=300 stays unquoted.
    const WriteCase cases[] = {
        {"*background bg1", "*background name=bg1 "},
        {"*background bg1 pan=5 in=500 out=300 todo=\"fix sky\"",
         "*background name=bg1 pan=5 in=500 out=300 todo=\"fix sky\" "},
        {"*background bg1 prezoom=true in=500 zoomx='-15' zoomy=20 zoomscale=3",
         "*background name=bg1 prezoom=True zoomx='-15' zoomy='20' zoomscale=3 "},
        {"*background bg1 shown=\"a+b+a\" hidden=c", "*background name=bg1 shown=\"a+b\" hidden=\"c\""},
        {"*background bg1 shown=\" +a\"", "*background name=bg1 "},
        {"*saveCutscene bg1 sea", "*saveCutscene name=bg1 group=\"sea\" "},
        {"*switchAnim", "*switchAnim name=\"\" "},
        {"*switchAnim uni1 open", "*switchAnim name=uni1 anim=\"open\" "},
        {"*music theme", "*music theme"},
        {"*music theme todo=stop", "*music name=theme todo=\"stop\""},
        {"*ambient sea todo=\"fade out\"", "*ambient name=sea todo=\"fade out\""},
        {"*sound", "*sound "},
        {"*camera", "*camera pan=0 duration=0 outfade=False "},
        {"*beep", "*beep delay=\"500\" repeat=\"1\" android=True ios=True "},
        {"*beep delay=300 repeat=(-1)", "*beep delay=300 repeat=(-1) android=True ios=True "},
        {"*callphone", "*callphone left=hero right=hero incoming=True "},
        {"*callphone Anna Bob bRoom false", "*callphone left=Anna right=Bob background=bRoom incoming=False "},
        {"*effect rain", "*effect effect=\"rain\" "},
        {"*effect", "*effect "},
        {"*item iKey", "*item iKey"},
        {"*item id=x title=\"A b\"", "*item id=x title=\"A b\" "},
        {"*item iKey \"Key\" \"Old key\" \"Take\"", "*item id=iKey title=\"Key\" name=\"Old key\" button=\"Take\""},
        {"*playAnim", "*playAnim anim=\"\" "},
        {"*relationIf Anna Bob", "*relationIf left=Anna right=Bob branch=false"},
        {"*bShake", "*bShake name=bBlack type=POSITION duration=1000 forceX='0' forceY='0' vibrato=10 random=0 "},
        {"*bShake rotation hideActor=false fadeOut=true forceX='-5'",
         "*bShake name=bBlack type=rotation hideActor=False duration=1000 forceX='-5' forceY='0' vibrato=10 random=0 "
         "fadeOut=True "},
        {"*bShake type=wobble",
         "*bShake name=bBlack type=POSITION duration=1000 forceX='0' forceY='0' vibrato=10 random=0 "},
        {"*twitch", "*twitch actor=hero subscribed=False "},
        {"*twitch Anna \"My stream\" 5", "*twitch actor=Anna title=\"My stream\" views=5 subscribed=False "},
        {"*vibr line=\"100, 200\"", "*vibr line=\"100, 200\" repeat=\"1\" "},
        {"*videoSettings", "*videoSettings loop=False lockTime=0 "},
        {"*youtube", "*youtube actor=hero subscribed=False "},
        {"*youtube Anna chan \"Title\" 1 2 3 true 4",
         "*youtube actor=Anna channel=\"chan\" title=\"Title\" likes=1 dislikes=2 views=3 subscribed=True "
         "subscribers=4 "},
        {"*zoom", "*zoom background=bBlack reset=False posX='0' posY='0' scale=1 time=1000"},
        {"*zoom posX='-15' reset=true", "*zoom background=bBlack reset=True time=1000"},
        {"*clothes Anna dress1", "*clothes actor=\"Anna\" name=\"dress1\" "},
        {"*clothes hero dress1", "*clothes actor=\"hero\" name=\"dress1\" "},
        {"*appearance actor=\"hero\" name=curls", "*appearance actor=\"hero\" name=\"curls\" "},
        {"*heroClothes off", "*heroClothes off "},
        {"*heroAppearance name=curls", "*heroAppearance name=\"curls\" "},
        {"\t  *camera 5", "*camera pan=5 duration=0 outfade=False "},
        {"*camera pan=-5", "*camera pan=-5 duration=0 outfade=False "},
        {"*camera pan=$x outfade=$fade", "*camera pan=$x duration=0 outfade=$fade "},
    };
    for (const WriteCase& row : cases) {
        EXPECT_EQ(Write(row.Line), row.Written) << row.Line;
        // A written line reads back as itself.
        EXPECT_EQ(Write(row.Written), row.Written) << row.Written;
    }
}

TEST(ScriptInstructions, WriteTheirCanonicalOptionLines) {
    // For *option, one condition wins and the rest is dropped: price=5 with a prop keeps the price
    // and gains product="", and a relation displaces ad=true. A relation type is kept only as
    // lover; none and LOVER both vanish. A broken checkProp(strength) is still written, with ">"
    // and an empty value. *characterOption rebuilds its first text from actor, appearance and
    // clothes, so x with Anna, a1 and c1 becomes Annaa1c1, and absent parts count as empty. A line
    // that ends in its show condition has no trailing blank.
    const WriteCase cases[] = {
        {"*option Go home", "*option Go home"},
        {"*option Go home | once=true", "*option Go home | once=true "},
        {"*option Go home | prop=(checkProp(strength, \">=\", 5)) once=true ",
         "*option Go home | prop=(checkProp(strength, \">=\", 5)) once=true "},
        {"*option Buy | price=0 product=\"pack\"", "*option Buy | price=0 product=\"pack\" "},
        {"*option Buy | price=5 prop=(checkProp(strength, \">=\", 5))", "*option Buy | price=5 product=\"\" "},
        {"*option Hi | ad=true relation=(checkRelation(Anna, \"<\", -5, lover))",
         "*option Hi | relation=(checkRelation(Anna, \"<\", -5, lover)) "},
        {"*option Hi | relation=(checkRelation(Anna, \"==\", 3, none))",
         "*option Hi | relation=(checkRelation(Anna, \"==\", 3)) "},
        {"*option Hi | relation=(checkRelation(Anna, \"==\", 3, LOVER))",
         "*option Hi | relation=(checkRelation(Anna, \"==\", 3)) "},
        {"*option Hi | prop=(checkProp(mood, \"!=\", 2))", "*option Hi | prop=(checkProp(mood, \"!=\", 2)) "},
        {"*option Hi | prop=(checkProp(strength)", "*option Hi | prop=(checkProp(strength, \">\", )) "},
        {"*option Say \"hi\" | ad=true", "*option Say  hi | ad=true "},
        {"*option Hi | show=($a > 1 && $b < 2)", "*option Hi | show=($a > 1 && $b < 2)"},
        {"*itemOption dress1", "*itemOption dress1"},
        {"*itemOption dress1|price=5 show=($a > 1 && $b < 2) ad=true",
         "*itemOption dress1 | price=5 show=($a > 1 && $b < 2) ad=true "},
        {"*itemOption iCompass | title=\"Compass\"", "*itemOption iCompass | title=\"Compass\" "},
        {"*itemOption dress1 | price=5 product=\"p1\" once=true wardrobe=hat",
         "*itemOption dress1 | price=5 product=\"p1\" once=true wardrobe=hat "},
        {"*hairOption Rose | price=12 product=lh_rose ad=true",
         "*hairOption Rose | price=12 product=\"lh_rose\" ad=true "},
        {"*clothesOption Sweater | title=\"Grey\" description=\"Warm\" actor=\"Anna\" ad=true",
         "*clothesOption Sweater | title=\"Grey\" description=\"Warm\" actor=\"Anna\" ad=true "},
        // Without a first text the pipe stays, so that the values after it do not read as the answer's text.
        {"*clothesOption | title=\"Grey\" actor=\"Anna\"", "*clothesOption | title=\"Grey\" actor=\"Anna\" "},
        {"*backOption sea", "*backOption sea"},
        {"*backOption sea | pan=30 show=$a", "*backOption sea | pan=30 show=$a"},
        {"*actorOption Default | actor=elias", "*actorOption Default | actor=elias "},
        {"*actorOption Default | actor=elias price=3 product=p once=true",
         "*actorOption Default | actor=elias price=3 product=\"p\" once=true "},
        {"*accessoriesOption | typeAccessories=HAT", "*accessoriesOption  | typeAccessories=HAT "},
        {"*accessoriesOption Glasses | typeAccessories=GLASSES title=\"Specs\" ad=true",
         "*accessoriesOption Glasses | typeAccessories=GLASSES title=\"Specs\" ad=true "},
        {"*heroOption FaceEUR", "*heroOption FaceEUR"},
        {"*heroOption FaceEUR | price=5 product=p1", "*heroOption FaceEUR | price=5 product=\"p1\" "},
        {"*characterOption Anna | actor=Anna",
         "*characterOption Annaemptyempty | appearance=empty clothes=empty actor=Anna "},
        {"*characterOption x | actor=Anna appearance=a1 clothes=c1 once=true show=$v",
         "*characterOption Annaa1c1 | appearance=a1 clothes=c1 actor=Anna once=true show=$v"},
    };
    for (const WriteCase& row : cases) {
        EXPECT_EQ(Write(row.Line), row.Written) << row.Line;
        // The rebuilt texts matter most here: Annaemptyempty has to come from the actor and the
        // two empty values again, not grow by another suffix.
        EXPECT_EQ(Write(row.Written), row.Written) << row.Written;
    }
}

// The option's kind is not written in the line; it follows from which condition or value the line
// carries.
TEST(ScriptInstructions, ReadOptionConditionsAndKinds) {
    const auto prop = Read<TextOptionInstruction>("*option Go home | prop=(checkProp(strength, \">=\", 5)) once=true ");
    EXPECT_EQ(prop->OptionType, TextOptionType::PROPERTY);
    // The blank before the pipe is not part of the answer's text.
    EXPECT_EQ(prop->ItemId, "Go home");
    EXPECT_EQ(prop->PropType, "strength");
    // Operators are held as words, not symbols: >= is read as more_or_equals and < as less. Code
    // that sets these fields has to use the words, and writing turns them back into symbols.
    EXPECT_EQ(prop->PropLogicOperator, "more_or_equals");
    EXPECT_EQ(prop->PropValue, "5");
    EXPECT_TRUE(prop->Once);

    const auto relation = Read<TextOptionInstruction>("*option Hi | relation=(checkRelation(Anna, \"<\", -5, lover))");
    EXPECT_EQ(relation->OptionType, TextOptionType::RELATION);
    EXPECT_EQ(relation->RelationName, "Anna");
    EXPECT_EQ(relation->RelationLogicOperator, "less");
    // The number stays text, sign included, unlike Price below, which is compared as an integer.
    EXPECT_EQ(relation->RelationValue, "-5");
    EXPECT_EQ(relation->RelationType, "lover");

    // With no relation or prop present, a price alone makes the option PAYABLE, ad=true makes it
    // AD, and a plain text is FREE.
    EXPECT_EQ(Read<TextOptionInstruction>("*option Buy | price=3")->OptionType, TextOptionType::PAYABLE);
    EXPECT_EQ(Read<TextOptionInstruction>("*option Watch | ad=true")->OptionType, TextOptionType::AD);
    EXPECT_EQ(Read<TextOptionInstruction>("*option Hi")->OptionType, TextOptionType::FREE);

    // The first text is cut at the pipe, and loses a blank before it only when there is one.
    const auto item = Read<ItemOptionInstruction>("*itemOption dress1|price=5 show=($a > 1 && $b < 2) ad=true");
    EXPECT_EQ(item->ItemId, "dress1");
    EXPECT_EQ(item->Price, 5);
    // The condition contains blanks and operators, so the value has to run to its closing
    // parenthesis; ending it at the first blank would leave only ($a.
    EXPECT_EQ(item->Show, "($a > 1 && $b < 2)");
    EXPECT_TRUE(item->IsAd);
    EXPECT_EQ(Read<HairOptionInstruction>("*hairOption Waves")->ItemId, "Waves");
    // A named value before the pipe is stored under its name.
    EXPECT_EQ(Read<HairOptionInstruction>("*hairOption price=5 | once=true")->Price, 5);
}

// Each case reads a line, changes one field and writes it, so that an edit in the editor does not
// disturb the values beside it.
TEST(ScriptInstructions, KeepEveryOtherValueWhenOneFieldChanges) {
    const auto beep = Read<BeepInstruction>("*beep delay=300 repeat=(-1)");
    beep->Android = false;
    // The line never named android or ios, yet both are written, and delay=300 and repeat=(-1)
    // keep the form in which they were given.
    EXPECT_EQ(beep->ToString(), "*beep delay=300 repeat=(-1) android=False ios=True ");

    const auto item = Read<ItemOptionInstruction>("*itemOption dress1|price=5 show=($a > 1 && $b < 2) ad=true");
    item->Price = 7;
    // Only the price differs; the condition and the ad flag survive, and the pipe gains its
    // blanks.
    EXPECT_EQ(item->ToString(), "*itemOption dress1 | price=7 show=($a > 1 && $b < 2) ad=true ");

    const auto relation = Read<TextOptionInstruction>("*option Hi | relation=(checkRelation(Anna, \"<\", -5, lover))");
    relation->RelationName = "Bob";
    EXPECT_EQ(relation->ToString(), "*option Hi | relation=(checkRelation(Bob, \"<\", -5, lover)) ");
    // The second edit builds on the first, so Bob stays while the word equals is written as ==.
    relation->RelationLogicOperator = "equals";
    EXPECT_EQ(relation->ToString(), "*option Hi | relation=(checkRelation(Bob, \"==\", -5, lover)) ");

    const auto itemCall = Read<ItemInstruction>("*item id=x title=\"A b\"");
    itemCall->Name = "Old";
    // A value that the line lacked is added after the title, in the writer's own order.
    EXPECT_EQ(itemCall->ToString(), "*item id=x title=\"A b\" name=\"Old\" ");

    const auto back = Read<BackgroundOptionInstruction>("*backOption sea");
    // The line had no pipe; the first value after the answer's text brings one with it.
    back->Title = "Sea";
    EXPECT_EQ(back->ToString(), "*backOption sea | title=\"Sea\" ");

    const auto camera = Read<CameraInstruction>("*camera pan=$x duration=5");
    camera->Duration = 10;
    // Pan was given as the variable $x, which no integer can hold. Its text therefore has to
    // survive while another field changes.
    EXPECT_EQ(camera->ToString(), "*camera pan=$x duration=10 outfade=False ");
    camera->Pan = 3;
    // Assigning a number to Pan replaces the variable, so 3 is written and $x is gone.
    EXPECT_EQ(camera->ToString(), "*camera pan=3 duration=10 outfade=False ");

    const auto character = Read<CharacterOptionInstruction>("*characterOption Anna | actor=Anna");
    // Called for its side effect, with the text discarded: writing fills the absent appearance and
    // clothes with the word empty, which the next two checks read from the fields.
    character->ToString();
    EXPECT_EQ(character->Appearance, "empty");
    EXPECT_EQ(character->Clothes, "empty");

    const auto zoom = Read<ZoomInstruction>("*zoom posX='-15'");
    // The quotes around -15 belong to the line's spelling; the field holds the plain integer.
    EXPECT_EQ(zoom->PosX, -15);
    zoom->IsReset = true;
    // With the reset on, posX is left out of the line even though the instruction has read -15 for
    // it.
    EXPECT_EQ(zoom->ToString(), "*zoom background=bBlack reset=True time=1000");
}

TEST(ScriptInstructions, LinesWithoutInstruction) {
    // An empty result does not mean that the script is wrong: *set and *goto are ordinary story
    // commands that simply yield no instruction here. Spelling counts as well, since *Background
    // and *ItemOption fail where their lower-case forms in the tables above succeed.
    const char* lines[] = {
        "*Background bg1", // found in any case, built only as spelled
        "*relationif Anna Bob",
        "*Choice What? | hair=true",
        "*ItemOption dress1",
        "*zoom posX=''", // a position that is no integer
        "*zoom posX=left",
        "*option Hi | show=prop", // a condition token that is no position
        "Hello there",
        "// *camera",
        "*set $a = 1",
        "*goto end",
        "*unknownCommand x",
    };
    for (const char* line : lines) {
        // Parse reports such a line by an empty Ref, so callers have to test the result before
        // using it.
        EXPECT_FALSE(InstructionService::Parse(line)) << line;
    }
}

TEST(ScriptInstructions, ChoiceAndLabelLinesAreReadOnly) {
    const auto choice = Read<ChoiceInstruction>("*choice What now? | hair=true");
    // The blank before the pipe stays in a choice's text, unlike in an option's, where Go home
    // loses it.
    EXPECT_EQ(choice->Text, "What now? ");
    // The hair flag takes precedence over the question, so the preview names the kind of choice;
    // without a flag, as in the next check, the question itself is shown.
    EXPECT_EQ(choice->GetNavigatePreview(), "HairChoice");
    EXPECT_EQ(Read<ChoiceInstruction>("*choice Where to?")->GetNavigatePreview(), "Where to?");
    EXPECT_EQ(Read<LabelInstruction>("*label start")->GetNavigatePreview(), "start");
    EXPECT_TRUE(Read<PlayAnimInstruction>("*playAnim wave"));
    EXPECT_EQ(Read<BackgroundInstruction>("*background bg1 pan=5")->GetNavigatePreview(), "bg1");
    // The preview shows the third value, the background, rather than either of the two callers.
    EXPECT_EQ(Read<CallPhoneInstruction>("*callphone Anna Bob bRoom")->GetNavigatePreview(), "bRoom");
}

} // namespace
} // namespace Taleon::Editor
