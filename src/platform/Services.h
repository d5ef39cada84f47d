#pragma once

#include <filesystem>

namespace platform {

class AudioBackend;
class Browser;
class DateTimeSource;
class Haptics;
class HttpClient;
class KeyValueStore;
class Log;
class RandomSource;
class SystemLanguageSource;
class TextLayout;
struct PointerInput;

// Everything the game reaches outside its own state. The application fills it with the real
// services, tests with test ones; the scene does not own them.
struct Services {
  KeyValueStore* store = nullptr;
  RandomSource* random = nullptr;
  Log* log = nullptr;
  AudioBackend* audio = nullptr;
  HttpClient* http = nullptr;
  TextLayout* textLayout = nullptr;
  Browser* browser = nullptr;
  SystemLanguageSource* systemLanguage = nullptr;
  DateTimeSource* dateTime = nullptr;
  PointerInput* pointer = nullptr;
  // A game controller's rumble; absent where nothing can rumble.
  Haptics* haptics = nullptr;
  // The packaged read-only data folder.
  std::filesystem::path dataFolder;
};

}  // namespace platform
