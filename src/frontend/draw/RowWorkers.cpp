#include "frontend/draw/RowWorkers.h"

#include <algorithm>

namespace frontend {

namespace {

// Bands of fewer rows than this cost more to hand out than they save.
constexpr int kLeastRows = 8;
constexpr std::uint32_t kMostBands = 48;

}  // namespace

RowWorkers::~RowWorkers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  started_.notify_all();
  threads_.clear();  // joins them, before what they wait on goes
}

void RowWorkers::Run(int top, int bottom, void* work, Call call) {
  if (threads_.empty())
    for (unsigned i = 0; i < helpers_; ++i) threads_.emplace_back([this] { Serve(); });
  Round round{};
  {
    std::lock_guard lock(mutex_);
    const int rows = bottom - top;
    round = {round_.number + 1, work, call, top, rows,
             std::clamp(static_cast<std::uint32_t>(std::max(rows, 0) / kLeastRows), 1u, kMostBands)};
    round_ = round;
    done_ = 0;
    next_ = std::uint64_t{round.number} << 32;
  }
  started_.notify_all();
  Help(round);
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [&] { return done_ == round.bands; });
}

void RowWorkers::Help(const Round& round) {
  for (;;) {
    std::uint64_t next = next_.load();
    std::uint32_t band = 0;
    do {
      band = static_cast<std::uint32_t>(next);
      if ((next >> 32) != round.number || band >= round.bands) return;
    } while (!next_.compare_exchange_weak(next, next + 1));
    const int from = round.top + static_cast<int>(static_cast<long>(round.rows) * band / round.bands);
    const int to = round.top + static_cast<int>(static_cast<long>(round.rows) * (band + 1) / round.bands);
    round.call(round.work, from, to);
    if (done_.fetch_add(1) + 1 == round.bands) {
      std::lock_guard lock(mutex_);
      finished_.notify_one();
    }
  }
}

void RowWorkers::Serve() {
  std::uint32_t served = 0;
  for (;;) {
    // Asleep until there is work: a thread that looked for work between the pieces of a frame
    // kept a core busy at rest.
    std::unique_lock lock(mutex_);
    started_.wait(lock, [&] { return stopping_ || round_.number != served; });
    if (stopping_) return;
    const Round round = round_;
    served = round.number;
    lock.unlock();
    Help(round);
  }
}

}  // namespace frontend
