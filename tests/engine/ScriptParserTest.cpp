/*
 * Covers what is done with a script before and beside playing it: parsing with its error reports,
 * the limits on nesting and line length, the check of variables, the binding of command
 * parameters, and the scans for products, cutscenes and texts to translate. Most tests feed a
 * short script and compare the full output as text, so wording, order and positions are all fixed.
 * The parameter tests go through a story that is built but never run, because values in brackets
 * need its engine.
 */
#include "engine/parser/ScriptParser.h"

#include "engine/instruction/CallInstruction.h"
#include "engine/method/CallRegistrations.h"
#include "engine/parser/CutscenesParser.h"
#include "engine/parser/ScriptProductParser.h"
#include "support/Growth.h"
#include "support/engine/Playthrough.h"

namespace Taleon {
namespace {

using testing::ElementsAre;
using Cases = std::initializer_list<std::pair<QString, QString>>;

// Rows count from 1 and columns from 0: in `*goto` the missing name is reported at column 5, just
// behind the word. Errors that concern a whole command stand at column 0 or at its name in column
// 1. A last line without a line feed is still reported as ending in one.
TEST(ScriptParser, ReportsErrorsWithTheirRowsColumnsAndTexts) {
    // Errors are not sorted by row: those of the options come before the missing label of row 1.
    // Labels are matched by exact letter case, so `End1` does not find `end1`. A label inside an
    // `*if` does not serve a jump outside it, and the jump to `nowhere` inside one is not
    // reported.
    const Cases cases = {
        {"", "[Error 1:1] Empty script"},
        {" \n// nothing", ""},
        {"*goto", "[Error 1:5] missing Ident at '\\n'"},
        {"*goto лес", "[Error 1:6] mismatched input 'лес' expecting Ident"},
        {"*label a b", "[Error 1:9] extraneous input 'b' expecting CommandEnd"},
        {"*set $a 1", "[Error 1:8] missing '=' at '1'"},
        {"*set $a = (1", "[Error 1:12] missing ')' at '\\n'"},
        {"*set $a = f(a, b c)", "[Error 1:17] extraneous input 'c' expecting ')'"},
        {"*camera -5", "[Error 1:8] extraneous input '-' expecting "
                       "{CommandEnd, '(', BooleanLiteral, StringLiteral, DecimalLiteral, Ident, Word}"},
        {"Hi\n*end\nHo\n*option A",
         "[Error 2:1] no viable alternative at input '*end'\n[Error 4:1] no viable alternative at input '*option'"},
        {"*if 1 < 2\n*else\n*else\n*end", "[Error 3:1] no viable alternative at input '*else'"},
        {"*if 1 < 2\nHi", "[Error 3:0] missing End at '<EOF>'"},
        {"*label\n@1", "[Error 1:6] missing Ident at '\\n'\n[Error 2:0] token recognition error at: '@1'"},
        {"\n*choice\n*end",
         "[Error 2:0] empty choice\n[Error 3:1] mismatched input 'end' expecting {Option, ItemOption, "
         "HairOption, ClothesOption, BackOption, ActorOption, HeroOption, AccessoriesOption, "
         "CharacterOption}"},
        {"*goto\n*choice\n*option A\n*itemOption b\n*end",
         "[Error 1:5] missing Ident at '\\n'\n[Error 2:0] mismatched option type"},
        {"*choice\n*accessoriesOption a | typeAccessories=HAT\n*accessoriesOption b\n"
         "*accessoriesOption c | typeAccessories=BAG\n*end",
         "[Error 1:0] mismatched option type"},
        // A line that makes no sense is an error on its own row, and the lines after it are still read.
        {"Hi\n*if $flag\nOn\n*end\n*goto away",
         "[Error 2:0] a condition needs an operator, as in `$flag == true`\n[Error 5:1] Missing goto label"},
        {"*set $a = 1.5", "[Error 1:0] '1.5' is not a 32-bit whole number"},
        {"*set $a = 2147483648\n*goto a", "[Error 1:0] '2147483648' is not a 32-bit whole number\n"
                                          "[Error 2:1] Missing goto label"},
        {"*choice | id=1\n*option A | id=2 id=3\n*end", "[Error 2:0] parameter 'id' is given twice"},
        {"*choice\n*option A\n*goto x\n*itemOption b\n*end", "[Error 1:0] mismatched option type\n"
                                                             "[Error 3:1] Missing goto label"},
        {"*set $a = 1.5\n*goto", "[Error 1:0] '1.5' is not a 32-bit whole number\n[Error 2:5] missing Ident at '\\n'"},
        {"*set $a = 12.5", "[Error 1:12] extraneous input '.5' expecting CommandEnd"},
        {"*if $a = 1\n*end", "[Error 1:7] mismatched input '=' expecting CommandEnd"},
        {"*if $a $b\n*end", "[Error 1:7] extraneous input '$b' expecting CommandEnd"},
        {"*goto End1\n*label end1\n*choice\n*option A | price=10\n*option B | product=b\n*end",
         "[Error 4:1] Missing product for paid option\n[Error 5:1] Product for free choice not allowed\n"
         "[Error 1:1] Missing goto label"},
        {"*if 1 < 2\n*label a\n*goto nowhere\n*end\n*goto a", "[Error 5:1] Missing goto label"},
    };
    for (const auto& [script, errors] : cases) {
        EXPECT_EQ(ScriptParser().ParseAndValidate(script).ErrorMessage(), errors) << script.toStdString();
    }
    // The line is well formed and only its label is missing, so ParseOrFail must include the check
    // of labels.
    EXPECT_THROW(ScriptParser().ParseOrFail("*goto a"), Exception);
}

TEST(ScriptParser, RefusesNestingThatWouldOverflowTheStack) {
    constexpr int DEPTH = 20'000;
    // Each entry nests in another way: blocks, choices, brackets, signs, calls and a plain sum.
    // The sum has no brackets, but its tree grows one level deeper with each `+`, as `a - b - c`
    // groups to the left. Most entries are never closed, so the depth has to be noticed while
    // reading, not at a matching end.
    const QString scripts[] = {
        QString("*if 1 < 2\n").repeated(DEPTH),       QString("*choice\n*option A\n").repeated(DEPTH),
        "*set $a = " + QString("(").repeated(DEPTH),  "*set $a = " + QString("-").repeated(DEPTH) + "1",
        "*set $a = " + QString("f(").repeated(DEPTH), "*set $a = " + QString("1 + ").repeated(DEPTH) + "1",
    };
    for (const QString& script : scripts) {
        // Only the message is looked for, since the position and any further errors are of no
        // interest here.
        EXPECT_THAT(ScriptParser().Parse(script).ErrorMessage().toStdString(), testing::HasSubstr("nested too deeply"));
    }
}

TEST(ScriptParser, RefusesAHugeLineAtOnce) {
    // A valid sum, a long parameter list and input that the lexer cannot read, since each could be
    // slow in its own way.
    const std::pair<QString, QString> lines[] = {{"*set $a = ", "1+"}, {"*call ", "a "}, {"*call ", "##"}};
    for (const auto& [start, piece] : lines) {
        SCOPED_TRACE(start.toStdString() + piece.toStdString());
        // Refused in time that grows with the line, passing over the rest of it once.
        const auto parse = [&](int pieces) {
            const ParseResult result = ScriptParser().Parse(start + piece.repeated(pieces) + "1\nHello\n*set $b = 1");
            EXPECT_THAT(result.ErrorMessage().toStdString(), testing::HasSubstr("line is too long"));
            // Keeps the report short where nearly all of the line is unreadable, as with `##`,
            // instead of one error for each piece.
            EXPECT_LE(result.Errors.size(), 1'000U);
        };
        EXPECT_LT(TenfoldGrowth(parse, 100'000), LINEAR_GROWTH);
    }
}

// A use counts as defined only if the variable was set on an earlier row, so setting `$x` on row 2
// does not help row 1, and the second `$x` of a sum is not reported again.
TEST(ScriptParser, ReportsTheFirstUseOfEachUndefinedVariable) {
    const std::vector<ChapterVariables> earlier = {{1, {"known", "Door"}}};
    // The lookup works one way: `$SEEN` finds `seen`, but `$seen` does not find a variable set as
    // `Seen`. `*globalGet` defines its second parameter or the one named `var`, so in `gold purse
    // none` only `purse` becomes known. A `$money` in spoken text is no use of a variable.
    const Cases cases = {
        {"*set $x = $known\n*set $y = $x", ""},
        // The game finds a name that it does not hold under its lower camel case, and an earlier chapter's
        // variables come back so.
        {"*set $seen = 1\n*set $y = $SEEN + $door + $Known", ""},
        {"*set $Seen = 1\n*set $y = $seen", "[Error 2:10] Variable '$seen' is not defined."},
        {"*set $y = $x + $x\n*set $x = 1", "[Error 1:10] Variable '$x' is not defined."},
        {"$money is not everything", ""},
        {"*globalGet gold purse\n*globalGet id=a var=\"b\"\n*GLOBALSET c 1\n*set $y = $purse + $b + $c", ""},
        {"*globalGet gold purse none\n*set $y = $purse + $none", "[Error 2:19] Variable '$none' is not defined."},
    };
    for (const auto& [script, errors] : cases) {
        EXPECT_EQ(ScriptParser().Parse(script, earlier).ErrorMessage(), errors) << script.toStdString();
    }
    // Without the earlier chapters' variables the check is not made at all.
    EXPECT_FALSE(ScriptParser().Parse("*set $y = $x").Failed());
}

TEST(ScriptParser, CountsLinesByActorDespiteSyntaxErrors) {
    const auto counts =
        ScriptParser().ParseActors("Nobody\n@ben Hi\n*if 1 <\n@anna One\n*else\nTwo\n*end\n*goto\nThree");
    // "Nobody" comes before any actor and is not counted. anna stays the speaker through `*else`,
    // `*end` and the broken `*goto`, so One, Two and Three are all hers.
    EXPECT_EQ(counts, (OrderedMap<QString, int>{{"ben", 1}, {"anna", 3}}));
    // An empty script gives no result, which differs from an empty count.
    EXPECT_FALSE(ScriptParser().ParseActors(""));
}

CallParameters ParametersOf(const QString& line) {
    const Playthrough story(line);
    // Nothing is checked here: the line must parse, and its first instruction must be a plain
    // call.
    const auto& call = *story.Engine->Script()->Instructions().front()->As<CallInstruction>();
    return CallRegistrations::BuildParams(call, *story.Engine);
}

TEST(Commands, TakeNamedThenPositionalThenDefaultValues) {
    // Has to be changed along with the set of registered commands.
    EXPECT_EQ(CallRegistrations::All().size(), 66U);

    const CallParameters background = ParametersOf("*BackGround лес pan=1 (-7) pan=005 out=($unset)");
    // A positional value is stored under its place among all parameters, named ones included, so
    // `(-7)` is "2". The second `pan` replaces the value of the first but keeps its place. The
    // named parameters that were not given follow in order, and `out` is among them because an
    // unset variable counts as not given.
    EXPECT_EQ(background.Values().Keys(),
              (std::vector<QString>{"0", "pan", "2", "name", "in", "out", "todo", "shown", "hidden"}));
    EXPECT_EQ(background.GetString("name"), "лес");
    EXPECT_EQ(background.GetInt("pan"), 5);
    // Bound by position: -7 stands at place 2 and fills `in`, just as place 0 fills `name`.
    EXPECT_EQ(background.GetInt("in"), -7);
    // The default, since `$unset` supplied nothing.
    EXPECT_EQ(background.GetInt("out"), -1);

    const CallParameters system = ParametersOf("*system 'first' \"\" text=yes");
    EXPECT_TRUE(system.IsBool("text"));
    // Double quotes stay part of the value, so an empty pair is a text of two characters.
    EXPECT_EQ(system.GetString("title"), "\"\"");
    EXPECT_EQ(system.GetKeyByValue("first"), "0");

    // With no parameters at all, each of these three reads a default. The one for `delay` carries
    // its quotes too.
    EXPECT_EQ(ParametersOf("*zoom").GetString("background"), "bBlack");
    EXPECT_EQ(ParametersOf("*beep").GetString("delay"), "\"500\"");
    EXPECT_TRUE(ParametersOf("*callphone").IsString("left"));
}

// The guide spells booleans in lower case, and the editor's panels write them with a capital: both read alike.
TEST(Commands, ReadABooleanInAnyLetterCase) {
    for (const auto& [value, read] : std::vector<std::pair<QString, bool>>{{"true", true},
                                                                           {"True", true},
                                                                           {"TRUE", true},
                                                                           {"yes", true},
                                                                           {"false", false},
                                                                           {"False", false},
                                                                           {"NO", false}}) {
        const CallParameters camera = ParametersOf("*camera pan=5 outfade=" + value);
        // The kind is checked besides the value, because false alone would not show that `NO` was
        // recognised as a boolean.
        EXPECT_TRUE(camera.IsBool("outfade")) << value.toStdString();
        EXPECT_EQ(camera.GetBoolean("outfade"), read) << value.toStdString();
    }
}

TEST(ScriptScans, CollectProductsOutsideConditionsAndCutscenesEverywhere) {
    const auto script = ScriptParser().ParseOrFail(R"(
        *choice
        *clothesOption gown | price=20 product=gown clothes=dress_red
            *inventory hat hats 50
        *clothesOption again | price=30 product=gown
        *clothesOption cloak | price=5 product=cloak
        *clothesOption dear | price=(propLevel(gold)) product=dear
        *end
        *Inventory ring rings 1
        *saveCutscene name=park group=day shown="lamp+bench"
        *saveCutscene name=park group=day shown="lamp+bench"
        *if 1 < 2
            *inventory boots boots 9
            *saveCutscene name=pier shown="  " hidden=boat
        *end)");
    // The first price of a product stays: `gown` is 20 although a later option says 30. `hats`
    // counts, as an option is no condition, while `boots` inside the `*if` does not. `dear` has a
    // computed price and `ring` has none, so both are left out. Without `clothes`, the item of
    // `cloak` is `cloak`.
    EXPECT_EQ(
        JsonRules::ToText(ScriptProductParser::GetProducts(script)),
        R"({"products":{"gown":20,"hats":50,"cloak":5},"items":{"gown":"dress_red","hats":"hat","cloak":"cloak"}})");
    // The repeated `park` is listed once. `pier` is found inside the `*if`; its blank `shown` is
    // ignored, `hidden` is joined to the name with `_`, and without a group that same text serves
    // as the key.
    EXPECT_EQ(JsonRules::ToText(CutscenesParser::GetCutscenes(script)),
              R"({"cutscenes":{"day":["park^lamp+bench"],"pier_boat":["pier_boat"]}})");
}

TEST(Translation, GivesEachTextAnIdAndANote) {
    // The number in an id is the row in the script, so both texts of `*system` share 5 and the
    // option after the second `*choice` gets 11. Inserting a row therefore changes the ids below
    // it. `*System` on row 6 gives no text.
    const Playthrough story(R"(=( Rain.
        @anna =) Hello
        Again
        @think Hm
        *system "Saved" title="Note"
        *System "Other case"
        *choice "What now?"
        *option "Hi," I said
        *end
        *choice
        *clothesOption gown | title="Gown" description="Silk"
        *end)");
    // One context serves the whole walk, which must follow the script's order: "Again" names no
    // actor and takes anna and her happy emotion from the row before.
    XliffContext context;
    QStringList nodes;
    story.Engine->Script()->Walk([&](const BaseInstruction& instruction) {
        // Instructions without text to translate give null here and are passed over.
        if (const auto* translatable = instruction.As<IXliff>()) {
            for (const XliffNode& node : translatable->GetXliff(*story.Engine, context)) {
                nodes << node.Id + "|" + node.Source + "|" + node.Note;
            }
        }
    });
    EXPECT_THAT(nodes, ElementsAre("_1|Rain.|character's speech", "anna_2|Hello|anna's speech, happy emotion",
                                   "anna_3|Again|anna's speech, happy emotion", "think_4|Hm|hero's thoughts",
                                   "system_title_5|Note|system text title", "system_text_5|Saved|system text",
                                   "choice_title_7|What now?|choice text", "option_text_8|\"Hi,\" I said|choice option",
                                   "clothes_option_title_11|Gown|title of clothes choice",
                                   "clothes_option_description_11|Silk|description of clothes choice"));
}

} // namespace
} // namespace Taleon
