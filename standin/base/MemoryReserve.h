#pragma once

#include <string_view>

namespace Taleon::Standin::MemoryReserve {

/// Holds memory back for the moment an allocation fails. The first allocation that fails gives it back and fails
/// all the same, so that its request is refused and what it holds can be let go: JSON allocates as it is destroyed,
/// and a destructor that cannot ends the process. An allocation that fails while an exception unwinds waits a while
/// for memory rather than fail, for the same reason. Any thread.
void Install();

/// Takes the memory back once there is room for it again; a handler that is done calls it. Never throws.
void Restore() noexcept;

/// For tests: while it lives, the next allocation at the named place on this thread fails as though memory ran short.
class FailingAt {
public:
    explicit FailingAt(std::string_view place);
    ~FailingAt();
    FailingAt(const FailingAt&) = delete;
    FailingAt& operator=(const FailingAt&) = delete;
};

/// Fails as an allocation would, with std::bad_alloc, where a test has made `place` fail on this thread.
void MayFailAt(std::string_view place);

} // namespace Taleon::Standin::MemoryReserve
