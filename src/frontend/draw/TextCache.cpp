/*
 * Packs what a text's look depends on into a byte string and asks the frame cache for the picture
 * under it. For a new key the painter lays the text out on a surface, which is uploaded as a
 * texture and then released. The key buffer is a member, so its memory is reused from one call to
 * the next.
 */
#include "frontend/draw/TextCache.h"

namespace frontend {

namespace {

void AppendColor(std::string& key, platform::Color c) {
  AppendBytes(key, c.r);
  AppendBytes(key, c.g);
  AppendBytes(key, c.b);
  AppendBytes(key, c.a);
}

}  // namespace

const TextPicture& TextCache::Get(const TextRequest& r) {
  key_.clear();
  // The length goes first to mark where the text ends: "ab" before a font "c" must not match "a"
  // before "bc".
  AppendBytes(key_, r.text.size());
  key_.append(r.text);
  key_.append(r.font.name);
  key_.push_back('\0');
  AppendBytes(key_, r.size);
  AppendBytes(key_, r.scale);
  AppendColor(key_, r.color);
  key_.push_back(r.bold ? 'b' : 'r');
  key_.push_back(static_cast<char>(r.align));
  for (int start : r.lineStarts) AppendBytes(key_, start);
  key_.push_back('|');
  if (r.shadow) {
    AppendColor(key_, r.shadow->color);
    AppendBytes(key_, r.shadow->distance.x);
    AppendBytes(key_, r.shadow->distance.y);
  }
  key_.push_back('|');
  if (r.outline) {
    AppendColor(key_, r.outline->color);
    AppendBytes(key_, r.outline->width);
  }
  return cache_.Get(key_, [&] {
    TextPicture picture;
    picture.layout = painter_.Paint(r);
    if (picture.layout.surface) {
      picture.texture = Upload(renderer_, *picture.layout.surface, keep_);
      picture.layout.surface.reset();
    }
    return picture;
  });
}

}  // namespace frontend
