/*
 * Splits a range of rows among the helper threads and the calling thread, which takes the last
 * band. The job sits in fields guarded by mutex_: Run fills them and raises round_, each Serve
 * loop copies them out and works unlocked, and the last helper done wakes Run. The fields hold one
 * job, so calls to Run must not overlap.
 */
#include "frontend/RowWorkers.h"

namespace frontend {

RowWorkers::~RowWorkers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  started_.notify_all();
  threads_.clear();  // joins them, before what they wait on goes
}

void RowWorkers::Band(unsigned index, unsigned bands, int& from, int& to) const {
  const long rows = bottom_ - top_;
  // Each band ends where the next begins, so rounding leaves no gap: 10 rows in 3 bands give 0-3,
  // 3-6 and 6-10.
  from = top_ + static_cast<int>(rows * index / bands);
  to = top_ + static_cast<int>(rows * (index + 1) / bands);
}

void RowWorkers::Run(int top, int bottom, void* work, Call call) {
  if (threads_.empty())
    for (unsigned i = 0; i < helpers_; ++i) threads_.emplace_back([this, i] { Serve(i); });
  {
    std::lock_guard lock(mutex_);
    top_ = top;
    bottom_ = bottom;
    work_ = work;
    call_ = call;
    busy_ = helpers_;
    ++round_;
  }
  started_.notify_all();
  int from = 0;
  int to = 0;
  Band(helpers_, helpers_ + 1, from, to);
  call(work, from, to);
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return busy_ == 0; });
}

void RowWorkers::Serve(unsigned index) {
  std::size_t served = 0;
  for (;;) {
    std::unique_lock lock(mutex_);
    // Comparing rounds lets a helper that comes late still find its work, and one woken for
    // nothing sleep again.
    started_.wait(lock, [&] { return stopping_ || round_ != served; });
    if (stopping_) return;
    served = round_;
    int from = 0;
    int to = 0;
    Band(index, helpers_ + 1, from, to);
    void* work = work_;
    const Call call = call_;
    lock.unlock();
    call(work, from, to);
    lock.lock();
    if (--busy_ == 0) finished_.notify_one();
  }
}

}  // namespace frontend
