#pragma once
// What an object shows in the browser build instead of the desktop's: another text for
// its label (the keys hint), or nothing at all (a switch the page cannot honour); and
// what a device without a share dialog or a motor does not show.
// Applied once when the object wakes; on the desktop it does nothing.
#include <string>

#include "engine/scene/component.hpp"

class PlatformVariant : public engine::Component {
  public:
    // The label's text in the browser; empty keeps the desktop's.
    std::string browserText;
    // Hidden in the browser.
    bool desktopOnly = false;
    // Hidden wherever the device cannot share (a browser without a share dialog).
    bool needsShare = false;
    // Hidden wherever the device cannot buzz (a desktop, an iPhone's browser).
    bool needsVibration = false;

    void awake() override;
};
