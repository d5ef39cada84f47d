// The advertising layer's banner strip and full-screen advert, the remote configuration and
// the two advert managers, with our own adverts as the layer's content.
#include "economy/AdMAnagerRemote.h"
#include "economy/AdManager.h"
#include "economy/HouseAdverts.h"
#include "platform/ads/AdvertisingLayer.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "scene/Build.h"
#include "scene/Screens.h"
#include "state/GameManager.h"

namespace scrappers::screens {

namespace {

using namespace build;

constexpr platform::Color kAdvertBack{0.03f, 0.04f, 0.10f, 1};
constexpr platform::Color kBannerFace{0.96f, 0.93f, 0.84f, 1};
constexpr platform::Color kBannerText{0.10f, 0.10f, 0.16f, 1};

// The strip is 24 narrower than the canvas and centred, which leaves 12 free on each side. The
// layer gets a pointer to each part it has to fill; until then the texts are empty and the strip
// is hidden.
void BuildBanner(platform::SceneObject& parent, platform::AdvertisingLayer& layer) {
  platform::Image& strip = Panel(parent, "AdvertBanner", {0, kBannerCentre}, {kWidth - 24, kBannerHeight - 8},
                                 kBannerFace, 18);
  // Its picture leads from the right in a right-to-left language.
  layer.banner = &MirrorsInRightToLeft(strip.Owner());
  layer.bannerPicture = &Picture(strip.Owner(), "AdvertBannerPicture", {-460, 0}, {100, 100}, {});
  layer.bannerText = &Text(strip.Owner(), "AdvertBannerText", {20, 8}, {820, 70}, "", 38, kBannerText);
  layer.bannerText->bold = true;
  layer.bannerNetwork = &Text(strip.Owner(), "AdvertBannerNetwork", {20, -36}, {820, 30}, "", 24, {0.28f, 0.28f, 0.38f, 1});
  strip.Owner().SetActive(false);
}

void BuildScreen(platform::SceneObject& root, platform::AdvertisingLayer& layer) {
  platform::SceneObject& screen = Panel(root, "AdvertScreen", {0, 0}, {kWidth, kHeight}, kAdvertBack, 0).Owner();
  layer.screen = &screen;
  // A corner radius of 450 on a side of 900 makes a disc. It shares the picture's centre and is
  // built before it, so it lies beneath.
  Panel(screen, "AdvertGlow", {0, 220}, {900, 900}, {0.16f, 0.22f, 0.46f, 1}, 450);
  layer.picture = &Picture(screen, "AdvertPicture", {0, 220}, {760, 760}, {});
  layer.headline = &Text(screen, "AdvertHeadline", {0, -330}, {980, 150}, "", 62);
  layer.headline->bold = true;
  layer.line = &Text(screen, "AdvertLine", {0, -470}, {980, 100}, "", 46, palette::kCoins);
  layer.progress = &Bar(screen, "AdvertProgress", {0, -600}, {900, 28}, palette::kAcceptFace);
  layer.network = &Text(screen, "AdvertNetwork", {0, -860}, {900, 50}, "", 30, palette::kTextDim);

  // The radius is half the height, so the ends are round. The pill spans -380 to 260 across and
  // the close button starts at 375, so the two do not overlap.
  platform::Image& pill = Panel(screen, "AdvertCountdown", {-60, 860}, {640, 110}, palette::kPanel, 55);
  layer.countdown = &Text(pill.Owner(), "AdvertCountdownText", {0, 0}, {610, 96}, "", 46);
  layer.countdown->bold = true;
  layer.countdownPanel = &pill.Owner();
  platform::Button& close = Button(screen, "AdvertClose", {440, 860}, {130, 130}, palette::kPanelLight);
  Picture(close.Owner(), "AdvertCloseIcon", {0, 0}, {84, 84}, {"ui/close"});
  // The Back key presses the same button, so both ways out run the layer's Close.
  Shortcut(close, {platform::Key::Back});
  close.onPress.Add(layer, &platform::AdvertisingLayer::Close);
  layer.close = &close;
  screen.SetActive(false);
}

}  // namespace

// One holder object carries all the advert components, and they refer to each other by plain
// pointers. The returned struct only points at them too, so it is of use no longer than the holder
// lives.
Adverts BuildAdverts(platform::Scene& scene, platform::SceneObject& screenRoot, platform::SceneObject& bannerParent,
                     GameManager& gm) {
  Adverts out;
  platform::SceneObject& holder = scene.CreateObject("Adverts");
  auto& house = holder.AddComponent<HouseAdverts>();
  house.GM = &gm;
  auto& layer = holder.AddComponent<platform::AdvertisingLayer>();
  // The layer asks for content through this call, which keeps a reference to the house adverts;
  // both sit on the same holder.
  layer.content = [&house](platform::AdvertKind kind) { return house.Next(kind); };
  // These addresses are taken from the class, not from an instance, so the list can be set before
  // the remote component is added below.
  layer.adapters = {{"AdMob", &AdMAnagerRemote::AdmobIdentifiers, {}},
                    {"Velmo", &AdMAnagerRemote::VelmoIdentifiers, {}}};
  BuildBanner(bannerParent, layer);
  BuildScreen(screenRoot, layer);

  out.config = &holder.AddComponent<platform::RemoteConfig>();
  out.remote = &holder.AddComponent<AdMAnagerRemote>();
  // The remote component needs both the configuration and the layer, the manager only the layer,
  // so those two are created first.
  out.remote->config = out.config;
  out.remote->ads = &layer;
  out.manager = &holder.AddComponent<AdManager>();
  out.manager->ads = &layer;
  out.layer = &layer;
  return out;
}

}  // namespace scrappers::screens
