#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace frontend {

// Threads that share out the rows of one piece of pixel work, band by band, with the calling
// thread working too; the call returns when every band is done. Each takes the next band left,
// so that a thread the system holds back costs a band, not a share. The threads start at the
// first work, sleep whenever there is none, and end with the object.
class RowWorkers {
 public:
  // `helpers`: the threads beside the caller's own.
  explicit RowWorkers(unsigned helpers) : helpers_(helpers) {}
  ~RowWorkers();
  RowWorkers(const RowWorkers&) = delete;
  RowWorkers& operator=(const RowWorkers&) = delete;

  // Calls work(from, to) for bands that split the rows [top, bottom) between them.
  template <class Work>
  void ForBands(int top, int bottom, Work& work) {
    Run(top, bottom, &work, [](void* w, int from, int to) { (*static_cast<Work*>(w))(from, to); });
  }

 private:
  using Call = void (*)(void*, int, int);
  // A piece of work as handed out: each thread keeps its own copy, so that one that comes late
  // to a round reads nothing of the next.
  struct Round {
    std::uint32_t number;
    void* work;
    Call call;
    int top;
    int rows;
    std::uint32_t bands;
  };

  void Run(int top, int bottom, void* work, Call call);
  void Serve();
  // Works on the round's bands until none is left.
  void Help(const Round& round);

  unsigned helpers_;
  std::vector<std::jthread> threads_;
  std::mutex mutex_;
  std::condition_variable started_;
  std::condition_variable finished_;
  bool stopping_ = false;
  Round round_{};
  // The round's number (high half) and its next band (low half), taken one at a time.
  std::atomic<std::uint64_t> next_{0};
  std::atomic<std::uint32_t> done_{0};
};

}  // namespace frontend
