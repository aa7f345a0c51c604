// The twenty credit lines. The fonts named are the ones the game ships.
#include "game/credits.h"

#include "game/tables.h"

namespace game {

void AddCredit(const std::string& line) {
  if (credits >= 1 && credits < 100) Credit[credits] = line;
  credits += 1;
}

void StoreOpeningCredits() {
  AddCredit("A Game by Morvalen");
  AddCredit("morvalen.example | voltrick.example");
  AddCredit("");
  AddCredit("Game");
  AddCredit("Idea by Morvalen");
  AddCredit("voltrick.example");
  AddCredit("");
  AddCredit("Made with C++, SDL2 and OpenGL");
}

void StoreCreditLines() {
  AddCredit("using Morvalen's Framework");
  AddCredit("");
  AddCredit("Graphics");
  AddCredit("Font : Routed Gothic Narrow by Darren Embry");
  AddCredit("Font : Yanone Kaffeesatz Bold by Jan Gerner");
  AddCredit("Font : Roboto Condensed Bold by Google");
  AddCredit("Graphics by Morvalen");
  AddCredit("Additional sprites by Morvalen");
  AddCredit("");
  AddCredit("Sound");
  AddCredit("Title Music by Morvalen");
  AddCredit("Sound Effects by Morvalen");
}

}  // namespace game
