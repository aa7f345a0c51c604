// The options panel that slides down on Tab over any screen, and its three
// widgets. Option runs one pass of it; fps calls it on every pass.
#pragma once
#include <string>

namespace fw {

int Option();

// A 0..100 slider; returns the value, changed while mouse button 1 is held over it.
int OptionSlider(int value, int x, int y, const std::string& label);
// The binding button of KeyV[index]; captures a held control while the panel is open.
int ControlButton(int index, int x, int y);
// Steps Options[index] through its labelled states on a click; 1 while hovered.
int OptionButton(int index, int x, int y, int frame, const std::string& label1, const std::string& label2,
                 const std::string& label3, const std::string& label4, const std::string& label5,
                 const std::string& label6);

}  // namespace fw
