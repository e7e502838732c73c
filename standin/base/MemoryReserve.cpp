#include "base/MemoryReserve.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <new>
#include <thread>

namespace Taleon::Standin::MemoryReserve {
namespace {

/// Room for what a crowd of failed requests allocates as they unwind. Only its addresses are taken: no page of it is
/// touched, so it costs no resident memory.
constexpr std::size_t RESERVE_BYTES = std::size_t{64} << 20;
/// How long an allocation that an unwinding exception makes waits for memory before it fails.
constexpr std::chrono::seconds UNWINDING_WAITS{5};
constexpr std::chrono::milliseconds RETRY_EVERY{1};

std::atomic<void*> kept = nullptr;
thread_local std::string_view failingAt;

void OnShortage() {
    if (void* spare = kept.exchange(nullptr)) {
        std::free(spare);
        throw std::bad_alloc();
    }
    if (std::uncaught_exceptions() > 0) {
        // A destructor that allocates as an exception unwinds cannot throw: others let go of memory meanwhile.
        // A call long after the last one is another allocation's first.
        thread_local std::chrono::steady_clock::time_point waitingSince{};
        thread_local std::chrono::steady_clock::time_point lastTry{};
        const auto now = std::chrono::steady_clock::now();
        if (now - lastTry > 100 * RETRY_EVERY) {
            waitingSince = now;
        }
        lastTry = now;
        if (now - waitingSince < UNWINDING_WAITS) {
            std::this_thread::sleep_for(RETRY_EVERY);
            return;
        }
    }
    throw std::bad_alloc();
}

} // namespace

void Install() {
    Restore();
    std::set_new_handler(OnShortage);
}

void Restore() noexcept {
    if (kept.load(std::memory_order_relaxed) != nullptr) {
        return;
    }
    if (void* spare = std::malloc(RESERVE_BYTES); spare != nullptr) {
        void* none = nullptr;
        if (!kept.compare_exchange_strong(none, spare)) {
            std::free(spare);
        }
    }
}

FailingAt::FailingAt(std::string_view place) {
    failingAt = place;
}

FailingAt::~FailingAt() {
    failingAt = {};
}

void MayFailAt(std::string_view place) {
    if (!failingAt.empty() && failingAt == place) {
        failingAt = {};
        throw std::bad_alloc();
    }
}

} // namespace Taleon::Standin::MemoryReserve
