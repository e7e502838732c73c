#pragma once

#include "editor/base/api/EditorEndpoint.h"
#include "editor/characters/dto/CharacterDtos.h"

namespace Taleon::Editor {

/// The "characters/" paths of the editor API: each operation is one request, and its answer is passed on as it is.
class CharacterEndpoint final : public EditorEndpoint {
public:
    using EditorEndpoint::EditorEndpoint;

    Task<Ref<Character>> GetById(int id) const;
    Task<std::vector<Ref<Character>>> GetByBook(int bookId) const;
    /// Null when the book has no hero.
    Task<Ref<Character>> GetHeroByBook(int bookId) const;
    Task<std::vector<Ref<Character>>> GetReleasedByBook(int bookId) const;
    Task<QStringList> GetActorNames(int bookId) const;
    /// The character as stored, with its new id.
    Task<Ref<Character>> Create(Ref<Character> character) const;
    Task<CharacterUpdateResult> UpdateCharacter(Ref<Character> character) const;
    Task<bool> Delete(int characterId) const;
    Task<bool> Release(int bookId) const;
    /// A caller that does not await it leaves a failure to the handler of unobserved failures.
    Task<> CreateCharacterLink(int characterId, int parentId) const;
    Task<bool> IsCharacterLink(int characterId) const;
    Task<bool> HasCharacterLink(int parentId) const;
    Task<std::vector<Ref<Character>>> GetCharactersByParent(int parentId) const;
    Task<Ref<Character>> GetParentCharacter(int childId) const;
    Task<CleanResourceResponse> CleanCharactersByBook(int bookId) const;
};

} // namespace Taleon::Editor
