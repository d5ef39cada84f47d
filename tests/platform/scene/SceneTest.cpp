/*
 * Checks the scene's object tree: visibility, hook order, destruction, copying, transforms and
 * searches. Components write their hooks to one shared journal as id:hook, so the order across
 * several objects can be compared as a whole. Objects made before the first frame are created in
 * it, while those shown or copied later are created at once and started in the next frame.
 * Destroyed objects stay in place until the frame ends, so several tests run a frame before they
 * look at the result.
 */
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TestServices.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Label.h"

namespace platform {
namespace {

// Writes every hook it receives into a shared journal.
class Journal : public ComponentOf<Journal> {
 public:
  // Must be set before the first hook runs, as Note writes through it. A copied component keeps
  // the pointer and so writes to the same journal.
  std::vector<std::string>* out = nullptr;
  std::string id;
  void OnCreate() override { Note("create"); }
  void OnStart() override { Note("start"); }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void OnFrame() override { Note("frame"); }

 private:
  void Note(const char* what) { out->push_back(id + ":" + what); }
};

class SceneTest : public ::testing::Test {
 protected:
  TestServices services;
  Scene scene{services.Get()};
  HeadlessRunner runner{scene, services.clock, 0.1};
  std::vector<std::string> journal;

  // The fields are filled in after AddComponent returns, so use this on objects whose create hook
  // is still to come: before the first frame, or while hidden.
  Journal& AddJournal(SceneObject& object, std::string id) {
    auto& j = object.AddComponent<Journal>();
    j.out = &journal;
    j.id = std::move(id);
    return j;
  }
};

TEST_F(SceneTest, ShownInHierarchyFollowsEveryAncestor) {
  auto& root = scene.CreateObject("root");
  auto& panel = root.AddChild("panel");
  auto& label = panel.AddChild("label");
  root.SetActive(false);
  // The object's own flag is untouched by hiding the root; only the state in the hierarchy
  // changes.
  EXPECT_TRUE(label.ActiveSelf());
  EXPECT_FALSE(label.ActiveInHierarchy());
  EXPECT_EQ(scene.Find("label"), nullptr);
  // The second argument lets the search include hidden objects.
  EXPECT_EQ(scene.Find("label", true), &label);
  root.SetActive(true);
  EXPECT_EQ(scene.Find("label"), &label);
  label.SetTag("Target");
  EXPECT_EQ(scene.FindWithTag("Target"), &label);
  EXPECT_EQ(label.SiblingIndex(), 0);
}

TEST_F(SceneTest, AllAreCreatedBeforeAnyStartsAndHiddenOnesWaitUntilShown) {
  auto& a = scene.CreateObject("a");
  auto& hidden = scene.CreateObject("hidden");
  hidden.SetActive(false);
  AddJournal(a, "a");
  AddJournal(hidden, "h");
  auto& b = scene.CreateObject("b");
  AddJournal(b, "b");

  runner.RunFrames(1);
  // The hidden object gets no hook at all, not even create. Create and enable run as a pair for
  // each object, and starts begin only after the last pair.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "a:enable", "b:create", "b:enable", "a:start", "b:start",
                                               "a:frame", "b:frame"}));
  journal.clear();
  hidden.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"h:create", "h:enable"}));
  runner.RunFrames(1);
  // Frame hooks follow the order of the objects in the scene, not the order in which they started:
  // h was started last but runs between a and b.
  EXPECT_EQ(journal, (std::vector<std::string>{"h:create", "h:enable", "h:start", "a:frame", "h:frame", "b:frame"}));
  journal.clear();
  hidden.SetActive(false);
  hidden.SetActive(true);
  // Showing it again brings neither a second create nor a second start.
  EXPECT_EQ(journal, (std::vector<std::string>{"h:disable", "h:enable"}));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrame) {
  auto& doomed = scene.CreateObject("doomed");
  doomed.AddChild("child");
  AddJournal(doomed, "d");

  class Destroyer : public ComponentOf<Destroyer> {
   public:
    SceneObject* target = nullptr;
    bool sawTargetAfterwards = false;
    void OnFrame() override {
      if (!target) return;
      target->Destroy();
      // This search skips hidden objects, so finding the child shows that the tree is still whole
      // and visible after Destroy().
      sawTargetAfterwards = GetScene().Find("child") != nullptr;
      // Cleared so that the next frame does not touch an object that is gone by then.
      target = nullptr;
    }
  };
  auto& destroyer = scene.CreateObject("destroyer").AddComponent<Destroyer>();
  destroyer.target = &doomed;
  runner.RunFrames(1);
  EXPECT_TRUE(destroyer.sawTargetAfterwards);
  EXPECT_EQ(scene.Find("doomed"), nullptr);
  EXPECT_EQ(scene.Find("child", true), nullptr);
  EXPECT_EQ(journal.back(), "d:disable");
  runner.RunFrames(1);  // nothing is left to run
  EXPECT_EQ(journal.back(), "d:disable");
}

