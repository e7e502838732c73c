/*
 * Maps a ServerTrouble to text keys through one table. The text functions each read a different
 * column of the row that WordsOf picks, so the wording for one trouble is changed in one row. Of
 * works from the other end and finds the trouble inside an exception.
 */
#include "game/common/TroubleWords.h"

namespace Taleon {

namespace {

// One row of keys for one trouble. The initializers are positional, so the field order must match
// every row below.
struct Words {
    const char* Title;
    const char* Cause;
    const char* Unanswered;
    const char* Retrying;
    const char* Line;
};

const Words& WordsOf(ServerTrouble trouble) {
    static const Words UNREACHABLE{"#connectionErrorTitle", "#requestUnreachable", "#requestUnansweredUnreachable",
                                   "#reconnecting", "#serverNetworkError"};
    static const Words BUSY{"#serverBusyTitle", "#requestBusy", "#requestUnansweredBusy", "#serverBusyRetrying",
                            "#serverBusyError"};
    static const Words FAILING{"#serverErrorTitle", "#requestFailed", "#requestUnansweredFailing",
                               "#serverFailingRetrying", "#serverFailingError"};
    // Unanswered repeats Cause in this row, so both functions return "#requestRefused".
    static const Words REFUSING{"#serverRefusedTitle", "#requestRefused", "#requestRefused", "#serverRefusedRetrying",
                                "#serverRefusedError"};
    // The server did answer, and nothing is sent again until it takes this version: every face names the update.
    static const Words OUTDATED{"#outdatedTitle", "#requestOutdated", "#requestOutdated", "#outdatedTitle",
                                "#outdatedTitle"};
    switch (trouble) {
    case ServerTrouble::BUSY: return BUSY;
    case ServerTrouble::FAILING: return FAILING;
    case ServerTrouble::REFUSING: return REFUSING;
    case ServerTrouble::OUTDATED: return OUTDATED;
    case ServerTrouble::UNREACHABLE: break;
    }
    // Reached for UNREACHABLE and for a value that no case names.
    return UNREACHABLE;
}

} // namespace

QString TroubleWords::Title(ServerTrouble trouble) {
    return WordsOf(trouble).Title;
}

QString TroubleWords::Cause(ServerTrouble trouble) {
    return WordsOf(trouble).Cause;
}

QString TroubleWords::Unanswered(ServerTrouble trouble) {
    return WordsOf(trouble).Unanswered;
}

QString TroubleWords::Retrying(ServerTrouble trouble) {
    return WordsOf(trouble).Retrying;
}

QString TroubleWords::Line(ServerTrouble trouble) {
    return WordsOf(trouble).Line;
}

std::optional<ServerTrouble> TroubleWords::Of(const std::exception_ptr& failure) {
    // Tested first, so a request failure's own trouble counts and its inner exception is not
    // looked at.
    if (const auto* request = ExceptionAs<ApiException>(failure)) {
        return request->Trouble();
    }
    const auto* wrapper = ExceptionAs<Exception>(failure);
    // Recurses through wrappers: an Exception around an Exception around a busy ApiException gives
    // BUSY. The search ends in nullopt when nothing is left inside.
    return wrapper && wrapper->InnerException() ? Of(wrapper->InnerException()) : std::nullopt;
}

} // namespace Taleon
