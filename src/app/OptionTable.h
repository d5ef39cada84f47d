/*
 * Describes the command line's options, the environment settings and the exit codes as
 * compile-time arrays of string views. The usage text and the manual page walk them from first to
 * last, so the order of the entries is the order a reader sees. The tables only describe: the
 * parser compares flags in its own chain of branches, so a new option needs an entry here and a
 * branch there. The exit codes are named constants, shared by their table and by the code that
 * returns them.
 */
#pragma once

#include <array>
#include <string_view>

namespace scrappers::app {

// What the command line offers, written once: `--help` and the manual page are both made from
// these tables, so they cannot disagree.

struct OptionEntry {
  // Written with its dashes, as the player types it.
  std::string_view flag;
  std::string_view value;  // the name of its value, empty for a switch
  // Plain text without roff or line breaks: the help wraps it at its spaces and the manual page
  // escapes it.
  std::string_view text;
};

// The array's length is deduced from its entries, so adding one needs no count.
// SCRAPPERS_DATA_FROM_PROGRAM must expand to a string literal, because it is joined to the
// literals around it.
inline constexpr std::array kOptionEntries{
    OptionEntry{"--store", "PATH", "the file that keeps your progress (default: $XDG_DATA_HOME/scrappers/store.db)"},
    OptionEntry{"--data", "PATH",
                "the game's data folder (default: $SCRAPPERS_DATA, or the one installed with the program, "
                SCRAPPERS_DATA_FROM_PROGRAM " from its folder)"},
    OptionEntry{"--seed", "N", "seed of the random draws (default: a new one each run)"},
    OptionEntry{"--language", "CODE", "play in FR, ES, RU, ZH, HI, AR or EN (in any case)"},
    OptionEntry{"--headless", "", "run without a window"},
    OptionEntry{"--frames", "N",
                "how many frames to run: with --headless 600 if not given, and always enough for every --press and "
                "--type; in the window, it then closes (to time the start-up)"},
    OptionEntry{"--press", "NAME",
                "with --headless: press the button, toggle or text field of that name (repeatable; a pressed field "
                "takes the keyboard)"},
    OptionEntry{"--type", "TEXT",
                "with --headless: type into the field that has the keyboard (repeatable; presses and typing run in "
                "the order given)"},
    OptionEntry{"--screenshot", "PATH", "with --headless: write a picture of the last frame"},
    OptionEntry{"--config-url", "URL",
                "fetch the advert configuration from there (default: $SCRAPPERS_CONFIG_URL, or the one packaged "
                "with the game)"},
    OptionEntry{"--export", "PATH", "write your progress, settings and box history to a file you can keep, and end"},
    OptionEntry{"--import", "PATH",
                "check such a file whole and, if it is sound, take its progress (the progress it replaces is kept "
                "in the store), and end"},
    OptionEntry{"--version", "", "show the game's version"},
    OptionEntry{"--verbose", "", "the log on the error output shows its information lines too"},
    OptionEntry{"--help", "", "show this"},
};

struct SettingEntry {
  std::string_view name;
  std::string_view text;
};

// ParseOptions reads the SCRAPPERS_ names before it looks at the flags, which is how --config-url
// and --data come to override theirs.
inline constexpr std::array kEnvironmentEntries{
    SettingEntry{"SCRAPPERS_PROBE_URL", "the address checked for a connection"},
    SettingEntry{"SCRAPPERS_RATE_URL", "the page the settings open to rate the game"},
    SettingEntry{"SCRAPPERS_POLICY_URL", "the privacy policy the settings open"},
    SettingEntry{"SCRAPPERS_TERMS_URL", "the terms the settings open"},
    SettingEntry{"SCRAPPERS_CONFIG_URL", "the advert configuration (--config-url overrides it)"},
    SettingEntry{"SCRAPPERS_STORE_PAGE_URL", "the maker's other games, opened from the bonus menu"},
    SettingEntry{"SCRAPPERS_DATA", "the game's data folder (--data overrides it)"},
    SettingEntry{"XDG_DATA_HOME", "where the store is kept by default (else $HOME/.local/share)"},
};

struct ExitEntry {
  int code;
  std::string_view text;
};

// The codes main() returns; each is named where it is returned.
inline constexpr int kExitFailed = 1;
// Progress export and import return this too when their source is at fault, so a script cannot
// tell that from a mistyped flag by the code alone.
inline constexpr int kExitUsage = 2;
// Returned before the store is opened, so the player's progress has not been read or written.
inline constexpr int kExitContentBroken = 3;
// Replaces only a result of 0: a run that already failed for another reason keeps its own code.
inline constexpr int kExitSaveFailed = 4;

inline constexpr std::array kExitEntries{
    ExitEntry{0, "the game ended and its progress is stored, or the command asked for was done"},
    ExitEntry{kExitFailed, "a failure: no window could be opened, the store or a file could not be read or written"},
    ExitEntry{kExitUsage, "a usage error on the command line, or a progress file that cannot be imported or exported"},
    ExitEntry{kExitContentBroken, "the game's own data is broken (the message names the file and the rule)"},
    ExitEntry{kExitSaveFailed, "the game ended, but its last save failed"},
};

}  // namespace scrappers::app
