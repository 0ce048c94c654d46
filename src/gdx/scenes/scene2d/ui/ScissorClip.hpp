#pragma once

namespace gdx {

class Actor;
class Batch;

// Limits drawing to a rectangle of an actor (its local coordinates, transforms included) with the
// GL scissor test; nested clips intersect. Without a stage or a current GL context (headless
// drawing) nothing is clipped and begin returns false: call end only after a true begin.
class ScissorClip {
public:
    static bool begin(const Actor& actor, Batch& batch, float x, float y, float width, float height);
    static void end(Batch& batch);
    static int depth();
};

}  // namespace gdx
