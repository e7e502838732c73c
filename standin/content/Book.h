#pragma once

#include "base/Record.h"
#include "content/ScriptScan.h"

namespace Taleon::Standin {

enum class ChapterPrice { KEYS, FREE, DIAMONDS };

inline void to_json(Json& json, const ScriptProduct& product) {
    json = {{"name", product.Name}};
    if (product.Price) {
        json["price"] = *product.Price;
    }
}

inline void from_json(const Json& json, ScriptProduct& product) {
    product.Name = json.value("name", "");
    product.Price = json.contains("price") ? std::optional(json.at("price").get<int>()) : std::nullopt;
}

inline void to_json(Json& json, const ScriptScan& scan) {
    json = {{"products", scan.Products}, {"cutscenes", scan.Cutscenes}};
}

inline void from_json(const Json& json, ScriptScan& scan) {
    scan.Products = json.value("products", std::vector<ScriptProduct>());
    scan.Cutscenes = json.value("cutscenes", CutsceneMap());
}

/// A saved or published version of a chapter's script, as a book.json may seed it.
struct ScriptVersion {
    int Id = 0;
    int ChapterId = 0;
    /// The version's number in the chapter's history, from 1.
    int Index = 0;
    std::string Author;
    Seconds SaveTime = 0;
    std::string Description;
    std::string Script;
    /// Only in a seed: the version was published too.
    bool Published = false;
    /// The editor user who saved or published it; 0 for the seed.
    int AuthorId = 0;
    /// Of a snapshot: 2 when saved on top of the latest, 1 when another save came between.
    int Status = 2;
    /// Of a revision: the story engine it was published for.
    int EngineVersion = 0;
    /// What readers need to know of the script, kept beside it so that they need not read it.
    ScriptScan Scan;

    STANDIN_RECORD(Id, ChapterId, Index, Author, SaveTime, Description, Script, Published, AuthorId, Status,
                   EngineVersion, Scan)
};

/// A chapter of a book.json. Title and summary are texts, or texts by language.
struct Chapter {
    int Id = 0;
    int BookId = 0;
    int Index = 0;
    int Season = 1;
    /// The chapter's number within its season; 0 takes the index.
    int Serie = 0;
    Json Title = "";
    Json Summary = "";
    int Price = 0;
    ChapterPrice PriceType = ChapterPrice::FREE;
    /// 0 while it is listed but not yet open for reading.
    int Status = 1;
    int EngineVersion = 1;
    std::string Cover;
    std::string Banner;
    /// The script's file beside the book.json, unless Text is given.
    std::string Script;
    /// The script that a seed publishes, unless it names its file.
    std::string Text;
    /// Older versions that a seed gives the chapter, oldest first; the script above is saved and published after
    /// them.
    std::vector<ScriptVersion> Versions;
    ScriptScan Scan;

    STANDIN_RECORD(Id, BookId, Index, Season, Serie, Title, Summary, Price, PriceType, Status, EngineVersion, Cover,
                   Banner, Script, Text, Versions)
};

/// A book.json. Chapters are kept in the order of their index.
struct Book {
    int Id = 0;
    std::string BookKey;
    Json Title = "";
    Json Summary = "";
    std::string Genre;
    std::vector<Json> Tags;
    std::string CoverPrefix;
    std::string EndEpisodeBack;
    std::string WardrobeBack;
    /// 0 is a draft, which only administrators see.
    int Status = 1;
    int State = 0;
    bool StartBook = false;
    int ChaptersPlanned = 0;
    /// The one language in which the editor shows and writes the texts, a book-language number.
    int Language = 1;
    bool OldBook = false;
    std::vector<Chapter> Chapters;
    /// The cast as the content seeds it; a record with "released" false has no released version yet, and one with
    /// "parentId" is a linked copy of that character.
    Json Characters = Json::array();

    bool IsReleased() const { return Status != 0; }

    STANDIN_RECORD(Id, BookKey, Title, Summary, Genre, Tags, CoverPrefix, EndEpisodeBack, WardrobeBack, Status, State,
                   StartBook, ChaptersPlanned, Language, OldBook, Chapters, Characters)
};

} // namespace Taleon::Standin
