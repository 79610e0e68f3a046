// JPEG pictures (the report logo) decoded with libjpeg-turbo. A file that is missing, is no JPEG,
// is cut short or is damaged gives false and a message; nothing is thrown and nothing leaks.
#pragma once

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tembrix {

// The error of a picture refused for its size.
inline constexpr const char* kPictureTooLarge = "picture too large";

bool LoadJpegFile(const std::string& path, QImage& image, std::string* error = nullptr);
bool DecodeJpeg(const uint8_t* data, size_t size, QImage& image, std::string* error = nullptr);

}  // namespace tembrix
