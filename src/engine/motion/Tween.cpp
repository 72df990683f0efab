/*
 * Maps tween progress t from 0 to 1 onto eased progress; every curve gives 0 at 0 and 1 at 1.
 */
#include "engine/motion/Tween.h"

namespace engine {

float applyEase(Ease ease, float t) {
    switch (ease) {
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::Linear:
            break;
    }
    return t;
}

}  // namespace engine
