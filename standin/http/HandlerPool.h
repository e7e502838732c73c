#pragma once

#include "http/PathWrites.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <vector>

namespace Taleon::Standin {

/// The threads that run handlers, which may block (on the database, on a lock, on a test's hang), away from the
/// threads that wait on sockets. Only so many run at once, about as many as the processor runs, so that a crowd of
/// readers does not slow down the one request that holds the writers' lock; a handler that waits for another request
/// stands aside (`WaitingAside`) and lets the next one in. A thread that stands aside keeps its request, so when every
/// thread waits aside and work is waiting, the pool starts another, up to a bound: a queue of writers never takes the
/// places of the readers behind them. Threads past those kept end once they have had nothing to do for a while. A job
/// is handed to the one thread that is to run it, and a thread that is done takes the next job itself: on a busy
/// machine every thread woken in vain, and every thread that waits for the pool's lock, is a wait for a processor.
/// Lives until the process ends.
class HandlerPool {
public:
    /// Keeps `threads` threads, of which `atOnce` answer at the same time.
    HandlerPool(std::size_t threads, std::size_t atOnce);
    HandlerPool(const HandlerPool&) = delete;
    HandlerPool& operator=(const HandlerPool&) = delete;

    /// A handler's work, told whether it runs: where no thread can be started for it, it is called with false, on the
    /// thread that asked for one, to tell its client at once that the server is busy.
    using Job = std::function<void(bool runs)>;

    /// Whether a job's request is one that writes, as its path's requests have lately: read as the job is handed to a
    /// thread. None for a job that is not known to write.
    using WritesHint = const PathWrites*;

    /// Runs `job` on a handler thread. A job that goes first is run before those that do not: a request whose body
    /// has come holds its share of memory, and is answered before new ones are begun. Among the jobs that go first,
    /// and among the others, the first come run first. Writers take at most three quarters of the threads, as each
    /// waits for its turn on one: past that, their jobs wait in a line of their own, and readers' jobs go by them,
    /// taking turns with them. A job that no thread can be given for want of memory, and that no handler is about to
    /// take, is refused at once. What `job` throws is logged.
    void Run(Job job, bool first, WritesHint writes = nullptr);

    /// The pool whose thread this is, or none.
    static HandlerPool* Current();
    /// Whether the job on this thread waited in line for it, rather than being given it as it came.
    static bool JobWaited();
    /// The job on this thread, given its thread as a reader's, has turned out to write: it counts among the writers
    /// until it is done, so that no more of them are given threads than writers may take. Nothing on a thread that is
    /// not a handler's.
    static void CountAsWriter();

    void StandAside();
    void ComeBack();

private:
    struct Worker {
        std::condition_variable Woken;
        /// Set by whoever hands it a job, with the mutex held.
        HandlerPool::Job Job;
        /// Whether that job is a writer's, and whether it waited in line.
        bool Writes = false;
        bool Waited = false;
    };
    struct Queued {
        HandlerPool::Job Work;
        WritesHint Writes = nullptr;
        /// The count of the Run that brought it.
        std::uint64_t Run = 0;
    };
    /// Jobs move between lines, and out to be refused, by their list nodes: nothing needs memory on the way.
    using Jobs = std::list<Queued>;
    /// The jobs that go first, then the others, each in the order in which they came.
    struct Line {
        Jobs First;
        Jobs Later;

        bool Empty() const { return First.empty() && Later.empty(); }
        std::size_t Size() const { return First.size() + Later.size(); }
        Jobs& Next() { return First.empty() ? Later : First; }
    };
    struct Handed {
        std::vector<Worker*> Woken;
        std::vector<Worker*> Started;
        /// What could not be handed for want of memory, to be told so.
        Jobs Refused;
    };

    /// The worker whose thread this is, or none.
    static Worker*& CurrentWorker();
    void CountWorkerAsWriter();
    void Work(Worker& me);
    /// With the mutex held: waits for a job, and tells whether one came; a thread past those kept gives up after a
    /// while, and is then no longer counted.
    bool AwaitJob(Worker& me, std::unique_lock<std::mutex>& lock);
    /// With the mutex held: hands waiting jobs to idle threads, or to new ones, while there is room. Never throws:
    /// where memory runs short and no handler answers, which would take the next job once done, the jobs that there
    /// was room for are refused, so that none waits in silence for a thread that nothing may come to give it.
    Handed Dispatch() noexcept;
    /// Without the mutex: wakes the threads handed jobs, and starts the new ones; the job of a thread that cannot be
    /// started, and each job refused, is told that it does not run.
    void Begin(Handed& handed);
    /// Tells the job that no thread runs it.
    static void Refuse(const Job& job, const std::exception& why);
    /// With the mutex held: moves the next job that may begin to the end of `into`, and says whether there was one.
    /// The readers' line and the writers' take turns; a job of the readers' line that has turned out to be a writer's
    /// moves to the writers' line while the writers hold all the threads that they may.
    bool TakeNext(Jobs& into) noexcept;
    /// With the mutex held: gives `worker` the job, and counts it.
    void Hand(Worker& worker, Queued job) noexcept;

    const std::size_t _kept;
    const std::size_t _atOnce;
    std::mutex _mutex;
    /// The jobs not known to write, and those of writers that wait for a thread that a writer may take.
    Line _jobs;
    Line _writerJobs;
    /// The threads running writers' jobs, waiting for their turn or not.
    std::size_t _writers = 0;
    bool _writerNext = false;
    /// The threads without a job, the last one to be done on top: it is the likeliest still to be on a processor.
    std::vector<Worker*> _idle;
    std::size_t _threads = 0;
    /// Runs counted, and the one whose jobs are being handed as they come.
    std::uint64_t _runs = 0;
    std::uint64_t _handingRun = 0;
    /// The handlers answering now. One that comes back from waiting aside counts again at once, even past the bound:
    /// what it holds is not kept waiting, and the next one to finish lets nobody new in.
    std::size_t _answering = 0;
};

} // namespace Taleon::Standin
