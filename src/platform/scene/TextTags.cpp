#include "platform/scene/Graphics.h"
#include "platform/scene/TextLiteral.h"
#include "platform/storage/Embedded.h"

namespace Taleon {

namespace {

constexpr QChar ZERO_WIDTH_SPACE(0x200B);
/// Longer than any line of any label, so that no word that fits a line is broken by it.
constexpr int LONGEST_UNBROKEN_RUN = 64;

/// Qt looks for each line's end from the line's start up to the next chance to break, so that a long run of text
/// without one lays out in time that grows with the square of its length. An invisible space now and then in such a
/// run gives it chances, and so a text of any length lays out in time that grows with its length.
class LongWordBreaker {
public:
    QString Apply(const QString& text) {
        if (text.size() + _run <= LONGEST_UNBROKEN_RUN) {
            CountRun(text);
            return text;
        }
        QString result;
        result.reserve(text.size() + text.size() / LONGEST_UNBROKEN_RUN + 1);
        for (const QChar unit : text) {
            if (IsBreak(unit)) {
                _run = 0;
            } else if (++_run > LONGEST_UNBROKEN_RUN && !unit.isLowSurrogate() && !unit.isMark()) {
                result += ZERO_WIDTH_SPACE;
                _run = 1;
            }
            result += unit;
        }
        return result;
    }

    void Reset() { _run = 0; }

private:
    static bool IsBreak(QChar unit) { return unit.isSpace() || unit == ZERO_WIDTH_SPACE; }

    void CountRun(const QString& text) {
        for (const QChar unit : text) {
            _run = IsBreak(unit) ? 0 : _run + 1;
        }
    }

    int _run = 0;
};

/// Writes Qt's styled text, and keeps its tags properly nested whatever order ours come in.
class StyledTextWriter {
public:
    explicit StyledTextWriter(int spriteSize) : _spriteSize(spriteSize) {}

    void Text(const QString& text) {
        static const QRegularExpression EXTRA_BLANK("(?<= ) ");
        _result += _breaker.Apply(text).toHtmlEscaped().replace('\n', "<br>").replace(EXTRA_BLANK, "&nbsp;");
    }

    /// False for a tag that is not ours.
    bool Tag(bool closing, const QString& name, const QString& value) {
        const QString element = name == "color" ? "font" : name == "link" ? "a" : name;
        if (name == "br") {
            _breaker.Reset();
            _result += "<br>";
        } else if (name == "sprite") {
            return Picture(value);
        } else if (closing) {
            Close(element);
        } else if (name == "color") {
            const QColor color = ParseColor(value);
            return color.isValid() && Open(element, " color=\"" + color.name(QColor::HexArgb) + '"');
        } else {
            Open(element, name == "link" ? " href=\"" + QUrl::toPercentEncoding(value) + '"' : "");
        }
        return true;
    }

    const QString& Result() const { return _result; }

private:
    bool Open(const QString& element, const QString& attributes) {
        _open.emplace_back(element, attributes);
        _result += '<' + element + attributes + '>';
        return true;
    }

    void Close(const QString& element) {
        const auto match =
            std::find_if(_open.rbegin(), _open.rend(), [&](const auto& open) { return open.first == element; });
        if (match == _open.rend()) {
            return;
        }
        const std::vector inner(match.base(), _open.end());
        std::for_each(_open.rbegin(), match + 1, [&](const auto& open) { _result += "</" + open.first + '>'; });
        _open.erase(match.base() - 1, _open.end());
        for (const auto& [name, attributes] : inner) {
            Open(name, attributes);
        }
    }

    bool Picture(const QString& name) {
        const auto path = Embedded::Find(name, {"svg", "png"});
        if (path) {
            _result +=
                QString(R"(<img src="qrc%1" width="%2" height="%2" align="middle">)").arg(*path).arg(_spriteSize);
        }
        return path.has_value();
    }

    int _spriteSize;
    LongWordBreaker _breaker;
    QString _result;
    std::vector<std::pair<QString, QString>> _open;
};

} // namespace

QColor ParseColor(const QString& text) {
    // Qt reads eight digits as #AARRGGBB.
    const bool hasAlpha = text.startsWith('#') && text.size() == 9;
    return QColor::fromString(hasAlpha ? '#' + text.right(2) + text.mid(1, 6) : text);
}

QString LiteralText(const QString& text) {
    return QString(text).replace(QStringLiteral("<"), QStringLiteral("<\u2060"));
}

QString FromLiteralText(const QString& text) {
    return QString(text).replace(QStringLiteral("<\u2060"), QStringLiteral("<"));
}

QString BreakLongWords(const QString& text) {
    return LongWordBreaker().Apply(text);
}

QString TagsToStyledText(const QString& text, int spriteSize) {
    static const QRegularExpression TAG(R"re(<(/?)(b|i|u|br|color|sprite|link)(?:(?: name)?="?([^"<>]*)"?)?\s*/?>)re",
                                        QRegularExpression::CaseInsensitiveOption);
    StyledTextWriter writer(spriteSize);
    qsizetype written = 0;
    for (const QRegularExpressionMatch& tag : TAG.globalMatch(text)) {
        writer.Text(text.mid(written, tag.capturedStart() - written));
        if (!writer.Tag(tag.capturedLength(1) > 0, tag.captured(2).toLower(), tag.captured(3))) {
            writer.Text(tag.captured());
        }
        written = tag.capturedEnd();
    }
    writer.Text(text.mid(written));
    return writer.Result();
}

} // namespace Taleon
