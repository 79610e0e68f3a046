// The parts of a record that the program shows and evaluates, in the one numbering that the
// results, the charts, the files and the tools share: the three velocity components, the auxiliary
// channel and the vector sum of X, Y and Z. Values kept per component stand at its number, from 1;
// where the vector sum has no value of its kind (wave values, spectra, KB and RMS), the values stop
// before it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tembrix {

enum class Component { kX = 1, kY = 2, kZ = 3, kAux = 4, kVectorSum = 5 };

inline constexpr std::array<Component, 5> kAllComponents = {
    Component::kX, Component::kY, Component::kZ, Component::kAux, Component::kVectorSum};
// The record's own channels, without the vector sum that is computed from them.
inline constexpr std::array<Component, 4> kChannelComponents = {Component::kX, Component::kY,
                                                                Component::kZ, Component::kAux};
inline constexpr std::array<Component, 3> kXYZComponents = {Component::kX, Component::kY,
                                                            Component::kZ};

// A value per component from X to `kLast`, each at its component's number; element 0 is unused.
template <typename T, Component kLast>
struct ComponentValues : std::array<T, static_cast<size_t>(kLast) + 1> {
  using std::array<T, static_cast<size_t>(kLast) + 1>::operator[];
  constexpr T& operator[](Component component) { return (*this)[static_cast<size_t>(component)]; }
  constexpr const T& operator[](Component component) const {
    return (*this)[static_cast<size_t>(component)];
  }
};

// How the texts of the program name a component.
struct ComponentNames {
  std::string_view label;   // on its button and before its chart captions: "X", "aux"
  std::string_view lower;   // in the tools' captions, tables and file names: "x", "aux"
  std::string_view column;  // heading its column of the time-series file: "X", "Aux"
};

inline constexpr ComponentValues<ComponentNames, Component::kVectorSum> kComponentNames = {{{
    {},
    {"X", "x", "X"},
    {"Y", "y", "Y"},
    {"Z", "z", "Z"},
    {"aux", "aux", "Aux"},
    {"sum", "sum", "Sum"},
}}};

constexpr const ComponentNames& NamesOf(Component component) { return kComponentNames[component]; }

// Records of 4 channels (X, Y, Z, aux) and of 8 (two groups of three, aux and an eighth) carry an
// auxiliary channel; no other count does, whatever a multi-trace file left in its array.
constexpr bool HasAuxChannel(int32_t numberOfChannels) {
  return numberOfChannels == 4 || numberOfChannels == 8;
}

}  // namespace tembrix
