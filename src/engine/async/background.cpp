/*
 * Runs each job on its own thread and brings the results back when `DeliverResults` is called.
 * Threads touch shared state under the mutex, but `Start` and `Shutdown` change the list of jobs
 * without it, so they rely on being called from one thread.
 */
#include "engine/async/background.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include "engine/core/log.h"

namespace engine::Background {
namespace {

struct Job {
  std::function<void()> then;
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
  bool ended = false;  // Guarded by `mutex`.
  // Declared last to be destroyed first: its destructor joins while `ended`, which the thread
  // still writes, exists.
  std::jthread thread;
};

std::mutex mutex;
std::condition_variable jobEnded;
std::vector<std::function<void()>> posted;  // Guarded by `mutex`.
// A list, because each thread keeps a reference to its job while others are added or spliced out.
std::list<Job> jobs;

}  // namespace

void Start(std::function<void(std::stop_token)> work, std::function<void()> then) {
  Job& job = jobs.emplace_back(Job{.then = std::move(then)});
  job.thread = std::jthread([&job, work = std::move(work)](std::stop_token stop) {
    work(std::move(stop));
    const std::scoped_lock lock(mutex);
    job.ended = true;
    jobEnded.notify_all();
  });
}

void Post(std::function<void()> call) {
  const std::scoped_lock lock(mutex);
  posted.push_back(std::move(call));
}

void WaitForYoungJobs(std::chrono::milliseconds patience) {
  std::unique_lock lock(mutex);
  // Patience counts from each job's own start, so a job begun 30 ms ago with a patience of 50 ms
  // is given at most 20 more.
  for (const Job& job : jobs) jobEnded.wait_until(lock, job.started + patience, [&] { return job.ended; });
}

void DeliverResults() {
  std::vector<std::function<void()>> calls;
  std::list<Job> ended;
  {
    const std::scoped_lock lock(mutex);
    calls.swap(posted);
    for (auto next = jobs.begin(); next != jobs.end();) {
      if (const auto job = next++; job->ended) ended.splice(ended.end(), jobs, job);
    }
  }
  // Run after the lock is released, so that a call may itself post.
  for (const auto& call : calls) Guarded(call);
  for (Job& job : ended) {
    job.thread.join();
    Guarded(job.then);
  }
}

void Shutdown() {
  for (Job& job : jobs) job.thread.request_stop();
  // Joins the threads without the lock, which each needs in order to end. They may post until
  // then, so `posted` is cleared afterwards.
  jobs.clear();
  const std::scoped_lock lock(mutex);
  posted.clear();
}

}  // namespace engine::Background
