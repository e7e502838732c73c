#include "http/HandlerPool.h"

#include "http/WaitingAside.h"

#include <iostream>
#include <thread>
#include <utility>

namespace Taleon::Standin {
namespace {

thread_local HandlerPool* current = nullptr;

} // namespace

HandlerPool::HandlerPool(std::size_t threads, std::size_t atOnce) : _atOnce(atOnce) {
    _idle.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i) {
        // Each thread's record lives as long as the thread, which is until the process ends.
        auto* worker = new Worker;
        {
            const std::lock_guard lock(_mutex);
            _idle.push_back(worker);
        }
        std::thread([this, worker] { Work(*worker); }).detach();
    }
}

void HandlerPool::Run(std::function<void()> job, bool first) {
    std::vector<Worker*> woken;
    {
        const std::lock_guard lock(_mutex);
        if (first) {
            _jobs.push_front(std::move(job));
        } else {
            _jobs.push_back(std::move(job));
        }
        woken = Dispatch();
    }
    Wake(woken);
}

HandlerPool* HandlerPool::Current() {
    return current;
}

std::vector<HandlerPool::Worker*> HandlerPool::Dispatch() {
    std::vector<Worker*> woken;
    while (!_jobs.empty() && _answering < _atOnce && !_idle.empty()) {
        Worker* worker = _idle.back();
        _idle.pop_back();
        worker->Job = std::move(_jobs.front());
        _jobs.pop_front();
        ++_answering;
        woken.push_back(worker);
    }
    return woken;
}

void HandlerPool::Wake(const std::vector<Worker*>& workers) {
    // Woken after the mutex is let go, so that the thread does not wake only to wait for it.
    for (Worker* worker : workers) {
        worker->Woken.notify_one();
    }
}

void HandlerPool::Work(Worker& me) {
    current = this;
    std::unique_lock lock(_mutex);
    while (true) {
        me.Woken.wait(lock, [&] { return me.Job != nullptr; });
        std::function<void()> job = std::exchange(me.Job, nullptr);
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
        --_answering;
        if (!_jobs.empty() && _answering < _atOnce) {
            // The next job runs on this thread, which is on a processor already.
            me.Job = std::move(_jobs.front());
            _jobs.pop_front();
            ++_answering;
        } else {
            _idle.push_back(&me);
        }
    }
}

void HandlerPool::StandAside() {
    std::vector<Worker*> woken;
    {
        const std::lock_guard lock(_mutex);
        --_answering;
        woken = Dispatch();
    }
    Wake(woken);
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
