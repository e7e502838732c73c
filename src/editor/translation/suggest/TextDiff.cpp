/*
 * Compares two texts character by character and renders the second with its added parts wrapped in
 * colour tags. A comparison strips the shared ends, tries cheap special cases, and otherwise
 * splits the texts and calls itself on the pieces, so the functions form one recursion that shares
 * a single deadline. The result is an ordered list of runs: the equal and deleted runs joined give
 * the first text, the equal and inserted runs the second, and every cleanup step must keep that
 * true. Cleanup for readability comes after the comparison and edits the same list in place.
 */
#include "editor/translation/suggest/TextDiff.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <vector>

namespace Taleon::Editor::TextDiff {
namespace {

using Clock = std::chrono::steady_clock;
// Bounds a whole comparison, not each recursive call. When it runs out, the stretch still being
// searched becomes one deletion and one insertion, so the result is coarser but still complete.
constexpr auto TIME_LIMIT = std::chrono::seconds(1);
// Both texts must be longer than this before lines are compared first.
constexpr int LINE_MODE_LENGTH = 100;

QList<Diff> Main(QString text1, QString text2, bool checkLines, Clock::time_point deadline);

int CommonPrefix(const QString& text1, const QString& text2) {
    const int length = std::min(text1.size(), text2.size());
    for (int i = 0; i < length; ++i) {
        if (text1[i] != text2[i]) {
            return i;
        }
    }
    return length;
}

// Index i counts from the end, so at a mismatch i - 1 characters have already matched.
int CommonSuffix(const QString& text1, const QString& text2) {
    const int length1 = text1.size();
    const int length2 = text2.size();
    const int length = std::min(length1, length2);
    for (int i = 1; i <= length; ++i) {
        if (text1[length1 - i] != text2[length2 - i]) {
            return i - 1;
        }
    }
    return length;
}

/// How many characters the end of the first text and the start of the second share.
int CommonOverlap(QString text1, QString text2) {
    const int length1 = text1.size();
    const int length2 = text2.size();
    if (length1 == 0 || length2 == 0) {
        return 0;
    }
    // An overlap cannot be longer than the shorter text, so just the facing ends of equal length
    // are kept.
    if (length1 > length2) {
        text1 = text1.right(length2);
    } else if (length1 < length2) {
        text2 = text2.left(length1);
    }
    const int length = std::min(length1, length2);
    if (text1 == text2) {
        return length;
    }
    int best = 0;
    int size = 1;
    while (true) {
        const QString pattern = text1.right(size);
        const int found = text2.indexOf(pattern);
        if (found == -1) {
            return best;
        }
        // A pattern found further in means that any longer overlap needs at least that many more
        // characters, so the sizes between are skipped. For "xab" and "abc", "b" is found at 1,
        // the size jumps from 1 to 2, "ab" matches and best becomes 2; "xab" is then not found and
        // 2 is returned.
        size += found;
        if (found == 0 || text1.right(size) == text2.left(size)) {
            best = size;
            ++size;
        }
    }
}

/// The five texts of a half match: the two texts' prefixes, their suffixes and the common middle.
using HalfMatch = std::optional<std::array<QString, 5>>;

// Looks for a quarter-length seed of the long text, starting at i, everywhere in the short text
// and grows each hit both ways. The longest grown match counts only if it covers at least half of
// the long text. The result lists the long text's parts before the short text's.
HalfMatch HalfMatchAt(const QString& longText, const QString& shortText, int i) {
    const QString seed = longText.mid(i, longText.size() / 4);
    int j = -1;
    QString bestCommon;
    QString bestLongA, bestLongB, bestShortA, bestShortB;
    while ((j = shortText.indexOf(seed, j + 1)) != -1) {
        // The prefix runs right from the seed's start and so includes the seed; the suffix runs
        // left from the character before it.
        const int prefix = CommonPrefix(longText.mid(i), shortText.mid(j));
        const int suffix = CommonSuffix(longText.left(i), shortText.left(j));
        if (bestCommon.size() < suffix + prefix) {
            bestCommon = shortText.mid(j - suffix, suffix) + shortText.mid(j, prefix);
            bestLongA = longText.left(i - suffix);
            bestLongB = longText.mid(i + prefix);
            bestShortA = shortText.left(j - suffix);
            bestShortB = shortText.mid(j + prefix);
        }
    }
    if (bestCommon.size() * 2 >= longText.size()) {
        return std::array{bestLongA, bestLongB, bestShortA, bestShortB, bestCommon};
    }
    return std::nullopt;
}

// Finds a large common middle so that the parts on either side can be compared separately. This
// saves much searching, at the price that the result is not always the smallest possible
// difference.
HalfMatch FindHalfMatch(const QString& text1, const QString& text2) {
    const QString& longText = text1.size() > text2.size() ? text1 : text2;
    const QString& shortText = text1.size() > text2.size() ? text2 : text1;
    // Under four characters the quarter-length seed would be empty, and a short text below half
    // the long one's length cannot contain a match of the required size.
    if (longText.size() < 4 || shortText.size() * 2 < longText.size()) {
        return std::nullopt;
    }
    // The two seeds start at the second quarter and at the middle, both rounded up: for ten
    // characters, at 3 and 5, each two long.
    const HalfMatch second = HalfMatchAt(longText, shortText, (longText.size() + 3) / 4);
    const HalfMatch third = HalfMatchAt(longText, shortText, (longText.size() + 1) / 2);
    HalfMatch match;
    if (!second && !third) {
        return std::nullopt;
    } else if (!third) {
        match = second;
    } else if (!second) {
        match = third;
    } else {
        match = (*second)[4].size() > (*third)[4].size() ? second : third;
    }
    if (text1.size() > text2.size()) {
        return match;
    }
    // The match names the long text first. Here that is text2, also when the sizes are equal, so
    // the pairs are swapped back into the order text1, text2.
    return std::array{(*match)[2], (*match)[3], (*match)[0], (*match)[1], (*match)[4]};
}

// The point (x, y) lies on a path through both texts, so the two halves can be compared on their
// own and joined. Edits that meet at the joint are merged later by the calling Main.
QList<Diff> BisectSplit(const QString& text1, const QString& text2, int x, int y, Clock::time_point deadline) {
    QList<Diff> diffs = Main(text1.left(x), text2.left(y), false, deadline);
    diffs += Main(text1.mid(x), text2.mid(y), false, deadline);
    return diffs;
}

/// How far one direction of the search has reached on each diagonal, and the diagonals at either end that have run
/// off the texts.
struct Frontier {
    std::vector<int> Reach;
    int SkipStart = 0;
    int SkipEnd = 0;
};

/// The middle snake of Myers' difference algorithm, split there and searched on both sides. One search runs from the
/// texts' starts and one from their ends; the one that can meet the other looks for the overlap.
QList<Diff> Bisect(const QString& text1, const QString& text2, Clock::time_point deadline) {
    const int length1 = text1.size();
    const int length2 = text2.size();
    // Two searches share the work, so each needs at most half of the combined length, rounded up.
    const int maxD = (length1 + length2 + 1) / 2;
    const int vOffset = maxD;
    const int vLength = 2 * maxD;
    Frontier forward{std::vector<int>(vLength, -1)};
    Frontier reverse{std::vector<int>(vLength, -1)};
    // Seeds round 0: diagonal 0 reads its right neighbour and so starts at x = 0.
    forward.Reach[vOffset + 1] = 0;
    reverse.Reach[vOffset + 1] = 0;
    const int delta = length1 - length2;
    // With an odd difference in length the paths meet during the forward search's turn, with an
    // even one during the reverse search's, so just that direction tests for the overlap.
    const bool front = delta % 2 != 0;
    // The reverse search counts x and y from the texts' ends, which lets both directions run the
    // same loop.
    const auto same = [&](bool fromStart, int x, int y) {
        return fromStart ? text1[x] == text2[y] : text1[length1 - x - 1] == text2[length2 - y - 1];
    };
    for (int d = 0; d < maxD; ++d) {
        // Tested once per round; leaving the loop falls through to the plain replacement at the
        // end.
        if (Clock::now() > deadline) {
            break;
        }
        for (const bool fromStart : {true, false}) {
            Frontier& self = fromStart ? forward : reverse;
            const Frontier& other = fromStart ? reverse : forward;
            // A diagonal k holds the points where x - y = k. Within a round k moves by two, since
            // after d edits k has the same parity as d; the skips grow by two to keep it so.
            for (int k = -d + self.SkipStart; k <= d - self.SkipEnd; k += 2) {
                const int kOffset = vOffset + k;
                // Continues from whichever neighbour reached further: from k + 1 with x unchanged,
                // which takes a character of the second text, or from k - 1 with x one larger,
                // which takes one of the first. At the outer diagonals the order of the tests
                // avoids reading a neighbour outside the round.
                int x = (k == -d || (k != d && self.Reach[kOffset - 1] < self.Reach[kOffset + 1]))
                            ? self.Reach[kOffset + 1]
                            : self.Reach[kOffset - 1] + 1;
                int y = x - k;
                while (x < length1 && y < length2 && same(fromStart, x, y)) {
                    ++x;
                    ++y;
                }
                self.Reach[kOffset] = x;
                if (x > length1) {
                    self.SkipEnd += 2;
                } else if (y > length2) {
                    self.SkipStart += 2;
                } else if (front == fromStart) {
                    // The same diagonal as the other search numbers it. With lengths 7 and 4,
                    // delta is 3 and diagonal 1 here is diagonal 2 there.
                    const int otherOffset = vOffset + delta - k;
                    if (otherOffset < 0 || otherOffset >= vLength || other.Reach[otherOffset] == -1) {
                        continue;
                    }
                    // The split point is where the search from the start stands.
                    const int x1 = fromStart ? x : other.Reach[otherOffset];
                    const int y1 = fromStart ? y : vOffset + x1 - otherOffset;
                    const int x2 = fromStart ? other.Reach[otherOffset] : x;
                    // x2 is counted from the end of the first text, so the paths have met or
                    // crossed once x1 reaches length1 - x2.
                    if (x1 >= length1 - x2) {
                        return BisectSplit(text1, text2, x1, y1, deadline);
                    }
                }
            }
        }
    }
    // Reached when the time is up or when the texts have no character in common.
    return {{Operation::DELETE, text1}, {Operation::INSERT, text2}};
}

/// Each distinct line becomes one character, so that whole lines are compared first.
struct LineChars {
    QString Chars1;
    QString Chars2;
    QStringList Lines;
};

// Appends to the given lines and hash, so a second call continues the numbering of the first and
// equal lines of both texts get the same character.
QString LinesToChars(const QString& text, QStringList& lines, QHash<QString, int>& hash) {
    QString chars;
    int start = 0;
    while (start < text.size()) {
        int end = text.indexOf(u'\n', start);
        if (end == -1) {
            // A last line without a line break ends at the last character; a line that has one
            // keeps it, so joining the lines restores the text exactly.
            end = text.size() - 1;
        }
        const QString line = text.mid(start, end + 1 - start);
        auto found = hash.constFind(line);
        if (found == hash.constEnd()) {
            lines.append(line);
            found = hash.insert(line, lines.size() - 1);
        }
        chars.append(QChar(static_cast<char16_t>(found.value())));
        start = end + 1;
    }
    return chars;
}

// For "a\nb\n" and "b\nc\n" the characters are 1, 2 and 2, 3, with the three lines stored at the
// indexes 1 to 3.
LineChars LinesToChars(const QString& text1, const QString& text2) {
    LineChars result;
    QHash<QString, int> hash;
    // The empty first line keeps the character 0 unused, as the published algorithm does.
    result.Lines.append(QString());
    result.Chars1 = LinesToChars(text1, result.Lines, hash);
    result.Chars2 = LinesToChars(text2, result.Lines, hash);
    return result;
}

// Turns each character back into its line; the list must be the one that LinesToChars filled for
// these texts.
void CharsToLines(QList<Diff>& diffs, const QStringList& lines) {
    for (Diff& diff : diffs) {
        QString text;
        for (const QChar ch : diff.Text) {
            text += lines[ch.unicode()];
        }
        diff.Text = text;
    }
}

void CleanupMerge(QList<Diff>& diffs);

/// The inserts and deletes that stand together between two equal runs.
struct EditRun {
    int Deletes = 0;
    int Inserts = 0;
    QString Deleted;
    QString Inserted;

