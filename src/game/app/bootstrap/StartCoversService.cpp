/*
 * Picks a random start cover for the stored language and derives the resource and bundle names
 * from it. Init must run first; the name it draws stays until the next Init, so both getters refer
 * to the same book.
 */
#include "game/app/bootstrap/StartCoversService.h"

#include "core/l10n/LangUtils.h"
#include "core/settings/SettingsData.h"
#include "game/base/config/GameConfig.h"
#include <QRandomGenerator>

namespace Taleon {

namespace {

QStringList CoversOf(const StartCoversConfig& config, Lang lang) {
    switch (lang) {
    case Lang::RU: return config.StartCoversRu;
    case Lang::PL: return config.StartCoversPl;
    case Lang::TR: return config.StartCoversTr;
    case Lang::DE: return config.StartCoversDe;
    case Lang::ES: return config.StartCoversEs;
    case Lang::FR: return config.StartCoversFr;
    case Lang::PT: return config.StartCoversPt;
    case Lang::NL: return config.StartCoversNl;
    case Lang::FI: return config.StartCoversFi;
    case Lang::IT: return config.StartCoversIt;
    // English and every language without a case of its own use the English list.
    default: return config.StartCoversEn;
    }
}

QString GetRandomCover(const QStringList& covers) {
    // The upper bound is exclusive: three covers give index 0, 1 or 2.
    return covers.at(QRandomGenerator::global()->bounded(covers.size()));
}

} // namespace

void StartCoversService::Init(const GameConfig& gameConfig) {
    _startCoverName =
        GetRandomCover(CoversOf(gameConfig.StartCoversConfig(), LangUtils::ValueOf(SettingsData::Lang())));
}

QString StartCoversService::GetStartCoverName() const {
    // A drawn name "Abc" gives "AbcNormal.jpg@abclang": the file part keeps its case, while the
    // bundle part is in lower case.
    return _startCoverName.isEmpty() ? QString() : _startCoverName + NORMAL_COVER_NAME + '@' + GetStartBundleName();
}

} // namespace Taleon
