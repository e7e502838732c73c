/*
 * Derives the names of a book's pictures and bundles from its cover prefix. An asset name is the
 * file name and the bundle joined by '@', and each asset method takes its bundle from the matching
 * bundle method. Without a prefix the bundle is empty, which makes the asset name empty too.
 */
#include "game/books/model/Book.h"

#include "core/util/StringExtensions.h"

namespace Taleon {
namespace {

const QString NORMAL_COVER_NAME = "Normal.jpg";
const QString SMALL_COVER_NAME = "Small.png";
const QString BANNER_NAME = "Banner.png";
const QString SQUARE_COVER_POSTFIX = "Square";
const QString TITLE = "Title";
const QString EXTRA = "extra";

// Lowers only the prefix, so the suffix, including any language code in it, must already be in
// lower case.
QString BundleName(const QString& coverPrefix, const QString& suffix) {
    return coverPrefix.isEmpty() ? QString() : coverPrefix.toLower() + suffix;
}

QString AssetName(const QString& path, const QString& bundle) {
    return bundle.isEmpty() ? QString() : path + '@' + bundle;
}

} // namespace

QString Book::CoverAssetName() const {
    // The file keeps the prefix's letter case and the bundle does not: "Rose" gives
    // "RoseNormal.jpg@roselang".
    return AssetName(CoverPrefix + NORMAL_COVER_NAME, GetCoverBundle());
}

QString Book::GetSmallCoverAssetName(const QString& lang) const {
    return AssetName(CoverPrefix + SMALL_COVER_NAME, GetSmallCoverBundle(lang));
}

QString Book::GetBannerAssetName(const QString& lang) const {
    return AssetName(CoverPrefix + BANNER_NAME, GetSmallCoverBundle(lang));
}

QString Book::GetSquareCoverAssetName() const {
    return AssetName(CoverPrefix + SQUARE_COVER_POSTFIX + ".png", GetSquareCoverBundleName());
}

QString Book::GetTitleTemplateName(const QString& lang) const {
    return AssetName("pf" + CoverPrefix + TITLE + StringExtenstions::Capitalize(lang), GetTitleBundle(lang));
}

QString Book::GetTitleSprite(const QString& lang) const {
    // The Russian picture has no language in its file name, though its bundle has: "Rose" gives
    // "txRoseTitle.png@rosetitleru" for "ru", and "txRoseTitleEn.png@rosetitleen" for "en".
    const QString language = lang == "ru" ? QString() : StringExtenstions::Capitalize(lang);
    return AssetName("tx" + CoverPrefix + TITLE + language + ".png", GetTitleBundle(lang));
}

QString Book::GetCoverBundle() const {
    // The word itself, not a language code: all languages share the cover.
    return BundleName(CoverPrefix, "lang");
}

QString Book::GetSmallCoverBundle(const QString& lang) const {
    return BundleName(CoverPrefix, EXTRA + lang);
}

QString Book::GetSquareCoverBundleName() const {
    return BundleName(CoverPrefix, SQUARE_COVER_POSTFIX.toLower());
}

QString Book::GetTitleBundle(const QString& lang) const {
    return BundleName(CoverPrefix, TITLE.toLower() + lang);
}

QString Book::EndEpisodeCoverId() const {
    // The empty case comes first, so that a book without this picture does not get the bare prefix
    // "ee" as an id.
    return EndEpisodeBack.isEmpty() ? QString() : "ee" + EndEpisodeBack;
}

} // namespace Taleon
