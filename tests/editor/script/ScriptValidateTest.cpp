#include "editor/script/service/validate/ScriptValidateService.h"

#include "core/l10n/IL10nService.h"
#include "editor/script/model/IBookCast.h"
#include "editor/script/model/ScriptLimits.h"
#include "editor/script/service/EditorScriptManager.h"
#include "editor/script/service/validate/ClosestName.h"
#include "editor/script/service/validate/EarlierChapters.h"
#include "editor/script/service/validate/FindingText.h"
#include "editor/script/service/validate/ReaderChecks.h"
#include "editor/support/EditorTest.h"
#include "engine/StoryLimits.h"
#include "engine/parser/ScriptParser.h"
#include "game/story/calls/CommandPaces.h"
#include "support/Growth.h"
#include "support/HeldPool.h"
#include "support/engine/Playthrough.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Taleon::Editor {
namespace {

constexpr int BOOK = 1; // "The Lighthouse"

class ScriptValidation : public EditorTest {
protected:
    void SetUp() override { StartAs(UserRole::ADMIN); }

    ValidateResult Validate(const QString& script, int chapterIndex = 1) {
        return Await(Get<ScriptValidateService>()->Validate(BOOK, script, chapterIndex));
    }

    static QStringList Findings(const ValidateResult& result) {
        QStringList findings;
        for (const RowAnnotation& annotation : result.Annotations) {
            findings.append(QStringLiteral("%1 %2 %3")
                                .arg(annotation.Line)
                                .arg(AnnotationTypeExtensions::GetValue(annotation.Type), annotation.Text));
        }
        return findings;
    }
};

TEST_F(ScriptValidation, ReportsEachFindingOnItsRow) {
    const ValidateResult result = Validate("Hello\n*goto nowhere\n*zoom posX='101'\n*vibr line=\"100, x\"\n");
    EXPECT_EQ(Findings(result),
              QStringList({"1 warning Missing goto label", "2 error zoom pos X can't be less -100 or more 100",
                           "3 error vibration parameter 'x' is incorrect"}));
    EXPECT_TRUE(result.Failed());
}

TEST_F(ScriptValidation, ChecksCommandsAgainstTheCastAndTheCatalogue) {
    const ValidateResult result =
        Validate("*background nowhereBack\n"
                 "*zoom posX=left posY=(1 + 200)\n"
                 "*backgroundx bg\n"
                 "*label a\n*label a\n"
                 "*youtube hero \"Title\" \"Channel\"\n"
                 "*videoSettings loop=sometimes\n"
                 "*choice Pick\n*option Buy | price=10\n*option Free | price=0 product=x\n*end\n");
    EXPECT_EQ(Findings(result),
              QStringList({"4 warning label duplicate", "0 warning missing background asset",
                           "1 error parametr 'posX' is not a number", "2 warning undefined call command",
                           "5 warning youtube missing likes", "5 warning youtube missing dislikes",
                           "5 warning youtube missing views", "5 warning youtube missing subscribers",
                           "6 error parametrs read error", "8 warning Missing product for paid option",
                           "9 warning Product for free choice not allowed"}));
}

TEST_F(ScriptValidation, ChecksCallsAndOptionsAgainstTheBooksCast) {
    const ValidateResult result = Validate("*clothes nobody dress\n"
                                           "*heroClothes noSuchPreset\n"
                                           "*heroClothes off\n"
                                           "*relationUp nobody x\n"
                                           "*relationIf elias 1\n"
                                           "*relationIf elias nobody\n"
                                           "*ballon author\n"
                                           "*choice Look\n*hairOption noSuchHair\n*end\n"
                                           "*choice Touch\n"
                                           "*accessoriesOption Glasses\n"
                                           "*accessoriesOption SeaGlass\n"
                                           "*accessoriesOption Cape\n"
                                           "*accessoriesOption Beanie | typeAccessories=GLASSES\n"
                                           "*end\n");
    // A branch reveal compares a relation with a level where its right side is a number, as the game reads it. An
    // accessory without its kind is the hero's accessory of that name, of whatever kind, as the game reads it.
    EXPECT_EQ(Findings(result),
              QStringList({"0 warning missing character: nobody", "1 warning missing clothes preset: noSuchPreset",
                           "3 warning wrong actor name", "3 error this is not number", "5 warning wrong actor name",
                           "8 warning missing hair preset: noSuchHair",
                           "13 warning accessoriesOption missing typeAccessories",
                           "14 warning missing accessories preset: Beanie"}));
}

TEST_F(ScriptValidation, CommandsThatShareACheckKeepTheirOwnWarnings) {
    const ValidateResult result = Validate("*twitch actor=nobody\n"
                                           "*youtube actor=\"\" title=T channel=\"\"\n"
                                           "*actorName actor=hero\n"
                                           "*actorName actor=nobody name=x\n"
                                           "*ballon nobody\n"
                                           "*chooseActorName actor=\"\"\n"
                                           "*heroAppearance noSuchLook\n"
                                           "*appearance nobody x\n"
                                           "*globalSet\n"
                                           "*saveCutscene nowhere\n"
                                           "*propIf noSuchProperty\n");
    EXPECT_EQ(Findings(result),
              QStringList({"0 warning twitch missing character", "0 warning twitch missing title",
                           "0 warning twitch missing views", "0 warning twitch missing viewers",
                           "1 warning youtube missing character", "1 warning youtube missing likes",
                           "1 warning youtube missing dislikes", "1 warning youtube missing views",
                           "1 warning youtube missing subscribers", "2 warning actorName missing name",
                           "3 warning actorName missing character", "4 warning actorName missing character",
                           "5 warning actorName missing character", "6 warning missing appearance preset: noSuchLook",
                           "7 warning missing character: nobody", "8 warning global var id is passed",
                           "9 warning missing background asset", "10 warning wrong property name"}));
}

// Each finding stands on the row it names, and none hides the others: a line that the parser cannot make sense of
// is one error on its row, and the lines after it are still checked.
TEST_F(ScriptValidation, EveryFindingStandsOnItsRowAndNoneHidesTheOthers) {
    QString scene;
    for (int line = 1; line <= 28; ++line) {
        scene += QString("@author Line %1.\n").arg(line);
    }
    scene += "*if $lanternLit\n    *goto tower\n*end\n*goto lighthouse\n";
    const std::pair<QString, QStringList> cases[] = {
        {scene,
         {"28 error a condition needs an operator, as in `$flag == true`", "29 warning Missing goto label",
          "31 warning Missing goto label"}},
        {"Hi\n*set $a = 1.5\n*backgroundx b\n*goto nowhere",
         {"1 error '1.5' is not a 32-bit whole number", "2 warning undefined call command",
          "3 warning Missing goto label"}},
        {"*if $a = 1\n*end\n*goto nowhere",
         {"0 error mismatched input '=' expecting CommandEnd", "2 warning Missing goto label"}},
        {"*choice Pick\n*option A | price=10\n*itemOption noSuchItem\n*end\n*goto nowhere",
         {"0 error mismatched option type", "1 warning Missing product for paid option",
          "2 warning missing item asset: noSuchItem", "4 warning Missing goto label"}},
        {"*choice Pick\n*option A\n*option B | price=1 price=2\n    *goto nowhere\n*end",
         {"2 error parameter 'price' is given twice", "2 warning Missing product for paid option",
          "3 warning Missing goto label"}},
        // What the input lacks at its end is marked on the last line, which the author can go to.
        {"Hi\n*if 1 < 2\nOn", {"2 error missing End at '<EOF>'"}},
        {"Hi\n*if 1 < 2\nOn\n", {"3 error missing End at '<EOF>'"}},
        // A check that cannot read a value (no such function) gives up on that line alone.
        {"*choice Pick\n*option A | price=nosuch(1)\n*end\n*goto nowhere", {"3 warning Missing goto label"}},
        {"*label a\n*if 1 < 2\n*label b\n*end\n*label a\n*set $x = \n*goto b",
         {"5 error mismatched input '\\n' expecting {VarName, '!', '+', '-', '(', BooleanLiteral, StringLiteral, "
          "DecimalLiteral, Ident, Word}",
          "4 warning label duplicate", "6 error jump comes round without a line that waits for the reader"}},
    };
    for (const auto& [script, findings] : cases) {
        EXPECT_EQ(Findings(Validate(script)), findings) << script.toStdString();
    }
}

// A jump that comes round to itself without a line that waits strands the reader: the game gives the step up. Only
// the jumps of such a cycle are reported; a phrase, a choice or a command that waits, on the way in any branch, lets
// it go on, and a command that goes on at once does not.
// A later chapter starts with what the book's earlier chapters set, saved as texts under lower-camel-case names.
TEST_F(ScriptValidation, ReportsJumpsThatComeRoundWithoutWaitingForTheReader) {
    const QString endless = "jump comes round without a line that waits for the reader";
    const QString afterEarlier = endless + " when the chapter starts with what earlier chapters set";
    struct Case {
        QString Script;
        QStringList Findings;
        /// The text of the book's first chapter, where the script is its second.
        QString Earlier;
    };
    const QString doorLoop = "@author Start.\n*label a\n*if $door == 1\n*goto a\n*end\n@author Out.";
    const Case cases[] = {
        {"*label a\n*goto a", {"1 error " + endless}},
        {"Hi\n*label a\n*goto b\n*label b\n*set $x = 1\n*goto a", {"2 error " + endless, "5 error " + endless}},
        {"*goto a\nHi\n*label a\n*goto a", {"3 error " + endless}},
        {"*label a\n*if 1 < 2\n*set $x = 1\n*else\n*set $x = 2\n*end\n*goto a", {"6 error " + endless}},
        {"*label a\n*goto nowhere\n*goto a", {"1 warning Missing goto label", "2 error " + endless}},
        {"*label a\n*goto a\n*backgroundx b", {"1 error " + endless, "2 warning undefined call command"}},
        {"*label a\n*if 1 < 2\nHello\n*end\n*goto a", {}},
        // A condition that the chapter alone decides takes its one branch, as in the game.
        {"*label a\n*if 1 < 2\n*else\nHello\n*end\n*goto a", {"5 error " + endless}},
        {"*label a\n*if 1 == 0\nHello\n*end\n*goto a", {"4 error " + endless}},
        {"*set $seen = 1\n*label a\n*if $seen == 0\nHello\n*end\n*goto a", {"5 error " + endless}},
        {"*set $seen = 1\n*label a\n*if $seen == 0\nHello\n*end\n*set $seen = 0\n*goto a", {}},
        {"*if $x == 1\n*set $seen = 1\n*end\n*label a\n*if $seen == 0\nHello\n*end\n*goto a", {}},
        {"*set $Seen = 1\n*label a\n*if $seen == 0\nHello\n*end\n*goto a", {}},
        {"*set $seen = 1\n*globalGet id=seen\n*label a\n*if $seen == 0\nHello\n*end\n*goto a", {}},
        // Every reader is of one half of the players or the other: the loop of either half is found.
        {"*if groupA() == true\nHello\n*end\n*label a\n*goto a", {"4 error " + endless}},
        {"*if groupB() == true\n*label a\n*goto a\n*end\nBye", {"2 error " + endless}},
        {"*if groupA() == true\n*label a\n*goto a\n*else\n*label b\n*goto b\n*end",
         {"2 error " + endless, "5 error " + endless}},
        // A reader's relation holds or it does not: the loop behind either answer is found.
        {"*if checkRelation(anna, \">\", 1) == true\n*label a\n*goto a\n*end\nBye", {"2 error " + endless}},
        // A choice that shows nothing is passed over; answers taken once run out if each leads back.
        {"*label a\n*choice Pick | show=false\n*option A\nHi\n*end\n*goto a", {"5 error " + endless}},
        {"*label a\n*choice Pick\n*option A | show=false\nHi\n*option B | show=(1 == 0)\nHi\n*end\n*goto a",
         {"7 error " + endless}},
        {"*label a\n*choice Pick\n*option A | once=yes\n*goto a\n*option B | once=yes\nBye\n*end\n*goto a",
         {"7 error " + endless}},
        {"*label a\n*choice Pick\n*option A | once=yes\n*goto a\n*option B\n*goto a\n*end\n*goto a", {}},
        {"*label a\n*choice Pick\n*option A | once=yes\n*goto a\n*option B | once=yes\n*goto out\n*end\n*goto a\n"
         "*label out\nBye",
         {}},
        {"*label a\n*choice Pick\n*option A | once=($v)\n*goto a\n*end\n*goto a", {}},
        // A reader who pays for the second answer too has used both up: the game then gives the chapter up.
        {"*label a\n*choice Pick\n*option A | once=yes\n*goto a\n*option B | once=yes price=5 product=p\n*goto "
         "a\n*end\n"
         "*goto a",
         {"7 error " + endless}},
        // A choice's third visit with a number value is followed, whatever the reopened ways visit there.
        {"@author Start.\n*set $n = 0\n*label top\n*set $n = $n + 1\n*choice Pick\n*option On\n*if $n == 3\n"
         "*label spin\n*goto spin\n*end\n*goto top\n*option Leave\n@author Bye.\n*end",
         {"8 error " + endless}},
        {"*label a\nHello\n*goto a", {}},
        {"*label a\n*system \"Hi\"\n*goto a", {}},
        {"*label again\n*vibrStop\n*goto again", {"2 error " + endless}},
        {"*label a\n*music name=mHearth\n*altNameEnd\n*goto a", {"3 error " + endless}},
        {"*label a\n*camera pan=10\n*goto a", {"2 error " + endless}},
        {"*label a\n*choice Pick\n*option Again\n*goto a\n*end\n*goto a", {}},
        {"*goto a\nHi\n*label a\nBye", {}},
        // The game finds a label inside a condition once the condition has selected its branch.
        {"*if 1 < 2\n*label a\n*end\n*goto a", {"3 error " + endless}},
        {"*if 1 < 2\n*label a\n*label b\n*end\n*if 1 > 2\n*label c\n*end\n*goto b\n*goto c", {"7 error " + endless}},
        {"*if $x == 1\n*label a\n*end\n*goto a\nBye", {}},
        {"*goto a\n*if 1 < 2\n*label a\n*end\nBye", {}},
        // A first chapter starts with nothing set. After one that sets the door to 1, in either spelling, the loop goes
        // round; to 2, or where the chapter sets it before it reads it, it does not. Values of several earlier lines
        // are tried one by one, and together.
        {doorLoop, {}},
        {doorLoop, {"3 error " + afterEarlier}, "@author First chapter.\n*set $Door = 1\n@author The door is open."},
        {QString(doorLoop).replace("$door", "$Door"), {"3 error " + afterEarlier}, "*set $door = 1\nHi"},
        {doorLoop, {}, "*set $Door = 2\nHi"},
        {"*set $door = 0\n" + doorLoop, {}, "*set $door = 1\nHi"},
        {"*label a\n*if $a * $b == 1\n*goto a\n*end\nBye",
         {"2 error " + afterEarlier},
         "*if $x == 1\n*set $a = 2\n*end\n*set $a = 1\n*set $b = 1\nHi"},
        {"*label a\n*if $a == 2\n*goto a\n*end\nBye",
         {"2 error " + afterEarlier},
         "*if $x == 1\n*set $a = 2\n*end\n*set $a = 1\nHi"},
    };
    for (const auto& [script, findings, earlier] : cases) {
        if (!earlier.isEmpty()) {
            Await(Get<EditorScriptManager>()->SaveWithoutContext("first", earlier, 101));
        }
        EXPECT_EQ(Findings(Validate(script, earlier.isEmpty() ? 1 : 2)), findings) << earlier.toStdString() << "\n--\n"
                                                                                   << script.toStdString();
    }
    // The finding names the value that keeps the loop going, as the story holds it.
    Await(Get<EditorScriptManager>()->SaveWithoutContext("first", "*set $Door = 2\n*set $Door = 1\nHi", 101));
    const ValidateResult later = Validate(doorLoop, 2);
    ASSERT_EQ(later.Annotations.size(), 1U);
    EXPECT_EQ(FindingText(*Get<IL10nService>(), later.Annotations.front()),
              "The jump to the label 'a' comes back here without passing a line that waits for the reader when the "
              "chapter starts with $door = 1, as earlier chapters of the book leave it: the game gives the chapter up");
    Get<IL10nService>()->SetLang(Lang::RU);
    EXPECT_EQ(FindingText(*Get<IL10nService>(), later.Annotations.front()),
              "Переход к метке «a» возвращается сюда, не пройдя ни одной строки, которая ждёт читателя, когда глава "
              "начинается с $door = 1, как это оставляют прежние главы книги: игра бросает главу");
    Get<IL10nService>()->SetLang(Lang::EN);
}

// Where the check cannot follow a way to its end, the row says which way and why, and the check passes only what it
// followed: the moves that all the ways share ran out (here a bound of 12,000 against counters of 1,800 moves, as the
// game's 12,000,000 against counters of 660,000 passes), a line reads what the game keeps of the reader's relations,
// or a value that earlier chapters compute. Values that one answer of an earlier chapter sets together are followed
// together, and a start that ends early leaves its moves to the starts after it.
TEST_F(ScriptValidation, NamesEachWayThatItDoesNotFollowToItsEnd) {
    const QString endless = "error jump comes round without a line that waits for the reader";
    const QString afterEarlier = endless + " when the chapter starts with what earlier chapters set";
    const QString outOfMoves = "warning story on from here not followed: the ways took all the moves that the check "
                               "follows";
    const QString reopenOutOfMoves = "warning reader who leaves here and opens the chapter again not followed: the "
                                     "ways took all the moves that the check follows";
    const QString shareOutOfMoves = "warning story on from here not followed when the chapter starts with what earlier "
                                    "chapters set: that start took its share of the moves that the check follows";
    const QString views = "warning story on from here not followed: the line reads what the game keeps of the "
                          "reader's relations, properties or wardrobe";
    const QString computed = "warning story on from here not followed with the value that earlier chapters compute";
    const WaysBounds small{.Moves = 12'000, .MovesWithoutTheReader = 2'000};
    // Counters of 600 passes, each of 1,800 moves, a phrase after each, and then a loop.
    const auto counters = [](int count) {
        QString script;
        for (int k = 0; k < count; ++k) {
            script += QString("*set $i%1 = 0\n*label c%1\n*set $i%1 = $i%1 + 1\n*if $i%1 < 600\n*goto c%1\n*end\n"
                              "@author Rest %1.\n")
                          .arg(k);
        }
        return script + "*label spin\n*goto spin";
    };
    // Eleven answers, each a counter, the last of which loops.
    QString answers = "*choice Which?\n";
    for (int k = 0; k < 11; ++k) {
        answers += QString("*option Way %1\n*set $i = 0\n*label c%1\n*set $i = $i + 1\n*if $i < 600\n*goto c%1\n*end\n")
                       .arg(k);
        answers += k == 10 ? "*label spin\n*goto spin\n" : QString("@author Out %1.\n").arg(k);
    }
    answers += "*end";
    // Fourteen values of the first chapter, of which only the last leads into a counter and a loop.
    QString fourteen;
    for (int k = 1; k <= 14; ++k) {
        fourteen += QString("*set $door = %1\n@author Door %1.\n").arg(k);
    }
    const QString doorCounter = "*if $door == 14\n*set $i = 0\n*label c\n*set $i = $i + 1\n*if $i < 600\n*goto c\n"
                                "*end\n*label spin\n*goto spin\n*end\nBye";
    QStringList answersLeft;
    for (int row = 8; row <= 48; row += 8) {
        answersLeft.append(QString::number(row) + " " + reopenOutOfMoves);
    }
    answersLeft << "56 " + outOfMoves << "56 " + reopenOutOfMoves;
    for (int row = 57; row <= 81; row += 8) {
        answersLeft.append(QString::number(row) + " " + outOfMoves);
    }
    QStringList doorLeft;
    for (int row = 7; row <= 49; row += 7) {
        doorLeft.append(QString::number(row) + " " +
                        QString(shareOutOfMoves)
                            .replace("story on from here", "reader who leaves here and opens the chapter again"));
    }
    doorLeft.insert(6, "49 " + shareOutOfMoves);
    struct Case {
        QString Script;
        QStringList Findings;
        QString Earlier = {};
        WaysBounds Bounds = {};
    };
    const Case cases[] = {
        {counters(3), {"22 " + endless}, {}, small},
        // The moves run out on the seventh counter's phrase; the readers who leave on the phrases before it and open
        // the chapter again are not followed either.
        {counters(8),
         {"6 " + reopenOutOfMoves, "13 " + reopenOutOfMoves, "20 " + reopenOutOfMoves, "27 " + reopenOutOfMoves,
          "34 " + reopenOutOfMoves, "41 " + reopenOutOfMoves, "48 " + outOfMoves, "48 " + reopenOutOfMoves},
         {},
         small},
        // Six answers take the moves: the other five are named on their rows.
        {answers, answersLeft, {}, small},
        {doorCounter, {"8 " + afterEarlier}, fourteen, small},
        // The last value leads into eight counters: its start has the moves that the others left, and no more.
        {"*if $door == 14\n" + counters(8) + "\n*end\nBye", doorLeft, fourteen, small},
        // What the game keeps of the reader: in an answer's own conditions the answer is followed as shown and open;
        // a question of yes or no anywhere else is followed with either answer; after any other the way ends on that
        // row, which says so.
        {"*choice Pick\n*option Stay | relation=(checkRelation(elias, \">=\", 3))\n*label a\n*goto a\n*option Go\n"
         "Bye\n*end",
         {"3 " + endless}},
        {"*label a\n*choice Pick | show=(checkRelation(elias, \">=\", 3))\n*option Stay\nHi\n*end\n*goto a",
         {"5 " + endless}},
        {"*label a\n*if checkProp(courage, \">=\", 3) == true\nHi\n*end\n*goto a", {"4 " + endless}},
        {"Hi\n*if checkRelation(tom, \">=\", 2) == true\nLucky you.\n*else\nThe floor.\n*end\n*if checkProp(courage, "
         "\">\", 1) || isUsedPreset(hero, cape)\nBrave.\n*end\nBye",
         {}},
        {"*set $l = propLevel(courage)\n*label a\n*goto a", {"0 " + views}},
        {"*label a\n*if relationType(elias) == \"friend\"\n*goto a\n*end\nBye", {"1 " + views}},
        // A value that an earlier chapter computes, or takes from a global, is named where the chapter reads it
        // before it sets it; the values that earlier chapters set are followed.
        {"@author Start.\n*label a\n*if $b == 2\n*goto a\n*end\nBye",
         {"2 " + computed},
         "*set $a = 1\n*set $b = $a + 1"},
        {"@author Start.\n*label a\n*if $gold > 10\n*goto a\n*end\nBye",
         {"2 " + computed, "3 " + afterEarlier},
         "*set $gold = 20\n*set $gold = $gold + 5"},
        {"@author Start.\n*if $coins == 3\n*label a\n*goto a\n*end\nBye", {"1 " + computed}, "*globalGet id=coins"},
        {"@author Start.\n*set $b = 0\n*label a\n*if $b == 2\n*goto a\n*end\nBye", {}, "*set $b = $a + 1"},
        // Two values that one answer sets together loop only together.
        {"@author Start.\n*label a\n*if $a + $b * 10 == 21\n*goto a\n*end\nBye",
         {"3 " + afterEarlier},
         "*choice Pick\n*option A\n*set $a = 1\n*set $b = 2\n*option B\n*set $a = 2\n*set $b = 1\n*end"},
    };
    for (const auto& [script, findings, earlier, bounds] : cases) {
        const ParseResult parsed = ScriptParser().Parse(script);
        ASSERT_TRUE(parsed.Instruction) << script.toStdString();
        ValidateResult result;
        CheckEndlessJumps(parsed.Instruction, result,
                          ReadEarlierChapters(script, earlier.isEmpty() ? QStringList() : QStringList{earlier}), {},
                          bounds);
        EXPECT_EQ(Findings(result), findings) << earlier.toStdString() << "\n--\n" << script.toStdString();
    }
    // The texts, in the editor's languages.
    Await(Get<EditorScriptManager>()->SaveWithoutContext("first", "*set $gold = $gold + 5", 101));
    const ValidateResult later = Validate("@author Start.\n*if $gold > 10 || relationLevel(elias) > 2\nHi\n*end", 2);
    ASSERT_EQ(later.Annotations.size(), 2U) << Findings(later).join('\n').toStdString();
    const std::pair<Lang, QStringList> texts[] = {
        {Lang::EN,
         {"The check does not follow the story on from this line: it reads relationLevel(), which holds what the game "
          "keeps of the reader's relations, properties or wardrobe, so a loop past here may go unfound",
          "The check does not follow the story on from this line with the value that earlier chapters of the book "
          "compute for $gold from other values or take from a global: it follows only the values that they set, so a "
          "loop past here may go unfound"}},
        {Lang::RU,
         {"Проверка не проходит историю дальше этой строки: строка читает relationLevel(), то есть то, что игра "
          "хранит об отношениях, свойствах или гардеробе читателя, и петля дальше может остаться ненайденной",
          "Проверка не проходит историю дальше этой строки со значением $gold, которое прежние главы книги вычисляют "
          "из других значений или берут из глобальной переменной: она проходит только заданные ими значения, и петля "
          "дальше может остаться ненайденной"}},
    };
    for (const auto& [lang, shown] : texts) {
        Get<IL10nService>()->SetLang(lang);
        EXPECT_EQ(FindingText(*Get<IL10nService>(), later.Annotations[0]), shown[0]);
        EXPECT_EQ(FindingText(*Get<IL10nService>(), later.Annotations[1]), shown[1]);
    }
    ValidateResult cut;
    CheckEndlessJumps(ScriptParser().Parse(counters(8)).Instruction, cut, {}, {}, small);
    ASSERT_FALSE(cut.Annotations.empty());
    EXPECT_EQ(FindingText(*Get<IL10nService>(), cut.Annotations.front()),
              "Проверка не прошла путь читателя, который выходит из главы на этой строке и открывает её снова: пути "
              "главы заняли все ходы, которые она проходит, и петля на этом пути может остаться ненайденной");
    Get<IL10nService>()->SetLang(Lang::EN);
    EXPECT_EQ(FindingText(*Get<IL10nService>(), cut.Annotations.back()),
              "The check did not follow the reader who leaves the chapter on this line and opens it again: the "
              "chapter's ways took all the moves that it follows, so a loop on that way may go unfound");
}

// A command waits for the reader as the game carries it out, with the values that the chapter gives it: where they
// let it go on at once, or leave that open (an ad, which a device may not have), the loop is endless.
TEST_F(ScriptValidation, ReadsWhetherACommandWaitsAsTheGameCarriesItOutWithItsValues) {
    const QString endless = "3 error jump comes round without a line that waits for the reader";
    const std::pair<QString, bool> cases[] = {
        {"*vibr 100", true},
        {"*vibr line=\"100, x\"", false},
        {"*vibr", false},
        {"*globalGet counter", true},
        {"*globalSet counter 1", true},
        {"*globalSet value=1", false},
        {"*newAd", true},
        {"*showAd", true},
        {"*item", true},
        {"*item id=$prize", true},
        {"*item id=iLantern", false},
        {"*propIf nothing 1", true},
        {"*propIf courage 1", true},
        {"*relationIf nobody 1", true},
        {"*relationIf elias 1", true},
        {"*relationIf elias nobody", true},
        {"*callPhoneHide", true},
        {"*relationChange nobody friend", true},
        {"*relationChange elias nonsense", true},
        {"*youtube hero", true},
        {"*instagram hero", false},
        {"*system \"Hi\"", false},
    };
    for (const auto& [command, loops] : cases) {
        const QStringList findings = Findings(Validate("@author Start.\n*label a\n" + command + "\n*goto a"));
        EXPECT_EQ(findings.contains(endless), loops) << command.toStdString() << "\n"
                                                     << findings.join('\n').toStdString();
    }
}

// The book's cast and properties, and the phone call that the chapter has open, decide whether a branch reveal or a
// call's panel plays by itself, as they do in the game: a counter of 150 passes that plays one on each pass is given up
// at its third, one of two passes ends, and so does one whose command has nothing to play, which goes on at once.
TEST_F(ScriptValidation, ReadsTheBooksCastAndPropertiesAndTheOpenCallAsTheGameDoes) {
    const auto counter = [](const QString& before, const QString& body, int passes) {
        return QString("@author Start.\n%1\n*set $i = 0\n*label a\n*set $i = $i + 1\n%2\n*if $i < %3\n*goto a\n*end\n"
                       "@author Out.")
            .arg(before, body)
            .arg(passes);
    };
    const std::tuple<QString, QString, int, bool> cases[] = {
        {"*relationSet elias 5", "*relationIf elias 1", 150, true},
        {"@elias Hello.", "*relationIf elias osgood", 150, true},
        {"*relationSet elias 5", "*relationIf elias 1", 2, false},
        {"@elias Hello.", "*relationIf nobody 1", 150, false},
        {"", "*propIf courage 1", 150, true},
        {"", "*propIf nothing 1", 150, false},
        {"*callphone left=hero right=elias", "*callphoneHide\n*callphoneShow", 80, true},
        {"*callphone left=hero right=elias", "*callphoneHide", 2, false},
        {"", "*callphoneHide\n*callphoneShow", 80, false},
        {"*callphone left=hero right=elias\n*callphoneEnd", "*callphoneHide\n*callphoneShow", 80, false},
    };
    for (const auto& [before, body, passes, givenUp] : cases) {
        const QString script = counter(before, body, passes);
        EXPECT_EQ(Findings(Validate(script)).filter("jump comes round").size(), givenUp ? 1 : 0)
            << script.toStdString();
    }
}

// Choices whose answers run out, each leading round through all the others, conditions on variables that the
// chapter sets, a label written many times in one branch and many jumps into labels in branches: the loop check still
// costs in proportion to the chapter, not to its square.
TEST_F(ScriptValidation, ReadsLoopsThroughChoicesAndVariablesInTheTimeOfTheChaptersLength) {
    const auto loop = [](int count) {
        QString script;
        for (int i = 0; i < count; ++i) {
            script += QString("*set $v%1 = 1\n").arg(i);
        }
        script += "*label a\n";
        for (int i = 0; i < count; ++i) {
            script += QString("*choice Pick\n*option A | once=yes\nHi\n*end\n*if $v%1 == 0\nHello\n*end\n").arg(i);
        }
        return script + "*goto a";
    };
    EXPECT_EQ(Findings(Validate(loop(3))),
              QStringList({"25 error jump comes round without a line that waits for the reader"}));
    // A label written many times in a branch, and routes of labels in branches with many jumps into them.
    const auto labels = [](int count) {
        return "*if $x == 1\n" + QString("*label a\n").repeated(count) + "*end\n" +
               QString("Hi\n*goto a\n").repeated(count);
    };
    const auto routes = [](int jumps) {
        constexpr int ROUTES = 30;
        constexpr int LABELS = 10;
        QString script;
        for (int route = 0; route < ROUTES; ++route) {
            script += QString("*if $route == %1\n").arg(route);
            for (int label = 0; label < LABELS; ++label) {
                script += QString("*label r%1l%2\nHi\n").arg(route).arg(label);
            }
            script += "*end\n";
        }
        for (int jump = 0; jump < jumps; ++jump) {
            script += QString("Hi\n*goto r%1l%2\n").arg(jump % ROUTES).arg(jump % LABELS);
        }
        return script;
    };
    // Scenes of lines, a choice of two answers and a counter: each line is a place to leave the chapter and open it
    // again, and each answer a way on.
    const auto scenes = [](int count) {
        QString script;
        for (int scene = 0; scene < count; ++scene) {
            script += QString("*label s%1\n@anna Line one.\n@author Line two.\n*choice Where?\n*option Up\nYou climb.\n"
                              "*option Down\nYou go down.\n*end\n*set $steps = $steps + 1\n*if $steps % 2 == 0\n"
                              "The tide turns.\n*end\n*goto s%2\n")
                          .arg(scene)
                          .arg(scene + 1);
        }
        return script + QString("*label s%1\nBye").arg(count);
    };
    const std::pair<std::function<QString(int)>, int> shapes[] = {
        {loop, 300}, {labels, 200}, {routes, 300}, {scenes, 300}};
    for (const auto& [shape, count] : shapes) {
        const auto check = [&shape](int n) {
            ValidateResult result;
            CheckEndlessJumps(ScriptParser().Parse(shape(n)).Instruction, result);
        };
        EXPECT_LT(TenfoldGrowth(check, count), LINEAR_GROWTH) << shape(2).toStdString();
    }
}

// What the server would refuse or the editor would not open again is reported on the line where it happens.
TEST_F(ScriptValidation, ReportsWhatTheServerRefusesAndTheEditorDoesNotOpen) {
    const QString longLine(ScriptLimits::MAX_LINE_LENGTH + 1, u'w');
    EXPECT_EQ(Findings(Validate("Hi\n" + longLine + "\nBye")),
              QStringList({"1 error line longer than the code page opens"}));
    EXPECT_TRUE(Findings(Validate("Hi\n" + longLine.left(ScriptLimits::MAX_LINE_LENGTH))).isEmpty());
    EXPECT_TRUE(Findings(Validate("Hi\r\n" + longLine.left(ScriptLimits::MAX_LINE_LENGTH) + "\r\nBye")).isEmpty())
        << "a CRLF ends its line, it is none of its characters";
    // More tokens than the game reads in a line: the game refuses the chapter.
    EXPECT_THAT(Findings(Validate("Hi\n*vibr " + QString("1 ").repeated(3000) + "\nBye")),
                testing::Contains("1 error line is too long"));

    // The server counts UTF-8 bytes: two-byte letters and four-byte emoji fill it before their count of units does.
    const auto scriptOf = [](const QString& line, std::size_t lineBytes, std::size_t bytes) {
        return (line + u'\n').repeated(qsizetype(bytes / (lineBytes + 1)));
    };
    const std::size_t limit = StoryLimits::MAX_SCRIPT_BYTES;
    const QString cyrillic = QString(499, u'ж') + u'.';                        // 999 bytes
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8C\x8A").repeated(250); // 1000 bytes
    struct Case {
        QString Script;
        QStringList Found;
    };
    const Case cases[] = {
        {scriptOf(cyrillic, 999, limit), {}},
        {scriptOf(cyrillic, 999, limit) + cyrillic,
         {QString("%1 error script longer than the server stores").arg(limit / 1000)}},
        {scriptOf(emoji, 1000, limit - 1000) + emoji + u'\n' + emoji,
         {QString("%1 error script longer than the server stores").arg(limit / 1001)}},
        // The server stores a CRLF's two bytes.
        {(cyrillic + "\r\n").repeated(qsizetype(limit / 1001)), {}},
        {(cyrillic + "\r\n").repeated(qsizetype(limit / 1001)) + cyrillic,
         {QString("%1 error script longer than the server stores").arg(limit / 1001)}},
    };
    for (const Case& c : cases) {
        ValidateResult result;
        CheckScriptLimits(c.Script, result);
        EXPECT_EQ(Findings(result), c.Found);
    }
}

// The check reads a chapter as deep as the game does and no deeper: ten times the nesting beyond that costs about ten
// times the reading of its lines, not a hundred.
TEST_F(ScriptValidation, AChapterNestedBeyondWhatTheGameReadsIsCheckedInTheTimeOfItsLength) {
    const auto nested = [](int depth) {
        return QString("*if 1 < 2\n").repeated(depth) + "Hi\n" + QString("*end\n").repeated(depth);
    };
    EXPECT_TRUE(Findings(Validate(nested(StoryLimits::MAX_NESTING - 1))).isEmpty());
    EXPECT_EQ(
        Findings(Validate(nested(10'000))),
        QStringList(
            {QString("%1 error conditions and choices are nested too deeply").arg(StoryLimits::MAX_NESTING + 1)}));
    EXPECT_LT(TenfoldGrowth([&](int depth) { Validate(nested(depth)); }, 1'000), LINEAR_GROWTH);
}

// The game shows the first answers of a choice; answers beyond them would be lost without a word.
TEST_F(ScriptValidation, ReportsAChoiceWithMoreAnswersThanTheGameShows) {
    const auto choiceOf = [](int answers, const QString& extra) {
        QString script = "*choice Pick\n";
        for (int answer = 1; answer <= answers; ++answer) {
            script += QString("*option Answer %1\n").arg(answer);
        }
        return script + extra + "*end\nBye";
    };
    const int shown = int(StoryLimits::MAX_ANSWERS);
    EXPECT_TRUE(Findings(Validate(choiceOf(shown, ""))).isEmpty());
    EXPECT_TRUE(Findings(Validate(choiceOf(shown, "*option Secret | show=false\n"))).isEmpty());
    EXPECT_TRUE(Findings(Validate(choiceOf(shown, "*option Never | show=(1 > 2)\n"))).isEmpty());
    const ValidateResult result = Validate(choiceOf(shown + 1, ""));
    EXPECT_EQ(Findings(result), QStringList({"0 warning choice has more answers than the game shows"}));
    EXPECT_EQ(FindingText(*Get<IL10nService>(), result.Annotations.at(0)),
              QString("This choice has %1 answers; the game shows only the first %2").arg(shown + 1).arg(shown));

    // Answers whose conditions read the story may all be shown at once.
    const QString conditional = QString("*option Maybe | show=($v)\n").repeated(5);
    const ValidateResult mayPass = Validate("*set $v = true\n" + choiceOf(shown, conditional));
    EXPECT_EQ(Findings(mayPass), QStringList({"1 warning choice may show more answers than the game shows"}));
    EXPECT_EQ(FindingText(*Get<IL10nService>(), mayPass.Annotations.at(0)),
              QString("Up to %1 answers of this choice can be shown at once; the game shows only the first %2")
                  .arg(shown + 5)
                  .arg(shown));
    // The count reads in the language's plural forms: «до 21 ответа», «до 25 ответов».
    Get<IL10nService>()->SetLang(Lang::RU);
    for (const auto& [answers, words] : {std::pair{21, "до 21 ответа"}, std::pair{25, "до 25 ответов"}}) {
        const QString maybe = QString("*option Maybe | show=($v)\n").repeated(answers - shown);
        const ValidateResult many = Validate("*set $v = true\n" + choiceOf(shown, maybe));
        ASSERT_EQ(many.Annotations.size(), 1U);
        EXPECT_THAT(FindingText(*Get<IL10nService>(), many.Annotations.at(0)).toStdString(), testing::HasSubstr(words));
    }
    Get<IL10nService>()->SetLang(Lang::EN);
    EXPECT_EQ(Findings(Validate(choiceOf(shown, "*option Always | show=(1 < 2)\n"))),
              QStringList({"0 warning choice may show more answers than the game shows"}));
}

/// Whether the reader is shown script as it stands: a text that holds a line end, which no line of a phrase does, or
/// one that starts with a command, a speaker or a comment behind characters that only look blank.
bool ShowsScript(QStringView shown) {
    if (shown.contains(u'\n')) {
        return true;
    }
    // Fonts draw the Hangul fillers and the blank Braille pattern as nothing; a mark alone has nothing to mark.
    const auto showsNothing = [](QChar c) {
        return c.isSpace() || c.category() == QChar::Other_Format || c.isMark() ||
               QStringView(u"\u115F\u1160\u3164\uFFA0\u2800").contains(c);
    };
    qsizetype at = 0;
    while (at < shown.size() && showsNothing(shown[at])) {
        ++at;
    }
    const QStringView rest = shown.sliced(at);
    const bool speaker = rest.size() > 1 && rest[0] == u'@' && rest[1] < u'\x80' && rest[1].isLetter();
    return at > 0 && (rest.startsWith(u'*') || speaker || rest.startsWith(u"//"));
}

/// How the game takes a script: "refused" when it does not open it or gives a step up as endless, "raw" when it shows
/// the reader script as text, "cut" when it shows another speaker than the one written or leaves answers of a choice
/// out, else "read".
QString GameReading(const QString& script) {
    if (ScriptParser().Parse(script).Failed()) {
        return "refused";
    }
    // Where a command's pace turns on what the device has, it has neither ads nor characters nor properties.
    const auto paces = [](const QString& command, const CallParameters& parameters) {
        const WaysOn ways = CommandPaces::Of(command, KnownCommandFacts(parameters, {}));
        if (ways == GoesOn::AFTER_THE_READER) {
            return Playthrough::Pace::AFTER_THE_READER;
        }
        return ways.May(GoesOn::BY_ITSELF) ? Playthrough::Pace::BY_ITSELF : Playthrough::Pace::AT_ONCE;
    };
    Playthrough story(script, 0, New<StoryState>(), paces);
    // These chapters are a few lines long: ten thousand moves without the reader are a loop that never ends.
    story.Engine->MaxMovesWithoutTheReader = 10'000;
    // A system bubble shows its text as the command hands it over, and waits for a tap.
    QStringList systemTexts;
    story.Engine->RequireCall("system").Method([&systemTexts](StoryEngine&, const CallParameters& parameters) {
        systemTexts << parameters.GetString("text");
    });
    // A global read sets the variable that it names, or the one named like the global, and goes on.
    story.Engine->RequireCall("globalGet").Method([](StoryEngine& engine, const CallParameters& parameters) {
        const QString id = parameters.GetString("id");
        const QString variable = parameters.GetString("var");
        engine.SetVarValue(
            variable.isEmpty() ? id : variable,
            engine.GetGlobalValue(id).value_or(ExpressionValue::NewString(parameters.GetString("default"))));
        engine.Next();
    });
    QString reading = "read";
    QStringList shown = story.Run();
    for (int step = 0; step < 500 && !story.Finished(); ++step) {
        if (const Ref<ChoiceModel> choice = story.Choice()) {
            if (choice->Options.size() > StoryLimits::MAX_ANSWERS) {
                reading = "cut";
            }
            shown += story.Choose(choice->Options.at(0)->Id);
        } else {
            shown += story.Tap();
        }
    }
    if (story.Problems.Messages().join(u'\n').contains("endless loop")) {
        return "refused";
    }
    const auto showsScript = [](const QString& line) {
        const qsizetype speaker = line.indexOf(u": ");
        return ShowsScript(line) || (speaker > 0 && ShowsScript(QStringView(line).sliced(speaker + 2)));
    };
    if (std::ranges::any_of(shown + systemTexts, showsScript)) {
        return "raw";
    }
    // The speaker that the author wrote runs up to the first blank; the game shows the line as "speaker: text".
    static const QRegularExpression WRITTEN(QStringLiteral("^[ \\t]*@(\\S+)"),
                                            QRegularExpression::MultilineOption |
                                                QRegularExpression::UseUnicodePropertiesOption);
    for (auto match = WRITTEN.globalMatch(script); match.hasNext();) {
        const QString speaker = match.next().captured(1) + ": ";
        if (std::ranges::none_of(shown, [&speaker](const QString& line) { return line.startsWith(speaker); })) {
            reading = "cut";
        }
    }
    return reading;
}

// A character that cannot be seen is named by its code in the finding, and the finding says where it stands.
TEST_F(ScriptValidation, FindingsNameWhatCannotBeSeenByItsCodeAndWhereItStands) {
    struct Case {
        QString Script;
        QString Shown;
        int Column;
        int Length;
        int Row = 0;
    };
    const QString asPhrase = "stands before the script on this line, and the game takes only a space or a tab as a "
                             "blank here: it shows the whole line to the reader as a phrase";
    const Case cases[] = {
        {QString("*label a") + QChar(0) + "\nHi\n*goto a", "U+0000 is not part of the script language", 8, 1},
        {QString("*label a") + QChar(0xD800) + "\nHi\n*goto a", "U+D800 is not part of the script language", 8, 1},
        {QString("@nad") + QChar(0) + "ia Who?", "The game reads the speaker's name only up to U+0000, as 'nad'", 4, 1},
        {QString("  @nadia2 Who?"), "The game reads the speaker's name only up to 2, as 'nadia'", 8, 1},
        {QString(QChar(0x200B)) + "*set $gold = 100\nHi", "U+200B " + asPhrase, 0, 1},
        {QString("Hi\n\t") + QChar(0x00A0) + " @author The ferry leaves.", "U+00A0 " + asPhrase, 1, 1, 1},
        {QString(QChar(0xFEFF)) + "@author The ferry leaves.", "U+FEFF " + asPhrase, 0, 1},
        {QString(QChar(0x3164)) + "*set $gold = 100\nHi", "U+3164 " + asPhrase, 0, 1},
        {QString(" ") + QChar(0x0301) + "@author The ferry leaves.", "U+0301 " + asPhrase, 1, 1},
        {"Hi\n*system \"Hello\nOne.\nTwo.\n*system \"Bye",
         "The text opened with \" here closes only on line 5: the game shows the lines between as part of this text", 8,
         1, 1},
    };
    for (const Case& c : cases) {
        const ValidateResult result = Validate(c.Script);
        ASSERT_EQ(result.Annotations.size(), 1U) << Findings(result).join(" | ").toStdString() << c.Shown.toStdString();
        const RowAnnotation& finding = result.Annotations[0];
        EXPECT_EQ(FindingText(*Get<IL10nService>(), finding), c.Shown);
        EXPECT_EQ(finding.Column, c.Column) << c.Shown.toStdString();
        EXPECT_EQ(finding.Length, c.Length) << c.Shown.toStdString();
        EXPECT_EQ(finding.Line, c.Row) << c.Shown.toStdString();
    }
    // Among other characters, each that cannot be seen is spelt by its code; a blank that is not a space too.
    const ValidateResult spaced = Validate(QString("*goto") + QChar(0x00A0) + "again\n*label again\nHi");
    ASSERT_FALSE(spaced.Annotations.empty());
    EXPECT_THAT(FindingText(*Get<IL10nService>(), spaced.Annotations[0]).toStdString(),
                testing::HasSubstr("goto[U+00A0]again'"));
    EXPECT_EQ(spaced.Annotations[0].Column, 5);
    // What can be seen keeps its words and no place.
    const ValidateResult seen = Validate("*a &b\nHi");
    ASSERT_FALSE(seen.Annotations.empty());
    EXPECT_EQ(FindingText(*Get<IL10nService>(), seen.Annotations[0]), "'&b' is not part of the script language");
    EXPECT_FALSE(seen.Annotations[0].Column);
}

// The game's own reading is the reference: the checks find something exactly where the game refuses a chapter or
// shows less of it than was written, and nothing where it plays what was written.
TEST_F(ScriptValidation, FindSomethingExactlyWhereTheGameRefusesOrCutsTheChapter) {
    Allow("endless loop: the script never waits");
    Allow("undefined method call");
    const auto choiceOf = [](const QString& extra) {
        QString script = "*choice Pick\n";
        for (std::size_t answer = 1; answer <= StoryLimits::MAX_ANSWERS; ++answer) {
            script += QString("*option Answer %1\n").arg(answer);
        }
        return script + extra + "*end\nBye";
    };
    const QChar nul(0);
    const QChar noBreak(0x00A0);
    const std::pair<QString, QString> cases[] = {
        {"*label again\n*vibrStop\n*goto again\nNever", "refused"},
        {"*label a\n*music name=mHearth\n*altNameEnd\n*set $a = 1\n*goto a", "refused"},
        {QString("*label a") + nul + "\n*goto a\nHi", "refused"},
        {QString("*goto") + noBreak + "again\n*label again\nHi", "refused"},
        {QString("@nad") + nul + "ia Who?\n@hero Me.", "cut"},
        {"@nadia2 Who?", "cut"},
        {"*set $v = true\n" + choiceOf(QString("*option Maybe | show=($v)\n").repeated(5)), "cut"},
        {"*label a\n*camera pan=10\n*goto a", "refused"},
        {"*label a\n*camera pan=10 duration=0\n*goto a", "refused"},
        {"Start.\n*label a\n*background bHouse\n*goto a", "refused"},
        {"*label a\n*system \"Hi\"\n*vibrStop\n*goto a", "read"},
        {"*label a\nHello\n*goto a", "read"},
        {QString("Hi") + nul + "there\n@nadia" + noBreak + "Hi" + noBreak + "there", "read"},
        {choiceOf(QString("*option Never | show=false\n").repeated(5)), "read"},
        // What only looks blank before a line makes it a phrase; a text in quotes reads on to its closing quote.
        {QString(QChar(0x200B)) + "*set $gold = 100\nHi", "raw"},
        {QString("@anna Hi\n") + noBreak + "@author The ferry leaves.", "raw"},
        {QString(QChar(0xFEFF)) + "@author The ferry leaves.", "raw"},
        {QString(QChar(0x200B)) + "// a note\nHi", "raw"},
        {QString(QChar(0x3164)) + "*set $gold = 100\nHi", "raw"},
        {QString(QChar(0xFFA0)) + "@author The ferry leaves.", "raw"},
        {QString(QChar(0x2800)) + "*set $gold = 100\nHi", "raw"},
        {QString(QChar(0x034F)) + "@author The ferry leaves.", "raw"},
        {QString("\t") + QChar(0x17B4) + "*set $gold = 100\nHi", "raw"},
        {QString(QChar(0xFE0F)) + "*set $gold = 100\nHi", "raw"},
        {QString(QChar(0x0301)) + "@author The ferry leaves.", "raw"},
        {QString("Caf") + QChar(0x0301) + "e *set is a word here\n" + QChar(0x3164) + "Hi", "read"},
        {"*system \"Hello\nOne.\nTwo.\n*system \"Bye", "raw"},
        {QString(QChar(0x200B)) + "Hello\n" + noBreak + "@ once more", "read"},
        {"*system \"Hello\"\n*system 'It''s late'\nBye", "read"},
        // Loops that the chapter alone decides.
        {"*label a\n*choice Pick\n*option A | once=yes\n*goto a\n*option B | once=yes\n*goto a\n*end\n*goto a",
         "refused"},
        {"*label a\n*choice Pick | show=false\n*option A\nHi\n*end\n*goto a", "refused"},
        {"*label a\n*choice Pick\n*option A | show=false\nHi\n*option B | show=(1 == 0)\nHi\n*end\n*goto a", "refused"},
        {"*label a\n*if 1 == 0\nHello\n*end\n*goto a", "refused"},
        {"*set $seen = 1\n*label a\n*if $seen == 0\nHello\n*end\n*goto a", "refused"},
        {"*label a\n*choice Pick\n*option A | once=yes\n*goto a\n*option B\n*goto a\n*end\n*goto a", "read"},
        {"*set $seen = 1\n*label a\n*if $seen == 0\nHello\n*end\n*set $seen = 0\n*goto a", "read"},
        // A label inside a condition is found once its branch has been selected, in any branch and at any depth.
        {"*if 1 < 2\n*label a\n*end\n*vibrStop\n*goto a", "refused"},
        {"*set $v = 1\n*if $v == 1\n*label a\n*end\n*vibrStop\n*goto a", "refused"},
        {"*if 1 > 2\nHi\n*else\n*label a\n*end\n*vibrStop\n*goto a", "refused"},
        {"*if 1 < 2\n*if 2 < 3\n*label a\n*end\n*end\n*goto a", "refused"},
        {"*if 1 < 2\n*label a\n*vibrStop\n*goto a\n*end\nBye", "refused"},
        {"*if 1 > 2\n*label a\n*end\n*label a\n*vibrStop\n*goto a", "refused"},
        {"*if $x == 1\n*label a\n*end\n*goto a\nBye", "read"},
        // What every answer of a choice that always shows sets holds after it.
        {"*choice Pick\n*option A\n*set $seen = 1\n*goto a\n*option B\n*set $seen = 1\n*end\n"
         "*label a\n*if $seen == 0\nHi\n*end\n*goto a",
         "refused"},
        {"*choice Pick\n*option A | show=($x)\n*set $seen = 1\n*end\n*label a\n*if $seen == 0\nHi\n*end\n*goto a",
         "read"},
        // A variable read in another case, a constant written as a number and as text, a global one read into it.
        {"*set $seen = 1\n*label a\n*if $SEEN == 0\nHello\n*end\n*goto a", "refused"},
        {"*set $Seen = 1\n*label a\n*if $seen == 0\nHello\n*end\n*goto a", "read"},
        {"*set $seen = 1\n*label a\n*if $seen == 0\nHello\n*end\n*set $seen = \"1\"\n*goto a", "refused"},
        {"*set $seen = 1\n*label a\n*if $seen == \"1\"\n*vibrStop\n*else\nHello\n*end\n*set $seen = \"01\"\n*goto a",
         "read"},
        {"*set $Seen = 1\n*globalGet id=seen\n*label a\n*if $Seen == 0\nHello\n*end\n*goto a", "refused"},
        {"*set $seen = 1\n*globalGet id=SEEN\n*label a\n*if $seen == 0\nHello\n*end\n*goto a", "read"},
        // An answer that hides itself once taken.
        {"*label a\n*choice Pick\n*option Go | show=($done != 1)\n*set $done = 1\n*end\n*goto a", "refused"},
        {"*label a\n*choice Pick\n*option Go | show=($done != 1)\n*goto b\n*set $done = 1\n*end\n*label b\n"
         "*goto a",
         "read"},
        // A loop that the story never enters holds no reader.
        {"*goto fin\n*label a\n*goto a\n*label fin\nBye", "read"},
        // Spellings of a variable are one where the engine finds one under another: in the order of the writes.
        {"*set $door = 1\n*set $Door = 2\n*set $door = 3\n*label top\n*if $Door == 3\n@author Out.\n*else\n"
         "*goto top\n*end",
         "read"},
        {"*set $door = 1\n*set $Door = 2\n*set $door = 1\n*label top\n*if $Door == 2\n@author Out.\n*else\n"
         "*goto top\n*end",
         "refused"},
        {"*set $Seen = 1\n*label top\n*if $seen == 1\n@author Out.\n*else\n*goto top\n*end", "refused"},
        {"*set $seen = 1\n*label top\n*if $SEEN == 1\n@author Out.\n*else\n*goto top\n*end", "read"},
        // An answer that hides itself, and jumps back to a choice that then shows nothing.
        {"@author Start.\n*set $seen = 0\n*label top\n*choice Pick\n*option Look | show=($seen == 0)\n*set $seen = 1\n"
         "*goto top\n*end\n*goto top",
         "refused"},
        {"@author Start.\n*set $seen = 2\n*label top\n*choice Pick\n*option Look | show=($seen != 1)\n*set $seen = 1\n"
         "*goto top\n*end\n*goto top",
         "refused"},
        {"@author Start.\n*set $seen = 0\n*label top\n*choice Pick\n*option Look | show=($seen == 0)\n*set $seen = 1\n"
         "*goto top\n*end\n@author Out.",
         "read"},
        // What the lines before a choice set holds after each of its answers.
        {"*set $x = 1\n*set $x = 2\n*choice Pick\n*option A\nHi\n*option B\nHo\n*end\n*label a\n*if $x == 1\n"
         "Out\n*else\n*goto a\n*end",
         "refused"},
        {"*set $x = 1\n*set $x = 2\n*choice Pick\n*option A\n*set $x = 1\n*end\n*label a\n*if $x == 1\nOut\n*else\n"
         "*goto a\n*end",
         "read"},
        // What the chapter alone fixes: a variable that nothing sets, two constants.
        {"@author Start.\n*label a\n*if $never == 1\n@author Hi.\n*end\n*goto a", "refused"},
        {"@author Start.\n*label a\n*if $never == 0\n@author Hi.\n*end\n*goto a", "read"},
        {"@author Start.\n*label a\n*if 2 == 1 + 1\n*else\n@author Hi.\n*end\n*goto a", "refused"},
    };
    for (const auto& [script, reading] : cases) {
        const QString spelt = QString(script).replace(nul, "<NUL>").replace(noBreak, "<NBSP>");
        ASSERT_EQ(GameReading(script), reading) << spelt.toStdString();
        EXPECT_EQ(Findings(Validate(script)).isEmpty(), reading == "read") << spelt.toStdString();
    }
}

// A counter that runs out long after the engine's limit of lines without waiting is given up by the game, and found;
// one that runs out before it plays on. Both are read with the game's own limit.
TEST_F(ScriptValidation, FindsACounterThatRunsOutOnlyAfterTheGamesLimit) {
    Allow("endless loop: the script never waits");
    const auto counter = [](int passes) {
        return QString("@author Start.\n*set $i = 0\n*label a\n*set $i = $i + 1\n*if $i < %1\n*goto a\n*end\n"
                       "@author Out.")
            .arg(passes);
    };
    // Under sanitizers and a full machine the check of the long counter runs for a minute and more: the clock waits
    // for it however long it takes, and the test's own time-out is the bound of a check that never ends.
    SetPatience(600);
    for (const auto& [passes, endless] : {std::pair{20'000, false}, std::pair{2'000'000, true}}) {
        Playthrough story(counter(passes));
        QStringList shown = story.Run();
        for (int tap = 0; tap < 3 && !story.Finished(); ++tap) {
            shown += story.Tap();
        }
        EXPECT_EQ(story.Problems.Messages().join(u'\n').contains("endless loop"), endless) << passes;
        EXPECT_EQ(shown.contains("author: Out."), !endless) << passes;
        EXPECT_EQ(Findings(Validate(counter(passes))),
                  endless ? QStringList({"5 error jump comes round without a line that waits for the reader"})
                          : QStringList())
            << passes;
    }
}

// A finding names what it found and, where one is close in spelling, the word that was likely meant.
TEST_F(ScriptValidation, FindingsNameWhatTheyFoundAndTheWordLikelyMeant) {
    const std::pair<QString, QString> cases[] = {
        {"*musik mFog", "'*musik' is not a command; did you mean '*music'?"},
        {"*bakground bHouse", "'*bakground' is not a command; did you mean '*background'?"},
        {"*frobnicate", "'*frobnicate' is not a command"},
        {"*label nowhere\nHi\n*goto nowher", "The label 'nowher' does not exist; did you mean 'nowhere'?"},
        {"*label Start\nHi\n*goto start", "The label 'start' does not exist; did you mean 'Start'?"},
        {"*label start\nHi\n*goto faraway", "The label 'faraway' does not exist"},
        {"*background noSuchBack", "The background 'noSuchBack' is not in the catalogue"},
    };
    for (const auto& [script, shown] : cases) {
        const ValidateResult result = Validate(script);
        ASSERT_EQ(result.Annotations.size(), 1U) << script.toStdString();
        EXPECT_EQ(FindingText(*Get<IL10nService>(), result.Annotations[0]), shown) << script.toStdString();
    }

    const QStringList known = {"music", "sound", "background", "bShake"};
    const std::pair<QString, std::optional<QString>> guesses[] = {
        {"msuic", "music"},        {"MUSIC", "music"},   {"bshake", "bShake"},    {"sond", "sound"},
        {"musical", std::nullopt}, {"mu", std::nullopt}, {"music", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [name, meant] : guesses) {
        EXPECT_EQ(ClosestName(name, known), meant) << name.toStdString();
    }
}

// The chapter is read on a pool thread: while the pool is held, the check waits, and then finds what it finds.
TEST_F(ScriptValidation, ReadsTheChapterOnAPoolThread) {
    const QString script = "Hello\n*goto nowhere\n";
    Task<ValidateResult> check;
    {
        const HeldPool held;
        check = Get<ScriptValidateService>()->Validate(BOOK, script, 1);
        QCoreApplication::processEvents();
        EXPECT_FALSE(check.IsCompleted());
    }
    const QStringList findings = Findings(Await(check));
    EXPECT_FALSE(findings.isEmpty());
    EXPECT_EQ(findings, Findings(Validate(script)));
}

// A long chapter is checked a slice a frame: what it finds is what the checks find in one go, in the same order.
TEST_F(ScriptValidation, ALongChapterCheckedInSlicesFindsWhatTheChecksFindInOneGo) {
    const QString part = "*label start\n*if 1 < 2\n    *goto nowhere\n*else\n    *zoom posX='101'\n*end\n"
                         "*choice Pick\n*option A | price=10\n*itemOption noSuchItem\n*end\n*goto start\nHi\n";
    const QString script = part.repeated(4000);
    const QStringList sliced = Findings(Validate(script));
    ValidateResult inOneGo;
    const ParseResult parsed = ScriptParser().Parse(script);
    inOneGo.AddParseErrors(parsed.Errors, script);
    ASSERT_TRUE(parsed.Instruction);
    Get<ScriptValidateService>()->ValidateTree(parsed.Instruction, Await(Get<IBookCast>()->GetByBook(BOOK)), inOneGo);
    EXPECT_EQ(sliced, Findings(inOneGo));
    EXPECT_GE(sliced.size(), 3 * 4000) << sliced.mid(0, 8).join(" | ").toStdString();
}

TEST_F(ScriptValidation, FailsWhenTheCastCannotBeRead) {
    Server().Fail("editor-api/characters/byBook");
    Allow("Api Request error [characters/byBook]");
    Allow("EditorApiClient request error");
    EXPECT_ANY_THROW(Validate("Hello"));
}

TEST_F(ScriptValidation, KnowsTheVariablesOfEarlierChapters) {
    Await(Get<EditorScriptManager>()->SaveWithoutContext("first", "*Set $a = 1\nHi", 101));
    EXPECT_TRUE(Findings(Validate("*set $b = $a + 1\nHi", 2)).isEmpty());
    EXPECT_EQ(Findings(Validate("*set $b = $zz\nHi", 2)), QStringList({"0 error Variable '$zz' is not defined."}));
    EXPECT_TRUE(Findings(Validate("*set $b = $zz\nHi", 1)).isEmpty());
}

TEST_F(ScriptValidation, MeasuresPhrasesAndSystemTexts) {
    const auto fits = [](bool, const QString& text) { return text.size() < 10; };
    const auto systemFits = [](const QString& text) { return text.size() < 5; };
    const ValidateResult result = Get<ScriptValidateService>()->CheckPhrases(
        "=) Short\nA rather long phrase\n*system \"Too long\"\n", fits, systemFits);
    ASSERT_EQ(result.Messages.size(), 2U);
    EXPECT_EQ(result.Messages[0].Line, 1);
    EXPECT_EQ(result.Messages[0].Text, "Phrase size exceeds 9 lines");
    EXPECT_EQ(result.Messages[1].Text, "SystemText size exceeds 9 lines");
    EXPECT_TRUE(Get<ScriptValidateService>()->CheckPhrases("", fits, systemFits).Messages.empty());
}

} // namespace
} // namespace Taleon::Editor
