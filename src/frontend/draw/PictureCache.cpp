#include "frontend/draw/PictureCache.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include "art/pictures/StraightAlpha.h"
#include "platform/system/UsableCores.h"

namespace frontend {

namespace {

Uint32* Row(SDL_Surface& surface, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
}

// Channel multipliers in 0..256, so that a product needs only a shift.
struct TintFactors {
  explicit TintFactors(platform::Color c) : r(Scale(c.r)), g(Scale(c.g)), b(Scale(c.b)), a(Scale(c.a)) {}
  static std::uint32_t Scale(float v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 256));
  }
  std::uint32_t r, g, b, a;
};

void AppendKey(std::string& key, int width, int height, platform::Color color) {
  const float parts[] = {static_cast<float>(width), static_cast<float>(height), color.r, color.g, color.b, color.a};
  AppendBytes(key, parts);
}

// A picture ready to upload: straight-alpha pixels in the tint, made off the main thread.
struct Tinted {
  int width = 0;
  int height = 0;
  std::vector<Uint32> pixels;
};

// In place: a second picture-sized buffer per worker would only raise the peak memory.
Tinted Tint(art::Pixels&& pixels, platform::Color tint) {
  Tinted out{pixels.width, pixels.height, std::move(pixels.argb)};
  const TintFactors t(tint);
  for (Uint32& p : out.pixels) {
    const std::uint32_t a = p >> 24;
    if (a == 0) {
      p = 0;
      continue;
    }
    // The art is premultiplied; SDL blends straight alpha.
    const auto straight = [&](int shift, std::uint32_t scale) {
      return ((art::StraightChannel(p, shift) * scale) >> 8) << shift;
    };
    p = (((a * t.a) >> 8) << 24) | straight(16, t.r) | straight(8, t.g) | straight(0, t.b);
  }
  return out;
}

// The pixels are uploaded where they are, without a copy into a surface of SDL's own.
SurfacePtr SurfaceOf(Tinted& tinted) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(tinted.pixels.data(), tinted.width, tinted.height, 32,
                                                        tinted.width * static_cast<int>(sizeof(Uint32)),
                                                        SDL_PIXELFORMAT_ARGB8888));
  if (!surface) throw SdlFailure("cannot create a surface");
  return surface;
}

Texture UploadTinted(SDL_Renderer* renderer, Tinted& tinted, Keep keep) { return Upload(renderer, *SurfaceOf(tinted), keep); }

// A view of the pixels with only what Prepared reads, since SDL's surfaces are made on the
// drawing thread only.
SDL_Surface ViewOf(Tinted& tinted) {
  SDL_Surface view{};
  view.w = tinted.width;
  view.h = tinted.height;
  view.pitch = tinted.width * static_cast<int>(sizeof(Uint32));
  view.pixels = tinted.pixels.data();
  return view;
}

// A picture made on a worker: all but its upload, and its straight pixels while a texture is
// still to be made from them.
struct Finished {
  Texture prepared;
  Tinted tinted;
};

}  // namespace

// Threads that generate pictures, and the pictures they finished.
class PictureCache::Workers {
 public:
  Workers(const art::PictureGenerator& art, bool software, Keep keep) : art_(art), software_(software), keep_(keep) {
    // One at least, so that pictures are made beside the frames even on one core.
    const unsigned threads = std::clamp(platform::UsableCores(), 2u, 5u) - 1;
    for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
  }
  ~Workers() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  // Whether a picture asked for has not been taken yet.
  bool Asked() {
    const std::lock_guard lock(mutex_);
    return !asked_.empty();
  }

  // Asks for a picture unless it is already asked for.
  void Ask(const std::string& key, const std::string& name, int width, int height, platform::Color tint) {
    {
      const std::lock_guard lock(mutex_);
      if (!asked_.insert(key).second) return;
      jobs_.push_back({key, name, width, height, tint});
    }
    wake_.notify_one();
  }

  // Makes what is still asked for on the calling thread as well, and returns once every picture
  // asked for is finished.
  void Finish() {
    std::unique_lock lock(mutex_);
    while (!jobs_.empty()) RunFirstJob(lock);
    done_.wait(lock, [this] { return running_ == 0; });
  }

  std::vector<std::pair<std::string, Finished>> TakeFinished() {
    const std::lock_guard lock(mutex_);
    for (const auto& [key, picture] : finished_) asked_.erase(key);
    return std::exchange(finished_, {});
  }

 private:
  struct Job {
    std::string key;
    std::string name;
    int width;
    int height;
    platform::Color tint;
  };

