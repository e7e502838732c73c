#pragma once

#include "ui/Controller.h"

namespace Taleon {

/// A book's picture that fades in over the whole screen.
class BookCoverPanel final : public Component {
public:
    static void Describe(Describer<BookCoverPanel>& d);

    /// `cover` and `onComplete` may be null. `fadeTime` is in seconds.
    Task<> Init(Ref<Sprite> cover, float fadeTime, Action<> onComplete);

private:
    Ref<Image> _image;
};

} // namespace Taleon
