/*
 * Builds the roff source of the manual page as one string, section by section. The fixed parts are
 * literals already written in roff, while the words of the option, environment and exit tables
 * pass through an escaping helper, so the tables can stay plain text. The version and date go into
 * the title line as given, inside quotes.
 */
#include "app/ManualPage.h"

#include "app/OptionTable.h"

namespace scrappers::app {

namespace {

// Text set as it stands: a backslash and a minus sign mean something to roff, and a line that
// begins with a dot or an apostrophe would be read as a request.
std::string Roff(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      // The test looks at what is already written, so only a dot or apostrophe at the start of the
      // text or of a line gets the zero-width \& before it: ".5 a.b" becomes "\&.5 a.b".
      if ((c == '.' || c == '\'') && (out.empty() || out.back() == '\n')) out += "\\&";
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string ManualPage(std::string_view version, std::string_view date) {
  std::string page = ".TH SCRAPPERS 6 \"" + std::string(date) + "\" \"scrappers " + std::string(version) + "\" \"Games\"\n";
  page +=
      ".SH NAME\n"
      "scrappers \\- offline box\\-opening collection game with robots built from scrap\n"
      ".SH SYNOPSIS\n"
      ".B scrappers\n"
      "[\\fIoptions\\fR]\n"
      ".SH DESCRIPTION\n"
      "Open boxes to collect 68 robot fighters built from scrap, raise their power levels, earn trophies, "
      "climb the leagues, finish quests, spend coins in the shop and play the catch mini\\-game. "
      "Single\\-player and offline, in seven languages.\n"
      ".PP\n"
      "Without options the game opens its window. Closing the window, SIGINT, SIGTERM or SIGHUP saves the "
      "progress and quits.\n"
      ".SH OPTIONS\n";
  for (const OptionEntry& option : kOptionEntries) {
    // .TP takes the next line as the tag and what follows as its indented body, so the flag and
    // its value must share one line and the text must begin on a new one.
    page += ".TP\n.B " + Roff(option.flag);
    if (!option.value.empty()) page += " \\fI" + Roff(option.value) + "\\fR";
    page += "\n" + Roff(option.text) + "\n";
  }
  page += ".SH ENVIRONMENT\n";
  for (const SettingEntry& setting : kEnvironmentEntries)
    page += ".TP\n.B " + Roff(setting.name) + "\n" + Roff(setting.text) + "\n";
  page += ".SH EXIT STATUS\n";
  for (const ExitEntry& exit : kExitEntries)
    page += ".TP\n.B " + std::to_string(exit.code) + "\n" + Roff(exit.text) + "\n";
  // These literals bypass Roff, so they carry their own escapes: \\- for a minus sign and \\e for
  // the backslash that ends a shell line.
  page +=
      ".SH FILES\n"
      ".TP\n"
      ".I $XDG_DATA_HOME/scrappers/store.db\n"
      "the progress, unless \\fB\\-\\-store\\fR names another file\n"
      ".SH EXAMPLES\n"
      "Open a first box without a window, and keep a picture of it:\n"
      ".PP\n"
      ".nf\n"
      ".RS\n"
      "scrappers \\-\\-headless \\-\\-store /tmp/first.db \\-\\-press NameField \\-\\-type Rivet \\e\n"
      "  \\-\\-press TermsToggle \\-\\-press SET_NICKNAME \\-\\-press Box0 \\-\\-press BoxTap \\e\n"
      "  \\-\\-screenshot box.png\n"
      ".RE\n"
      ".fi\n";
  return page;
}

}  // namespace scrappers::app
