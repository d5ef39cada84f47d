#pragma once

namespace art {

// The picture that stands for the game: the menu entry's icon and the window's.
inline constexpr char kGameIconPicture[] = "scrapper/3/icon";

}  // namespace art
