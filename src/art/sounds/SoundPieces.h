#pragma once

#include <stop_token>

#include "art/Look.h"
#include "art/sounds/SoundGenerator.h"

// The game's sounds, one function each; all are synthesised from nothing but their arguments.
namespace art::sounds {

Pcm Coins();
Pcm Gems();
Pcm StarPoints();
// The reveal of upgrade points, and of a star power.
Pcm Points();
Pcm StarPower();
Pcm Click();
Pcm Refuse();
Pcm Unlock();
Pcm Upgrade();
Pcm Catch();
Pcm Tick();
// The soft blip of a sound name nobody knows.
Pcm Blip();
// Grander with every rarity, 0 (common) to 6 (chromatic).
Pcm Jingle(int rarity);
// Chirps that differ for every scrapper and for each of its lines.
Pcm Voice(const Look& look, int line);
// The background tune; its end runs straight into its start. It takes long to make: once `stop`
// is asked for, it gives up and returns no samples.
Pcm Music(const std::stop_token& stop);

}  // namespace art::sounds
