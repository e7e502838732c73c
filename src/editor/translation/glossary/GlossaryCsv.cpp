#include "editor/translation/glossary/GlossaryCsv.h"

#include "platform/base/Exception.h"

#include <QFile>
#include <QSaveFile>

namespace Taleon::Editor::GlossaryCsv {

Rows Read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Exception("cannot read the glossary " + path + ": " + file.errorString());
    }
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
    }
    const Rows rows = Parse(QString::fromUtf8(bytes));
    if (rows.isEmpty()) {
        throw Exception();
    }
    return rows;
}

Rows Parse(const QString& text) {
    Rows rows;
    QStringList fields;
    QString field;
    bool quoted = false;
    bool inRecord = false;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar c = text[index];
        if (quoted) {
            if (c != u'"') {
                field += c;
            } else if (index + 1 < text.size() && text[index + 1] == u'"') {
                field += u'"';
                ++index;
            } else {
                quoted = false;
            }
            continue;
        }
        if (c == u'"') {
            quoted = true;
            inRecord = true;
        } else if (c == u',') {
            fields << field;
            field.clear();
            inRecord = true;
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && index + 1 < text.size() && text[index + 1] == u'\n') {
                ++index;
            }
            fields << field;
            rows << fields;
            fields.clear();
            field.clear();
            inRecord = false;
        } else {
            field += c;
            inRecord = true;
        }
    }
    if (inRecord || quoted) {
        fields << field;
        rows << fields;
    }
    return rows;
}

QStringList ReadParams(const QString& line) {
    const Rows rows = Parse(line);
    return rows.isEmpty() ? QStringList{QString()} : rows.front();
}

QString Line(const QStringList& fields) {
    QStringList written;
    for (const QString& field : fields) {
        const bool needsQuotes =
            field.contains(u',') || field.contains(u'"') || field.contains(u'\n') || field.contains(u'\r');
        written << (needsQuotes ? u'"' + QString(field).replace(u'"', QStringLiteral("\"\"")) + u'"' : field);
    }
    return written.join(u',');
}

void Write(const QString& path, const Rows& rows) {
    QString text;
    for (const QStringList& row : rows) {
        text += Line(row) + u'\n';
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        throw Exception("cannot write the glossary " + path + ": " + file.errorString());
    }
}

} // namespace Taleon::Editor::GlossaryCsv
