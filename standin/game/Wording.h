#pragma once

#include "content/Book.h"

// Books in the forms that the client is sent. `lang` is the number of a book language.
namespace Taleon::Standin {

/// "ru", "en", ... for the number of a book language; "en" for one that has no code.
const char* LanguageCode(int lang);
/// A text, or from texts by language code the one of this language, else the English one.
Json InLanguage(const Json& text, int lang);
/// Writes the text of one language: into the texts by language code, or in place of a plain text.
void SetInLanguage(Json& text, int lang, const std::string& value);

Json TagsInLanguage(const Book& book, int lang);
Json BookJson(const Book& book, int lang);
Json ChapterJson(const Book& book, const Chapter& chapter, int lang);

/// The "books" of a block or genre.
Json BookList(const std::vector<int>& ids);

} // namespace Taleon::Standin
