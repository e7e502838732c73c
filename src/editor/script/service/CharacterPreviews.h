#pragma once

#include "core/ioc/Injection.h"
#include "engine/characters/model/Character.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

#include <deque>

namespace Taleon {
class CharacterView;
class CharacterViewService;
} // namespace Taleon

namespace Taleon::Editor {

class IBookCast;

/// Builds the character previews of the answer panels, and keeps the one that a panel showed when that panel goes,
/// hidden, so that the next panel with the same look shows it without building it again: the caret that moves over a
/// choice meets the same hero in answer after answer. A look is the same only when the character's whole record, the
/// presets asked for and the emotion are, so an edited character or other clothes are built anew. The layers'
/// pictures are decoded only as fine as the panel shows them, and the latest of them stay kept by the bundles: a look
/// built anew decodes only the layers that none before it had (other hair over the same face and body). The looks of
/// the answers and commands near the caret are decoded ahead, while the author reads.
class CharacterPreviews final : public Component {
public:
    /// The height in pixels that the layers' pictures are decoded for (`AssetBundle::LoadPreview`): a whole
    /// character in the largest of the panels' previews, the hero's face and hair answers, is some 800 pixels tall.
    static constexpr int PICTURE_SIDE = 1024;

    static void Describe(Injections<CharacterPreviews>& d);

    /// The kept view when it shows this look, else a new one; either belongs to the caller, which gives it a parent.
    Task<Ref<CharacterView>> Build(BuildInfo info);
    /// Takes back a view that this service built, from a panel that goes. The view kept before it is destroyed.
    void Keep(const Ref<CharacterView>& view);

    /// Whether a view is kept now.
    bool HasKept() const;

    /// Decodes ahead, one after the other and nearest first, the pictures of the looks that these rows' panels show
    /// (answers and commands of hair, faces, clothes and looks; other rows are passed over): the rows near the caret.
    /// A new call replaces the rows still waiting; a row asked for lately is not decoded again.
    void PrepareAhead(QStringList rows, int bookId);
    /// Whether rows asked for ahead are still decoded or waiting.
    bool PreparingAhead() const { return _preparing; }

private:
    struct Handed {
        WeakRef<CharacterView> View;
        QString Look;
    };

    static QString LookOf(const BuildInfo& info);
    /// What a row's panel builds, as near as the row tells it without the panel: its actor, or else the hero, in the
    /// preset that it names. None for a row that shows no layered look.
    static std::optional<BuildInfo> RowLook(const QString& row, const std::vector<Ref<Character>>& cast);
    Task<> PrepareWaitingRows();
    void Remember(const Ref<CharacterView>& view, const QString& look);
    Ref<SceneObject> Shelf();

    Ref<CharacterViewService> _viewService;
    Ref<IBookCast> _cast;
    std::vector<Handed> _handed;
    Ref<CharacterView> _kept;
    QString _keptLook;
    Ref<SceneObject> _shelf;
    std::deque<QString> _waitingRows;
    std::deque<QString> _askedRows;
    int _bookId = 0;
    bool _preparing = false;
    /// Views being built for panels now.
    int _building = 0;
};

} // namespace Taleon::Editor
