#include "vcl/list_box_model.h"

#include <QString>
#include <algorithm>
#include <array>
#include <utility>

namespace tembrix {

int ListBoxModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : Count();
}

QVariant ListBoxModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= Count()) return {};
  // A name cut by a narrow list reads whole under the pointer.
  if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole) return {};
  return QString::fromStdString(Text(index.row()));
}

void ListBoxModel::Replace(int row, const std::string& text) {
  // A longer text can widen every row, so the views lay out again.
  emit layoutAboutToBeChanged();
  texts_[static_cast<size_t>(row)] = text;
  emit layoutChanged();
}

void ListBoxModel::Insert(int row, const std::string& text) {
  beginInsertRows(QModelIndex(), row, row);
  texts_.insert(texts_.begin() + row, text);
  endInsertRows();
}

void ListBoxModel::Remove(int row) {
  beginRemoveRows(QModelIndex(), row, row);
  texts_.erase(texts_.begin() + row);
  endRemoveRows();
}

void ListBoxModel::Reset(std::vector<std::string> texts) {
  beginResetModel();
  texts_ = std::move(texts);
  endResetModel();
}

ListBoxModel::WidestText ListBoxModel::Widest(const QFontMetricsF& metrics) const {
  std::array<double, 128> advances{};
  for (int c = 0; c < 128; ++c) advances[c] = metrics.horizontalAdvance(QChar(c));
  WidestText widest;
  for (int row = 0; row < Count(); ++row) {
    const std::string& text = Text(row);
    double width = 0;
    // Names of ASCII characters are summed from the table; others are laid out whole.
    for (const char c : text) {
      const auto code = static_cast<unsigned char>(c);
      if (code >= 128) {
        width = metrics.horizontalAdvance(QString::fromStdString(text));
        break;
      }
      width += advances[code];
    }
    if (widest.row < 0 || width > widest.width) widest = {row, width};
  }
  return widest;
}

}  // namespace tembrix
