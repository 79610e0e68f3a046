/*
 * Wraps the application clipboard, converting between std::string and QString for text; pictures
 * go in and out as QImage.
 */
#include "vcl/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tembrix {

void SetClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::string ClipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }

void SetClipboardImage(const QImage& image) { QGuiApplication::clipboard()->setImage(image); }

QImage ClipboardImage() { return QGuiApplication::clipboard()->image(); }

}  // namespace tembrix
