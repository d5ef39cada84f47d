#pragma once

#include <string>
#include <string_view>

namespace scrappers::app {

// The manual page scrappers(6) in roff, made from the same tables as `--help`.
std::string ManualPage(std::string_view version, std::string_view date);

}  // namespace scrappers::app
