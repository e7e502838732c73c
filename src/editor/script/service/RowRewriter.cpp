#include "editor/script/service/RowRewriter.h"

#include "editor/script/model/instructions/ScriptInstruction.h"
#include "editor/script/service/InstructionService.h"
#include "editor/script/service/parsers/InstructionParsers.h"
#include "editor/script/service/parsers/LineTokens.h"
#include "engine/method/CallRegistrations.h"

#include <QSet>

namespace Taleon::Editor::RowRewriter {
namespace {

/// The key of an answer's first text, as the option parser stores it.
const QString FIRST_TEXT = CallParameters::KeyOf(0);

/// One value of a line, keyed by the parameter that it gives: its own name, the registered parameter whose place it
/// holds, or "#" and its place.
struct Piece {
    QString Key;
    QString Value;
    qsizetype Start = 0;
    qsizetype End = 0;
    bool Named = false;
    int Position = 0;
};

/// A line cut into its values, as the parsers cut it.
struct Shape {
    QString Text; ///< Without indentation.
    QString Word;
    bool Option = false;
    qsizetype ValuesAt = 0; ///< Where the first value may stand.
    qsizetype Pipe = -1;    ///< An answer's pipe, if it has one.
    std::vector<Piece> Pieces;

    const Piece* Find(const QString& key) const {
        // The parsers keep the last of two values of one name.
        const auto found = std::ranges::find(Pieces | std::views::reverse, key, &Piece::Key);
        return found == Pieces.rend() ? nullptr : &*found;
    }
    QString TextOf(const Piece& piece) const { return Text.mid(piece.Start, piece.End - piece.Start); }
};

/// Two spellings of one value: a panel that takes the quotes off a value and puts its own around it writes the same
/// text, and a number or a word reads the same with or without them.
bool SameValue(const Piece& one, const Piece& other) {
    return one.Key == other.Key && ScriptValues::Unwrap(one.Value) == ScriptValues::Unwrap(other.Value);
}

QString PositionKey(int position) {
    return u'#' + QString::number(position);
}

bool ReadCall(Shape& shape) {
    const CallRegistration* registration = CallRegistrations::Get(shape.Word);
    if (!registration) {
        return false;
    }
    const std::vector<LineTokens::Token> tokens = LineTokens::Read(shape.Text.mid(shape.ValuesAt));
    QSet<QString> named;
    for (const LineTokens::Token& token : tokens) {
        if (token.IsNamed()) {
            named.insert(token.Name);
        }
    }
    // A value without a name gives the parameter registered at its place, unless that one is named elsewhere.
    const auto keyAt = [&](int position) {
        for (const CallParam& param : registration->Params()) {
            if (param.Index == position && !named.contains(param.Name)) {
                return param.Name;
            }
        }
        return PositionKey(position);
    };
    int position = 0;
    for (const LineTokens::Token& token : tokens) {
        shape.Pieces.push_back({.Key = token.IsNamed() ? token.Name : keyAt(position),
                                .Value = token.Value,
                                .Start = shape.ValuesAt + token.Start,
                                .End = shape.ValuesAt + token.End,
                                .Named = token.IsNamed(),
                                .Position = position});
        ++position;
    }
    return true;
}

void ReadOption(Shape& shape) {
    const QString rest = shape.Text.mid(shape.ValuesAt);
    const qsizetype pipe = rest.indexOf(u'|');
    if (rest.size() <= 2 || pipe < 0) {
        shape.Pieces.push_back({.Key = FIRST_TEXT, .Value = rest, .Start = shape.ValuesAt, .End = shape.Text.size()});
        return;
    }
    shape.Pipe = shape.ValuesAt + pipe;
    // As the parser reads it: one blank before the pipe belongs to the pipe.
    const qsizetype firstEnd = pipe > 0 && rest[pipe - 1] == u' ' ? shape.Pipe - 1 : shape.Pipe;
    shape.Pieces.push_back({.Key = FIRST_TEXT,
                            .Value = shape.Text.mid(shape.ValuesAt, firstEnd - shape.ValuesAt),
                            .Start = shape.ValuesAt,
                            .End = firstEnd});
    const qsizetype valuesAt = shape.Pipe + 1;
    int position = 1;
    for (const LineTokens::Token& token : LineTokens::Read(shape.Text.mid(valuesAt))) {
        shape.Pieces.push_back({.Key = token.IsNamed() ? token.Name : PositionKey(position),
                                .Value = token.Value,
                                .Start = valuesAt + token.Start,
                                .End = valuesAt + token.End,
                                .Named = token.IsNamed(),
                                .Position = position});
        ++position;
    }
}

std::optional<Shape> ShapeOf(const QString& line) {
    Shape shape;
    qsizetype at = 0;
    while (at < line.size() && line[at].isSpace()) {
        ++at;
    }
    shape.Text = line.mid(at);
    const auto command = LineTokens::ReadCommand(shape.Text);
    if (!command) {
        return std::nullopt;
    }
    shape.Word = command->Word;
    shape.ValuesAt = 1 + shape.Word.size();
    while (shape.ValuesAt < shape.Text.size() && shape.Text[shape.ValuesAt].isSpace()) {
        ++shape.ValuesAt;
    }
    shape.Option = OptionInstructionParser::IsOptionWord(shape.Word);
    if (shape.Option) {
        ReadOption(shape);
    } else if (!ReadCall(shape)) {
        return std::nullopt;
    }
    return shape;
}

/// One edit of the row: the text from `Start` to `End` becomes `Text`.
struct Edit {
    qsizetype Start = 0;
    qsizetype End = 0;
    QString Text;
    int Order = 0;
};

class Rewriter {
public:
    Rewriter(const Shape& row, const Shape& before, const Shape& after) : _row(row), _before(before), _after(after) {}

