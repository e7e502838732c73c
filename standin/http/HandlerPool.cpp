#include "http/HandlerPool.h"

#include "base/MemoryReserve.h"
#include "http/WaitingAside.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <new>
#include <thread>
#include <utility>

namespace Taleon::Standin {
namespace {

thread_local HandlerPool* current = nullptr;

/// Threads in all, waiting aside or not: each keeps a stack, and a crowd of writers in line stops growing the pool
/// here.
constexpr std::size_t MOST_THREADS = 1024;
/// Threads that run writers' jobs, which wait for their turn one after another: the rest are the readers'.
constexpr std::size_t MOST_WRITER_THREADS = MOST_THREADS * 3 / 4;

bool IsWriters(HandlerPool::WritesHint writes) {
    return writes != nullptr && writes->Writes();
}
/// How long a thread past those kept stays for the next job: long enough that a steady line of writers does not start
/// a thread for each.
constexpr std::chrono::seconds SPARE_THREAD_STAYS{10};

} // namespace

HandlerPool::HandlerPool(std::size_t threads, std::size_t atOnce) : _kept(threads), _atOnce(atOnce) {
    // Room for every thread there may be, so that a thread that is done never needs memory to say so.
    _idle.reserve(MOST_THREADS);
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

void HandlerPool::Run(Job job, bool first, WritesHint writes) {
    Handed handed;
    {
        const std::lock_guard lock(_mutex);
        Line& line = IsWriters(writes) ? _writerJobs : _jobs;
        (first ? line.First : line.Later).push_back({std::move(job), writes, ++_runs});
        _handingRun = _runs;
        handed = Dispatch();
        _handingRun = 0;
    }
    Begin(handed);
}

bool HandlerPool::TakeNext(Jobs& into) noexcept {
    const bool writersMay = _writers < MOST_WRITER_THREADS;
    while (!writersMay && !_jobs.Empty() && IsWriters(_jobs.Next().front().Writes)) {
        Jobs& from = _jobs.Next();
        Jobs& to = &from == &_jobs.First ? _writerJobs.First : _writerJobs.Later;
        to.splice(to.end(), from, from.begin());
    }
    const bool writer = writersMay && !_writerJobs.Empty();
    const bool reader = !_jobs.Empty();
    if (!writer && !reader) {
        return false;
    }
    const bool takesWriter = writer && (!reader || _writerNext);
    _writerNext = !takesWriter;
    Jobs& from = (takesWriter ? _writerJobs : _jobs).Next();
    into.splice(into.end(), from, from.begin());
    return true;
}

void HandlerPool::Hand(Worker& worker, Queued job) noexcept {
    worker.Writes = IsWriters(job.Writes);
    worker.Waited = job.Run != _handingRun;
    _writers += worker.Writes ? 1 : 0;
    worker.Job = std::move(job.Work);
    ++_answering;
}

HandlerPool* HandlerPool::Current() {
    return current;
}

bool HandlerPool::JobWaited() {
    const Worker* worker = CurrentWorker();
    return worker != nullptr && worker->Waited;
}

void HandlerPool::CountAsWriter() {
    if (current != nullptr) {
        current->CountWorkerAsWriter();
    }
}

void HandlerPool::CountWorkerAsWriter() {
    // Only the worker's own thread changes its flag while it runs a job, which it was handed under the mutex: the
    // writers that were judged so, nearly all of them, take no lock here.
    Worker* worker = CurrentWorker();
    if (worker == nullptr || worker->Writes) {
        return;
    }
    const std::lock_guard lock(_mutex);
    worker->Writes = true;
    ++_writers;
}

HandlerPool::Worker*& HandlerPool::CurrentWorker() {
    thread_local Worker* worker = nullptr;
    return worker;
}

HandlerPool::Handed HandlerPool::Dispatch() noexcept {
    Handed handed;
    const std::size_t waiting = _jobs.Size() + _writerJobs.Size();
    const std::size_t room = std::min(waiting, _atOnce > _answering ? _atOnce - _answering : 0);
    const std::size_t woken = std::min(room, _idle.size());
    try {
        MemoryReserve::MayFailAt("dispatch");
        // The lists take their room first: nothing is moved that could not be handed.
        handed.Woken.reserve(woken);
        handed.Started.reserve(room - woken);
        while (_answering < _atOnce) {
            std::unique_ptr<Worker> started;
            if (_idle.empty()) {
                if (_threads >= MOST_THREADS) {
                    break;
                }
                // Every thread is answering or waits aside for another request, which may be this one.
                started = std::make_unique<Worker>();
            }
            Jobs next;
            if (!TakeNext(next)) {
                break;
            }
            Worker* worker = started.get();
            if (started) {
                ++_threads;
                handed.Started.push_back(started.release());
            } else {
                worker = _idle.back();
                _idle.pop_back();
                handed.Woken.push_back(worker);
            }
            Hand(*worker, std::move(next.front()));
        }
    } catch (const std::bad_alloc&) {
        // A handler that answers takes the next job once it is done. Where none answers, what there was room for would
        // wait for the next request, or for a handler that waits aside, perhaps for ever: its clients are told at once
        // to send again.
        const auto given = [&] { return handed.Woken.size() + handed.Started.size() + handed.Refused.size(); };
        while (_answering == 0 && given() < room && TakeNext(handed.Refused)) {
        }
    }
    return handed;
}

void HandlerPool::Begin(Handed& handed) {
    // Woken after the mutex is let go, so that the thread does not wake only to wait for it.
    for (Worker* worker : handed.Woken) {
        worker->Woken.notify_one();
    }
    for (Worker* worker : handed.Started) {
        try {
            std::thread([this, worker] { Work(*worker); }).detach();
        } catch (const std::exception& error) {
            // The system has no thread, or no memory for one, now: its client is told to come again, which it would
            // otherwise wait for in silence while every thread waits aside.
            Job refused;
            {
                const std::lock_guard lock(_mutex);
                refused = std::exchange(worker->Job, nullptr);
                _writers -= worker->Writes ? 1 : 0;
                --_answering;
                --_threads;
            }
            delete worker;
            Refuse(refused, error);
        }
    }
    for (Queued& refused : handed.Refused) {
        Refuse(refused.Work, std::bad_alloc());
    }
}

void HandlerPool::Refuse(const Job& job, const std::exception& why) {
    try {
        std::cerr << "taleon-standin: no handler thread could be started: " << why.what() << '\n';
        job(false);
    } catch (const std::exception& error) {
        std::cerr << "taleon-standin: a request could not be refused: " << error.what() << '\n';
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
    CurrentWorker() = &me;
    std::unique_lock lock(_mutex);
    while (AwaitJob(me, lock)) {
        Job job = std::exchange(me.Job, nullptr);
        lock.unlock();
        try {
            job(true);
        } catch (const std::exception& error) {
            // The job's connection goes with it, and the thread serves on.
            std::cerr << "taleon-standin: a handler failed: " << error.what() << '\n';
        } catch (...) {
            std::cerr << "taleon-standin: a handler failed\n";
        }
        job = nullptr;
        // Where memory ran short meanwhile, what was held back for that is taken again, if there is room.
        MemoryReserve::Restore();
        lock.lock();
        _writers -= me.Writes ? 1 : 0;
        me.Writes = false;
        --_answering;
        Jobs next;
        if (_answering < _atOnce && TakeNext(next)) {
            // The next job runs on this thread, which is on a processor already.
            Hand(me, std::move(next.front()));
        } else {
            // Within the room that the pool took for every thread.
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
