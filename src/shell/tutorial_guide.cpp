/*
 * Turns the round's signals into a prompt and a marker on the belt. start connects to the session:
 * a delivery raises a count or starts the wrong-word timer, and a completed order starts the
 * closing timer. update reads those values, picks the text and moves the marker, and when the
 * closing timer runs out it destroys the guide's own object. doneFor_ chooses between the two
 * modes: below 0 the order is still running.
 */
#include "shell/tutorial_guide.hpp"

#include "conveyor/on_the_belt.hpp"
#include "conveyor/ingredients_mover.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/world.hpp"
#include "progress/first_run.hpp"
#include "progress/motion.hpp"
#include "game/game_manager.hpp"
#include "shell/tutorial_lesson.hpp"

namespace tutorial {

IngredientsMover* Guide::nextNeeded(const GameManager& gm, float screenWidth) {
    const Order* order = gm.session().currentOrder.get();
    if (!order || order->ingredients.empty() || !gm.belt) return nullptr;
    // The first match wins, so the choice rests on the order in which riding lists the items.
    for (IngredientsMover* m : onTheBelt::riding(*gm.belt, screenWidth))
        if (m->carries(order->ingredients.front())) return m;
    return nullptr;
}

void Guide::start() {
    engine::SceneObject* holder = world().findWithTag("GameController");
    gm_ = holder ? holder->get<GameManager>() : nullptr;
    GameManager* gm = gm_.get();
    if (!gm) return world().destroy(&object());
    // The handlers test a Ref to the guide, since the session may still signal after the guide has
    // destroyed itself.
    engine::Ref<Guide> self(this);
    gm->session().delivered.connect(self, [self](Ingredient::TYPE, bool right) {
        if (!self) return;
        if (right) ++self->delivered_;
        else self->wrongFor_ = Lesson::shipped().wrongSeconds;
    });
    gm->session().orderCompleted.connect(self, [self](const Order&, std::int32_t, std::int32_t) {
        // The test for below 0 keeps a second completed order from starting the countdown again.
        if (self && self->doneFor_ < 0) self->doneFor_ = Lesson::shipped().doneSeconds;
    });
    calm_ = feel::reduceMotion(world());
    if (markerAnimator) markerAnimator->setTrigger(calm_ ? "Still" : "Bob");
}

void Guide::update(float dt) {
    GameManager* gm = gm_.get();
    if (!gm) return;
    const Lesson& lesson = Lesson::shipped();
    if (doneFor_ >= 0) {
        // The guided order is done: the first game counts as taught.
        if (!taught_) firstRun::markSeen(), taught_ = true;
        follow(nullptr);
        say(lesson.done);
        // A rest of exactly 0 still counts as showing: with 4 s and frames of 0.5 s, the eighth
        // frame leaves 0 and the ninth destroys the guide.
        doneFor_ -= dt;
        if (doneFor_ < 0) world().destroy(&object());
        return;
    }
    const Order* order = gm->session().currentOrder.get();
    if (!order || order->ingredients.empty()) return follow(nullptr);
    const std::string name = Lesson::spoken(Ingredient::DATA[order->ingredients.front()].name);
    wrongFor_ = std::max(0.0f, wrongFor_ - dt);
    // The wrong word hides the step prompt until its time is out, then the prompt for the same
    // ingredient returns.
    say(wrongFor_ > 0 ? Lesson::fill(lesson.wrong, name) : lesson.step(delivered_, name));
    follow(nextNeeded(*gm, world().screenSize().x));
    // Follows a change of the setting during play; the trigger goes out when the setting flips,
    // not on each frame.
    if (markerAnimator && calm_ != feel::reduceMotion(world())) {
        calm_ = !calm_;
        markerAnimator->setTrigger(calm_ ? "Still" : "Bob");
    }
}

const std::string& Guide::saying() const {
    static const std::string none;
    return prompt ? prompt->text : none;
}

void Guide::say(const std::string& text) {
    if (engine::Label* l = prompt.get(); l && l->text != text) l->setText(text);
}

void Guide::follow(IngredientsMover* item) {
    engine::SceneObject* m = marker.get();
    if (!m) return;
    if (m->activeSelf() != (item != nullptr)) m->setActive(item != nullptr);
    if (!item) return;
    engine::Vec3 at = item->object().worldPosition();
    // The marker keeps its own z, so following an item does not change its depth.
    m->setWorldPosition({at.x, at.y, m->worldPosition().z});
}

BREW_COMPONENT(Guide, "TutorialGuide") {
    type.field("prompt", &Guide::prompt).field("marker", &Guide::marker).field("markerAnimator", &Guide::markerAnimator);
}

}  // namespace tutorial
