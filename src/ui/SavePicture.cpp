/*
 * Asks for a file name through a pluggable function, encodes the image as PNG and writes it with
 * ReplaceFileContents. Each failure is reported in a box owned by owner.
 */
#include "ui/SavePicture.h"

#include <QFile>
#include <QFileDialog>
#include <optional>
#include <string>

#include "base/ReplaceFile.h"
#include "platform/FailureDisplay.h"
#include "platform/ImageDevice.h"
#include "platform/PicturePng.h"

QString AskPngFileName(QWidget* parent, const QString& suggested)
{
  QFileDialog dialog(parent, "Save Picture", suggested, "PNG pictures (*.png)");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("png");
  // A cancel, or an accept with no file, returns empty, and SavePicture treats that as a cancel
  // with no box.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return {};
  return dialog.selectedFiles().first();
}

bool SavePicture(QWidget* owner, const QImage& picture, const TAskFileName& ask, const QString& suggested)
{
  const QString name = ask(owner, suggested);
  if (name.isEmpty())
    return false;
  const std::string path = QFile::encodeName(name).toStdString();
  // A null image skips encoding and is reported like a failed encoding.
  const std::optional<std::string> png = picture.isNull() ? std::nullopt : EncodePng(PixelImageOf(picture));
  if (!png) {
    ShowFailure(owner, "Not enough memory for a " + std::to_string(picture.width()) + "x" +
                           std::to_string(picture.height()) + " picture");
    return false;
  }
  if (const TReplaceResult written = ReplaceFileContents(path, *png); written.Error) {
    ShowFailure(owner, "Cannot write '" + name.toStdString() + "': " + written.Reason);
    return false;
  }
  return true;
}