    /// Adds an insert or a delete to the run; false for an equal run, which ends it.
    bool Take(const Diff& diff) {
        switch (diff.Op) {
        case Operation::INSERT:
            ++Inserts;
            Inserted += diff.Text;
            return true;
        case Operation::DELETE:
            ++Deletes;
            Deleted += diff.Text;
            return true;
        case Operation::EQUAL: break;
        }
        return false;
    }
    int Size() const { return Deletes + Inserts; }
};

// First finds the changed blocks by whole lines, then refines the replaced blocks. Pure insertions
// and deletions need no second look.
QList<Diff> LineMode(const QString& text1, const QString& text2, Clock::time_point deadline) {
    const LineChars chars = LinesToChars(text1, text2);
    QList<Diff> diffs = Main(chars.Chars1, chars.Chars2, false, deadline);
    CharsToLines(diffs, chars.Lines);
    // Small equal runs between large edits are dissolved here, so the pass below sees larger
    // blocks instead of many fragments around a stray matching line.
    CleanupSemantic(diffs);
    // Each replaced block of lines is compared again, character by character.
    diffs.append({Operation::EQUAL, QString()});
    int pointer = 0;
    EditRun run;
    while (pointer < diffs.size()) {
        if (!run.Take(diffs[pointer])) {
            if (run.Deletes >= 1 && run.Inserts >= 1) {
                // The pointer stands on the equal run that ended the edits, so the block begins
                // run.Size() places before it.
                const int first = pointer - run.Size();
                diffs.remove(first, run.Size());
                pointer = first;
                const QList<Diff> sub = Main(run.Deleted, run.Inserted, false, deadline);
                // Inserting from last to first at one position keeps the order; the pointer then
                // moves on to the equal run that followed the block.
                for (int i = sub.size() - 1; i >= 0; --i) {
                    diffs.insert(pointer, sub[i]);
                }
                pointer += sub.size();
            }
            run = {};
        }
        ++pointer;
    }
    // Removes the empty run appended above, whose purpose was to close a block of edits at the
    // very end.
    diffs.removeLast();
    return diffs;
}

// Expects texts that differ and whose common prefix and suffix are already stripped, as Main does.
// The cases go from cheapest to dearest.
QList<Diff> ComputeCore(const QString& text1, const QString& text2, bool checkLines, Clock::time_point deadline) {
    if (text1.isEmpty()) {
        return {{Operation::INSERT, text2}};
    }
    if (text2.isEmpty()) {
        return {{Operation::DELETE, text1}};
    }
    const QString& longText = text1.size() > text2.size() ? text1 : text2;
    const QString& shortText = text1.size() > text2.size() ? text2 : text1;
    // When one text contains the other, the rest is a single kind of edit. For "xay" and "a":
    // delete "x", keep "a", delete "y".
    if (const int i = longText.indexOf(shortText); i != -1) {
        const Operation op = text1.size() > text2.size() ? Operation::DELETE : Operation::INSERT;
        return {{op, longText.left(i)}, {Operation::EQUAL, shortText}, {op, longText.mid(i + shortText.size())}};
    }
    // The containment test above has failed, so a single character has no counterpart in the other
    // text.
    if (shortText.size() == 1) {
        return {{Operation::DELETE, text1}, {Operation::INSERT, text2}};
    }
    if (const HalfMatch half = FindHalfMatch(text1, text2)) {
        QList<Diff> diffs = Main((*half)[0], (*half)[2], checkLines, deadline);
        diffs.append({Operation::EQUAL, (*half)[4]});
        diffs += Main((*half)[1], (*half)[3], checkLines, deadline);
        return diffs;
    }
    if (checkLines && text1.size() > LINE_MODE_LENGTH && text2.size() > LINE_MODE_LENGTH) {
        return LineMode(text1, text2, deadline);
    }
    return Bisect(text1, text2, deadline);
}

// Takes the texts by value because it trims them. The list it returns is already merged, and empty
// for two empty texts.
QList<Diff> Main(QString text1, QString text2, bool checkLines, Clock::time_point deadline) {
    if (text1 == text2) {
        return text1.isEmpty() ? QList<Diff>() : QList<Diff>{{Operation::EQUAL, text1}};
    }
    const int prefixLength = CommonPrefix(text1, text2);
    const QString prefix = text1.left(prefixLength);
    text1 = text1.mid(prefixLength);
    text2 = text2.mid(prefixLength);
    // Measured after the prefix is gone, so that no character counts twice. For "aa" and "aaa" the
    // prefix takes two, the suffix finds nothing, and "a" remains as an insertion.
    const int suffixLength = CommonSuffix(text1, text2);
    const QString suffix = text1.right(suffixLength);
    text1.chop(suffixLength);
    text2.chop(suffixLength);
    QList<Diff> diffs = ComputeCore(text1, text2, checkLines, deadline);
    if (!prefix.isEmpty()) {
        diffs.prepend({Operation::EQUAL, prefix});
    }
    if (!suffix.isEmpty()) {
        diffs.append({Operation::EQUAL, suffix});
    }
    CleanupMerge(diffs);
    return diffs;
}

/// Joins neighbouring runs of one kind, factors shared text out of replacements and slides single edits sideways
/// where that removes an equal run.
void CleanupMerge(QList<Diff>& diffs) {
    // An empty equal run at the end closes a last group of edits, so the loop needs no extra step
    // after it.
    diffs.append({Operation::EQUAL, QString()});
    int pointer = 0;
    EditRun run;
    while (pointer < diffs.size()) {
        if (run.Take(diffs[pointer])) {
            ++pointer;
            continue;
        }
        QString& textDelete = run.Deleted;
        QString& textInsert = run.Inserted;
        if (run.Size() > 1) {
            if (run.Deletes != 0 && run.Inserts != 0) {
                // Text that both sides start with moves to the equal run before: deleting "cat"
                // and inserting "car" becomes an equal "ca", then "t" and "r".
                int common = CommonPrefix(textInsert, textDelete);
                if (common != 0) {
                    const int before = pointer - run.Size() - 1;
                    if (before >= 0 && diffs[before].Op == Operation::EQUAL) {
                        diffs[before].Text += textInsert.left(common);
                    } else {
                        diffs.prepend({Operation::EQUAL, textInsert.left(common)});
                        // The run put in front moves all positions up by one.
                        ++pointer;
                    }
                    textInsert = textInsert.mid(common);
                    textDelete = textDelete.mid(common);
                }
                common = CommonSuffix(textInsert, textDelete);
                if (common != 0) {
                    // The shared ending goes to the equal run that closed this group, which may be
                    // the one appended at the start.
                    diffs[pointer].Text = textInsert.right(common) + diffs[pointer].Text;
                    textInsert.chop(common);
                    textDelete.chop(common);
                }
            }
            // The whole group is rewritten as at most one deletion followed by one insertion;
            // CleanupSemantic relies on this order when it looks for overlaps.
            pointer -= run.Size();
            diffs.remove(pointer, run.Size());
            if (!textDelete.isEmpty()) {
                diffs.insert(pointer, {Operation::DELETE, textDelete});
                ++pointer;
            }
            if (!textInsert.isEmpty()) {
                diffs.insert(pointer, {Operation::INSERT, textInsert});
                ++pointer;
            }
            ++pointer;
        } else if (pointer != 0 && diffs[pointer - 1].Op == Operation::EQUAL) {
            // The pointer stays put, since the removal brings the next run to this position.
            diffs[pointer - 1].Text += diffs[pointer].Text;
            diffs.remove(pointer);
        } else {
            ++pointer;
        }
        run = {};
    }
    // The appended run stays if it has taken over a shared ending.
    if (diffs.last().Text.isEmpty()) {
        diffs.removeLast();
    }
    bool changes = false;
    // Only runs with a neighbour on both sides can slide, so the first and last are left out.
    pointer = 1;
    while (pointer < diffs.size() - 1) {
        // Removing an entry invalidates these references, so each branch changes the texts first
        // and removes last.
        Diff& previous = diffs[pointer - 1];
        Diff& current = diffs[pointer];
        Diff& next = diffs[pointer + 1];
        if (previous.Op == Operation::EQUAL && next.Op == Operation::EQUAL && !previous.Text.isEmpty()) {
            if (current.Text.endsWith(previous.Text)) {
                // Slides the edit left over the whole equal run before it: equal "a", insert "ba",
                // equal "c" becomes insert "ab", equal "ac".
                current.Text = previous.Text + current.Text.left(current.Text.size() - previous.Text.size());
                next.Text = previous.Text + next.Text;
                diffs.remove(pointer - 1);
                changes = true;
            } else if (current.Text.startsWith(next.Text)) {
                // Slides the edit right over the equal run after it: equal "c", insert "ab", equal
                // "a" becomes equal "ca", insert "ba".
                previous.Text += next.Text;
                current.Text = current.Text.mid(next.Text.size()) + next.Text;
                diffs.remove(pointer + 1);
                changes = true;
            }
        }
        ++pointer;
    }
    if (changes) {
        // A slide can bring edits together that now need merging. The recursion ends because every
        // slide removes one run.
        CleanupMerge(diffs);
    }
}

/// How well a boundary between the two texts falls on a word, a sentence or a line: 6 best, 0 worst.
int BoundaryScore(const QString& one, const QString& two) {
    // An empty side means the edit touches the edge of the text, the best place for it.
    if (one.isEmpty() || two.isEmpty()) {
        return 6;
    }
    const QChar char1 = one.back();
    const QChar char2 = two.front();
    const bool nonAlphaNumeric1 = !char1.isLetterOrNumber();
    const bool nonAlphaNumeric2 = !char2.isLetterOrNumber();
    const bool whitespace1 = nonAlphaNumeric1 && char1.isSpace();
    const bool whitespace2 = nonAlphaNumeric2 && char2.isSpace();
    const bool lineBreak1 = whitespace1 && (char1 == u'\r' || char1 == u'\n');
    const bool lineBreak2 = whitespace2 && (char2 == u'\r' || char2 == u'\n');
    static const QRegularExpression blankLineEnd(QStringLiteral("\\n\\r?\\n$"));
    static const QRegularExpression blankLineStart(QStringLiteral("^\\r?\\n\\r?\\n"));
    const bool blankLine1 = lineBreak1 && blankLineEnd.match(one).hasMatch();
    const bool blankLine2 = lineBreak2 && blankLineStart.match(two).hasMatch();
    if (blankLine1 || blankLine2) {
        return 5;
    }
    if (lineBreak1 || lineBreak2) {
        return 4;
    }
    // Punctuation followed by a space, as at the end of a sentence.
    if (nonAlphaNumeric1 && !whitespace1 && whitespace2) {
        return 3;
    }
    if (whitespace1 || whitespace2) {
        return 2;
    }
    if (nonAlphaNumeric1 || nonAlphaNumeric2) {
        return 1;
    }
    return 0;
}

/// Slides each single edit between two equal runs to the position where it best meets word boundaries.
void CleanupSemanticLossless(QList<Diff>& diffs) {
    int pointer = 1;
    while (pointer < diffs.size() - 1) {
        if (diffs[pointer - 1].Op == Operation::EQUAL && diffs[pointer + 1].Op == Operation::EQUAL) {
            QString equality1 = diffs[pointer - 1].Text;
            QString edit = diffs[pointer].Text;
            QString equality2 = diffs[pointer + 1].Text;
            // Moves the edit as far left as it goes, so that the loop below can try the positions
            // from left to right. With equal "the c", insert "old c", equal "at", the edit becomes
            // " cold" between "the" and " cat".
            const int offset = CommonSuffix(equality1, edit);
            if (offset != 0) {
                const QString common = edit.right(offset);
                equality1.chop(offset);
                edit = common + edit.left(edit.size() - offset);
                equality2 = common + equality2;
            }
            QString bestEquality1 = equality1, bestEdit = edit, bestEquality2 = equality2;
            int bestScore = BoundaryScore(equality1, edit) + BoundaryScore(edit, equality2);
            // A step right is possible while the edit starts with the character that follows it;
            // the joined text stays the same.
            while (!edit.isEmpty() && !equality2.isEmpty() && edit[0] == equality2[0]) {
                equality1 += edit[0];
                edit = edit.mid(1) + equality2[0];
                equality2 = equality2.mid(1);
                const int score = BoundaryScore(equality1, edit) + BoundaryScore(edit, equality2);
                // On a tie the later position wins, so a space goes to the end of the edit. In the
                // example " cold" and "cold " both score 4, and "cold " is kept.
                if (score >= bestScore) {
                    bestScore = score;
                    bestEquality1 = equality1;
                    bestEdit = edit;
                    bestEquality2 = equality2;
                }
            }
            if (diffs[pointer - 1].Text != bestEquality1) {
                if (!bestEquality1.isEmpty()) {
                    diffs[pointer - 1].Text = bestEquality1;
                } else {
                    diffs.remove(pointer - 1);
                    // The edit has moved down one place with the removal, and the pointer follows
                    // it.
                    --pointer;
                }
                diffs[pointer].Text = bestEdit;
                if (!bestEquality2.isEmpty()) {
                    diffs[pointer + 1].Text = bestEquality2;
                } else {
                    diffs.remove(pointer + 1);
                    --pointer;
                }
            }
        }
        ++pointer;
    }
}

} // namespace

// The clock starts here, and one fixed point in time is passed down through the recursion.
QList<Diff> Compute(const QString& text1, const QString& text2) {
    return Main(text1, text2, true, Clock::now() + TIME_LIMIT);
}

// Trades the smallest difference for one that reads better: it dissolves short equal runs between
// larger edits, moves edits to word boundaries and then restores sizeable overlaps.
void CleanupSemantic(QList<Diff>& diffs) {
    bool changes = false;
    // A stack of the positions of equal runs that may still be dissolved, which allows stepping
    // back after a change.
    std::vector<int> equalities;
    std::optional<QString> lastEquality;
    int pointer = 0;
    int insertions1 = 0, deletions1 = 0, insertions2 = 0, deletions2 = 0;
    while (pointer < diffs.size()) {
        if (diffs[pointer].Op == Operation::EQUAL) {
            equalities.push_back(pointer);
            // The edits counted since the last equal run now lie before the new one.
            insertions1 = insertions2;
            deletions1 = deletions2;
            insertions2 = deletions2 = 0;
            lastEquality = diffs[pointer].Text;
        } else {
            (diffs[pointer].Op == Operation::INSERT ? insertions2 : deletions2) += diffs[pointer].Text.size();
            // An equal run goes when it is no longer than the larger edit on each side. Delete
            // "abc", equal "x", insert "def" has 1 against 3 and 3, and ends as delete "abcx",
            // insert "xdef".
            if (lastEquality && !lastEquality->isEmpty() && lastEquality->size() <= std::max(insertions1, deletions1) &&
                lastEquality->size() <= std::max(insertions2, deletions2)) {
                // The small equal run becomes a deletion and an insertion.
                const int at = equalities.back();
                diffs.insert(at, {Operation::DELETE, *lastEquality});
                diffs[at + 1].Op = Operation::INSERT;
                equalities.pop_back();
                // The equal run before the dissolved one now borders on a larger edit, so it is
                // dropped from the stack too and visited again.
                if (!equalities.empty()) {
                    equalities.pop_back();
                }
                // Resumes just after the last run left on the stack; -1 becomes 0 through the
                // increment below.
                pointer = equalities.empty() ? -1 : equalities.back();
                insertions1 = deletions1 = insertions2 = deletions2 = 0;
                lastEquality.reset();
                changes = true;
            }
        }
        ++pointer;
    }
    if (changes) {
        // Dissolving leaves neighbouring edits of one kind, which must be joined before the later
        // steps compare neighbours.
        CleanupMerge(diffs);
    }
    CleanupSemanticLossless(diffs);

    // Overlaps of a deletion and the insertion after it become equal runs where they are long enough.
    pointer = 1;
    while (pointer < diffs.size()) {
        if (diffs[pointer - 1].Op == Operation::DELETE && diffs[pointer].Op == Operation::INSERT) {
            const QString deletion = diffs[pointer - 1].Text;
            const QString insertion = diffs[pointer].Text;
            const int overlap1 = CommonOverlap(deletion, insertion);
            const int overlap2 = CommonOverlap(insertion, deletion);
            if (overlap1 >= overlap2) {
                // The overlap must be at least half of either edit. Delete "redcap", insert
                // "capfit" shares "cap", 3 * 2 >= 6, and becomes delete "red", equal "cap", insert
                // "fit".
                if (overlap1 * 2 >= deletion.size() || overlap1 * 2 >= insertion.size()) {
                    diffs.insert(pointer, {Operation::EQUAL, insertion.left(overlap1)});
                    diffs[pointer - 1].Text = deletion.left(deletion.size() - overlap1);
                    diffs[pointer + 1].Text = insertion.mid(overlap1);
                    ++pointer;
                }
            } else if (overlap2 * 2 >= deletion.size() || overlap2 * 2 >= insertion.size()) {
                diffs.insert(pointer, {Operation::EQUAL, deletion.left(overlap2)});
                // Here the insertion's end matches the deletion's start, so the insertion has to
                // come first: delete "capfit", insert "redcap" becomes insert "red", equal "cap",
                // delete "fit".
                diffs[pointer - 1] = {Operation::INSERT, insertion.left(insertion.size() - overlap2)};
                diffs[pointer + 1] = {Operation::DELETE, deletion.mid(overlap2)};
                ++pointer;
            }
            ++pointer;
        }
        ++pointer;
    }
}

namespace {

// Maps a channel from 0 to 1 to two uppercase hex digits: 0.38 gives 97, so "61", and 0 gives
// "00".
QString HexChannel(float channel) {
    return QStringLiteral("%1").arg(qRound(channel * 255), 2, 16, QChar(u'0')).toUpper();
}

} // namespace

// Deleted runs are left out, so without the tags the result is the new text. From "the cat" to
// "the cold cat", "cold " alone is coloured.
QString GetAfterTextWithColor(const QString& originalText, const QString& afterText, const std::optional<QColor>& color,
                              const std::function<QString(const QString&)>& shown) {
    const QColor used = color.value_or(DEFAULT_COLOR);
    const QString hex = HexChannel(used.redF()) + HexChannel(used.greenF()) + HexChannel(used.blueF());
    QList<Diff> diffs = Compute(originalText, afterText);
    CleanupSemantic(diffs);
    QString result;
    for (const Diff& diff : diffs) {
        if (diff.Op == Operation::EQUAL) {
            // The optional function gets each run's text without the colour tags, which are added
            // around its result; an empty function leaves the text as it is.
            result += shown ? shown(diff.Text) : diff.Text;
        } else if (diff.Op == Operation::INSERT) {
            result += QStringLiteral("<color=#") + hex + u'>' + (shown ? shown(diff.Text) : diff.Text) +
                      QStringLiteral("</color>");
        }
    }
    return result;
}

} // namespace Taleon::Editor::TextDiff
