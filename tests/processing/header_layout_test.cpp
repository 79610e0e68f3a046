#include "processing/header_layout.h"

#include <gtest/gtest.h>

namespace tembrix {
namespace {

// The header panel's two rows: eight header texts, then the five notes.
const std::vector<HeaderFieldRow> kRows = {{8, 104, 90}, {5, 170, 100}};

TEST(HeaderLayout, DesignWidthKeepsTheDesignRows) {
  const HeaderLayout layout = LayOutHeaderFields(891, kRows);
  ASSERT_EQ(layout.fields.size(), 13u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(layout.fields[i].left, 8 + 110 * i);
    EXPECT_EQ(layout.fields[i].top, 16);
    EXPECT_EQ(layout.fields[i].width, 104);
  }
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(layout.fields[8 + i].left, 8 + 176 * i);
    EXPECT_EQ(layout.fields[8 + i].top, 54);
    EXPECT_EQ(layout.fields[8 + i].width, 170);
  }
  EXPECT_EQ(layout.buttonTop, 80);
  EXPECT_EQ(layout.processingTop, 106);
  EXPECT_EQ(layout.panelHeight, 125);
}

TEST(HeaderLayout, NarrowPanelWrapsARowIntoEvenLinesAndGrows) {
  // Room for six fields of the first row: it stands as two lines of four.
  const HeaderLayout layout = LayOutHeaderFields(600, kRows);
  ASSERT_EQ(layout.fields.size(), 13u);
  EXPECT_EQ(layout.fields[3].top, 16);
  EXPECT_EQ(layout.fields[4].left, 8);
  EXPECT_EQ(layout.fields[4].top, 54);
  EXPECT_EQ(layout.fields[7].top, 54);
  // The notes fit on one line, narrower than designed.
  EXPECT_EQ(layout.fields[8].top, 92);
  EXPECT_EQ(layout.fields[12].top, 92);
  EXPECT_EQ(layout.fields[12].width, 112);
  EXPECT_EQ(layout.panelHeight, 163);
}

// Whatever the width: every field lies inside the panel, fields of a line do not overlap, a field
// is never narrower than its row's minimum while the panel has that room, and the panel reaches
// below the last line.
TEST(HeaderLayout, FieldsNeverOverlapOrLeaveThePanel) {
  for (int width : {0, 50, 100, 120, 200, 300, 400, 500, 640, 700, 800, 891, 1200, 2000}) {
    SCOPED_TRACE(width);
    const HeaderLayout layout = LayOutHeaderFields(width, kRows);
    ASSERT_EQ(layout.fields.size(), 13u);
    for (size_t i = 0; i < layout.fields.size(); ++i) {
      const HeaderFieldPlace& field = layout.fields[i];
      const int minWidth = i < 8 ? 90 : 100;
      EXPECT_GE(field.width, std::min(minWidth, std::max(0, width - 16)));
      EXPECT_LE(field.left + field.width, std::max(8, width - 8));
      EXPECT_LT(field.top + 19, layout.buttonTop);
      if (i > 0 && layout.fields[i - 1].top == field.top) {
        EXPECT_GT(field.left, layout.fields[i - 1].left + layout.fields[i - 1].width);
      } else if (i > 0) {
        EXPECT_GT(field.top, layout.fields[i - 1].top);
        EXPECT_EQ(field.left, 8);
      }
    }
    EXPECT_LT(layout.buttonTop, layout.processingTop);
    EXPECT_LT(layout.processingTop + 13, layout.panelHeight);
  }
}

}  // namespace
}  // namespace tembrix
