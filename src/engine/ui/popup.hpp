#pragma once
// The popup facility: popup designs are prefabs under Prefabs/Popups/ ("New Item" is
// assets/Prefabs/Popups/New Item.json) whose root carries a Popup. Made by name, filled
// (label texts in label order, a content component), shown animated, and hidden animated
// by its own close control; hidden() resolves once the hide animation has finished.
#include "engine/async/promise.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/fade_panel.hpp"
#include "engine/ui/view.hpp"

#include <string>
#include <vector>

namespace engine {

class Button;
class Label;
class World;

class Popup : public Component {
public:
    // Its own close control.
    Ref<Button> closeButton;
    // What grows in and shrinks out; empty: the popup's root.
    Ref<SceneObject> panel;
    float showTime = 0.25f;
    float hideTime = 0.2f;

    // Makes a popup from its design in `world`, on top of everything; null (after a log line)
    // when unknown.
    static Popup* create(const std::string& name, World& world);

    // The labels of the design in label order (depth first, as laid out in the design).
    std::vector<Label*> labels() const;
    // Sets the label texts in label order; extra texts are ignored, extra labels keep theirs.
    void setLabels(const std::vector<std::string>& texts);
    template <class T>
    T* content() const {
        return object().getInChildren<T>();
    }

    void show();
    void hide();
    bool isShowing() const { return showing_; }
    bool isHiding() const { return hiding_; }
    // Resolves when the hide animation has finished (the popup is then destroyed).
    Promise hidden() const { return hidden_; }
    // The first popup of the world (in the order they were made) that is shown and not
    // on its way out; null when none. Kept in a list, so asking costs no tree walk.
    static Popup* firstOpen(const World& world);

    void awake() override;

private:
    SceneObject& panelObject() const;
    FadePanel& fader();
    Promise hidden_;
    bool showing_ = false;
    bool hiding_ = false;
};

}  // namespace engine
