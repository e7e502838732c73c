#pragma once

#include "core/ioc/Injection.h"
#include "editor/characters/dto/CharacterDtos.h"
#include "editor/script/model/IBookCast.h"
#include "platform/async/Task.h"

namespace Taleon {
class CharacterGenerateService;
} // namespace Taleon

namespace Taleon::Editor {

class EditorApiClient;

/// The editor's only road to the characters of a book. Every read goes to the server; lists come hero first, in the
/// server's order otherwise. A failed request reaches the caller unchanged; a refused update is an answer, not a
/// failure.
class EditorCharacterService final : public Object, public IBookCast {
public:
    static constexpr auto OLD_RESOURCES_LOGS = "OldResourcesLogs.txt";

    static void Describe(Injections<EditorCharacterService>& d);

    /// Null when the book has no hero.
    Task<Ref<Character>> GetHeroByBook(int bookId);
    Task<bool> ContainsHero(int bookId);
    /// The first character whose name is exactly `actor`, or null.
    Task<Ref<Character>> GetActorByBook(int bookId, QString actor);
    Task<std::vector<Ref<Character>>> GetByBook(int bookId) override;
    Task<std::vector<Ref<Character>>> GetReleasedByBook(int bookId);
    /// Also replaces the local log file with the server's report of the cleanup.
    Task<std::vector<Ref<Character>>> CleanCharactersByBook(int bookId);
    Task<Ref<Character>> GetById(int id);
    Task<Ref<Character>> Create(Ref<Character> character);
    /// A new side character with the default presets of its type, stored.
    Task<Ref<Character>> Create(int bookId, QString characterName, CharacterType type);
    Task<CharacterUpdateResult> UpdateCharacter(Ref<Character> character);
    Task<bool> Delete(int characterId);
    Task<bool> Release(int bookId);
    Task<std::vector<Ref<Character>>> GetCharactersByParent(int parentId);
    Task<Ref<Character>> GetParentCharacter(int childId);
    /// Returns at once; the request is not awaited.
    void CreateCharacterLink(int characterId, int parentId);
    Task<QStringList> GetActorNames(int bookId);
    static QStringList GetActorNames(const std::vector<Ref<Character>>& characters);
    /// Nothing is sent.
    Ref<Character> Generate(CharacterType type) const;
    /// Into the program's data folder. A file that cannot be written is logged, not raised.
    static void SaveOldResourcesLogs(const QString& content, const QString& fileName);

    /// The stable order of the lists: the hero first.
    static std::vector<Ref<Character>> HeroFirst(std::vector<Ref<Character>> characters);

private:
    Ref<EditorApiClient> _apiClient;
    Ref<CharacterGenerateService> _generateService;
};

} // namespace Taleon::Editor
