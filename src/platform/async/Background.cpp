/*
 * Runs work on Qt's global thread pool and hands the outcome back through the application's event
 * loop. The activity counters have no lock, so an Activity must be created and destroyed on the
 * main thread.
 */
#include "platform/async/Background.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace Taleon {

namespace Background {
namespace {

int activityCount = 0;
qint64 activitiesBegun = 0;

/// Made and freed on the main thread; the pool thread only borrows it.
struct Job {
    Action<> Work;
    TaskSource<> Done;
    std::exception_ptr Failure;
    Activity Outstanding;
};

} // namespace

Activity::Activity() {
    ++activityCount;
    ++activitiesBegun;
}

Activity::~Activity() {
    --activityCount;
}

int ActivityCount() {
    return activityCount;
}

qint64 ActivitiesBegun() {
    return activitiesBegun;
}

Task<> Run(Action<> work) {
    auto* job = new Job{std::move(work)};
    // Taken before the start, because from then on the queued lambda decides when the job is
    // freed.
    const Task<> task = job->Done.GetTask();
    QThreadPool::globalInstance()->start([job] {
        try {
            job->Work();
        } catch (...) {
            job->Failure = std::current_exception();
        }
        QMetaObject::invokeMethod(QCoreApplication::instance(), [job] {
            const std::unique_ptr<Job> finished(job);
            // A null Failure completes the task normally; the job and its Outstanding go after
            // this call returns.
            finished->Done.TrySetException(finished->Failure);
        });
    });
    return task;
}

} // namespace Background

} // namespace Taleon
