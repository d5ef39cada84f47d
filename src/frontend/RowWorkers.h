#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

namespace frontend {

// Threads that share out the rows of one piece of pixel work, each a band of its own, with the
// calling thread taking a band too; the call returns when every band is done. The threads start
// at the first work, and end with the object.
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
  void Run(int top, int bottom, void* work, Call call);
  void Serve(unsigned index);
  // The rows of band `index` of `bands`.
  void Band(unsigned index, unsigned bands, int& from, int& to) const;

  unsigned helpers_;
  std::vector<std::jthread> threads_;
  std::mutex mutex_;
  std::condition_variable started_;
  std::condition_variable finished_;
  std::size_t round_ = 0;  // counts the pieces of work handed out
  unsigned busy_ = 0;      // helpers yet to finish this round's bands
  bool stopping_ = false;
  int top_ = 0;
  int bottom_ = 0;
  void* work_ = nullptr;
  Call call_ = nullptr;
};

}  // namespace frontend
