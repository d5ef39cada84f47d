#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"

namespace scrappers {

// The keys of a language file, in their order: twelve text arrays (with the number of entries
// the game reads from each) and eighty texts.
#define SCRAPPERS_LANGUAGE_ARRAYS(X) \
  X(ScrappersNames, 68)              \
  X(ScrappersDescriptions, 68)       \
  X(ScrappersStarPowers, 68)         \
  X(ScrappersStarPowerDesc, 68)      \
  X(SUPERATTACK, 68)                 \
  X(Navigation, 4)                   \
  X(MINIGAME_NAME, 3)                \
  X(SETTINGS, 4)                     \
  X(ON_OFF, 2)                       \
  X(QUESTS, 15)                      \
  X(RARITIES, 7)                     \
  X(CLASS, 7)

#define SCRAPPERS_LANGUAGE_TEXTS(X)                                                                   \
  X(FREE_BOX) X(Scrappers) X(SHOP) X(DAILY_BONUS) X(BONUSES) X(GEMS_PACK) X(COINS_PACK) X(STARS_PACK) \
  X(POPULAR) X(BEST_VALUE) X(COINS) X(GEMS) X(BLING) X(STARS) X(EXTRA) X(FREE_VIDEO_AD)              \
  X(FREE_LINK_AD) X(MINIGAME) X(PLAY_GAME) X(GET_REWARD) X(CLAIMED) X(TOTAL) X(CATCH_SCRAPPER_END)   \
  X(SCRAPPER_INFO) X(RESET) X(OPENBOX_COINS) X(OPENBOX_GEMS) X(OPENBOX_POWERS) X(OPENBOX_POWER_POINTS) \
  X(OPENBOX_BLING) X(ITEMS_REMAIN) X(STAR_POWER) X(NOTIFICATION_TITLE) X(NOTIFICATION_MESSAGE)        \
  X(NOTIFICATION_TICKER) X(STAR_POWER_AVAILABLE) X(STAR_POWER_FULL) X(STAR_POWER_LOCKED_1)            \
  X(STAR_POWER_LOCKED_2) X(UPGRADE_TO_PWRLVL) X(MAX_LEVEL) X(MAX_LEAGUE) X(MAX_RANK)                  \
  X(MAX_POINT_LEVEL) X(MAX_PWOER_LEVEL) X(POWERINFO) X(POWER) X(NOT_ENOUGH_MOENY) X(NOT_ENOUGH_COINS) \
  X(NOT_ENOUGH_GEMS) X(NOT_ENOUGH_POWERS) X(NOT_ENOUGH_POINTS) X(NOT_ENOUGH_BLINGS) X(BLINGS_PACK)    \
  X(UNABLE_PANEL_TXT) X(WRITE_NICK) X(SETTINGS_TITLE) X(MINIGAME_TITLE) X(SELECTICON_TITLE) X(UPGRADE) \
  X(NICKNAME_TITL) X(SET_NICKNAME) X(RESET_WARNING) X(TRY_YOUR_LUCK) X(ADS) X(RATE) X(POLICY)         \
  X(POLICY_txt) X(TERMS) X(LANGUE) X(NEWSKIN) X(NEWSCRAPPER) X(GO) X(CLIC) X(DescInfo) X(Select)      \
  X(UPGRADEINFO) X(CONNEXION) X(CHECK_CONNEXION) X(RECONNECT)

// Our own texts, after the eighty: what the pages say while they are empty, the mini-games still
// to come, the alert when the browser cannot be started, the refusal of a payout that a balance
// cannot hold, why the catch game cannot start, and the hint under the nickname's confirm button
// until the terms are accepted, and what the player is told of a damaged store and of a failed
// save; our own adverts' texts, the bonus menu's buttons, the badge of a free box offer (its
// "Claimed" is the quests' CLAIMED), a rewarded video's countdown, and why a free reward's video
// cannot show yet; the controls panel, its commands and the refusal of a key already used. One a
// line, so that texts added by different screens do not collide.
#define SCRAPPERS_LANGUAGE_OWN_TEXTS(X) \
  X(SHOP_EMPTY)                         \
  X(QUESTS_EMPTY)                       \
  X(COMING_SOON)                        \
  X(BROWSER_FAILED)                     \
  X(PURSE_FULL)                         \
  X(CATCH_NEEDS_SCRAPPER)               \
  X(TERMS_HINT)                         \
  X(STORE_DAMAGED)                      \
  X(CANNOT_SAVE)                        \
  X(REDUCED_MOTION)                     \
  X(HOUSE_BOX)                          \
  X(HOUSE_RARE)                         \
  X(HOUSE_TIP)                          \
  X(HOUSE_LINE)                         \
  X(AD_WATCHED)                         \
  X(MORE_GAMES)                         \
  X(FREE_STAR_BOX)                      \
  X(OPEN_TEN)                           \
  X(OPEN_ALL)                           \
  X(SKIP_REVEALS)                       \
  X(RECAP_TITLE)                        \
  X(RECAP_BOXES)                        \
  X(RECAP_NEW)                          \
  X(RECAP_POINTS)                       \
  X(RECAP_QUESTS)                       \
  X(PROGRESS_FILE)                      \
  X(EXPORT_PROGRESS)                    \
  X(IMPORT_PROGRESS)                    \
  X(EXPORT_DONE)                        \
  X(EXPORT_FAILED)                      \
  X(IMPORT_WARNING)                     \
  X(IMPORT_DONE)                        \
  X(IMPORT_FAILED)                      \
  X(ODDS_TITLE)                         \
  X(ODDS_NEW_SCRAPPER)                  \
  X(ODDS_EXPECTED)                      \
  X(ODDS_UPGRADE_POINTS)                \
  X(ODDS_TROPHIES)                      \
  X(ODDS_ITEMS)                         \
  X(ODDS_EACH_SCRAPPER)                 \
  X(ODDS_NONE_LEFT)                     \
  X(HISTORY_BUTTON)                     \
  X(HISTORY_TITLE)                      \
  X(HISTORY_TAB)                        \
  X(LUCK_TAB)                           \
  X(HISTORY_EMPTY)                      \
  X(HISTORY_UNREADABLE)                 \
  X(LUCK_OPENED)                        \
  X(LUCK_GOT)                           \
  X(LUCK_EXPECTED)                      \
  X(LUCK_NEW_SCRAPPERS)                 \
  X(LUCK_LUCKIER)                       \
  X(LUCK_KEPT)                          \
  X(READY_IN)                           \
  X(OFFER_FREE)                         \
  X(AD_REWARD_IN)                       \
  X(ADS_NOT_READY)                      \
  X(PROFILE_CHOSEN)                     \
  X(COLLECTION_COMPLETE)                \
  X(CLAIM_ALL)                          \
  X(TEXT_SIZE)                          \
  X(FULLSCREEN)                         \
  X(DELETE_ALL)                         \
  X(DELETE_WARNING)                     \
  X(CONTROLS)                           \
  X(CONTROL_BACK)                       \
  X(CONTROL_PRESS)                      \
  X(CONTROL_ADVANCE)                    \
  X(CONTROL_PREVIOUS_PAGE)              \
  X(CONTROL_NEXT_PAGE)                  \
  X(CONTROL_PAGE)                       \
  X(CONTROL_SETTINGS)                   \
  X(CONTROL_DEFAULT)                    \
  X(CONTROL_WAITING)                    \
  X(KEY_IN_USE)                         \
  X(VIDEO_CLOSED_EARLY)                 \
  X(NICKNAME_FULL)                      \
  X(ROSTER_SORT)                        \
  X(ROSTER_FILTER)                      \
  X(SORT_RARITY)                        \
  X(SORT_POWER)                         \
  X(SORT_POINTS)                        \
  X(SORT_NAME)                          \
  X(FILTER_ALL)                         \
  X(FILTER_OWNED)                       \
  X(FILTER_MISSING)                     \
  X(FILTER_UPGRADABLE)                  \
  X(EMPTY_OWNED)                        \
  X(EMPTY_MISSING)                      \
  X(EMPTY_UPGRADABLE)                   \
  X(CATCH_POINTS_FOR)                   \
  X(CATCH_BEST)                         \
  X(CATCH_NEW_BEST)

// Our own lists, after our own texts: the name of each scrapper's look at each power level,
// twelve a scrapper in the order of their ids (the look at level L of scrapper i at
// i * 12 + L - 1). An absent one is shown as the content's English name.
#define SCRAPPERS_LANGUAGE_OWN_ARRAYS(X) X(ScrappersSkinNames, 68 * 12)

// The translation table of one language. A fresh record is the initial table: every array at
// its count, every text absent (empty).
struct Language {
#define SCRAPPERS_LANGUAGE_ARRAY_FIELD(name, count) std::vector<std::string> name = std::vector<std::string>(count);
#define SCRAPPERS_LANGUAGE_TEXT_FIELD(name) std::string name;
  SCRAPPERS_LANGUAGE_ARRAYS(SCRAPPERS_LANGUAGE_ARRAY_FIELD)
  SCRAPPERS_LANGUAGE_TEXTS(SCRAPPERS_LANGUAGE_TEXT_FIELD)
  SCRAPPERS_LANGUAGE_OWN_TEXTS(SCRAPPERS_LANGUAGE_TEXT_FIELD)
  SCRAPPERS_LANGUAGE_OWN_ARRAYS(SCRAPPERS_LANGUAGE_ARRAY_FIELD)
#undef SCRAPPERS_LANGUAGE_ARRAY_FIELD
#undef SCRAPPERS_LANGUAGE_TEXT_FIELD
};

// The longest text a language file may give, in bytes: many times the longest the game ships,
// and short enough that laying it out and drawing it stays cheap.
inline constexpr std::size_t kLongestText = 4096;

struct ParsedLanguage {
  Language table;
  // One line for each text that was left out for being longer than kLongestText.
  std::vector<std::string> refused;
};

// Reads a language file's JSON object. Absent keys keep the initial table's value, and an
// array shorter than its count is filled up with absent texts, so that every reader finds the
// entries it indexes; a null text, and a text longer than kLongestText, read as absent. Throws
// platform::json::Error when the text is not JSON or a value has the wrong type.
ParsedLanguage ParseLanguage(std::string_view json);
platform::json::Json LanguageToJson(const Language& language);

// Text of an array entry, absent (empty) past the end.
inline const std::string& Entry(const std::vector<std::string>& texts, std::size_t index) {
  static const std::string absent;
  return index < texts.size() ? texts[index] : absent;
}

}  // namespace scrappers
