// The pause screen over a frozen game: Continue or Quit.
#pragma once

namespace fw {

int PauseMe();  // 1 Continue, 99 Quit; returns only with Escape up

}  // namespace fw