// An entry with a caption of its own, and a link to something outside it.
class Entry : public ComponentOf<Entry> {
 public:
  // Links held in a Ref are redirected when the owner is copied: a target inside the copied tree
  // becomes its counterpart in the copy, and a target outside stays as it is. The vector checks
  // that lists of links are treated the same way.
  Ref<Label> caption;
  Ref<SceneObject> self;
  Ref<SceneObject> outside;
  std::vector<Ref<Label>> all;
};

TEST_F(SceneTest, ACopyPointsIntoItselfAndKeepsOutsideLinks) {
  auto& holder = scene.CreateObject("templates");
  // The hidden holder keeps the template from running. Its copy is placed under list, which is
  // shown, and so becomes active.
  holder.SetActive(false);
  auto& outside = scene.CreateObject("outside");
  auto& templ = holder.AddChild("entry");
  templ.SetLocalPosition({5, 6, 0});
  auto& caption = templ.AddChild("caption").AddComponent<Label>();
  caption.SetText("template text");
  auto& entry = templ.AddComponent<Entry>();
  entry.caption = &caption;
  entry.self = &templ;
  entry.outside = &outside;
  // The same label twice: both entries must end up at the one copied label, not at two separate
  // copies.
  entry.all = {&caption, &caption};

  auto& list = scene.CreateObject("list");
  SceneObject& copy = scene.Copy(templ, &list);
  const auto* copied = copy.GetComponent<Entry>();
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copy.ActiveInHierarchy());
  EXPECT_EQ(copy.LocalPosition(), (Vec3{5, 6, 0}));
  EXPECT_EQ(copied->caption.get(), copy.Child(0).GetComponent<Label>());
  EXPECT_NE(copied->caption.get(), &caption);
  EXPECT_EQ(copied->self.get(), &copy);
  EXPECT_EQ(copied->outside.get(), &outside);
  EXPECT_EQ(copied->all[1].get(), copied->caption.get());
  EXPECT_EQ(copied->caption->Text(), "template text");

  // A template changed before a later copy keeps the change, and the earlier copy does not see it.
  caption.SetText("changed");
  SceneObject& second = scene.Copy(templ, {1, 2, 0}, 30, &list);
  EXPECT_EQ(second.GetComponent<Entry>()->caption->Text(), "changed");
  EXPECT_EQ(copied->caption->Text(), "template text");
  EXPECT_NEAR(second.Position().x, 1, 1e-5);
  EXPECT_NEAR(second.Rotation(), 30, 1e-5);
  EXPECT_EQ(caption.Text(), "changed");
}

TEST_F(SceneTest, CopiesMadeWhileRunningAreCreatedAtOnceAndStartedNextFrame) {
  auto& holder = scene.CreateObject("templates");
  holder.SetActive(false);
  auto& templ = holder.AddChild("t");
  AddJournal(templ, "t");
  runner.RunFrames(1);
  EXPECT_TRUE(journal.empty());  // a template never runs
  // With no parent, the copy leaves the hidden holder and is active straight away, so create and
  // enable have run before Copy returns.
  scene.Copy(templ, nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"t:create", "t:enable"}));
  runner.RunFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"t:create", "t:enable", "t:start", "t:frame"}));
}

