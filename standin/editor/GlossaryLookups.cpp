/*
 * Answers a geocoding search and a one-term translation by scanning small constant tables and
 * returning JSON text. GlossaryLookup picks the handler by path, and an empty optional leaves the
 * request to its caller. The two paths are spelled out in both public functions, so a new or
 * renamed path must be changed in both.
 */
#include "editor/GlossaryLookups.h"

#include "base/Record.h"

namespace Taleon::Standin {
namespace {

struct Place {
    const char* Name;
    const char* Addresstype;
};

/// Places by their Russian names, as a geocoding search finds them.
constexpr Place PLACES[] = {
    {"Москва", "city"},      {"Россия", "country"},   {"Сибирь", "region"}, {"Петербург", "city"},
    {"Карелия", "state"},    {"Арбат", "suburb"},     {"Волга", "river"},   {"Мурманск", "city"},
    {"Норвегия", "country"}, {"Лапландия", "region"}, {"Берлин", "city"},   {"Бавария", "state"},
};

struct Term {
    const char* Language;
    const char* Russian;
    const char* Translation;
};

/// A few plain words in the languages that books are translated into.
constexpr Term TERMS[] = {
    {"de", "поезд", "Zug"},           {"de", "билет", "Fahrkarte"}, {"de", "вокзал", "Bahnhof"},
    {"de", "проводник", "Schaffner"}, {"de", "чай", "Tee"},         {"de", "самовар", "samowar"},
    {"en", "поезд", "train"},         {"en", "билет", "ticket"},    {"en", "вокзал", "station"},
    {"en", "проводник", "conductor"}, {"en", "чай", "tea"},         {"en", "самовар", "samovar"},
};

// Works on its own copy of the text, byte by byte. The cast to unsigned char is needed because
// std::tolower has no defined result for negative values other than EOF.
std::string AsciiLower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string Search(const Form& query) {
    const std::string name = query.TextOrEmpty("q");
    Json places = Json::array();
    for (const Place& place : PLACES) {
        // The std::string on one side makes this a comparison of text, not of pointers. A name
        // that is not in the table leaves the array empty.
        if (place.Name == name) {
            places.push_back({{"name", place.Name}, {"addresstype", place.Addresstype}});
        }
    }
    return places.dump();
}

/// Names and terms are matched as written. An unknown term, or a pair that is not "ru|<language>", gets an empty
/// translation.
std::string Translate(const Form& query) {
    const std::string pair = query.TextOrEmpty("langpair");
    // The index 3 skips "ru|", so "ru|DE" becomes "de" and matches the table's lower-case codes.
    // Any other source language gives an empty language, which no entry has.
    const std::string language = pair.starts_with("ru|") ? AsciiLower(pair.substr(3)) : std::string();
    const std::string term = query.TextOrEmpty("q");
    std::string translated;
    for (const Term& entry : TERMS) {
        if (entry.Language == language && entry.Russian == term) {
            translated = entry.Translation;
        }
    }
    // The status is 200 for an unknown term too, so a caller can tell a miss only by the empty
    // translatedText.
    return Json{{"responseData", {{"translatedText", translated}}}, {"responseStatus", 200}}.dump();
}

} // namespace

std::optional<std::string> GlossaryLookup(const std::string& path, const Form& query) {
    if (path == "geocode/search") {
        return Search(query);
    }
    if (path == "mtranslate/api/ajaxfetch") {
        return Translate(query);
    }
    return std::nullopt;
}

bool IsGlossaryLookup(const std::string& path) {
    return path == "geocode/search" || path == "mtranslate/api/ajaxfetch";
}

} // namespace Taleon::Standin
