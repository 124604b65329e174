#pragma once

#include "panel/PanelContext.h"

namespace tvl
{
/** The panel's live texts. Each is worked out afresh from the parameters and the options that are in force. */
class Captions : private PanelContext
{
public:
    explicit Captions (const PanelContext& context) : PanelContext (context) {}

    void refreshAllTexts() const;

    /** Refreshes the texts that depend on a parameter, if any do. */
    void refreshTextsOf (Param) const;

private:
    void refreshIsolatorRangeTexts() const;
    void refreshSceneFxRangeTexts() const;
    void refreshSub1Texts() const;
    void refreshReleaseTexts() const;
    void refreshSettingTexts() const;
    void updatePadLabels() const;

    CustomizeTable optionsInForce() const;
    void show (Control label, const juce::String& text) const;
};
} // namespace tvl
