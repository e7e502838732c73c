#include "http/HandlerPool.h"

#include "http/WaitingAside.h"

#include <chrono>
#include <iostream>
#include <system_error>
#include <thread>
#include <utility>

namespace Taleon::Standin {
namespace {

thread_local HandlerPool* current = nullptr;

/// Threads in all, waiting aside or not: each keeps a stack, and a crowd of writers in line stops growing the pool
/// here.
constexpr std::size_t MOST_THREADS = 1024;
/// How long a thread past those kept stays for the next job: long enough that a steady line of writers does not start
/// a thread for each.
constexpr std::chrono::seconds SPARE_THREAD_STAYS{10};

} // namespace

HandlerPool::HandlerPool(std::size_t threads, std::size_t atOnce) : _kept(threads), _atOnce(atOnce) {
    _idle.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i) {
        // Each thread's record lives as long as the thread.
        auto* worker = new Worker;
        {
            const std::lock_guard lock(_mutex);
            _idle.push_back(worker);
            ++_threads;
        }
        std::thread([this, worker] { Work(*worker); }).detach();
    }
}

void HandlerPool::Run(std::function<void()> job, bool first) {
    Handed handed;
    {
        const std::lock_guard lock(_mutex);
        if (first) {
            _jobs.push_front(std::move(job));
        } else {
            _jobs.push_back(std::move(job));
        }
        handed = Dispatch();
    }
    Begin(handed);
}

HandlerPool* HandlerPool::Current() {
    return current;
}

HandlerPool::Handed HandlerPool::Dispatch() {
    Handed handed;
    while (!_jobs.empty() && _answering < _atOnce) {
        Worker* worker = nullptr;
        if (!_idle.empty()) {
            worker = _idle.back();
            _idle.pop_back();
            handed.Woken.push_back(worker);
        } else if (_threads < MOST_THREADS) {
            // Every thread is answering or waits aside for another request, which may be this one.
            worker = new Worker;
            ++_threads;
            handed.Started.push_back(worker);
        } else {
            break;
        }
        worker->Job = std::move(_jobs.front());
        _jobs.pop_front();
        ++_answering;
    }
    return handed;
}

void HandlerPool::Begin(const Handed& handed) {
    // Woken after the mutex is let go, so that the thread does not wake only to wait for it.
    for (Worker* worker : handed.Woken) {
        worker->Woken.notify_one();
    }
    for (Worker* worker : handed.Started) {
        try {
            std::thread([this, worker] { Work(*worker); }).detach();
        } catch (const std::system_error& error) {
            // The system has no thread for it now: its job waits for the next thread to be done.
            std::cerr << "taleon-standin: no handler thread could be started: " << error.what() << '\n';
            const std::lock_guard lock(_mutex);
            _jobs.push_front(std::exchange(worker->Job, nullptr));
            --_answering;
            --_threads;
            delete worker;
        }
    }
}

bool HandlerPool::AwaitJob(Worker& me, std::unique_lock<std::mutex>& lock) {
    while (me.Job == nullptr) {
        if (_threads <= _kept) {
            me.Woken.wait(lock, [&] { return me.Job != nullptr; });
        } else if (!me.Woken.wait_for(lock, SPARE_THREAD_STAYS, [&] { return me.Job != nullptr; }) &&
                   _threads > _kept) {
            std::erase(_idle, &me);
            --_threads;
            return false;
        }
    }
    return true;
}

void HandlerPool::Work(Worker& me) {
    current = this;
    std::unique_lock lock(_mutex);
    while (AwaitJob(me, lock)) {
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
    lock.unlock();
    delete &me;
}

void HandlerPool::StandAside() {
    Handed handed;
    {
        const std::lock_guard lock(_mutex);
        --_answering;
        handed = Dispatch();
    }
    Begin(handed);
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
