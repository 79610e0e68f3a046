/*
 * Lays out aligned child controls in VCL order by shrinking one shared Room. AlignBounds first
 * copies each control's bounds, then makes one pass per alignment with alClient last. In each
 * pass, Place cuts every visible matching control off the matching edge of the room. Hidden and
 * alNone controls keep their copied bounds.
 */
#include "vcl/alignment.h"

#include <algorithm>

namespace tembrix {

namespace {
// The room left for aligned controls, with exclusive right and bottom edges.
struct Room {
  int left, top, right, bottom;
  // Clamped at 0, so once the room is used up, later controls get zero size rather than a negative
  // one.
  int Width() const { return std::max(0, right - left); }
  int Height() const { return std::max(0, bottom - top); }
};

QRect Place(Room& room, TAlign align, const QRect& bounds) {
  switch (align) {
    case TAlign::alTop: {
      const QRect placed(room.left, room.top, room.Width(), std::max(0, bounds.height()));
      room.top += placed.height();
      return placed;
    }
    case TAlign::alBottom: {
      const int height = std::max(0, bounds.height());
      // The bottom edge moves first and the control is placed at the new edge: a height of 100
      // with bottom 500 puts its top at 400.
      room.bottom -= height;
      return QRect(room.left, room.bottom, room.Width(), height);
    }
    case TAlign::alLeft: {
      const QRect placed(room.left, room.top, std::max(0, bounds.width()), room.Height());
      room.left += placed.width();
      return placed;
    }
    case TAlign::alRight: {
      const int width = std::max(0, bounds.width());
      room.right -= width;
      return QRect(room.right, room.top, width, room.Height());
    }
    case TAlign::alClient:
      // alClient takes what remains without shrinking the room, so two client controls overlap.
      return QRect(room.left, room.top, room.Width(), room.Height());
    case TAlign::alNone:
      break;
  }
  return bounds;
}
}  // namespace

std::vector<QRect> AlignBounds(const QRect& client, const std::vector<TAlignedControl>& controls) {
  std::vector<QRect> result;
  result.reserve(controls.size());
  for (const TAlignedControl& control : controls) result.push_back(control.Bounds);
  // The exclusive edges are left plus width, not QRect::right, which is one less.
  Room room{client.left(), client.top(), client.left() + client.width(),
            client.top() + client.height()};
  for (TAlign align :
       {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient}) {
    // Within a pass, creation order decides which control lies nearer the edge.
    for (size_t i = 0; i < controls.size(); ++i) {
      if (controls[i].Align == align && controls[i].Visible) {
        result[i] = Place(room, align, controls[i].Bounds);
      }
    }
  }
  return result;
}

}  // namespace tembrix
