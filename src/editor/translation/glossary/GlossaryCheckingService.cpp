/*
 * Shrinks a glossary CSV in place by dropping rows that need no entry of their own.
 * GlossaryChecking saves a copy, then passes the rows through four filters: duplicates, numbers,
 * known places and plain terms that the machine translation handles. The two local filters run
 * first, which spares requests to the outside services for rows that go anyway. The first row must
 * stay in front, since its second field gives the target language to the last filter.
 */
#include "editor/translation/glossary/GlossaryCheckingService.h"

#include "core/logging/LoggerFactory.h"
#include "core/util/StringExtensions.h"
#include "editor/base/config/EditorConfig.h"
#include "editor/base/users/UserService.h"
#include "editor/translation/glossary/GlossaryCheckingEndpoint.h"
#include "engine/xliff/LanguageType.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("GlossaryCheckingService");

/// A row's field, empty where a short row has none.
QString Field(const QStringList& row, qsizetype index) {
    return index < row.size() ? row[index] : QString();
}

bool IsKind(const QStringList& row, const char* kind) {
    // The third field holds the row's kind; a row too short to have one matches no kind that has a
    // name.
    return Field(row, 2).compare(QString::fromUtf8(kind), Qt::CaseInsensitive) == 0;
}

} // namespace

void GlossaryCheckingService::Describe(Injections<GlossaryCheckingService>& d) {
    d.Inject(&GlossaryCheckingService::_userService, &GlossaryCheckingService::_config);
}

void GlossaryCheckingService::Start() {
    Endpoint();
}

// Created on first use and then kept. It takes over _userService and _config at that moment, so it
// must not be called before they are injected.
Ref<GlossaryCheckingEndpoint> GlossaryCheckingService::Endpoint() {
    if (!_endpoint) {
        _endpoint = New<GlossaryCheckingEndpoint>(_userService, _config);
    }
    return _endpoint;
}

Task<> GlossaryCheckingService::GlossaryChecking(QString path) {
    if (!QFile::exists(path)) {
        co_return;
    }
    try {
        const GlossaryCsv::Rows rows = GlossaryCsv::Read(path);
        // Comes before the filters so that the full glossary survives them. It also rejects a path
        // without ".csv" before any request is sent.
        SaveGlossaryData(path, rows, true);
        GlossaryCsv::Rows kept = RemovingNumbers(RemovingDuplicates(rows));
        kept = co_await CheckingLocations(std::move(kept));
        kept = co_await CheckingSimpleTerms(std::move(kept));
        // The only write to the glossary itself; an exception in an earlier step leaves the file
        // as it was.
        SaveGlossaryData(path, kept, false);
    } catch (const std::exception& failure) {
        // The failure ends here, so whoever awaits the task cannot tell it from a finished check.
        LOG->Warn("Could not read or validate glossary! " + QString::fromUtf8(failure.what()));
    }
}

GlossaryCsv::Rows GlossaryCheckingService::RemovingDuplicates(const GlossaryCsv::Rows& rows) {
    GlossaryCsv::Rows kept;
    QSet<QString> seen;
    for (const QStringList& row : rows) {
        const QString term = Field(row, 0);
        // The first row of a term wins, even if later ones have another translation or kind. The
        // comparison is exact, so a different case makes a different term.
        if (!seen.contains(term)) {
            seen.insert(term);
            kept << row;
        }
    }
    return kept;
}

