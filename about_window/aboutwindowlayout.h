/*
 * Fixed positions and sizes of the About window's controls as left, top, width and height in
 * twips, each under a name; aboutwindow.cpp turns them into pixels with geometry(scale).
 */
#pragma once

#include "ui/layout.h"

// The About window in twips, every control relative to the client area.
namespace AboutWindowLayout {

// Only its size is used, fixing the window at 5115 by 5085 twips.
inline constexpr Placement Client{"", 0, 0, 5115, 5085};

// At 5175 twips tall, 90 more than the client area, it runs past the window's bottom edge.
inline constexpr Placement Picture{"Picture1", 0, 0, 1935, 5175};
inline constexpr Placement Credit{"Label5", 2040, 240, 2775, 615};
inline constexpr Placement Address{"Text1", 2160, 1080, 1215, 240};
// Each number and its unit share a top edge, the unit 480 twips to the right at 2520.
inline constexpr Placement Hours{"Label3", 2040, 1560, 255, 255};
inline constexpr Placement HoursUnit{"Label4", 2520, 1560, 375, 375};
inline constexpr Placement Minutes{"Label2", 2040, 2160, 255, 255};
inline constexpr Placement MinutesUnit{"Label6", 2520, 2160, 735, 375};
inline constexpr Placement Seconds{"Label1", 2040, 2880, 255, 255};
inline constexpr Placement SecondsUnit{"Label7", 2520, 2880, 615, 375};
inline constexpr Placement Disclaimer{"Label8", 2040, 3360, 2535, 975};
inline constexpr Placement OkButton{"Command1", 3840, 4440, 1095, 495};

} // namespace AboutWindowLayout
