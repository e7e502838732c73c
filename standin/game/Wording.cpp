/*
 * Builds the JSON that describes books and chapters, with their texts picked for one language.
 * BookJson and ChapterJson pass titles and summaries through InLanguage, which finds its key with
 * LanguageCode. SetInLanguage writes under the same key, so a text set for a language is the one
 * read back for it. The functions share no state.
 */
#include "game/Wording.h"

#include <algorithm>
#include <array>

namespace Taleon::Standin {

const char* LanguageCode(int lang) {
    // The position is the language number, so a new code goes at the end.
    constexpr std::array CODES = {"ru", "en", "tr", "pl", "de", "nl", "fi", "fr", "es", "pt", "it"};
    // A negative number turns into a huge index here and so gets "en" as well.
    const auto index = static_cast<std::size_t>(lang);
    return index < CODES.size() ? CODES[index] : "en";
}

Json InLanguage(const Json& text, int lang) {
    if (!text.is_object()) {
        return text;
    }
    // With only an "en" text, lang 2 looks for "tr" and gets the English one; with neither, an
    // empty string.
    return text.value(LanguageCode(lang), text.value("en", ""));
}

void SetInLanguage(Json& text, int lang, const std::string& value) {
    if (text.is_object()) {
        // Texts in the other languages stay.
        text[LanguageCode(lang)] = value;
    } else {
        text = value;
    }
}

Json TagsInLanguage(const Book& book, int lang) {
    Json tags = Json::array();
    for (const Json& tag : book.Tags) {
        tags.push_back(InLanguage(tag, lang));
    }
    return tags;
}

/// What a book has for its readers: the chapters open for reading. One that is only listed (announced, or a draft an
/// author has just added) does not count yet.
std::size_t PublishedChapters(const Book& book) {
    return std::size_t(
        std::ranges::count_if(book.Chapters, [](const Chapter& chapter) { return chapter.Status != 0; }));
}

Json BookJson(const Book& book, int lang) {
    return {{"id", book.Id},
            {"title", InLanguage(book.Title, lang)},
            {"summary", InLanguage(book.Summary, lang)},
            {"coverPrefix", book.CoverPrefix},
            {"endEpisodeBack", book.EndEpisodeBack},
            {"wardrobeBack", book.WardrobeBack},
            {"chaptersCount", PublishedChapters(book)},
            {"tags", TagsInLanguage(book, lang)},
            {"status", book.Status},
            {"chaptersPlanned", book.ChaptersPlanned},
            {"bookKey", book.BookKey},
            {"state", book.State},
            // Every book is offered in every language.
            {"language", lang}};
}

Json ChapterJson(const Book& book, const Chapter& chapter, int lang) {
    // A Serie of 0 gives way to the index: Serie 0 with Index 4 is sent as 4.
    return {{"id", chapter.Id},
            {"bookId", book.Id},
            {"title", InLanguage(chapter.Title, lang)},
            {"summary", InLanguage(chapter.Summary, lang)},
            {"status", chapter.Status},
            {"scriptId", chapter.Id},
            {"index", chapter.Index},
            {"price", chapter.Price},
            {"priceType", chapter.PriceType},
            {"season", chapter.Season},
            {"serie", chapter.Serie != 0 ? chapter.Serie : chapter.Index}};
}

Json BookList(const std::vector<int>& ids) {
    Json books = Json::array();
    for (const int id : ids) {
        // Ids 7 and 3 give [{"id":7},{"id":3}], in the order given.
        books.push_back({{"id", id}});
    }
    return books;
}

} // namespace Taleon::Standin