  void Work() {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      RunFirstJob(lock);
    }
  }

  // Takes the first job and makes its picture with the lock let go meanwhile.
  void RunFirstJob(std::unique_lock<std::mutex>& lock) {
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    ++running_;
    lock.unlock();
    Finished picture{{}, Tint(art_.Render(job.name, job.width, job.height), job.tint)};
    const SDL_Surface view = ViewOf(picture.tinted);
    picture.prepared = Prepared(view, software_);
    if (keep_ == Keep::PixelsOnly && software_) picture.tinted = {};
    lock.lock();
    finished_.emplace_back(std::move(job.key), std::move(picture));
    if (--running_ == 0) done_.notify_all();
  }

  const art::PictureGenerator& art_;
  const bool software_;
  const Keep keep_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<Job> jobs_;
  int running_ = 0;
  std::unordered_set<std::string> asked_;
  std::vector<std::pair<std::string, Finished>> finished_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

PictureCache::PictureCache(const art::PictureGenerator& art, SDL_Renderer* renderer, bool inBackground, Keep keep)
    : art_(art), renderer_(renderer), keep_(keep) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0)
    maxSide_ = std::min(info.max_texture_width, info.max_texture_height);
  SurfacePtr white = NewSurface(1, 1);
  *Row(*white, 0) = 0xFFFFFFFFu;
  white_ = Upload(renderer_, *white);
  if (inBackground) workers_ = std::make_unique<Workers>(art_, IsSoftware(renderer_), keep_);
}

PictureCache::~PictureCache() = default;

bool PictureCache::Asked() const { return workers_ && workers_->Asked(); }

void PictureCache::FinishAsked() {
  if (!workers_) return;
  workers_->Finish();
  BeginFrame();
}

void PictureCache::BeginFrame() {
  if (!workers_) return;
  for (auto& [key, picture] : workers_->TakeFinished())
    pictures_.Get(key, [&, &made = picture] {
      if (made.tinted.pixels.empty()) return Upload(renderer_, std::move(made.prepared), nullptr, keep_);
      return Upload(renderer_, std::move(made.prepared), SurfaceOf(made.tinted).get(), keep_);
    });
}

void PictureCache::PictureKey(const std::string& name, int& width, int& height, platform::Color tint) {
  width = std::clamp(width, 1, maxSide_);
  height = std::clamp(height, 1, maxSide_);
  key_ = name;
  key_.push_back('\0');
  AppendKey(key_, width, height, tint);
}

void PictureCache::Ahead(const std::string& name, int width, int height, platform::Color tint) {
  PictureKey(name, width, height, tint);
  if (pictures_.Find(key_) == nullptr && workers_) workers_->Ask(key_, name, width, height, tint);
}

const Texture& PictureCache::Picture(const std::string& name, int width, int height, platform::Color tint) {
  PictureKey(name, width, height, tint);
  if (workers_) {
    if (Texture* ready = pictures_.Find(key_)) return *ready;
    workers_->Ask(key_, name, width, height, tint);
    return nothing_;
  }
  return pictures_.Get(key_, [&] {
    Tinted tinted = Tint(art_.Render(name, width, height), tint);
    return UploadTinted(renderer_, tinted, keep_);
  });
}

const Texture& PictureCache::RoundedRect(int width, int height, int radius, platform::Color color) {
  width = std::clamp(width, 1, maxSide_);
  height = std::clamp(height, 1, maxSide_);
  radius = std::clamp(radius, 0, std::min(width, height) / 2);
  key_.clear();
  AppendKey(key_, width, height, color);
  key_.append(std::to_string(radius));
  return shapes_.Get(key_, [&] {
    SurfacePtr surface = NewSurface(width, height);
    const TintFactors t(color);
    const Uint32 rgb =
        (std::min<Uint32>(255, t.r) << 16) | (std::min<Uint32>(255, t.g) << 8) | std::min<Uint32>(255, t.b);
    const float r = static_cast<float>(radius);
    const auto pixel = [&](int x, int y) {
      const float px = static_cast<float>(x) + 0.5f;
      const float py = static_cast<float>(y) + 0.5f;
      const float cx = std::clamp(px, r, static_cast<float>(width) - r);
      const float cy = std::clamp(py, r, static_cast<float>(height) - r);
      const float outside = std::hypot(px - cx, py - cy) - r;  // below 0 inside a corner's arc
      const float coverage = radius == 0 ? 1.0f : std::clamp(0.5f - outside, 0.0f, 1.0f);
      const auto alpha = static_cast<Uint32>(std::lround(coverage * static_cast<float>(std::min<Uint32>(255, t.a))));
      return (alpha << 24) | rgb;
    };
    // Every pixel outside the four corner squares is covered whole: only the corners are worked out.
    const Uint32 whole = pixel(width / 2, height / 2);
    for (int y = 0; y < height; ++y) {
      Uint32* row = Row(*surface, y);
      std::fill(row, row + width, whole);
      if (y >= radius && y < height - radius) continue;
      for (int x = 0; x < radius; ++x) {
        row[x] = pixel(x, y);
        row[width - 1 - x] = pixel(width - 1 - x, y);
      }
    }
    return Upload(renderer_, *surface, keep_);
  });
}

}  // namespace frontend
