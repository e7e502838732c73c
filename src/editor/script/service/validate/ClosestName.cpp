#include "editor/script/service/validate/ClosestName.h"

#include <algorithm>
#include <vector>

namespace Taleon::Editor {
namespace {

/// Longer names are not guessed at: a slip of the keys is made in a word, not in a sentence.
constexpr qsizetype MAX_GUESSED_LENGTH = 64;

/// The changes of single letters, and swaps of neighbours, that turn one name into the other, letter case aside. Three
/// rows of the table are enough: the swap looks two back.
int Distance(const QString& a, const QString& b) {
    const auto same = [&](qsizetype i, qsizetype j) { return a[i].toCaseFolded() == b[j].toCaseFolded(); };
    const auto width = std::size_t(b.size() + 1);
    std::vector<int> twoBack(width);
    std::vector<int> previous(width);
    std::vector<int> current(width);
    for (std::size_t j = 0; j < width; ++j) {
        previous[j] = int(j);
    }
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            current[j] =
                std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (same(i - 1, j - 1) ? 0 : 1)});
            if (i > 1 && j > 1 && same(i - 1, j - 2) && same(i - 2, j - 1)) {
                current[j] = std::min(current[j], twoBack[j - 2] + 1);
            }
        }
        std::swap(twoBack, previous);
        std::swap(previous, current);
    }
    return previous[width - 1];
}

} // namespace

FindingWords UnknownNameWords(const QString& word, const QString& name, const QStringList& known) {
    FindingWords words{{word, name}};
    if (const std::optional<QString> meant = ClosestName(name, known)) {
        words.Set("suggestion", *meant);
    }
    return words;
}

std::optional<QString> ClosestName(const QString& name, const QStringList& candidates) {
    if (name.isEmpty() || name.size() > MAX_GUESSED_LENGTH || candidates.contains(name)) {
        return std::nullopt;
    }
    const int allowed = int(std::clamp<qsizetype>(name.size() / 4, 1, 2));
    std::optional<QString> closest;
    int closestDistance = allowed + 1;
    for (const QString& candidate : candidates) {
        if (std::abs(candidate.size() - name.size()) > allowed) {
            continue;
        }
        if (const int distance = Distance(name, candidate); distance < closestDistance) {
            closest = candidate;
            closestDistance = distance;
        }
    }
    return closest;
}

} // namespace Taleon::Editor