TEST_F(SceneTest, WorldTransformComposesParents) {
  auto& parent = scene.CreateObject("parent");
  parent.SetLocalPosition({10, 0, 1});
  parent.SetLocalRotation(90);
  parent.SetLocalScale({2, 2, 1});
  auto& child = parent.AddChild("child");
  child.SetLocalPosition({1, 0, 2});
  // Traced by hand: (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2) and moved by
  // (10, 0) to (10, 2). Depth is 2 * 1 + 1 = 3.
  EXPECT_NEAR(child.Position().x, 10, 1e-5);
  EXPECT_NEAR(child.Position().y, 2, 1e-5);
  EXPECT_NEAR(child.Position().z, 3, 1e-5);
  // Setting a world position means undoing the parent's move, turn and scale to find the local
  // one; the wider tolerance leaves room for rounding.
  child.SetPosition({0, 0, 0});
  EXPECT_NEAR(child.Position().x, 0, 1e-4);
  EXPECT_NEAR(child.Position().y, 0, 1e-4);

  // Tilted clockwise, the up axis leans right; moving along it goes up and to the right.
  auto& skull = scene.CreateObject("skull");
  skull.SetRotation(-12.39f);
  // The step is taken along the object's own axes: (0, 1) turned by -12.39 degrees is about
  // (0.215, 0.977), just above both bounds below.
  skull.Translate({0, 1, 0});
  EXPECT_GT(skull.Position().x, 0.2f);
  EXPECT_GT(skull.Position().y, 0.97f);
  skull.Rotate(12.39f);
  EXPECT_NEAR(skull.Rotation(), 0, 1e-5);
}

TEST_F(SceneTest, CameraMapsScreenPixelsToWorldUnits) {
  Camera camera;  // 1080 x 1920 pixels over 20 world units of height
  // Screen y grows downwards and world y upwards, with the world's origin at the centre of the
  // screen. One unit is 1920 / 20 = 96 pixels, so the right edge lies at 540 / 96 = 5.625.
  EXPECT_EQ(camera.ScreenToWorld({540, 960}), (Vec3{0, 0, 0}));
  EXPECT_EQ(camera.ScreenToWorld({540, 0}), (Vec3{0, 10, 0}));
  EXPECT_EQ(camera.ScreenToWorld({1080, 1920}), (Vec3{5.625f, -10, 0}));
  EXPECT_EQ(camera.WorldToScreen({5.625f, -10}), (Vec2{1080, 1920}));
}

TEST_F(SceneTest, FindAllSeesHiddenObjectsAndTemplates) {
  auto& holder = scene.CreateObject("templates");
  holder.SetActive(false);
  holder.AddChild("alert").AddComponent<Label>();
  auto& panel = scene.CreateObject("panel");
  panel.AddComponent<Label>();
  panel.AddChild("hidden").AddComponent<Label>();
  panel.Child(0).SetActive(false);
  // One label sits under a hidden holder, one is shown and one is hidden itself.
  EXPECT_EQ(scene.FindAll<Label>().size(), 3u);
}

TEST_F(SceneTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
  class Failing : public ComponentOf<Failing> {
   public:
    void OnFrame() override { throw std::out_of_range("index 68"); }
  };
  // Made before the other object, so its exception comes first and a:frame in the journal proves
  // that the frame went on.
  scene.CreateObject("broken").AddComponent<Failing>();
  auto& after = scene.CreateObject("after");
  AddJournal(after, "a");
  runner.RunFrames(1);
  ASSERT_EQ(services.log.Errors().size(), 1u);
  // The entry names the object, then the hook and the exception's text.
  EXPECT_NE(services.log.Errors()[0].find("broken/"), std::string::npos);
  EXPECT_NE(services.log.Errors()[0].find("OnFrame: index 68"), std::string::npos);
  EXPECT_EQ(journal.back(), "a:frame");
}

TEST_F(SceneTest, KeptObjectsSurviveASceneChange) {
  scene.CreateObject("level");
  scene.CreateObject("adverts").KeepAcrossScenes();
  scene.Clear();
  // The kept object must also come through a full frame in the cleared scene.
  runner.RunFrames(1);
  EXPECT_EQ(scene.Find("level"), nullptr);
  EXPECT_NE(scene.Find("adverts"), nullptr);
}

}  // namespace
}  // namespace platform
