#pragma once

#include "platform/Services.h"
#include "platform/audio/Audio.h"
#include "platform/headless/ManualHttp.h"
#include "platform/input/Haptics.h"
#include "platform/input/Pointer.h"
#include "platform/log/Log.h"
#include "platform/loop/Clock.h"
#include "platform/random/Random.h"
#include "platform/store/KeyValueStore.h"
#include "platform/system/Browser.h"
#include "platform/system/DateTime.h"
#include "platform/system/SystemLanguage.h"
#include "platform/ui/TextLayout.h"

namespace platform {

// A full set of test services with nothing outside the process: memory store, recording log,
// audio, browser and rumble, stepped clock and date, fixed text metric, scripted random numbers
// (with a seeded fallback once the script runs out) and requests that the test answers.
struct TestServices {
  explicit TestServices(std::filesystem::path dataFolder = {})
      : http(dataFolder), dateTime(clock, {2026, 1, 1, 12, 0, 0}), folder(std::move(dataFolder)) {}

  Services Get() {
    Services s;
    s.store = &store;
    s.random = &random;
    s.log = &log;
    s.audio = &audio;
    s.http = &http;
    s.textLayout = &layout;
    s.browser = &browser;
    s.systemLanguage = &language;
    s.dateTime = &dateTime;
    s.pointer = &pointer;
    s.haptics = &haptics;
    s.dataFolder = folder;
    return s;
  }

  MemoryStore store;
  SeededRandom seeded{12345};
  ScriptedRandom random{&seeded};
  RecordingLog log;
  RecordingAudio audio;
  ManualHttp http;
  FixedMetricLayout layout;
  RecordingBrowser browser;
  FixedLanguage language;
  SteppedClock clock;
  SteppedDateTime dateTime;
  PointerInput pointer;
  RecordingHaptics haptics;
  std::filesystem::path folder;
};

}  // namespace platform
