// The name entry after every game: "Enter Your Name" over a striped backdrop;
// typing edits MyName, Enter, a left click or Escape ends it.
#pragma once

namespace fw {

// Edits MyName one typed character per pass (F4's characters only; Backspace
// removes one) until Enter is pressed, the left button or Escape is held.
// Waits for Escape, Enter and the left button to be up before its first pass
// and before it returns. Returns 0.
int GetPlayerName();

}  // namespace fw
