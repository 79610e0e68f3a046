#include "vcl/jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>
// The message codes: the warning of a file cut short, the errors of a picture too large.
#include <jerror.h>

namespace tembrix {

namespace {
// Pictures larger than this are refused rather than allocated: a logo has no use for more than
// 4096 x 4096 pixels, and a forged header of a few bytes may claim a gigabyte of them.
constexpr uint64_t kMaxPixels = uint64_t{1} << 24;
// What libjpeg may take for its whole-picture buffers (a progressive picture keeps all of its
// coefficients); a picture that needs more is refused, as there is no backing store to spill to.
constexpr long kMaxDecoderMemory = 64L << 20;

struct DecodeState {
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  std::jmp_buf failed{};
  char message[JMSG_LENGTH_MAX] = {};
  bool truncated = false;
};

// libjpeg cannot go on after an error: control returns to DecodeJpeg's setjmp.
[[noreturn]] void OnError(j_common_ptr info) {
  auto* state = reinterpret_cast<DecodeState*>(info->client_data);
  (*info->err->format_message)(info, state->message);
  std::longjmp(state->failed, 1);
}

// Warnings are not printed; a file cut short is noted, since libjpeg would pad it with grey.
void OnMessage(j_common_ptr info, int level) {
  auto* state = reinterpret_cast<DecodeState*>(info->client_data);
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) state->truncated = true;
}

void SetError(std::string* error, const std::string& text) {
  if (error != nullptr) *error = text;
}

// Adobe writes CMYK inverted, which is what libjpeg hands out for such files.
void CmykToRgb(const JSAMPLE* cmyk, uchar* rgb, JDIMENSION width) {
  for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, rgb += 4) {
    const int k = cmyk[3];
    rgb[0] = static_cast<uchar>(cmyk[0] * k / 255);
    rgb[1] = static_cast<uchar>(cmyk[1] * k / 255);
    rgb[2] = static_cast<uchar>(cmyk[2] * k / 255);
    rgb[3] = 255;
  }
}
}  // namespace

// Only plain data lives between setjmp and longjmp here: the decoder state is on the heap behind a
// pointer that is never changed, and the picture is the caller's.
bool DecodeJpeg(const uint8_t* data, size_t size, QImage& image, std::string* error) {
  image = QImage();
  if (data == nullptr || size == 0) {
    SetError(error, "empty file");
    return false;
  }
  const auto state = std::make_unique<DecodeState>();
  jpeg_decompress_struct* info = &state->info;
  info->err = jpeg_std_error(&state->errors);
  state->errors.error_exit = OnError;
  state->errors.emit_message = OnMessage;
  info->client_data = state.get();
  if (setjmp(state->failed) != 0) {
    const int code = state->errors.msg_code;
    jpeg_destroy_decompress(info);
    image = QImage();
    // Beyond the memory bound libjpeg would spill to a backing store, which it has none of.
    const bool tooLarge = code == JERR_NO_BACKING_STORE || code == JERR_OUT_OF_MEMORY;
    SetError(error, tooLarge ? kPictureTooLarge : state->message);
    return false;
  }
  jpeg_create_decompress(info);
  jpeg_mem_src(info, data, static_cast<unsigned long>(size));
  jpeg_read_header(info, TRUE);
  // Checked before the decoder allocates anything for the picture: a progressive picture's
  // buffers are taken when decoding starts, sized by what the frame header claims.
  if (static_cast<uint64_t>(info->image_width) * info->image_height > kMaxPixels) {
    jpeg_destroy_decompress(info);
    SetError(error, kPictureTooLarge);
    return false;
  }
  info->mem->max_memory_to_use = kMaxDecoderMemory;
  const bool cmyk = info->jpeg_color_space == JCS_CMYK || info->jpeg_color_space == JCS_YCCK;
  const bool gray = info->jpeg_color_space == JCS_GRAYSCALE;
  info->out_color_space = cmyk ? JCS_CMYK : gray ? JCS_GRAYSCALE : JCS_EXT_RGBX;
  jpeg_start_decompress(info);
  image = QImage(static_cast<int>(info->output_width), static_cast<int>(info->output_height),
                 gray ? QImage::Format_Grayscale8 : QImage::Format_RGBX8888);
  if (image.isNull()) {
    jpeg_destroy_decompress(info);
    SetError(error, kPictureTooLarge);
    return false;
  }
  JSAMPARRAY cmykRow = cmyk ? (*info->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(info),
                                                         JPOOL_IMAGE, info->output_width * 4, 1)
                            : nullptr;
  while (info->output_scanline < info->output_height) {
    uchar* line = image.scanLine(static_cast<int>(info->output_scanline));
    if (cmyk) {
      jpeg_read_scanlines(info, cmykRow, 1);
      CmykToRgb(cmykRow[0], line, info->output_width);
    } else {
      JSAMPROW row = line;
      jpeg_read_scanlines(info, &row, 1);
    }
  }
  jpeg_finish_decompress(info);
  jpeg_destroy_decompress(info);
  if (state->truncated) {
    image = QImage();
    SetError(error, "the file ends before the picture does");
    return false;
  }
  return true;
}

bool LoadJpegFile(const std::string& path, QImage& image, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    image = QImage();
    SetError(error, "cannot open " + path);
    return false;
  }
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                   std::istreambuf_iterator<char>());
  return DecodeJpeg(bytes.data(), bytes.size(), image, error);
}

}  // namespace tembrix