    QString Result() {
        for (const QString& key : Keys()) {
            Change(key);
        }
        QString text = _row.Text;
        std::ranges::sort(_edits, [](const Edit& a, const Edit& b) {
            return a.Start != b.Start ? a.Start > b.Start : a.Order > b.Order;
        });
        for (const Edit& edit : _edits) {
            text.replace(edit.Start, edit.End - edit.Start, edit.Text);
        }
        if (!_tail.isEmpty()) {
            // An answer that had nothing after its first text gets its pipe.
            text = TrimmedEnd(text) + QStringLiteral(" | ") + _tail.join(u' ');
        }
        return DropEmptyPipe(text);
    }

private:
    /// Every key of either canonical line, in the order of the line after the change.
    QStringList Keys() const {
        QStringList keys;
        for (const Shape* shape : {&_after, &_before}) {
            for (const Piece& piece : shape->Pieces) {
                if (!keys.contains(piece.Key)) {
                    keys.append(piece.Key);
                }
            }
        }
        return keys;
    }

    void Change(const QString& key) {
        const Piece* before = _before.Find(key);
        const Piece* after = _after.Find(key);
        if ((!before && !after) || (before && after && SameValue(*before, *after))) {
            return;
        }
        const Piece* written = _row.Find(key);
        // An answer's text that went leaves its pipe, and no blank of its own before it.
        const bool gone = after && after->Key == FIRST_TEXT && after->Value.isEmpty();
        if (written && after && !gone) {
            Add(written->Start, written->End, Spelled(*after, written));
        } else if (written) {
            Remove(*written);
        } else if (after) {
            Insert(key, *after);
        }
    }

    /// The changed value as the line after the change writes it. A value without a name keeps that form only where
    /// it stands at the same place and the author wrote it without one; elsewhere, or where the author named it, it
    /// is written with its name, so that it cannot give another parameter and the row keeps the author's form.
    QString Spelled(const Piece& after, const Piece* written) const {
        const QString text = _after.TextOf(after);
        if (after.Named || after.Key == FIRST_TEXT) {
            return text;
        }
        const bool samePlace = written && !written->Named && written->Position == after.Position;
        return samePlace || after.Key.startsWith(u'#') ? text : after.Key + u'=' + after.Value;
    }

