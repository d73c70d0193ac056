#pragma once

namespace engine {

// How a tween's value follows its time.
enum class Ease { Linear, OutQuad, InOutSine, InOutExpo, InFlash };

// The share of the way that is done after a share of the time; both run from 0 to 1.
float Eased(Ease ease, float time);

}  // namespace engine
