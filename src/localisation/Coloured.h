#pragma once

#include <string>
#include <string_view>

namespace scrappers {

// A text in a rich-text colour. Shaping reverses an Arabic text, so for Arabic the tags are
// written mirrored and closing tag first, to read right once shaped.
inline std::string Coloured(std::string_view colour, std::string_view text, bool arabic) {
  const std::string c(colour);
  const std::string t(text);
  return arabic ? ">/color<" + t + ">color=" + c + "<" : "<color=" + c + ">" + t + "</color>";
}

}  // namespace scrappers
