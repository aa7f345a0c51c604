// F11 screenshots: the back buffer as a PNG in "Files/", named from the title,
// the date and the time with the characters unsafe in file names removed.
#include "framework/draw.h"
#include "framework/frame_service.h"
#include "framework/log.h"
#include "framework/settings.h"
#include "framework/comments.h"
#include "framework/tables.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/text.h"

namespace fw {

std::string SFW(const std::string& text) {
  static const std::string unsafe = "#',`.\\/:|*?\"";
  std::string out;
  for (char c : text)
    if (unsafe.find(c) == std::string::npos) out += c;
  return out;
}

namespace {
std::string ShotPrefix() { return SFW(GameName1 + " " + GameName2 + " (Screenshot_"); }
const std::string kShotEnd = ").png";
}  // namespace

std::string ScreenshotFileName(const platform::LocalTime& when) {
  std::string date = platform::FormatDate(when), time = platform::FormatTime(when);
  return ShotPrefix() + SFW(date + "_" + time) + kShotEnd;
}

int RemoveStaleScreenshots() {
  const std::string prefix = ShotPrefix();
  auto isShot = [&](std::string_view name) {
    return name.size() > prefix.size() + kShotEnd.size() && name.substr(0, prefix.size()) == prefix &&
           name.substr(name.size() - kShotEnd.size()) == kShotEnd;
  };
  return platform::RemoveStaleTemporaries(platform::DataRoot(), isShot, "screenshots");
}

int SaveScreenshot() {
  Debug("");
  Debug("\tScreenshot");
  platform::ChangeDir("..");
  Debug("\tGrabbing Screenshot");
  int pixmap = platform::GrabPixmap(0, 0, MyScrw, MyScrh);

  ResetDraw();
  platform::SetImageFont(Font[5]);
  Text(JScrw / 2, JScrh / 2 - 30, "Saving Screenshot", 1, 1);
  platform::SetImageFont(Font[6]);
  Text(JScrw / 2, JScrh / 2 + 30, "Sometimes, this takes a while!", 1, 1);
  platform::Flip(-1);

  // Date and time from one reading, so a shot at midnight is named consistently.
  std::string name = ScreenshotFileName(platform::CurrentDateTime());
  Debug("\tSaving Screenshot : " + name);
  int saved = platform::SavePixmapPNG(pixmap, name, 9);
  platform::FreePixmap(pixmap);
  Debug("\tSaved Screenshot " + std::to_string(saved));
  Debug("");
  platform::ChangeDir(GameFolder());
  AddComment("Saved Screenshot", 1);
  return 0;
}

}  // namespace fw
