#pragma once

#include "platform/scene/Component.h"

namespace Taleon {

class ScrollView;

/// One row object of a RecyclingList: a column that its user fills once and refills for each index that it shows.
struct RecyclingRow {
    QString TemplateName;
    Ref<SceneObject> Object;
    /// For the user to set once the row has its content.
    bool IsInitialized = false;
};

/// Beside a vertical ScrollView: keeps only the rows near the viewport alive, and reuses the others by template name.
/// Rows are as high as their content; one that has never been shown is taken to be as high as the last that was.
class RecyclingList final : public Component {
public:
    /// Gives the row for an index, made with TakeRow.
    using RowFactory = std::function<Ref<RecyclingRow>(RecyclingList&, int)>;

    void Init(int rowCount, RowFactory factory);
    /// A free row of that kind, or a new, empty one.
    Ref<RecyclingRow> TakeRow(const QString& templateName);

private:
    struct Slot {
        Ref<RecyclingRow> Row;
        std::optional<float> Height;
    };

    void LateUpdate() override { Arrange(); }
    void OnDestroy() override { _factory = {}; }
    void Arrange();
    bool IsNearViewport(float top, float height) const;
    void ReleaseDistantRows();
    void Release(Slot& slot);
    void Fill(Slot& slot, int index);

    Ref<ScrollView> _scroll;
    RowFactory _factory;
    std::vector<Slot> _slots;
    std::vector<Ref<RecyclingRow>> _freeRows;
    float _guessedHeight = 0;
};

} // namespace Taleon
