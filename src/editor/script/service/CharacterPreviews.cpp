#include "editor/script/service/CharacterPreviews.h"

#include "engine/characters/service/CharacterViewService.h"
#include "engine/characters/view/CharacterView.h"
#include "platform/scene/SceneObject.h"

namespace Taleon::Editor {

void CharacterPreviews::Describe(Injections<CharacterPreviews>& d) {
    d.Inject(&CharacterPreviews::_viewService);
}

QString CharacterPreviews::LookOf(const BuildInfo& info) {
    return QStringList{JsonRules::ToText(info.Character), JsonRules::ToText(info.Clothes),
                       JsonRules::ToText(info.Appearances), EnumName(info.Emotion),
                       info.IsPreview ? "preview" : "whole"}
        .join('|');
}

Task<Ref<CharacterView>> CharacterPreviews::Build(BuildInfo info) {
    const QString look = LookOf(info);
    Ref<CharacterView> view;
    if (HasKept() && _keptLook == look) {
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
    std::erase_if(_handed, [](const Handed& handed) { return !handed.View.Lock(); });
    _handed.push_back({view, look});
}

void CharacterPreviews::Keep(const Ref<CharacterView>& view) {
    const auto handed = std::ranges::find_if(_handed, [&view](const Handed& it) { return it.View.Lock() == view; });
    if (handed == _handed.end() || ::Taleon::IsDestroyed(view->Owner()) || view == _kept) {
        return;
    }
    if (HasKept()) {
        _kept->Owner()->Destroy();
    }
    _kept = view;
    _keptLook = handed->Look;
    _handed.erase(handed);
    view->Owner()->SetParent(Shelf(), false);
}

bool CharacterPreviews::HasKept() const {
    return _kept && !::Taleon::IsDestroyed(_kept->Owner());
}

Ref<SceneObject> CharacterPreviews::Shelf() {
    if (::Taleon::IsDestroyed(_shelf)) {
        _shelf = SceneObject::Create("KeptCharacterPreviews");
        _shelf->SetParent(Owner(), false);
        _shelf->SetActive(false);
    }
    return _shelf;
}

} // namespace Taleon::Editor
