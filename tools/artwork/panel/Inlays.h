#pragma once

#include "Theme.h"

namespace tvl::artwork
{
inline constexpr Box chassisBox { 7, 92, 1009, 556 };

// The dark inlays and panes give the live labels, which are always white, their ground in every body colour.
inline constexpr Box isolateInlay { 128, 223, 590, 364 };
inline constexpr Box releaseInlay { 874, 223, 992, 392 };
inline constexpr Box padTray { 169, 368, 450, 418 };
inline constexpr Box stripTray = boxOf (Control::kzoneControl).grown (4);
inline constexpr double sceneInlayRadius = 149;
inline constexpr double sceneInlayWidth = 238;

inline constexpr Box meterPane { 34, 139, 352, 210 };
inline constexpr Box tempoPane { 444, 139, 529, 210 };

inline constexpr std::array panesInBody {
    meterPane,
    tempoPane,
    Box { 861, 196, 935, 212 },
    Box { 44, 492, 114, 508 },
    Box { 140, 492, 210, 508 },
    Box { 543, 491, 627, 507 }, // the box of the maximum's label runs far beyond its longest text
    Box { 831, 491, 908, 507 },
    Box { 531, 401, 610, 430 },
    Box { 844, 413, 992, 429 },
};

inline constexpr std::array panesInInlays { Box { 886, 265, 980, 280 }, Box { 909, 349, 955, 362 } };
} // namespace tvl::artwork
