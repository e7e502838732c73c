#include "http/HandlerPool.h"

#include "http/WaitingAside.h"

#include <iostream>
#include <thread>

namespace Taleon::Standin {
namespace {

thread_local HandlerPool* current = nullptr;

} // namespace

HandlerPool::HandlerPool(std::size_t threads, std::size_t atOnce) : _atOnce(atOnce) {
    for (std::size_t i = 0; i < threads; ++i) {
        std::thread([this] { Work(); }).detach();
    }
}

void HandlerPool::Run(std::function<void()> job, bool first) {
    {
        const std::lock_guard lock(_mutex);
        if (first) {
            _jobs.push_front(std::move(job));
        } else {
            _jobs.push_back(std::move(job));
        }
    }
    _hasWork.notify_one();
}

HandlerPool* HandlerPool::Current() {
    return current;
}

void HandlerPool::Work() {
    current = this;
    std::unique_lock lock(_mutex);
    while (true) {
        _hasWork.wait(lock, [this] { return !_jobs.empty() && _answering < _atOnce; });
        std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        ++_answering;
        lock.unlock();
        try {
            job();
        } catch (const std::exception& error) {
            // The job's connection goes with it, and the thread serves on.
            std::cerr << "taleon-standin: a handler failed: " << error.what() << '\n';
        } catch (...) {
            std::cerr << "taleon-standin: a handler failed\n";
        }
        job = nullptr;
        lock.lock();
        StopAnswering();
    }
}

void HandlerPool::StopAnswering() {
    --_answering;
    if (!_jobs.empty()) {
        _hasWork.notify_one();
    }
}

void HandlerPool::StandAside() {
    const std::lock_guard lock(_mutex);
    StopAnswering();
}

void HandlerPool::ComeBack() {
    const std::lock_guard lock(_mutex);
    ++_answering;
}

WaitingAside::WaitingAside() : _pool(HandlerPool::Current()) {
    if (_pool != nullptr) {
        static_cast<HandlerPool*>(_pool)->StandAside();
    }
}

WaitingAside::~WaitingAside() {
    if (_pool != nullptr) {
        static_cast<HandlerPool*>(_pool)->ComeBack();
    }
}

} // namespace Taleon::Standin
