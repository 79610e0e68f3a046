// Weight tables that are formed again only when what they depend on changes. Some tables cost more
// than the transforms that apply them (the high pass's weights take a power per bin), and a run
// over a record of the same length with the same choices, the next file of a folder or another
// display option, needs the same tables again.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace tembrix {

// Key: what the tables depend on, compared with ==. Count: the tables formed together.
template <class Key, size_t Count>
class CachedWeights {
 public:
  using Tables = std::array<std::vector<float>, Count>;

  // The tables for `key`: those kept when the key is the one they were formed for, else those
  // that form(tables) fills.
  template <class Form>
  const Tables& For(const Key& key, Form form) {
    if (!key_ || !(*key_ == key)) {
      key_.reset();  // a form that throws leaves no tables that would pass for the key's
      form(tables_);
      key_ = key;
    }
    return tables_;
  }

 private:
  std::optional<Key> key_;
  Tables tables_;
};

}  // namespace tembrix
