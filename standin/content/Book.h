#pragma once

#include "base/Record.h"
#include "content/ScriptScan.h"

namespace Taleon::Standin {

enum class ChapterPrice { KEYS, FREE, DIAMONDS };

/// A chapter of a book.json. Title and summary are texts, or texts by language.
struct Chapter {
    int Id = 0;
    int Index = 0;
    Json Title = "";
    Json Summary = "";
    int Price = 0;
    ChapterPrice PriceType = ChapterPrice::FREE;
    /// 0 while it is listed but not yet open for reading.
    int Status = 1;
    int EngineVersion = 1;
    /// The script's file beside the book.json, unless Text is given.
    std::string Script;
    std::string Text;
    ScriptScan Scan;

    STANDIN_RECORD(Id, Index, Title, Summary, Price, PriceType, Status, EngineVersion, Script, Text)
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
    std::vector<Chapter> Chapters;
    Json Characters = Json::array();

    bool IsReleased() const { return Status != 0; }

    STANDIN_RECORD(Id, BookKey, Title, Summary, Genre, Tags, CoverPrefix, EndEpisodeBack, WardrobeBack, Status, State,
                   StartBook, ChaptersPlanned, Chapters, Characters)
};

} // namespace Taleon::Standin
