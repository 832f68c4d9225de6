#pragma once

#include <string>
#include <vector>

namespace quillomar::autoplay {

/// The input blockers on the screen, those that have left their stack too.
int CountBlockers();
/// The names of the sounds that loop, other than the background music.
std::vector<std::string> LoopingSounds();
/// What a game at rest must not have, such as a blocker or a loop sound; "" when all is well.
std::string Leftovers();

}  // namespace quillomar::autoplay
