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

    /** Shows whether the link can be used. The key keeps its light until the session ends. If that changes isLive(),
        the editor is repainted.
    */
    void refresh();

    /** The unit has said who owns it. From now on the key is lit only if that is this instance. */
    void showOwnership();

    /** This instance has the unit, or is asking for it. */
    bool isLive() const { return live; }

private:
    UnitLink& link = manager.link;
    juce::Button& linkKey = controls.get<juce::Button> (Control::linkButton);
    bool live = false;
};
} // namespace tvl
