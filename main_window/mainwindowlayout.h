#pragma once

#include "core/scale.h"
#include "ui/layout.h"

// The main window in twips. The source frame, the input box, the Calculate button and the target
// frame lie in the client area; the source buttons lie in the source frame, and the target
// buttons and the result in the target frame. The source frame's origin is the client area's, so
// the source buttons and the Calculate button stand where the window's own layout put them.
namespace MainWindowLayout {

inline constexpr Placement Client{"", 0, 0, 4980, 5100};

inline constexpr Placement SourceFrame{"Frame2", 0, 0, 4935, 2415};
inline constexpr Placement Input{"Text1", 240, 480, 975, 735};
inline constexpr Placement CalculateButton{"Command1", 240, 1560, 1095, 615};
inline constexpr Placement SourceButtons[ScaleCount] = {
    {"Option1", 1920, 360, 2655, 255},
    {"Option2", 1920, 840, 2775, 255},
    {"Option3", 1920, 1320, 2775, 255},
    {"Option4", 1920, 1800, 2775, 255},
};

inline constexpr Placement TargetFrame{"Frame1", 0, 2640, 4935, 2295};
inline constexpr Placement TargetButtons[ScaleCount] = {
    {"Option8", 120, 360, 2655, 255},
    {"Option7", 120, 840, 2775, 255},
    {"Option6", 120, 1320, 2775, 255},
    {"Option5", 120, 1800, 2775, 255},
};
inline constexpr Placement Result{"Label1", 3000, 720, 1815, 495};

} // namespace MainWindowLayout
