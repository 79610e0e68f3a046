#include "vcl/graphics.h"

#include <gtest/gtest.h>

namespace tembrix {
namespace {

// What listens to a font draws again: a font told to be what it is already tells no one.
TEST(TFont, TellsOfAChangeOnlyWhenItChanges) {
  TFont font;
  TFont same;
  int changes = 0;
  font.OnChange = [&changes] { ++changes; };
  font.Assign(same);
  font.SetName(font.Name());
  font.SetSize(font.Size());
  font.SetColor(font.Color());
  font.SetStyle(font.Style());
  EXPECT_EQ(changes, 0);

  TFont bold;
  bold.SetStyle({.Bold = true});
  font.Assign(bold);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(font.Style().Bold);
  font.SetSize(font.Size() + 1);
  EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace tembrix
