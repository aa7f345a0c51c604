// The credit lines that the title screen's credits panel shows.
#pragma once
#include <string>

namespace game {

void AddCredit(const std::string& line);  // stores at slot `credits`, then moves it on
void StoreOpeningCredits();               // lines 1 to 8, at the very start of start-up
void StoreCreditLines();                  // lines 9 to 20

}  // namespace game
