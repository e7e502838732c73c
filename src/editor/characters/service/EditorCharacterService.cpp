/*
 * Forwards character requests to the API client and shapes some of the answers; it stores no
 * characters itself. Cast lists fetched by book are returned with heroes first. Creating and
 * updating check that the name that comes back is the one that was sent. Cleaning a book also
 * saves the log text of the response to a local file.
 */
#include "editor/characters/service/EditorCharacterService.h"

#include "core/logging/LoggerFactory.h"
#include "editor/base/api/EditorApiClient.h"
#include "editor/base/api/StoredTexts.h"
#include "editor/characters/api/CharacterEndpoint.h"
#include "engine/characters/service/CharacterGenerateService.h"
#include "platform/device/Application.h"
#include "platform/storage/Files.h"

#include <QDir>

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("EditorCharacterService");

} // namespace

void EditorCharacterService::Describe(Injections<EditorCharacterService>& d) {
    d.Inject(&EditorCharacterService::_apiClient, &EditorCharacterService::_generateService);
}

Task<Ref<Character>> EditorCharacterService::GetHeroByBook(int bookId) {
    // The endpoint's task is handed on as it is, since the answer needs no change here.
    return _apiClient->Character()->GetHeroByBook(bookId);
}

Task<bool> EditorCharacterService::ContainsHero(int bookId) {
    // A null answer means that the book has no hero.
    co_return co_await GetHeroByBook(bookId) != nullptr;
}

Task<Ref<Character>> EditorCharacterService::GetActorByBook(int bookId, QString actor) {
    // Fetches the whole cast and takes the first character whose name matches exactly, including
    // case. The result is null when there is none.
    for (const Ref<Character>& character : co_await _apiClient->Character()->GetByBook(bookId)) {
        if (character->Name == actor) {
            co_return character;
        }
    }
    co_return nullptr;
}

Task<std::vector<Ref<Character>>> EditorCharacterService::GetByBook(int bookId) {
    co_return HeroFirst(co_await _apiClient->Character()->GetByBook(bookId));
}

Task<std::vector<Ref<Character>>> EditorCharacterService::GetReleasedByBook(int bookId) {
    co_return HeroFirst(co_await _apiClient->Character()->GetReleasedByBook(bookId));
}

Task<std::vector<Ref<Character>>> EditorCharacterService::CleanCharactersByBook(int bookId) {
    const CleanResourceResponse response = co_await _apiClient->Character()->CleanCharactersByBook(bookId);
    // A failed write is only logged inside this call, so the cleaned characters are still
    // returned.
    SaveOldResourcesLogs(response.Logs, OLD_RESOURCES_LOGS);
    co_return HeroFirst(response.Characters);
}

Task<Ref<Character>> EditorCharacterService::GetById(int id) {
    return _apiClient->Character()->GetById(id);
}

/// The answer is the character as stored: its name must be the one sent.
Task<Ref<Character>> EditorCharacterService::Create(Ref<Character> character) {
    // Copied first, because the character is moved into the request and can no longer be read here
    // afterwards.
    const QString name = character->Name;
    Ref<Character> stored = co_await _apiClient->Character()->Create(std::move(character));
    // A null answer is passed on to the caller without a name check.
    if (stored) {
        RequireStored("character's name", name, stored->Name);
    }
    co_return stored;
}

Task<Ref<Character>> EditorCharacterService::Create(int bookId, QString characterName, CharacterType type) {
    // Starts from a generated character of the type, fills in name and book, and goes through the
    // other overload so that the name check applies here too.
    const Ref<Character> character = Generate(type);
    character->Name = characterName;
    character->BookId = bookId;
    co_return co_await Create(character);
}

Task<CharacterUpdateResult> EditorCharacterService::UpdateCharacter(Ref<Character> character) {
    const QString name = character->Name;
    CharacterUpdateResult result = co_await _apiClient->Character()->UpdateCharacter(std::move(character));
    // The name is compared only when the update succeeded and brought a record back. A refused
    // update is returned unchanged for the caller to handle.
    if (result.Succeed && result.Result) {
        RequireStored("character's name", name, result.Result->Name);
    }
    co_return result;
}

Task<bool> EditorCharacterService::Delete(int characterId) {
    return _apiClient->Character()->Delete(characterId);
}

Task<bool> EditorCharacterService::Release(int bookId) {
    return _apiClient->Character()->Release(bookId);
}

Task<std::vector<Ref<Character>>> EditorCharacterService::GetCharactersByParent(int parentId) {
    return _apiClient->Character()->GetCharactersByParent(parentId);
}

Task<Ref<Character>> EditorCharacterService::GetParentCharacter(int childId) {
    return _apiClient->Character()->GetParentCharacter(childId);
}

void EditorCharacterService::CreateCharacterLink(int characterId, int parentId) {
    _apiClient->Character()->CreateCharacterLink(characterId, parentId);
}

Task<QStringList> EditorCharacterService::GetActorNames(int bookId) {
    return _apiClient->Character()->GetActorNames(bookId);
}

QStringList EditorCharacterService::GetActorNames(const std::vector<Ref<Character>>& characters) {
    // Keeps the order of the characters, and repeated names stay repeated.
    QStringList names;
    for (const Ref<Character>& character : characters) {
        names << character->Name;
    }
    return names;
}

Ref<Character> EditorCharacterService::Generate(CharacterType type) const {
    return _generateService->Generate(type);
}

// Writes into the application's persistent data folder. An IOException ends here as a log entry,
// because losing this file must not fail the cleaning that produced it.
void EditorCharacterService::SaveOldResourcesLogs(const QString& content, const QString& fileName) {
    try {
        Files::WriteAll(QDir(Application::PersistentDataPath()).filePath(fileName), content.toUtf8());
    } catch (const IOException& error) {
        LOG->Error("Error saving log: " + error.Message());
    }
}

// The list is taken by value, so the reordering happens on this function's own vector.
std::vector<Ref<Character>> EditorCharacterService::HeroFirst(std::vector<Ref<Character>> characters) {
    // The stable form keeps the received order within both groups: A, B (hero), C becomes B, A, C.
    // A plain partition could shuffle the others.
    std::ranges::stable_partition(characters, [](const Ref<Character>& character) { return character->Hero; });
    return characters;
}

} // namespace Taleon::Editor
