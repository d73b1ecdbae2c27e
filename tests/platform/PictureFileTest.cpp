/*
 * Writes small files into a temporary folder and checks LoadPicture against them. A PNG with
 * partly transparent pixels must load at its own size, with every pixel blended over white and
 * made fully opaque. A missing file, a file that is not an image, and a folder must each make
 * LoadPicture return false and leave the TPicture it was given as it was.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdint>
#include <vector>

#include "platform/PictureFile.h"

TEST(PictureFile, LoadsAPngWithAlphaComposedOverWhite) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QImage image(3, 2, QImage::Format_ARGB32);
  image.setPixel(0, 0, 0xFFFF0000u);
  image.setPixel(1, 0, 0xFF00FF00u);
  image.setPixel(2, 0, 0xFF0000FFu);
  image.setPixel(0, 1, 0x00123456u);  // transparent: white whatever its colour
  image.setPixel(1, 1, 0x80000000u);  // half black: 255 * 127 / 255 = 127
  image.setPixel(2, 1, 0x80FF0000u);  // half red: red stays, green and blue 127
  const QString fileName = folder.filePath("picture.png");
  ASSERT_TRUE(image.save(fileName, "PNG"));

  TPicture picture;
  ASSERT_TRUE(LoadPicture(fileName.toStdString(), picture));
  ASSERT_EQ(picture.Width(), 3);
  ASSERT_EQ(picture.Height(), 2);
  // Pixels runs row by row, left to right: the opaque top row is unchanged, then come the white
  // transparent pixel and the two half-transparent blends.
  EXPECT_EQ(picture.Pixels(), (std::vector<std::uint32_t>{0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu,
                                                          0xFF7F7F7Fu, 0xFFFF7F7Fu}));
}

TEST(PictureFile, LeavesThePictureAloneWhenTheFileCannotBeRead) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile text(folder.filePath("notes.png"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("not a picture");
  text.close();

  for (const QString& name : {folder.filePath("missing.png"), folder.filePath("notes.png"), folder.path()}) {
    SCOPED_TRACE(name.toStdString());
    // The picture starts with one known pixel, so a failed load that cleared or resized it would
    // show.
    TPicture picture(1, 1, {0xFF123456u});
    EXPECT_FALSE(LoadPicture(name.toStdString(), picture));
    EXPECT_EQ(picture.Width(), 1);
    EXPECT_EQ(picture.Pixel(0, 0), RGBColor(0x12, 0x34, 0x56));
  }
}
