#pragma once
// The form font and the layout's scaling. The layout is stored for 96 pixels per inch and a
// form font 13 pixels high: "Tahoma" at 11 pixels. Where Tahoma is missing, a face as high
// stands in for it, so the stored layout is used as it is.

#include <QFont>
#include <QRect>
#include <QString>
#include <utility>
#include <vector>

constexpr int DesignPixelsPerInch = 96;
constexpr int DesignTextHeight = 13;
constexpr int DesignFontPixels = 11;  // 8 points at 96 pixels per inch

// Tahoma where it is installed, else the stand-in; its height scaled to the screen's density.
QFont FormFont(int pixelsPerInch);

// True when the font is the stand-in, not Tahoma itself.
bool IsStandInFont(const QFont& font);

// A stored position and size at the measured text height: every edge is scaled by
// measured / 13 and rounded (halves away from zero), so controls that touch keep touching.
QRect ScaledToTextHeight(const QRect& stored, int textHeight);

// The stand-in is wider than Tahoma, whose widths the labels were sized to: it is narrowed,
// no further than needed, until every caption fits its width.
QFont NarrowedToFit(QFont font, const std::vector<std::pair<QString, int>>& captions);
