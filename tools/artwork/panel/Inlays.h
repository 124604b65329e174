#pragma once

#include "Theme.h"

namespace tvl::artwork
{
inline constexpr Box chassisBox { 7, 92, 1009, 556 };

// The dark inlays and panes give the live labels, which are always white, their ground in every body colour.
inline constexpr Box isolateInlay { 128, 223, 640, 364.5 }; ///< the platter takes a bite out of this
inline constexpr Box releaseInlay { 850, 223, 992, 387 };   ///< and out of this
inline constexpr Box subKnobInlay { 530.5, 396, 992, 514 }; ///< the platter lies on this
inline constexpr Box padTray { 169, 368, 450, 418 };
inline constexpr Box stripTray = boxOf (Control::kzoneControl).grown (4);
inline constexpr double platterRadius = 152;

inline constexpr Box meterPane { 34, 139, 352, 210 };
inline constexpr Box tempoPane { 444, 139, 529, 210 };
inline constexpr Box settingPane { 860, 196, 934, 212 };
inline constexpr Box levelRangePane { 44, 492, 114, 508 };
inline constexpr Box pitchRangePane { 139, 492, 212, 508 };
inline constexpr std::array panes { meterPane, tempoPane, settingPane, levelRangePane, pitchRangePane };
} // namespace tvl::artwork
