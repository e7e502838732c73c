#pragma once

#include "engine/characters/model/CharacterEnums.h"
#include "platform/base/Members.h"

namespace Taleon::Editor {

/// A chapter as the editor edits it; its script is the script services' affair. The chapters tab, its row, the
/// chapter dialogs and the chapter editor share one record. Not the catalog's chapter.
struct Chapter {
    int Id = 0;
    int BookId = 0;
    std::optional<QString> Title;
    /// At most 250 characters when edited.
    std::optional<QString> Summary;
    // Cover, banner and script id are kept as received.
    std::optional<QString> Cover;
    std::optional<QString> Banner;
    /// 0 unpublished, 1 published.
    int Status = 0;
    int ScriptId = 0;
    /// The chapter's number in the book, given by the server.
    int Index = 0;
    Taleon::PriceType PriceType = Taleon::PriceType::USUAL;
    int Season = 0;
    /// The chapter's number within its season.
    int Serie = 0;

    static constexpr auto FIELDS =
        Fields(FIELD(Id), FIELD(BookId), FIELD(Title), FIELD(Summary), FIELD(Cover), FIELD(Banner), FIELD(Status),
               FIELD(ScriptId), FIELD(Index), FIELD(PriceType), FIELD(Season), FIELD(Serie));
};

} // namespace Taleon::Editor
