// What the drawing caches keep: what the frame being drawn shows, and besides it what is unseen
// while that fits the budget, however long unseen; past it, the longest unseen goes first.
#include "frontend/draw/FrameCache.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace frontend {
namespace {

struct Blob {
  std::size_t bytes;
};
std::size_t BytesOf(const Blob& blob) { return blob.bytes; }

// Shows the named values, each made at `bytes` when missing, for `frames` frames.
void Show(FrameCache<Blob>& cache, std::initializer_list<const char*> names, int frames, std::size_t bytes = 100) {
  for (int i = 0; i < frames; ++i) {
    for (const char* name : names) cache.Get(name, [&] { return Blob{bytes}; });
    cache.EndFrame();
  }
}

bool Kept(FrameCache<Blob>& cache, const char* name) {
  const std::uint64_t made = cache.Made();
  cache.Get(name, [] { return Blob{0}; });
  return cache.Made() == made;
}

TEST(FrameCacheTest, KeepsWhatFitsItsBudgetAndLetsTheLongestUnseenGoFirst) {
  FrameCache<Blob> cache;
  cache.SetBudget(200);
  Show(cache, {"a"}, 1);
  Show(cache, {"b"}, 1);
  Show(cache, {"c"}, 600);  // ten seconds with only c shown: a and b still fit
  EXPECT_EQ(cache.Bytes(), 300u);
  // What the screen shows takes nothing from what is kept unseen.
  Show(cache, {"c", "d"}, FrameCache<Blob>::kCheckFrames);
  EXPECT_EQ(cache.Bytes(), 400u);
  Show(cache, {"d"}, FrameCache<Blob>::kCheckFrames);
  EXPECT_EQ(cache.Bytes(), 300u);
  EXPECT_TRUE(Kept(cache, "b"));
  EXPECT_FALSE(Kept(cache, "a")) << "a was unseen longest";
}

TEST(FrameCacheTest, APictureMadeAnewEveryFrameDoesNotPileUpUntilTheNextCheck) {
  FrameCache<Blob> cache;
  cache.SetBudget(100);
  for (int i = 0; i < 20; ++i) Show(cache, {std::to_string(i).c_str()}, 1, 60);
  EXPECT_LE(cache.Bytes(), 2 * 100u + 60u);
}

TEST(FrameCacheTest, WhatTheFrameShowsStaysEvenPastTheBudget) {
  FrameCache<Blob> cache;
  cache.SetBudget(100);
  Show(cache, {"big"}, 1, 500);
  Show(cache, {"big", "other"}, 2 * FrameCache<Blob>::kCheckFrames, 50);
  EXPECT_EQ(cache.Bytes(), 550u);
  Show(cache, {"other"}, FrameCache<Blob>::kCheckFrames);
  EXPECT_EQ(cache.Bytes(), 50u);
}

}  // namespace
}  // namespace frontend
