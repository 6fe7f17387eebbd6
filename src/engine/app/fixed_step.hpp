#pragma once
// Turns real frame times into whole simulation steps of one fixed length, so a game runs the
// same at any frame rate: what is left of a frame waits for the next one, and after a long
// stall only a bounded number of steps is caught up (the rest of the stall is dropped).
namespace engine {

class FixedStep {
public:
    // Catching up more than this in one frame would only make the next frame longer.
    static constexpr int kMaxCatchUp = 8;

    explicit FixedStep(float step) : step_(step) {}
    float step() const { return step_; }
    // How many steps the frame that just took `seconds` of real time runs (0 on a display
    // faster than the step).
    int stepsFor(double seconds);

private:
    float step_;
    double banked_ = 0;
};

}  // namespace engine
