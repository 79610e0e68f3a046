#include "vcl/jpeg.h"

#include <gtest/gtest.h>
#include <jpeglib.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

namespace tembrix {
namespace {

// A width x height JPEG of one colour, written with libjpeg.
std::vector<uint8_t> EncodeJpeg(int width, int height, uint8_t r, uint8_t g, uint8_t b,
                                bool progressive = false) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  if (progressive) {
    // Colour at full resolution: the largest coefficient buffers a picture of this size can take.
    info.comp_info[0].h_samp_factor = 1;
    info.comp_info[0].v_samp_factor = 1;
    jpeg_simple_progression(&info);
  }
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row;
  for (int x = 0; x < width; ++x) row.insert(row.end(), {r, g, b});
  while (info.next_scanline < info.image_height) {
    JSAMPROW line = row.data();
    jpeg_write_scanlines(&info, &line, 1);
  }
  jpeg_finish_compress(&info);
  std::vector<uint8_t> bytes(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return bytes;
}

TEST(Jpeg, DecodesAFileIntoAPicture) {
  const std::vector<uint8_t> bytes = EncodeJpeg(40, 24, 200, 30, 60);
  QTemporaryDir temp;
  const std::string path = temp.filePath("logo.jpg").toStdString();
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));

  QImage image;
  std::string error;
  ASSERT_TRUE(LoadJpegFile(path, image, &error)) << error;
  EXPECT_EQ(image.size(), QSize(40, 24));
  const QColor centre = image.pixelColor(20, 12);
  // JPEG is lossy: a few levels of difference are its compression, not a fault.
  EXPECT_NEAR(centre.red(), 200, 4);
  EXPECT_NEAR(centre.green(), 30, 4);
  EXPECT_NEAR(centre.blue(), 60, 4);
}

TEST(Jpeg, BrokenInputIsReportedNotThrown) {
  const std::vector<uint8_t> good = EncodeJpeg(64, 64, 10, 20, 30);
  const std::vector<uint8_t> truncated(good.begin(), good.begin() + good.size() / 2);
  const std::vector<uint8_t> noJpeg = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0};
  const std::vector<uint8_t> headerOnly(good.begin(), good.begin() + 2);
  for (const std::vector<uint8_t>* bytes : {&truncated, &noJpeg, &headerOnly}) {
    QImage image(4, 4, QImage::Format_RGB32);
    std::string error;
    EXPECT_FALSE(DecodeJpeg(bytes->data(), bytes->size(), image, &error));
    EXPECT_TRUE(image.isNull());
    EXPECT_FALSE(error.empty());
  }
  QImage image;
  EXPECT_FALSE(DecodeJpeg(nullptr, 0, image));
  EXPECT_FALSE(LoadJpegFile("/nonexistent/logo.jpg", image));
}

// A small picture whose frame header claims `width` x `height`.
std::vector<uint8_t> ForgedJpeg(bool progressive, uint16_t width, uint16_t height) {
  std::vector<uint8_t> forged = EncodeJpeg(16, 16, 10, 20, 30, progressive);
  const uint8_t frameMarker = progressive ? 0xC2 : 0xC0;
  // The frame header, found by walking the segments: marker, length, precision, then height and
  // width.
  size_t frame = 2;
  while (frame + 4 < forged.size() && forged[frame + 1] != frameMarker) {
    frame += 2 + (forged[frame + 2] << 8 | forged[frame + 3]);
  }
  EXPECT_LT(frame + 8, forged.size());
  if (frame + 8 >= forged.size()) return {};
  for (const auto& [at, value] : {std::pair{frame + 5, height}, std::pair{frame + 7, width}}) {
    forged[at] = static_cast<uint8_t>(value >> 8);
    forged[at + 1] = static_cast<uint8_t>(value & 0xFF);
  }
  return forged;
}

TEST(Jpeg, AFrameHeaderClaimingAHugePictureIsRefusedBeforeDecoding) {
  // Beyond the pixel limit, and within it but beyond what a progressive picture's coefficients
  // may take: neither is allocated.
  const struct {
    bool progressive;
    uint16_t width, height;
  } cases[] = {{false, 16384, 16384}, {true, 16384, 16384}, {true, 4000, 4000}};
  for (const auto& forge : cases) {
    const std::vector<uint8_t> forged = ForgedJpeg(forge.progressive, forge.width, forge.height);
    QImage image;
    std::string error;
    EXPECT_FALSE(DecodeJpeg(forged.data(), forged.size(), image, &error)) << forge.width;
    EXPECT_TRUE(image.isNull());
    EXPECT_EQ(error, kPictureTooLarge) << forge.width;
  }
}

}  // namespace
}  // namespace tembrix
