#pragma once

#include <string>
#include <vector>

namespace frontend {

// libasound writes its complaints straight to the error output: on a machine without a sound
// card, eight lines of them come before SDL gives up on it. Once caught here they go to the
// game's log as information lines instead (shown with --verbose), and the player reads the
// game's one line that it plays without sound.
namespace alsa_messages {

// From now on, libasound's messages are kept for Take(). Does nothing where libasound is not
// installed (SDL then does not use it either).
void Catch();
// What libasound said since the last call, oldest first.
std::vector<std::string> Take();

}  // namespace alsa_messages

}  // namespace frontend
