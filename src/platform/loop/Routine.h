#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace platform {

class WebRequest;
struct RoutineState;

// A timed routine: a coroutine that a component starts and that waits with the awaiters below.
// It runs at once up to its first wait; the scheduler resumes it on the main thread.
class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// Awaiters are plain structs on purpose: GCC 12 miscompiles some coroutines whose co_await
// expression holds a lambda with captures. Each has a constructor of its own, because GCC 12 also
// destroys a braced aggregate temporary in a co_await expression twice.

// Resumes on the first frame whose game time is at or past now + seconds (never this frame).
struct WaitSeconds {
  explicit WaitSeconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

// Resumes in the routine phase of the next frame.
struct WaitNextFrame {
  WaitNextFrame() {}  // NOLINT: user-provided on purpose (see above)
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

// Resumes at the end of this frame, after drawing (or of the next one when already there).
struct WaitEndOfFrame {
  WaitEndOfFrame() {}  // NOLINT: user-provided on purpose (see above)
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

// Resumes in the first frame that finds the request finished.
struct WaitFinished {
  explicit WaitFinished(std::shared_ptr<WebRequest> r) : request(std::move(r)) {}
  std::shared_ptr<WebRequest> request;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

}  // namespace platform
