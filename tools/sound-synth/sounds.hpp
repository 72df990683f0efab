// Every generated sound. Effects are mono buffers at kRate; music is interleaved stereo.
#pragma once

#include "dsp.hpp"

namespace synth {

// Interface and feedback voices of the sound manager.
Buf buttonClick(Rng& r);
Buf levelFail(Rng& r);
Buf levelComplete(Rng& r);
Buf scratch(Rng& r);
Buf alert(Rng& r);
Buf headShot(Rng& r);
Buf bodyShot(Rng& r);
Buf glassBreak(Rng& r);
Buf dialogBox(Rng& r);
Buf bulletTimeShot(Rng& r);
Buf slowMo(Rng& r);
Buf stamp(Rng& r);
Buf cowMoo(Rng& r);
Buf lionRoar(Rng& r);
Buf deerBleat(Rng& r);

// Sounds carried by level objects.
Buf explosion(Rng& r);
Buf thunder(Rng& r);

// Weapons: gun 1..5 sniper rifles, 6..8 assault rifles.
Buf gunFire(int gun, Rng& r);
Buf gunReload(Rng& r);
Buf gunReloadLast(Rng& r);
Buf gunEmptyClick(Rng& r);
Buf gunReady(Rng& r);

// Seamless stereo loops (interleaved L R); the frame count is the exact loop length.
Buf menuMusic(Rng& r);
Buf gameplayMusic(Rng& r);

}  // namespace synth
