#pragma once
// A menu view: a panel that fades in when opened and out (then hides) when closed; buttons
// open and close views named in the scene data.
#include "engine/ui/fade_panel.hpp"

namespace engine {

// A view of a menu: a fade panel that opens and closes with a short fade.
class View : public FadePanel {
public:
    float fadeTime = 0.2f;
    void open();
    void close();
};

}  // namespace engine
