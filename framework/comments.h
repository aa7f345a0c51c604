// On-screen comments: short notices stacked in the bottom-left corner, each
// drawn on 180 passes (highlighted on its first 59) and then dropped. The
// records themselves (ment, ore) and their lists are in tables.h.
#pragma once
#include <string>

namespace fw {

int AddComment(const std::string& txt, int c);  // appends to comments; callers pass style 1
int DrawComments();   // the comment step of fps: draws and ages every comment once

}  // namespace fw
