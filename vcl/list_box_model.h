// The items of a list box as a model: one row per text, the texts kept as the program gave them
// (a file name's bytes come back unchanged, whether or not they are UTF-8), converted for display
// only for the rows a view paints.
#pragma once

#include <QAbstractListModel>
#include <QFontMetricsF>
#include <string>
#include <vector>

namespace tembrix {

class ListBoxModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  int Count() const { return static_cast<int>(texts_.size()); }
  const std::string& Text(int row) const { return texts_[static_cast<size_t>(row)]; }
  void Replace(int row, const std::string& text);
  void Insert(int row, const std::string& text);
  void Remove(int row);
  // All rows at once; the views keep no selection across it.
  void Reset(std::vector<std::string> texts);

  struct WidestText {
    int row = -1;
    double width = 0;  // never below the text's width as the font lays it out
  };
  // The row whose text needs the most room in `metrics`' font, judged from each character's
  // advance rather than by laying out every text; kerning only narrows a text, so the estimate
  // covers every row.
  WidestText Widest(const QFontMetricsF& metrics) const;

 private:
  std::vector<std::string> texts_;
};

}  // namespace tembrix
