#pragma once

#include "core/ioc/Injection.h"
#include "engine/characters/model/Character.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace Taleon {
class CharacterView;
class Texture;
class CharacterViewService;
} // namespace Taleon

namespace Taleon::Editor {

/// Builds the character previews of the answer panels, and keeps the one that a panel showed when that panel goes,
/// hidden, so that the next panel with the same look shows it without building it again: the caret that moves over a
/// choice meets the same hero in answer after answer. A look is the same only when the character's whole record, the
/// presets asked for and the emotion are, so an edited character or other clothes are built anew. The pictures of the
/// latest looks stay decoded besides: a look built anew decodes only the layers that none of them had (other hair over
/// the same face and body).
class CharacterPreviews final : public Component {
public:
    static void Describe(Injections<CharacterPreviews>& d);

    /// The kept view when it shows this look, else a new one; either belongs to the caller, which gives it a parent.
    Task<Ref<CharacterView>> Build(BuildInfo info);
    /// Takes back a view that this service built, from a panel that goes. The view kept before it is destroyed.
    void Keep(const Ref<CharacterView>& view);

    /// Whether a view is kept now.
    bool HasKept() const;

private:
    struct Handed {
        WeakRef<CharacterView> View;
        QString Look;
    };

    static QString LookOf(const BuildInfo& info);
    /// Puts the view's pictures last among the kept ones, and lets the oldest go beyond their budget.
    void KeepPictures(const Ref<CharacterView>& view);
    void Remember(const Ref<CharacterView>& view, const QString& look);
    Ref<SceneObject> Shelf();

    Ref<CharacterViewService> _viewService;
    std::vector<Handed> _handed;
    Ref<CharacterView> _kept;
    QString _keptLook;
    Ref<SceneObject> _shelf;
    /// Newest last.
    std::vector<Ref<Texture>> _pictures;
};

} // namespace Taleon::Editor
