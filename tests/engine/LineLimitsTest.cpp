#include "content/ScriptLines.h"
#include "engine/StoryLimits.h"
#include "engine/grammar/StoryLexer.h"
#include "engine/grammar/StoryScanner.h"

#include <random>

namespace Taleon {
namespace {

/// Pieces of every kind that the lexer tells apart, one token or unreadable input each.
const std::vector<QString> COMMON = {" a",     " $v",  " $",       " &&", " &",  " .5", " .",  " 3.14",
                                     " ==",    " !",   " <=",      " (",  " )",  ",",   " ||", " \"q\"",
                                     " слово", " «a»", " \u2013a", " 🌊", " ?",  " #",  "\t",  QString(QChar(0)),
                                     " @",     " *",   " /",       " |",  " End"};
/// Pieces that end a line or change how the rest of it is read: a free text, a string over a line end, a comment.
const std::vector<QString> RARE = {"\n",      "\r\n", "\r",      "\n*x", "\n@hero",     "\n//c",  "\n// c\r\n",
                                   " 'a\nb'", " \"",  " OPTION", "*",    "\n*choice a", "\n*x a", "\n\n*x"};

QString RandomScript(std::mt19937& random) {
    std::uniform_int_distribution<std::size_t> common(0, COMMON.size() - 1);
    std::uniform_int_distribution<std::size_t> rare(0, RARE.size() - 1);
    std::uniform_int_distribution<int> length(StoryLimits::MAX_TOKENS_IN_LINE - 30,
                                              StoryLimits::MAX_TOKENS_IN_LINE + 10);
    QString script = "@hero Hi\n";
    for (int line = 0; line < 3; ++line) {
        script += "*x";
        // Rare pieces are rare, so that many lines come near the limit.
        for (int i = length(random); i > 0; --i) {
            script += random() % 5000 == 0 ? RARE[rare(random)] : COMMON[common(random)];
        }
        script += "\n";
    }
    return script;
}

} // namespace

// The server stores no script that the game would refuse: it finds the same first line of too many tokens as the
// game's lexer, on scripts of every kind of token near the limit.
TEST(LineLimits, TheServerFindsTheLineThatTheLexerSkips) {
    std::mt19937 random(53);
    int found = 0;
    for (int run = 0; run < 300; ++run) {
        const QString script = RandomScript(random);
        const std::optional<int> lexer = StoryLexer::FirstLineTooLong(script);
        const std::optional<Standin::LineBeyondTheGame> server = Standin::FindLineBeyondTheGame(script.toStdString());
        ASSERT_EQ(server.has_value(), lexer.has_value()) << script.left(200).toStdString();
        if (lexer) {
            ++found;
            EXPECT_TRUE(server->TooManyTokens);
            EXPECT_EQ(server->Line, *lexer) << script.left(200).toStdString();
        }
    }
    // Both sides of the limit were tried.
    EXPECT_GT(found, 30);
    EXPECT_LT(found, 270);
}

// A text may end anywhere, a final line feed or not: in the middle of a pair, a number, a line end or a string. Every
// piece that the scanner finds lies inside the text, and the server and the lexer still find the same line.
TEST(LineLimits, EveryPieceLiesInsideATextThatEndsAnywhere) {
    for (const std::vector<QString>* pieces : {&COMMON, &RARE}) {
        for (const QString& last : *pieces) {
            for (const QString& start : {QStringLiteral("@author Hi\n*set $a = 1"), QStringLiteral("@author Hi\n")}) {
                const QString script = start + last;
                const std::u16string_view units(QStringView(script).utf16(), std::size_t(script.size()));
                StoryScanner scanner(units);
                for (StoryScanner::Piece piece = scanner.Next(); piece.Is != StoryScanner::Found::END;
                     piece = scanner.Next()) {
                    ASSERT_LE(piece.Start + piece.Length, units.size()) << script.toStdString();
                }
                const std::optional<Standin::LineBeyondTheGame> server =
                    Standin::FindLineBeyondTheGame(script.toStdString());
                EXPECT_EQ(server.has_value(), StoryLexer::FirstLineTooLong(script).has_value()) << script.toStdString();
            }
        }
    }
}

} // namespace Taleon
