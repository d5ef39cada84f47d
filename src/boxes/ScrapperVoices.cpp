// The voice lines the detail screen plays, on the box overlay's audio source like every reveal
// sound.
#include "boxes/OpenScript.h"
#include "platform/Services.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "roster/ScrapperInfo.h"
#include "state/GameManager.h"
#include "state/Numbers.h"

namespace scrappers {

const std::vector<platform::Sound>& OpenScript::VoiceOf(const ScrapperInfo& scrapperInfo) const {
  return GM->BSO.at(Index(scrapperInfo.CurrentBSO)).IDSound;
}

void OpenScript::RandomScrapSound(ScrapperInfo& scrapperInfo) {
  const std::vector<platform::Sound>& voice = VoiceOf(scrapperInfo);
  PlayOnce(voice.at(Index(Engine().random->Int(0, static_cast<int>(voice.size())))));
}

void OpenScript::ScrapperAudiopanel1(ScrapperInfo& scrapperInfo) { PlayOnce(VoiceOf(scrapperInfo).at(0)); }

void OpenScript::ScrapperAudioPanel2(ScrapperInfo& scrapperInfo) {
  PlayOnce(VoiceOf(scrapperInfo).at(1));
  scrapperInfo.Owner().SetActive(true);
  scrappers->SetActive(false);
}

}  // namespace scrappers
