/*
 * Reads and writes clipboard text and copies the clipboard's picture into a tightly packed
 * premultiplied RGBA buffer; every call goes through one helper that answers null without a GUI
 * application or off its thread.
 */
#include "platform_qt/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QThread>
#include <cstring>

namespace oxbow::platform {
namespace {

QClipboard* Clipboard() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app || QThread::currentThread() != app->thread()) return nullptr;
  return QGuiApplication::clipboard();
}

}  // namespace

std::u16string ClipboardText() {
  QClipboard* clipboard = Clipboard();
  return clipboard ? clipboard->text().toStdU16String() : std::u16string();
}

void SetClipboardText(const std::u16string& text) {
  if (QClipboard* clipboard = Clipboard()) clipboard->setText(QString::fromStdU16String(text));
}

ClipboardPicture ClipboardImage() {
  QClipboard* clipboard = Clipboard();
  if (!clipboard) return {};
  const QImage source = clipboard->image();
  // The product is taken in 64 bits so two large int sizes cannot overflow before the limit test.
  if (source.isNull() || int64_t{source.width()} * source.height() > ClipboardPicture::kMaxPixels)
    return {};
  const QImage image = source.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
  if (image.isNull()) return {};
  ClipboardPicture picture;
  picture.width = image.width();
  picture.height = image.height();
  picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
  // Rows are copied one by one at 4 bytes a pixel, because the image's scan lines may be padded
  // while the picture's rows are not.
  const size_t row_bytes = static_cast<size_t>(picture.width) * 4;
  for (int y = 0; y < picture.height; ++y)
    std::memcpy(picture.pixels.data() + static_cast<size_t>(y) * picture.width,
                image.constScanLine(y), row_bytes);
  return picture;
}

}  // namespace oxbow::platform
