#pragma once
// How the run goes on: a quit asked for (the quit button, a double back press, the device),
// a failure that makes the run end with exit code 1, and how many steps each step's worth
// of real time runs. The App reads them every frame and resets them as a run starts; they
// sit below everything that asks, so a subsystem needs no App for them.
namespace engine::runControl {

void requestQuit();
bool quitRequested();
// A service could not deliver what the command line asked for (the screenshot did not
// get written): the run ends as usual, with a failing exit code. Reported by a setup, it
// stops the run before the first scene.
void reportFailure();
bool failed();
// Runs this many steps for each step's worth of real time (watching a replay faster).
void setSpeed(int stepsPerStep);
int speed();
// A new run: no quit, no failure, normal speed.
void reset();

}  // namespace engine::runControl
