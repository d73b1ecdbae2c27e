/*
 * Shows one image in a fixed-size dialog with Save and Close. Save passes the kept image, the ask
 * function and the suggested name to SavePicture, and Close rejects. done hands activation back to
 * the window and focus to the widget that held it when the dialog was built.
 */
#include "ui/PictureDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

TPictureDialog::TPictureDialog(QWidget* window, const QString& title, const QImage& picture,
                               TAskFileName askFileName, const QString& suggestedName)
    : QDialog(window), FPicture(picture), FAskFileName(std::move(askFileName)), FSuggestedName(suggestedName),
      FReturnFocus(window->focusWidget())
{
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(title);
  setPalette(window->palette());
  setFont(window->font());

  PictureLabel = new QLabel(this);
  PictureLabel->setPixmap(QPixmap::fromImage(FPicture));
  SaveButton = new QPushButton("Save", this);
  CloseButton = new QPushButton("Close", this);
  // Neither is pressed by Enter: a key meant for the main window must not save or close.
  for (QPushButton* button : {SaveButton, CloseButton}) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }
  connect(SaveButton, &QPushButton::clicked, this,
          [this] { SavePicture(this, FPicture, FAskFileName, FSuggestedName); });
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(SaveButton);
  buttons->addWidget(CloseButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PictureLabel);
  layout->addLayout(buttons);
  // The dialog's size follows the label's pixmap and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TPictureDialog::done(int result)
{
  QDialog::done(result);
  if (QWidget* window = parentWidget()) {
    window->activateWindow();
    if (FReturnFocus)
      FReturnFocus->setFocus(Qt::ActiveWindowFocusReason);
  }
}

QSize PictureSizeInRoom(QSize preferred, QSize room)
{
  // The frame, the margins and the buttons take this much.
  const QSize picture = room - QSize(80, 140);
  const double scale = std::min({1.0, double(picture.width()) / preferred.width(),
                                 double(picture.height()) / preferred.height()});
  // Room smaller than the allowance makes the scale negative, and the minimums then give 100x80.
  return {std::max(100, int(preferred.width() * scale)), std::max(80, int(preferred.height() * scale))};
}
