#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {

// Handlers bound to a target component, as an editor binds a button to an operation. Holding
// the target as a Ref lets a template copy bind its handlers to the copy's components.
template <class... Args>
class Listeners {
 public:
  template <class T>
  void Add(T& target, void (T::*method)(Args...)) {
    entries_.push_back({&target, [method](Component& c, Args... args) { (static_cast<T&>(c).*method)(args...); }});
  }
  template <class T, class F>
  void Add(T& target, F call) {
    entries_.push_back({&target, [call](Component& c, Args... args) { call(static_cast<T&>(c), args...); }});
  }
  std::size_t Count() const { return entries_.size(); }
  void Clear() { entries_.clear(); }

  // Each handler runs in its own guard, so one that fails does not keep the others from running.
  // Handlers added while they run wait for the next time; the list may grow, so it is indexed.
  template <class Guard>
  void Invoke(Guard guard, Args... args) const {
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
      const Entry entry = entries_[i];
      if (entry.target) guard([&] { entry.call(*entry.target, args...); });
    }
  }

 private:
  struct Entry {
    Ref<Component> target;
    std::function<void(Component&, Args...)> call;
  };
  std::vector<Entry> entries_;
};

}  // namespace platform
