/*
 * Supplies character views for previews and saves work in two ways. Build hands out a view and
 * remembers its look through a weak reference; Keep puts one such view on an inactive shelf, from
 * which the next Build of the same look takes it back. PrepareAhead queues script rows, and a
 * single background loop has their pictures prepared whenever no Build is running.
 */
#include "editor/script/service/CharacterPreviews.h"

#include "core/logging/LoggerFactory.h"
#include "editor/script/model/IBookCast.h"
#include "editor/script/model/instructions/OptionInstructions.h"
#include "editor/script/service/InstructionService.h"
#include "engine/characters/service/CharacterViewService.h"
#include "engine/characters/view/CharacterView.h"
#include "platform/async/FrameClock.h"
#include "platform/scene/SceneObject.h"

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("CharacterPreviews");

/// Rows asked for lately: a few screens of a chapter's answers.
constexpr std::size_t ROWS_ASKED_REMEMBERED = 48;

/// The actor that a look row names; empty for the hero's rows.
QString ActorOf(const Ref<IScriptInstruction>& row) {
    if (const auto clothes = row.As<ClothesOptionInstruction>()) {
        return clothes->Actor;
    }
    if (const auto actor = row.As<ActorOptionInstruction>()) {
        return actor->Actor;
    }
    if (const auto look = row.As<ClothesAndAppearanceInstruction>()) {
        return look->Actor;
    }
    return {};
}

} // namespace

void CharacterPreviews::Describe(Injections<CharacterPreviews>& d) {
    d.Inject(&CharacterPreviews::_viewService, &CharacterPreviews::_cast);
}

// The key by which a kept view is recognised. Whatever else tells two builds apart has to be added
// here, or Build would return a view of another look. The picture side is absent because Build
// sets the same one for all.
QString CharacterPreviews::LookOf(const BuildInfo& info) {
    return QStringList{JsonRules::ToText(info.Character), JsonRules::ToText(info.Clothes),
                       JsonRules::ToText(info.Appearances), EnumName(info.Emotion),
                       info.IsPreview ? "preview" : "whole"}
        .join('|');
}

Task<Ref<CharacterView>> CharacterPreviews::Build(BuildInfo info) {
    info.PictureSide = PICTURE_SIDE;
    ++_building;
    const Finally built([this] { --_building; });
    // Taken before `info` is moved into the view service below.
    const QString look = LookOf(info);
    Ref<CharacterView> view;
    if (HasKept() && _keptLook == look) {
        // The view leaves the shelf slot, so a second Build of the same look makes its own instead
        // of sharing this one.
        view = std::exchange(_kept, nullptr);
    } else {
        view = co_await _viewService->Build(std::move(info));
    }
    if (view) {
        Remember(view, look);
    }
    co_return view;
}

void CharacterPreviews::Remember(const Ref<CharacterView>& view, const QString& look) {
    // Entries whose view is gone are dropped at each new one, which keeps the list from growing
    // with every view ever built.
    std::erase_if(_handed, [](const Handed& handed) { return !handed.View.Lock(); });
    _handed.push_back({view, look});
}

void CharacterPreviews::Keep(const Ref<CharacterView>& view) {
    const auto handed = std::ranges::find_if(_handed, [&view](const Handed& it) { return it.View.Lock() == view; });
    // Only views that Build handed out can be kept, since only their look is known. One whose
    // scene object is destroyed is of no use, and one already kept must not be destroyed by the
    // replacement below.
    if (handed == _handed.end() || ::Taleon::IsDestroyed(view->Owner()) || view == _kept) {
        return;
    }
    // There is one place on the shelf: the former view is destroyed when another takes it.
    if (HasKept()) {
        _kept->Owner()->Destroy();
    }
    _kept = view;
    // The look is copied before the entry is erased, which invalidates the iterator.
    _keptLook = handed->Look;
    _handed.erase(handed);
    view->Owner()->SetParent(Shelf(), false);
}

void CharacterPreviews::PrepareAhead(QStringList rows, int bookId) {
    if (bookId != _bookId) {
        _bookId = bookId;
        _askedRows.clear();
    }
    // The new rows replace those still waiting, so rows the caret has left are not prepared. A
    // loop already running reads the same queue and goes on with the new rows; a second one is not
    // started.
    _waitingRows.clear();
    for (const QString& row : rows) {
        if (std::ranges::find(_askedRows, row) == _askedRows.end()) {
            _waitingRows.push_back(row);
        }
    }
    if (!_preparing && !_waitingRows.empty()) {
        PrepareWaitingRows().Forget();
    }
}