GlossaryCsv::Rows GlossaryCheckingService::RemovingNumbers(const GlossaryCsv::Rows& rows) {
    static const QRegularExpression NUMBER(QStringLiteral("[-+]?[0-9]|.?[0-9]+"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    GlossaryCsv::Rows kept;
    for (const QStringList& row : rows) {
        // Digits go, together with a sign or one other character right before them, and more than
        // one character must remain. "12" leaves nothing and "A1" leaves nothing, so both are
        // dropped; "Room 7" leaves "Room" and stays. A term of a single letter is dropped as well.
        if (Field(row, 0).trimmed().remove(NUMBER).size() > 1) {
            kept << row;
        }
    }
    return kept;
}

Task<GlossaryCsv::Rows> GlossaryCheckingService::CheckingLocations(GlossaryCsv::Rows rows) {
    GlossaryCsv::Rows kept;
    for (const QStringList& row : rows) {
        // Only one-word locations are looked up; other kinds and names with a blank stay without a
        // request.
        if (!IsKind(row, LOCATION_TERM) || Field(row, 0).contains(u' ')) {
            kept << row;
            continue;
        }
        const std::optional<QList<GeoCodeResponse>> places = co_await Endpoint()->GetGeoItemsByName(Field(row, 0));
        const bool known = places && std::any_of(places->begin(), places->end(),
                                                 [](const GeoCodeResponse& place) { return place.IsPriority(); });
        // A failed request counts as unknown, so the row is kept rather than lost.
        if (!known) {
            kept << row;
        }
    }
    co_return kept;
}

Task<GlossaryCsv::Rows> GlossaryCheckingService::CheckingSimpleTerms(GlossaryCsv::Rows rows) {
    if (rows.isEmpty()) {
        co_return rows;
    }
    const QString language = LanguageTypeExtensions::GptLang(Field(rows.front(), 1), false).toLower();
    // The first row is kept untested because it describes the columns' language; the loop starts
    // behind it.
    GlossaryCsv::Rows kept{rows.front()};
    for (qsizetype index = 1; index < rows.size(); ++index) {
        const QStringList& row = rows[index];
        const QString term = Field(row, 0);
        // Locations, actors, capitalised names and terms with a blank stay unasked. A name that
        // starts with a small letter is tested like a plain term.
        const bool stays = IsKind(row, LOCATION_TERM) || IsKind(row, ACTOR_TERM) ||
                           (IsKind(row, NAME_TERM) && !term.isEmpty() && term.front().isUpper()) || term.contains(u' ');
        if (stays) {
            kept << row;
            continue;
        }
        const std::optional<MTranslateResponse> answer = co_await Endpoint()->TryTranslateTerm(term, language);
        const bool known = answer && !answer->TranslatedText.isEmpty() &&
                           IsTranslationTermCorrect(term, Field(row, 1), answer->TranslatedText);
        // A row goes only when there is a usable machine translation that passes the test; no
        // answer or an empty one keeps it.
        if (!known) {
            kept << row;
        }
    }
    co_return kept;
}

// True lets the caller drop the row. It is meant to tell a real translation from a term that was
// merely spelled in Latin letters, which should stay in the glossary.
bool GlossaryCheckingService::IsTranslationTermCorrect(const QString& term, const QString& glossaryTranslation,
                                                       const QString& machineTranslation) {
    if (machineTranslation.size() > term.size() &&
        machineTranslation.compare(glossaryTranslation, Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (std::any_of(machineTranslation.begin(), machineTranslation.end(), [](QChar c) { return c.unicode() > 0x7F; })) {
        return true;
    }
    const QString transliterated = StringExtenstions::Transliterate(term);
    if (transliterated.isEmpty()) {
        return false;
    }
    // Counts the different characters of one text that the other lacks, regardless of position and
    // repetition, but with regard to case.
    const auto onlyIn = [](const QString& one, const QString& other) {
        QSet<QChar> found;
        for (const QChar c : one) {
            if (!other.contains(c)) {
                found.insert(c);
            }
        }
        return found.size();
    };
    const qsizetype distinct =
        std::max(onlyIn(transliterated, machineTranslation), onlyIn(machineTranslation, transliterated));
    // Transliterated "dom" against "house" lacks 2 characters one way and 4 the other, and 4 / 3
    // is above 0.3, so it is a translation. "borshch" against "borsch" gives 0, so the row stays.
    // The size cannot be zero after the return above.
    return double(distinct) / double(transliterated.size()) > 0.3;
}

QString GlossaryCheckingService::CopyPath(const QString& path) {
    // Cuts four characters without looking at them: "terms.csv" becomes "terms_original.csv".
    // SaveGlossaryData checks the ending first.
    return path.left(path.size() - 4) + "_original.csv";
}

void GlossaryCheckingService::SaveGlossaryData(const QString& path, const GlossaryCsv::Rows& rows, bool isCopy) {
    // At least one character must precede the ending, and the ending is matched by case, so ".csv"
    // alone and "terms.CSV" both throw.
    if (path.size() < 5 || !path.endsWith(QLatin1String(".csv"))) {
        throw Exception("Not correctly glossary path!");
    }
    GlossaryCsv::Write(isCopy ? CopyPath(path) : path, rows);
}

} // namespace Taleon::Editor
