// On-screen comments: stacking, highlighting, timing and removal; and the
// fields of a fresh comment and score pop-up record.
#include <gtest/gtest.h>

#include "framework/comments.h"
#include "framework/draw.h"
#include "framework/tables.h"
#include "framework_test_folder.h"
#include "platform/graphics.h"
#include "platform/testing/recording_graphics.h"

using namespace fw;
using platform::testing::DrawRecord;

namespace {
class Comments : public ::testing::Test {
 protected:
  void SetUp() override {
    rec = &platform::testing::UseRecordingGraphics();
    platform::Graphics(800, 600);
    JScrw = 1280, JScrh = 960;
    comments.Clear();
    ResetDraw();
  }
  void TearDown() override {
    comments.Clear();
    com = nullptr;
    platform::testing::UseRealGraphics();
  }
  // One pass of the comment step; the texts drawn with their y, bottom first.
  std::vector<std::pair<std::string, float>> Pass() {
    rec->Clear();
    DrawComments();
    std::vector<std::pair<std::string, float>> out;
    for (auto& t : rec->Of(DrawRecord::Text)) out.push_back({t.text, t.y});
    return out;
  }
  platform::testing::RecordingGraphics* rec = nullptr;
};
}  // namespace

TEST_F(Comments, NewRecordsStartEmpty) {
  ment m;
  EXPECT_EQ(m.tick, 0);
  EXPECT_EQ(m.txt, "");
  EXPECT_EQ(m.c, 0);
  ore o;
  EXPECT_EQ((std::vector<float>{float(o.n), o.x, o.y, float(o.t), float(o.r), float(o.g), float(o.b)}),
            std::vector<float>(7, 0.0f));
  AddComment("Saved Screenshot", 1);
  ASSERT_EQ(comments.Count(), 1);
  EXPECT_EQ(com, comments.Last());
  EXPECT_EQ(com->txt, "Saved Screenshot");
  EXPECT_EQ(com->c, 1);
  EXPECT_EQ(com->tick, 0);
}

TEST_F(Comments, StackUpwardsFromTheBottomAndLeaveTogether) {
  AddComment("one", 1);
  AddComment("two", 1);
  AddComment("three", 1);
  using Lines = std::vector<std::pair<std::string, float>>;
  EXPECT_EQ(Pass(), (Lines{{"one", 944}, {"two", 930}, {"three", 916}}));
  EXPECT_EQ(comments.First()->tick, 1);
  for (int pass = 2; pass < 180; ++pass) Pass();
  EXPECT_EQ(comments.Count(), 3);
  EXPECT_EQ(Pass().size(), 3u);  // the 180th pass still draws them, then drops them
  EXPECT_EQ(comments.Count(), 0);
  EXPECT_TRUE(Pass().empty());
}

TEST_F(Comments, HighlightedForTheFirst59Passes) {
  AddComment("note", 1);
  for (int pass = 1; pass <= 60; ++pass) {
    Pass();
    auto boxes = rec->Of(DrawRecord::Rect);
    auto texts = rec->Of(DrawRecord::Text);
    ASSERT_EQ(boxes.size(), 1u);
    bool fresh = pass < 60;
    EXPECT_EQ(boxes[0].b, 0);
    EXPECT_EQ(boxes[0].r, fresh ? 255 : 0) << pass;
    EXPECT_EQ(boxes[0].g, fresh ? 255 : 0) << pass;
    EXPECT_FLOAT_EQ(boxes[0].alpha, 0.7f);
    EXPECT_EQ(texts[0].r, fresh ? 0 : 255) << pass;
    EXPECT_FLOAT_EQ(texts[0].alpha, 1);
    EXPECT_EQ(boxes[0].w, platform::TextWidth("note"));
    EXPECT_EQ(boxes[0].h, platform::TextHeight("note"));
    EXPECT_EQ(std::pair(boxes[0].x, boxes[0].y), std::pair(0.0f, 944.0f));
  }
}

TEST_F(Comments, NewerLinesMoveDownWhenTheOldestExpires) {
  AddComment("old", 1);
  for (int pass = 1; pass <= 100; ++pass) Pass();
  AddComment("new", 1);
  AddComment("", 1);  // an empty comment still takes its line
  using Lines = std::vector<std::pair<std::string, float>>;
  for (int pass = 101; pass < 180; ++pass) Pass();
  EXPECT_EQ(Pass(), (Lines{{"old", 944}, {"new", 930}, {"", 916}}));
  EXPECT_EQ(Pass(), (Lines{{"new", 944}, {"", 930}}));
}
