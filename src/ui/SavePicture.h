#pragma once
// Saving a picture that the window shows as a PNG file the user names, written as skyhop-cli
// writes its pictures: whole, under a temporary name that then takes the file's.

#include <QImage>
#include <QString>
#include <functional>

class QWidget;

// Asks where to save: the file name, or empty when the user cancels. The window asks with a
// file dialog; tests answer themselves.
using TAskFileName = std::function<QString(QWidget* parent, const QString& suggested)>;

// The file dialog for a PNG file; ".png" is added to a name typed without a suffix.
QString AskPngFileName(QWidget* parent, const QString& suggested);

// Writes the picture as PNG to the file that ask names. A failure shows the failure box, owned
// by owner, and changes nothing else. True when written.
bool SavePicture(QWidget* owner, const QImage& picture, const TAskFileName& ask, const QString& suggested);
