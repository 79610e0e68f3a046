// The item texts of list-like controls (list box, radio group, combo box, memo), readable and
// replaceable one by one as the VCL's string lists are. Indexes count from 0; an index outside
// the list raises std::out_of_range "List index out of bounds (i)".
#pragma once

#include <string>
#include <vector>

namespace tembrix {

class TStrings {
 public:
  virtual ~TStrings() = default;

  virtual int Count() const = 0;
  virtual std::string Get(int index) const = 0;
  // Replaces the text of item `index`.
  virtual void Put(int index, const std::string& text) = 0;
  virtual void Insert(int index, const std::string& text) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;
  // Appends `text` (a sorted list puts it in its place) and returns its index.
  virtual int Add(const std::string& text);

  std::string operator[](int index) const { return Get(index); }
  // The index of the first item equal to `text`, or -1.
  int IndexOf(const std::string& text) const;
  // Replaces all items (a sorted list puts them in its order).
  virtual void Assign(const std::vector<std::string>& texts);
  std::vector<std::string> ToVector() const;
  // The items, each followed by a line break.
  std::string Text() const;
  // Splits `text` at CR LF, LF or CR into items; a final line break adds no empty item.
  void SetText(const std::string& text);
};

// Raises the list-index error when `index` is outside 0 .. limit - 1.
void CheckListIndex(int index, int limit);

}  // namespace tembrix
