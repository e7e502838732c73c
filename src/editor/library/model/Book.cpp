#include "editor/library/model/Book.h"

#include "core/l10n/LangUtils.h"
#include "core/util/StringExtensions.h"

namespace Taleon::Editor {
namespace {

/// The asset name of a picture of the art: the prefix, the picture, and the pack of the prefix with a suffix.
QString ArtName(const Book& book, const QString& picture, const QString& packSuffix) {
    return book.CoverPrefix.isEmpty() ? QString()
                                      : book.CoverPrefix + picture + "@" + book.CoverPrefix.toLower() + packSuffix;
}

} // namespace

QString Book::GetLangPostfix() const {
    return LangUtils::GetName(LangUtils::GetLangByBook(Language)).toLower();
}

QString Book::CoverAssetName() const {
    return ArtName(*this, NORMAL_COVER_NAME, "lang");
}

QString Book::BannerAssetName() const {
    return ArtName(*this, BANNER_NAME, EXTRA + GetLangPostfix());
}

QString Book::SmallCoverAssetName() const {
    return ArtName(*this, SMALL_COVER_NAME, EXTRA + GetLangPostfix());
}

QString Book::TitleTemplateName() const {
    const QString lang = GetLangPostfix();
    return CoverPrefix.isEmpty() ? QString()
                                 : "pf" + CoverPrefix + TITLE + StringExtension::Capitalize(lang) + "@" +
                                       CoverPrefix.toLower() + "title" + lang;
}

} // namespace Taleon::Editor
