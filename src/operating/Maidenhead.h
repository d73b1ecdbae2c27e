#pragma once
// Maidenhead grid locators: a field of 20 by 10 degrees (A-R), a square of 2 by 1 (0-9), a
// subsquare of 5 by 2.5 minutes (A-X) and an extended square of 30 by 15 seconds (0-9).
// Longitudes here are this program's: WEST positive.

#include <string>

// A locator of 2, 4, 6 or 8 characters, letters in either case, to the centre of its area;
// false with the reason in error otherwise.
bool ParseLocator(const std::string& text, double& latitude, double& longitudeWestPositive, std::string& error);

// The locator of 2, 4, 6 or 8 characters (others give 6) of the area holding the position,
// upper-case field, lower-case subsquare. Latitude 90 and longitude 180 east fall in the last
// row and column; positions outside -90..90 or not finite give an empty text.
std::string LocatorOf(double latitude, double longitudeWestPositive, int characters = 6);
