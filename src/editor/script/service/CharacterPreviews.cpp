#include "editor/script/service/CharacterPreviews.h"

#include "engine/characters/service/CharacterViewService.h"
#include "engine/characters/view/CharacterView.h"
#include "engine/characters/view/EmotionController.h"
#include "platform/scene/Graphics.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Sprite.h"

namespace Taleon::Editor {
namespace {

/// The answers' looks of a book such as the sample one: a face's layers, one for each emotion, take a fifth of a
/// megabyte each, a body or an outfit a few.
constexpr qsizetype KEPT_PICTURE_BYTES = 48 << 20;

} // namespace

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
        KeepPictures(view);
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

void CharacterPreviews::KeepPictures(const Ref<CharacterView>& view) {
    const auto keep = [this](const Ref<Sprite>& sprite) {
        if (const Ref<Texture> texture = sprite ? sprite->GetTexture() : nullptr) {
            std::erase(_pictures, texture);
            _pictures.push_back(texture);
        }
    };
    for (const Ref<Image>& image : view->Owner()->GetComponentsInChildren<Image>(true)) {
        keep(image->GetSprite());
    }
    // A face part holds the pictures of the emotions that it does not show: its layer's template loads them all.
    for (const Ref<EmotionController>& part : view->Owner()->GetComponentsInChildren<EmotionController>(true)) {
        for (const Ref<Sprite>& sprite : part->Sprites().Values()) {
            keep(sprite);
        }
    }
    qsizetype bytes = 0;
    for (auto picture = _pictures.rbegin(); picture != _pictures.rend(); ++picture) {
        bytes += (*picture)->Pixels().sizeInBytes();
        if (bytes > KEPT_PICTURE_BYTES) {
            _pictures.erase(_pictures.begin(), picture.base());
            break;
        }
    }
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
