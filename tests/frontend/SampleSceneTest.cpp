/*
 * Draws the sample scene headless at two window sizes and saves a picture of each, then builds it
 * once more and asks the fonts about each visible character of each label, in regular and in bold.
 */
#include <gtest/gtest.h>

#include "frontend/Headless.h"
#include "support/SampleScene.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Utf8.h"

namespace frontend {
namespace {

TEST(SampleSceneTest, DrawsEveryScriptWithAGlyphForEveryCharacter) {
  // At the design resolution, and as the window opens.
  for (const auto& [width, name] :
       {std::pair{1080, "frontend-sample.png"}, std::pair{540, "frontend-sample-window.png"}}) {
    // The height follows from the width at 9:16: 1080 gives 1920 and 540 gives 960, both without
    // remainder.
    Headless h(width, width * 16 / 9);
    BuildSampleScene(h.scene);
    h.driver.RunFrames(30);
    const std::filesystem::path shot = std::filesystem::path(SCRAPPERS_BUILD_DIR) / name;
    h.driver.Screenshot(shot);
    EXPECT_TRUE(std::filesystem::exists(shot));
  }
  // No frame is run here: the check needs only the labels' texts and fonts.
  Headless h;
  BuildSampleScene(h.scene);

  for (const platform::Label* label : h.scene.FindAll<platform::Label>()) {
    for (bool bold : {false, true}) {
      const FaceId primary = h.front.Fonts().Primary(label->GetFont(), bold);
      for (char32_t cp : platform::utf8::Decode(platform::VisibleText(label->Text())))
        EXPECT_TRUE(h.front.Fonts().Covers(h.front.Fonts().Covering(primary, cp), cp))
            << label->Owner().Name() << " U+" << std::hex << static_cast<unsigned>(cp);
    }
  }
}

}  // namespace
}  // namespace frontend
