/*
 * Turns each character operation into one request: a path, its named parameters and the type the
 * answer is read as. Operations keyed by a single id build theirs through Ask, and those that
 * store a whole character through Send. No method waits for the answer or inspects it; the task
 * goes straight to the caller, who meets any failure on awaiting it.
 */
#include "editor/characters/api/CharacterEndpoint.h"

namespace Taleon::Editor {
namespace {

// The parameter name is part of the request and differs between paths for the same kind of id:
// "id" for byId, "characterId" for delete, "childId" for getParentCharacter. Keep each one as it
// is when adding or moving calls.
Ref<ApiRequest> Ask(const char* path, const char* name, int value) {
    return ApiRequest::Create(path).AddParam(name, value).Build();
}

// The whole character travels as JSON text in one parameter. The text is made here, so changes to
// the object after this call do not reach the request.
Ref<ApiRequest> Send(const char* path, const Ref<Character>& character) {
    return ApiRequest::Create(path).AddParam("character", JsonRules::ToText(character->ToJson())).Build();
}

} // namespace

Task<Ref<Character>> CharacterEndpoint::GetById(int id) const {
    return Request<Ref<Character>>(Ask("characters/byId", "id", id));
}

Task<std::vector<Ref<Character>>> CharacterEndpoint::GetByBook(int bookId) const {
    return Request<std::vector<Ref<Character>>>(Ask("characters/byBook", "bookId", bookId));
}

Task<Ref<Character>> CharacterEndpoint::GetHeroByBook(int bookId) const {
    return Request<Ref<Character>>(Ask("characters/heroByBook", "bookId", bookId));
}

Task<std::vector<Ref<Character>>> CharacterEndpoint::GetReleasedByBook(int bookId) const {
    return Request<std::vector<Ref<Character>>>(Ask("characters/releasedByBook", "bookId", bookId));
}

Task<QStringList> CharacterEndpoint::GetActorNames(int bookId) const {
    return Request<QStringList>(Ask("characters/getActorNames", "bookId", bookId));
}

Task<Ref<Character>> CharacterEndpoint::Create(Ref<Character> character) const {
    return Request<Ref<Character>>(Send("characters/create", character));
}

// The answer is a result object rather than a bare character, so a caller has to look at Succeed
// before using Result.
Task<CharacterUpdateResult> CharacterEndpoint::UpdateCharacter(Ref<Character> character) const {
    return Request<CharacterUpdateResult>(Send("characters/update", character));
}

Task<bool> CharacterEndpoint::Delete(int characterId) const {
    return Request<bool>(Ask("characters/delete", "characterId", characterId));
}

Task<bool> CharacterEndpoint::Release(int bookId) const {
    return Request<bool>(Ask("characters/release", "bookId", bookId));
}

// Built by hand because Ask carries only one parameter. The untyped Request yields no value, so
// completion is all the caller learns.
Task<> CharacterEndpoint::CreateCharacterLink(int characterId, int parentId) const {
    return Request(ApiRequest::Create("characters/createCharacterLink")
                       .AddParam("characterId", characterId)
                       .AddParam("parentId", parentId)
                       .Build());
}

Task<bool> CharacterEndpoint::IsCharacterLink(int characterId) const {
    return Request<bool>(Ask("characters/isCharacterLink", "characterId", characterId));
}

// Asks from the parent's side, by parentId, where IsCharacterLink asks from the linked character's
// side; swapping the ids would still compile, since both are plain ints.
Task<bool> CharacterEndpoint::HasCharacterLink(int parentId) const {
    return Request<bool>(Ask("characters/hasCharacterLink", "parentId", parentId));
}

Task<std::vector<Ref<Character>>> CharacterEndpoint::GetCharactersByParent(int parentId) const {
    return Request<std::vector<Ref<Character>>>(Ask("characters/getCharactersByParent", "parentId", parentId));
}

Task<Ref<Character>> CharacterEndpoint::GetParentCharacter(int childId) const {
    return Request<Ref<Character>>(Ask("characters/getParentCharacter", "childId", childId));
}

Task<CleanResourceResponse> CharacterEndpoint::CleanCharactersByBook(int bookId) const {
    return Request<CleanResourceResponse>(Ask("characters/cleanCharactersByBook", "bookId", bookId));
}

} // namespace Taleon::Editor
