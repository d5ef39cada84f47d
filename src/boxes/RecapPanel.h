#pragma once

#include <map>
#include <utility>
#include <vector>

#include "boxes/BoxRecap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Label;
class SceneObject;
}  // namespace platform

namespace scrappers {

class GameManager;

// The recap of boxes opened at once: how many, the currencies won, then in one scrolling list
// the new scrappers (newest first, in their rarity's colour) and star powers, the points and
// trophies each scrapper got, and the quests whose counters moved. The list's rows are copies
// of three template rows, made as they are first needed; in Arabic each row reads from the right.
class RecapPanel final : public platform::ComponentOf<RecapPanel> {
 public:
  platform::Ref<GameManager> GM;
  platform::Ref<platform::SceneObject> Panel;
  platform::Ref<platform::Label> Boxes;
  std::vector<platform::Ref<platform::Label>> Won;  // coins, gems, star points
  platform::Ref<platform::Label> Stopped;
  // The scrolling list's content and the three sections' headers in it.
  platform::Ref<platform::SceneObject> Content;
  platform::Ref<platform::SceneObject> NewHeader;
  platform::Ref<platform::SceneObject> GainsHeader;
  platform::Ref<platform::SceneObject> QuestsHeader;
  // Template rows: "Name" and "Rarity"; "Icon", "Name", "Points" and "Trophies"; "Condition",
  // "Progress" and "Gain".
  platform::Ref<platform::SceneObject> NewRow;
  platform::Ref<platform::SceneObject> GainRow;
  platform::Ref<platform::SceneObject> QuestRow;
  // The card it all stands on: it is as tall as the list needs, up to the height it was built
  // with, so that the recap of one box is a small card rather than a mostly empty one.
  platform::Ref<platform::SceneObject> Card;

  // The recap last shown, for whoever reads what the player saw.
  const BoxRecap& Shown() const { return shown_; }
  void Show(BoxRecap recap);

 private:
  platform::SceneObject& Row(std::vector<platform::SceneObject*>& pool, const platform::SceneObject& model,
                             std::size_t i);
  void Place(platform::SceneObject& object, float& top, bool arabic);
  void Mirror(platform::SceneObject& object, bool arabic);
  void FitCard(float listHeight);

  BoxRecap shown_;
  std::vector<platform::SceneObject*> newRows_;
  std::vector<platform::SceneObject*> gainRows_;
  std::vector<platform::SceneObject*> questRows_;
  std::map<const platform::SceneObject*, bool> mirrored_;
  // The card's height and its children's heights as built, and the list's room then.
  float builtHeight_ = 0;
  float listRoom_ = 0;
  std::vector<std::pair<platform::SceneObject*, float>> builtAt_;
};

}  // namespace scrappers
