#pragma once
// A picture of the last Calculate in a dialog of its own, with Save (a PNG file, the same bytes
// skyhop-cli writes for that picture and size) and Close. It is modal to the main window and
// leaves its inputs, results and focus alone: Escape closes it, Enter does nothing.

#include <QDialog>
#include <QImage>
#include <QPointer>

#include "ui/SavePicture.h"

class QLabel;
class QPushButton;

class TPictureDialog : public QDialog {
  Q_OBJECT

public:
  // Takes the window's palette and font; deletes itself when closed.
  TPictureDialog(QWidget* window, const QString& title, const QImage& picture, TAskFileName askFileName,
                 const QString& suggestedName);

  const QImage& Picture() const { return FPicture; }

  QLabel* PictureLabel = nullptr;
  QPushButton* SaveButton = nullptr;
  QPushButton* CloseButton = nullptr;

  void done(int result) override;

private:
  QImage FPicture;
  TAskFileName FAskFileName;
  QString FSuggestedName;
  // Without a window manager nothing gives the main window back its activation.
  QPointer<QWidget> FReturnFocus;
};

// The picture's size in a dialog: its own, or as much smaller as it must be for the dialog to
// fit in the room (a screen's free area), its sides in proportion, never below 100 by 80.
QSize PictureSizeInRoom(QSize preferred, QSize room);
