// Runs count jobs on a number of threads, each taking the next index; the caller's thread ticks
// (a progress line) about ten times a second until all are done.
#ifndef KORVANE_PROBLEM_PARALLEL_H
#define KORVANE_PROBLEM_PARALLEL_H

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace korvane_problem {

inline void runParallel(std::size_t count, int threads, const std::function<void(std::size_t)>& job,
                        const std::function<void(std::size_t done)>& tick = nullptr) {
  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> done{0};
  std::mutex mutex;
  std::condition_variable finished;
  std::exception_ptr error;
  auto work = [&] {
    for (std::size_t i; (i = next++) < count;) {
      try {
        job(i);
      } catch (...) {
        std::lock_guard<std::mutex> lock(mutex);
        if (!error) error = std::current_exception();
        next = count;
      }
      ++done;
      finished.notify_one();
    }
  };
  const std::size_t workers =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), count);
  std::vector<std::thread> pool;
  for (std::size_t t = 0; t < workers; ++t) pool.emplace_back(work);
  {
    std::unique_lock<std::mutex> lock(mutex);
    while (done.load() < count && !error) {
      finished.wait_for(lock, std::chrono::milliseconds(100));
      if (tick) tick(done.load());
    }
  }
  for (std::thread& t : pool) t.join();
  if (error) std::rethrow_exception(error);
}

}  // namespace korvane_problem

#endif
