#include "navigation/swipe.h"

#include <algorithm>
#include <cmath>

#include "platform/Services.h"
#include "platform/input/Pointer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/MirroredRow.h"
#include "platform/ui/Slider.h"

namespace scrappers {

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// The share of the way to its page that the bar glides in a frame; with motion turned down the
// page is there at once.
float Glide(const platform::Scene& scene, float share) { return scene.Motion().Reduced() ? 1.0f : share; }

platform::ScrollBar& Bar(const platform::Ref<platform::SceneObject>& scrollbar) {
  return *scrollbar->GetComponent<platform::ScrollBar>();
}

}  // namespace

float swipe::Distance() const {
  const auto n = static_cast<float>(Owner().Children().size());
  return 1.0f / (n - 1);
}

std::optional<std::size_t> swipe::CurrentPage() const {
  // With fewer than two pages there is no step between them, so no page is ever current.
  if (pos.size() < 2) return std::nullopt;
  const float half = std::fabs(pos[1] - pos[0]) / 2;
  for (std::size_t i = 0; i < pos.size(); ++i)
    if (scroll_pos > pos[i] - half && scroll_pos < pos[i] + half) return i;
  return std::nullopt;
}

void swipe::FollowMirror() {
  const bool mirrored = row && row->Mirrored();
  if (mirrored == mirrored_) return;
  mirrored_ = mirrored;
  scroll_pos = 1 - scroll_pos;
  platform::ScrollBar& bar = Bar(scrollbar);
  bar.SetValue(1 - bar.Value());
}

void swipe::OnFrame() {
  FollowMirror();
  const std::size_t n = Owner().Children().size();
  const float distance = Distance();
  pos.assign(n, 0);
  if (n >= 2)
    for (std::size_t i = 0; i < n; ++i) {
      const float along = distance * static_cast<float>(i);
      pos[i] = row ? row->FromLeft(along) : along;
    }

  // A hand on the pages takes over from a button's transition: what it drags follows it.
  if (runIt && Engine().pointer->held) {
    time = 0;
    runIt = false;
  }
  if (runIt) {
    if (takeTheBtn) GecisiDuzenle(distance, pos, *takeTheBtn);
    time += DeltaTime();
    if (time > 1) {
      time = 0;
      runIt = false;
    }
  }

  platform::ScrollBar& bar = Bar(scrollbar);
  const std::optional<std::size_t> current = CurrentPage();
  if (Engine().pointer->held) {
    scroll_pos = bar.Value();
  } else if (current) {
    bar.SetValue(Lerp(bar.Value(), pos[*current], Glide(GetScene(), 0.1f)));
  }

  const std::optional<std::size_t> shown = CurrentPage();
  if (!shown) return;
  for (const auto& page : Owner().Children()) page->SetLocalScale({1, 1, 0});
  const auto& labels = imageContent->Children();
  for (std::size_t i = 0; i < labels.size(); ++i)
    if (auto* label = labels[i]->GetComponentInChildren<platform::Label>(true))
      label->SetColor(colors.at(i == *shown ? 1 : 0));
}

void swipe::GecisiDuzenle([[maybe_unused]] float distance, const std::vector<float>& positions, platform::Button& btn) {
  platform::ScrollBar& bar = Bar(scrollbar);
  const auto target = static_cast<std::size_t>(btnNumber);
  if (CurrentPage() && target < positions.size())
    bar.SetValue(Lerp(bar.Value(), positions[target], Glide(GetScene(), DeltaTime())));
  if (&btn.Owner() == marked_.get()) Unmark();
}

void swipe::Unmark() {
  // The mark lasts a frame; the button then takes back its own name, by which it is found.
  if (marked_ && marked_->Name() == "clicked") marked_->SetName(markedName_);
  marked_ = nullptr;
}

void swipe::WhichBtnClicked(platform::Button& btn) {
  Unmark();
  marked_ = &btn.Owner();
  markedName_ = btn.Owner().Name();
  btn.Owner().SetName("clicked");
  const platform::SceneObject* parent = btn.Owner().Parent();
  if (!parent) return;
  const auto& siblings = parent->Children();
  for (std::size_t k = 0; k < siblings.size(); ++k) {
    if (siblings[k]->Name() != "clicked") continue;
    // A mark left by a press whose transition never ran would send this press to that
    // button's page: only the pressed button keeps its mark.
    if (siblings[k].get() != &btn.Owner()) {
      siblings[k]->SetName(".");
      continue;
    }
    // A button past the last page has no page to go to.
    if (k >= pos.size()) continue;
    btnNumber = static_cast<std::int32_t>(k);
    takeTheBtn = &btn;
    time = 0;
    scroll_pos = pos[k];
    runIt = true;
  }
}

}  // namespace scrappers