Task<> CharacterPreviews::PrepareWaitingRows() {
    // Holds the object across the waits. It is declared before `done`, so it is released after the
    // flag has been reset.
    const Ref<CharacterPreviews> self = this;
    _preparing = true;
    const Finally done([this] { _preparing = false; });
    // The caret's own panel asks for its look first; its pictures are not decoded twice at once.
    co_await NextFrame();
    std::vector<Ref<Character>> cast;
    try {
        cast = co_await _cast->GetByBook(_bookId);
    } catch (const OperationCanceledException&) {
        co_return;
    } catch (const Exception& failure) {
        LOG->Info("no looks decoded ahead without the cast", failure);
        co_return;
    }
    while (!_waitingRows.empty() && Owner()) {
        // Views being built for a panel go first; this loop waits frame by frame until none is
        // left.
        while (_building > 0 && Owner()) {
            co_await NextFrame();
        }
        // Both can change during the wait: the owner may be gone, or PrepareAhead may have emptied
        // the queue.
        if (!Owner() || _waitingRows.empty()) {
            co_return;
        }
        const QString row = _waitingRows.front();
        _waitingRows.pop_front();
        // Noted before the work starts, so a row without a look or with a failed picture is not
        // tried again while it is remembered. The 49th row pushes out the oldest, which may then
        // be prepared anew.
        _askedRows.push_back(row);
        if (_askedRows.size() > ROWS_ASKED_REMEMBERED) {
            _askedRows.pop_front();
        }
        if (const std::optional<BuildInfo> look = RowLook(row, cast)) {
            try {
                co_await _viewService->PreparePictures(*look);
            } catch (const OperationCanceledException&) {
                // A cancellation ends the whole run, while another failure skips only this row.
                co_return;
            } catch (const Exception& failure) {
                // The panel that shows the look tells the author; ahead of it, a missing picture is no news.
                LOG->Info("no look decoded ahead for " + row, failure);
            }
        }
    }
}

// Finds the look that an option row would show, or none if the row is no option, has no usable id,
// or names a preset the character lacks.
std::optional<BuildInfo> CharacterPreviews::RowLook(const QString& row, const std::vector<Ref<Character>>& cast) {
    const Ref<OptionInstruction> option = InstructionService::Parse(row).As<OptionInstruction>();
    if (!option || option->ItemId.isEmpty() || option->ItemId == ClothesAndAppearanceInstruction::OFF) {
        return std::nullopt;
    }
    const QString actor = ActorOf(option);
    auto found = std::ranges::find(cast, actor, [](const Ref<Character>& character) { return character->Name; });
    // A row without an actor, or with a name that the cast does not hold, falls back to the hero.
    if (actor.isEmpty() || found == cast.end()) {
        found = std::ranges::find_if(cast, [](const Ref<Character>& character) { return character->Hero; });
    }
    if (found == cast.end() || (*found)->IsCustom()) {
        return std::nullopt;
    }
    const Ref<Character>& character = *found;
    BuildInfo look(character);
    // Appearances are searched first, so an id found among both kinds of preset gives the
    // appearance.
    if (const Ref<AppearancePreset> appearance = character->FindAppearance(option->ItemId)) {
        look.Appearances = AppearancePresets{appearance};
    } else if (const Ref<ClothesPreset> clothes = character->FindClothes(option->ItemId)) {
        look.Clothes = ClothesPresets{clothes};
    } else {
        return std::nullopt;
    }
    look.PictureSide = PICTURE_SIDE;
    return look;
}

// The reference can outlive the scene object, so holding a view is not enough: its owner has to
// exist as well.
bool CharacterPreviews::HasKept() const {
    return _kept && !::Taleon::IsDestroyed(_kept->Owner());
}

Ref<SceneObject> CharacterPreviews::Shelf() {
    // Made at first use, and again if the former shelf was destroyed. As a child of this object's
    // owner it is tied to that owner, and being inactive it keeps the stored view out of sight.
    if (::Taleon::IsDestroyed(_shelf)) {
        _shelf = SceneObject::Create("KeptCharacterPreviews");
        _shelf->SetParent(Owner(), false);
        _shelf->SetActive(false);
    }
    return _shelf;
}

} // namespace Taleon::Editor
