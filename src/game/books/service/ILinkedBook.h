#pragma once

namespace Taleon {

/// The book that the link which opened the game names, whose covers the start fetches with the start books. The
/// accounts' `ReferralService` binds it.
class ILinkedBook {
public:
    virtual ~ILinkedBook() = default;

    /// 0 when no link named one.
    virtual int LoadBookId() const = 0;
};

} // namespace Taleon
