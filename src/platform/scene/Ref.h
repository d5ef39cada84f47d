#pragma once

#include <unordered_map>
#include <vector>

namespace platform {

class Component;
class SceneObject;

class RefBase;

// While a template is being copied, every reference copied along with it is noted here, so
// that references into the template can be re-pointed to the copy once the copy is complete.
class CopyContext {
 public:
  static CopyContext* Current() { return current_; }

  void Track(RefBase* ref) { refs_.push_back(ref); }
  void Untrack(RefBase* ref) { std::erase(refs_, ref); }
  void Map(const void* original, void* copy) { map_[original] = copy; }
  void* Lookup(const void* original) const {
    const auto it = map_.find(original);
    return it == map_.end() ? nullptr : it->second;
  }
  void RepointAll();

  // Makes this the current context for its lifetime.
  class Scope {
   public:
    explicit Scope(CopyContext& ctx) : previous_(current_) { current_ = &ctx; }
    ~Scope() { current_ = previous_; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    CopyContext* previous_;
  };

 private:
  // Copies are made on the main thread only, like everything else of the scene.
  inline static CopyContext* current_ = nullptr;
  std::vector<RefBase*> refs_;
  std::unordered_map<const void*, void*> map_;
};

class RefBase {
 public:
  virtual void Repoint(const CopyContext& ctx) = 0;

 protected:
  RefBase() = default;
  RefBase(const RefBase&) {
    if (auto* ctx = CopyContext::Current()) ctx->Track(this);
  }
  RefBase& operator=(const RefBase&) = default;
  // A temporary copied and dropped while a copy is made must not be re-pointed later.
  ~RefBase() {
    if (auto* ctx = CopyContext::Current()) ctx->Untrack(this);
  }
};

// A non-owning reference from a component to a scene object or to another component. It acts
// as a plain pointer; its one extra duty is to follow a template copy (see CopyContext).
// Works on incomplete types, so components can refer to each other through forward
// declarations; the copy map is keyed by address, which is why components use single
// inheritance only (checked when a template is copied).
template <class T>
class Ref final : public RefBase {
 public:
  Ref() = default;
  Ref(T* p) : ptr_(p) {}  // NOLINT: implicit, like a pointer
  Ref(T& r) : ptr_(&r) {}  // NOLINT
  Ref(const Ref& other) : RefBase(other), ptr_(other.ptr_) {}
  Ref& operator=(const Ref& other) {
    ptr_ = other.ptr_;
    return *this;
  }
  Ref& operator=(T* p) {
    ptr_ = p;
    return *this;
  }
  ~Ref() = default;

  T* get() const { return ptr_; }
  T* operator->() const { return ptr_; }
  T& operator*() const { return *ptr_; }
  operator T*() const { return ptr_; }  // NOLINT
  explicit operator bool() const { return ptr_ != nullptr; }

  void Repoint(const CopyContext& ctx) override {
    if (!ptr_) return;
    if (void* copy = ctx.Lookup(static_cast<const void*>(ptr_))) ptr_ = static_cast<T*>(copy);
  }

 private:
  T* ptr_ = nullptr;
};

inline void CopyContext::RepointAll() {
  for (RefBase* ref : refs_) ref->Repoint(*this);
  refs_.clear();
}

}  // namespace platform
