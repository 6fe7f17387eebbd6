#pragma once
// The scene as the screen shows it: walks the active tree in drawing order and hands each
// image and label to the canvas, under the main camera's background and shake.
namespace engine {

class Canvas;
class World;

void drawScene(Canvas& canvas, const World& world);

}  // namespace engine