    void Remove(const Piece& piece) {
        qsizetype start = piece.Start;
        qsizetype end = piece.End;
        while (end < _row.Text.size() && _row.Text[end].isSpace()) {
            ++end;
        }
        if (end == _row.Text.size()) {
            while (start > _row.ValuesAt && _row.Text[start - 1].isSpace()) {
                --start;
            }
        }
        Add(start, end, QString());
    }

    /// A value that the row did not write goes after the nearest value before it that the row keeps.
    void Insert(const QString& key, const Piece& after) {
        const QString text = Spelled(after, nullptr);
        if (_row.Option && _row.Pipe < 0) {
            _tail.append(text);
            return;
        }
        qsizetype at = _row.Option ? _row.Pipe + 1 : _row.ValuesAt;
        for (const Piece& piece : _after.Pieces) {
            if (piece.Key == key) {
                break;
            }
            if (const Piece* kept = _row.Find(piece.Key); kept && _after.Find(piece.Key)) {
                at = std::max(at, kept->End);
            }
        }
        // A value put in front of one without a name would move it to another place.
        const bool movesOne = std::ranges::any_of(_row.Pieces, [&](const Piece& piece) {
            return !piece.Named && piece.Key != FIRST_TEXT && piece.Start >= at;
        });
        if (movesOne) {
            at = _row.Pieces.empty() ? at : std::max(at, _row.Pieces.back().End);
        }
        const bool blankBefore = at > 0 && !_row.Text[at - 1].isSpace();
        const bool blankAfter = at < _row.Text.size() && !_row.Text[at].isSpace();
        Add(at, at,
            (blankBefore ? QStringLiteral(" ") : QString()) + text + (blankAfter ? QStringLiteral(" ") : QString()));
    }

    void Add(qsizetype start, qsizetype end, QString text) {
        _edits.push_back({start, end, std::move(text), int(_edits.size())});
    }

    static QString TrimmedEnd(QString text) {
        while (!text.isEmpty() && text.back().isSpace()) {
            text.chop(1);
        }
        return text;
    }

    /// An answer whose last value went, and that the line after the change writes without a pipe, loses its pipe.
    QString DropEmptyPipe(const QString& text) const {
        if (!_row.Option || _after.Pipe >= 0) {
            return text;
        }
        const std::optional<Shape> shape = ShapeOf(text);
        if (!shape || shape->Pipe < 0 || shape->Pieces.size() > 1) {
            return text;
        }
        return TrimmedEnd(text.left(shape->Pipe));
    }

    const Shape& _row;
    const Shape& _before;
    const Shape& _after;
    std::vector<Edit> _edits;
    QStringList _tail;
};

/// The canonical line of what `line` gives, cut into its values.
std::optional<Shape> CanonicalShape(const QString& line) {
    const Ref<IScriptInstruction> instruction = InstructionService::Parse(line);
    return instruction ? ShapeOf(instruction->ToString()) : std::nullopt;
}

/// Whether both lines give the same instruction, each value spelled either way.
bool ReadsAlike(const QString& line, const QString& other) {
    const std::optional<Shape> first = CanonicalShape(line);
    const std::optional<Shape> second = CanonicalShape(other);
    return first && second && first->Word == second->Word && first->Pipe < 0 == second->Pipe < 0 &&
           std::ranges::equal(first->Pieces, second->Pieces, SameValue);
}

} // namespace

QString Rewrite(const QString& row, const QString& before, const QString& after) {
    const std::optional<Shape> written = ShapeOf(row);
    if (!written) {
        return after;
    }
    if (after == before) {
        return written->Text;
    }
    const std::optional<Shape> old = ShapeOf(before);
    const std::optional<Shape> changed = ShapeOf(after);
    if (!old || !changed || written->Word != changed->Word || old->Word != changed->Word) {
        return after;
    }
    const QString rewritten = Rewriter(*written, *old, *changed).Result();
    return ReadsAlike(rewritten, after) ? rewritten : after;
}

} // namespace Taleon::Editor::RowRewriter
