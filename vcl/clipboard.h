// The system clipboard: text and pictures.
#pragma once

#include <QImage>
#include <string>

namespace tembrix {

void SetClipboardText(const std::string& text);
std::string ClipboardText();
void SetClipboardImage(const QImage& image);
QImage ClipboardImage();

}  // namespace tembrix
