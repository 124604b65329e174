#pragma once

#include "panel/PanelContext.h"

namespace tvl
{
/** The LINK key and the CONNECT lamp. */
class LinkDisplay : private PanelContext
{
public:
    /** Also brings a connected unit up to date, without waiting for it. */
    explicit LinkDisplay (const PanelContext&);

    /** Shows the link as it stands. If that changes isLive(), the editor is repainted. */
    void refresh();

    /** This instance has the unit, or is asking for it. */
    bool isLive() const { return live; }

private:
    UnitLink& link = manager.link;
    juce::Button& linkKey = controls.get<juce::Button> (Control::linkButton);
    bool live = false;
};
} // namespace tvl
