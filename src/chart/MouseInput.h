#pragma once
// A mouse button and the keys and buttons held with it, as a host passes them on to the chart.

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// TShiftState bits; ssDouble marks the second click of a double click.
using TShiftState = unsigned;
constexpr TShiftState ssShift = 1;
constexpr TShiftState ssAlt = 2;
constexpr TShiftState ssCtrl = 4;
constexpr TShiftState ssLeft = 8;
constexpr TShiftState ssRight = 16;
constexpr TShiftState ssMiddle = 32;
constexpr TShiftState ssDouble = 64;
