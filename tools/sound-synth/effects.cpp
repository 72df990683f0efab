// Interface, hit and animal sounds.
#include "sounds.hpp"

namespace synth {

Buf buttonClick(Rng&) {
    Buf b(frames(0.02));
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = seconds(i);
        // The rise (0.3 ms) times the decay (2.2 ms) starts at zero, so there is no jump at onset,
        // and peaks at about 0.66 some 0.64 ms in.
        double env = (1 - std::exp(-t / 0.0003)) * std::exp(-t / 0.0022);
        b[i] = env * (std::sin(2 * kPi * 1600 * t) + 0.2 * std::sin(2 * kPi * 3200 * t));
    }
    fadeOut(b, 0.004);
    return b;
}

Buf levelFail(Rng&) {
    // C4 B3 G3, the last one sagging: a gentle "you missed it", not a buzzer.
    struct Note {
        double start, len, hz;
    };
    const Note notes[] = {{0.0, 0.22, 261.63}, {0.24, 0.22, 246.94}, {0.48, 0.34, 196.00}};
    Buf b(frames(0.9));
    Biquad lp(Band::Low, 1500, 0.8);
    // One oscillator per note, because neighbours overlap: the first note rings until 0.28 s while
    // the second starts at 0.24 s.
    Osc osc[3];
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = seconds(i), v = 0;
        for (int k = 0; k < 3; ++k) {
            const Note& n = notes[k];
            double u = t - n.start;
            if (u < 0 || u > n.len + 0.06) continue;
            double hz = n.hz;
            // Only the last note bends: over its length it sinks half a semitone, from 196 Hz to
            // about 190 Hz, with a vibrato of 0.08 semitone on top.
            if (k == 2) hz *= std::pow(2.0, (-0.5 * std::min(1.0, u / n.len) + 0.08 * std::sin(2 * kPi * 5.5 * u)) / 12);
            // Attack plus hold add up to n.len, so the gate reaches zero at n.len + 0.06, just
            // where the check above starts skipping the note.
            v += osc[k].square(hz) * gate(u, 0.006, n.len - 0.006, 0.06) * (0.75 + 0.25 * std::exp(-u / 0.08));
        }
        b[i] = lp(v);
    }
    addReverb(b, 0.45, 0.5, 0.7);
    fadeOut(b, 0.05);
    return b;
}

Buf levelComplete(Rng& r) {
    Buf b(frames(1.5));
    // Rising C major arpeggio of soft FM bells.
    const double arp[] = {72, 76, 79, 84};
    for (int k = 0; k < 4; ++k) {
        double hz = midiHz(arp[k]), t0 = 0.09 * k;
        std::size_t start = frames(t0);
        Osc car, mod;
        for (std::size_t i = 0; start + i < b.size(); ++i) {
            double t = seconds(i);
            double idx = 1.6 * std::exp(-t / 0.12);
            // The modulator runs at twice the carrier's frequency. Its depth idx decays from 1.6,
            // so each bell starts bright and mellows to nearly a plain sine.
            double v = std::sin(2 * kPi * car.ph + idx * mod.sine(hz * 2.0));
            car.advance(hz);
            b[start + i] += 0.35 * attackDecay(t, 0.004, k == 3 ? 0.55 : 0.3) * v;
        }
    }
    // Sustained chord under the top note.
    for (double note : {60.0, 64.0, 67.0, 72.0}) {
        Osc o1, o2;
        double hz = midiHz(note);
        for (std::size_t i = frames(0.3); i < b.size(); ++i) {
            double t = seconds(i) - 0.3;
            // The gate closes after 1.18 s, at 1.48 s in the clip, just inside the 1.5 s buffer.
            double env = gate(t, 0.08, 0.35, 0.75);
            // The pair detuned by 0.2 percent each way beats slowly, about once a second for the
            // 262 Hz note.
            b[i] += 0.09 * env * (o1.sine(hz * 0.998) + o2.sine(hz * 1.002) + 0.3 * std::sin(4 * kPi * hz * t));
        }
    }
    // Shimmer: short high grains from the chord, thinning out.
    for (int g = 0; g < 36; ++g) {
        // The exponent crowds grains towards the start: a draw of 0.5 lands at about 0.65 s, not
        // at the midpoint of 0.725 s.
        double t0 = 0.3 + 0.85 * std::pow(r.uni(), 1.3);
        const double tones[] = {84, 88, 91, 96, 100, 103};
        double hz = midiHz(tones[r.next() % 6]) * (1 + 0.002 * r.bi());
        addModes(b, t0, {{hz, 1, r.range(0.05, 0.15)}}, 0.05 * (1.1 - (t0 - 0.3)));
    }
    addReverb(b, 0.7, 0.3, 1.0);
    fadeOut(b, 0.25);
    return b;
}

Buf scratch(Rng& r) {
    // Two strokes of a record dragged back and forth: the pitch follows the speed of the hand.
    Buf b(frames(0.6));
    // Left at their defaults here, since both are retuned for every sample. set() changes only the
    // coefficients and keeps the filter memory, so the sweep stays continuous.
    Biquad bp1, bp2;
    Osc tone;
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = seconds(i);
        double phase = std::fmod(t, 0.3) / 0.3;
        // Speed is zero at both ends of a stroke, so the sound falls silent where the direction
        // turns. The filter centre peaks at 3150 Hz in the first stroke and 2730 Hz in the second.
        double v = std::pow(std::sin(kPi * phase), 1.5) * (t < 0.3 ? 1.0 : 0.85);
        double hz = 350 + 2800 * v;
        bp1.set(Band::Pass, hz, 3.5);
        bp2.set(Band::Pass, hz * 1.5, 5);
        double src = r.bi() + 0.6 * tone.saw(120 + 700 * v);
        b[i] = v * (bp1(src) + 0.5 * bp2(src));
    }
    fadeOut(b, 0.01);
    return b;
}

Buf alert(Rng&) {
    // 880/660 Hz, four pulses filling exactly 1.2 s: the miss pause lasts as long as this clip.
    Buf b(frames(1.2));
    Osc o;
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = seconds(i);
        int pulse = static_cast<int>(t / 0.3);
        double u = t - 0.3 * pulse;
        double hz = pulse % 2 == 0 ? 880.0 : 660.0;
        // Saved before sine() advances it, so the third and fifth harmonics stay in phase with the
        // fundamental.
        double ph = o.ph;
        double s = o.sine(hz);
        s += 0.28 * std::sin(3 * 2 * kPi * ph) + 0.12 * std::sin(5 * 2 * kPi * ph);
        // A pulse sounds for 0.246 s and leaves 54 ms of silence. That holds for the last one too,
        // so the clip ends at zero without a fade.
        b[i] = s * gate(u, 0.006, 0.22, 0.02);
    }
    return b;
}

// The 2400 and 2414 Hz modes beat 14 times a second. Dry layers come first, then the room, then
// the fade, which also brings the reverb tail down to zero at the end of the buffer.
Buf headShot(Rng& r) {
    Buf b(frames(0.9));
    // Ping of struck metal: a 2.4 kHz mode with a detuned twin for beating, plus inharmonic partials.
    addModes(b, 0.002, {{2400, 1.0, 0.32}, {2414, 0.55, 0.28}, {5560, 0.35, 0.10}, {9350, 0.18, 0.04},
                        {1430, 0.22, 0.16}, {3860, 0.25, 0.07}},
             0.45);
    addThump(b, 0, 95, 52, 0.03, 0.07, 0.9);
    addNoise(b, r, 0, Biquad(Band::Low, 3500, 0.7), 0.0003, 0.004, 0.8);
    addReverb(b, 0.5, 0.4, 0.5);
    fadeOut(b, 0.1);
    return b;
}

Buf bodyShot(Rng& r) {
    Buf b(frames(0.4));
    addThump(b, 0, 120, 70, 0.03, 0.08, 1.0);
    addNoise(b, r, 0, Biquad(Band::Low, 900, 0.7), 0.0005, 0.025, 0.9);
    addNoise(b, r, 0, Biquad(Band::Pass, 420, 1.2), 0.0005, 0.015, 0.8);
    // Clipped before the reverb, so only the dry hit is saturated. Full scale stays at 1, while a
    // sample of 0.5 rises to about 0.72.
    softClip(b, 1.6);
    addReverb(b, 0.3, 0.6, 0.25, 2000);
    fadeOut(b, 0.06);
    return b;
}

// All layers draw from the one generator r, so adding, removing or lengthening a noise layer
// changes every shard that follows.
Buf glassBreak(Rng& r) {
    Buf b(frames(0.8));
    addNoise(b, r, 0, Biquad(Band::High, 2500, 0.7), 0.0005, 0.045, 0.8);
    addNoise(b, r, 0, Biquad(Band::Pass, 5500, 1.5), 0.0005, 0.09, 0.5);
    addThump(b, 0, 180, 110, 0.02, 0.03, 0.4);
    // Shards: many short high rings, dense at the break, then the odd falling piece.
    for (int g = 0; g < 110; ++g) {
        // The power packs shards near the break: a draw of 0.5 gives about 0.15 s out of a
        // possible 0.68 s.
        double t0 = 0.68 * std::pow(r.uni(), 2.2);
        double hz = r.range(2500, 9000);
        double amp = r.range(0.3, 1.0) * std::exp(-t0 / 0.22);
        // The upper ring can be drawn as high as 24.3 kHz; addModes() skips modes from 19845 Hz
        // upwards, so some shards have a single ring.
        addModes(b, t0, {{hz, 1, r.range(0.008, 0.045)}, {hz * r.range(1.4, 2.7), 0.5, r.range(0.005, 0.02)}},
                 0.25 * amp);
        if (r.uni() < 0.3) addNoise(b, r, t0, Biquad(Band::High, 4000, 0.7), 0.0002, 0.003, 0.3 * amp);
    }
    addReverb(b, 0.5, 0.3, 0.5);
    fadeOut(b, 0.12);
    return b;
}

Buf dialogBox(Rng&) {
    Buf b(frames(0.18));
    Osc o;
    Biquad lp(Band::Low, 3000, 0.7);
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = seconds(i);
        // The pitch jumps up rather than falling: 400 Hz at the start, about 526 Hz after 8 ms,
        // then settling at 600 Hz.
        double hz = 600 - 200 * std::exp(-t / 0.008);
        double ph = o.ph;
        b[i] = lp(attackDecay(t, 0.002, 0.035) * (o.sine(hz) + 0.15 * std::sin(4 * kPi * ph)));
    }
    fadeOut(b, 0.02);
    return b;
}

Buf slowMo(Rng& r) {
    // Time stretching: a falling tone and a whoosh that follows it, with a heartbeat-like tremolo slowing down.
    Buf b(frames(2.0));
    Osc o1, o2, o3, sub;
    Biquad lp, bp;
    double lfoPh = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = seconds(i);
        // Falls from 900 Hz towards 60 Hz, passing about 369 Hz at 0.45 s. Both filters and the
        // sub tone are derived from this value, so they glide together.
        double hz = 60 + 840 * std::exp(-t / 0.45);
        lp.set(Band::Low, hz * 4, 0.9);
        bp.set(Band::Pass, hz * 2.2, 1.8);
        double tone = o1.saw(hz) + o2.saw(hz * 1.007) + o3.saw(hz * 0.993);
        double whoosh = bp(r.bi()) * 2.5;
        // The tremolo phase is summed step by step because its rate changes, from 9.5 Hz down to
        // about 2 Hz; rate times t would give the wrong speed.
        lfoPh += (8.0 * std::exp(-t / 0.7) + 1.5) / kRate;
        double trem = 0.75 + 0.25 * std::cos(2 * kPi * lfoPh);
        // Closes at 1.84 s, leaving the rest of the buffer to the reverb tail.
        double env = gate(t, 0.04, 1.1, 0.7);
        b[i] = env * trem * (0.25 * lp(tone) + 0.6 * whoosh + 0.35 * sub.sine(hz * 0.5));
    }
    addReverb(b, 0.85, 0.4, 1.2);
    fadeOut(b, 0.25);
    return b;
}

Buf stamp(Rng& r) {
    Buf b(frames(0.45));
    // The body starts 4 ms (176 samples) late, behind the click and the two short modes at time
    // zero.
    addThump(b, 0.004, 78, 45, 0.025, 0.09, 1.0);
    addNoise(b, r, 0.004, Biquad(Band::Low, 500, 0.7), 0.0005, 0.02, 0.8);
    addNoise(b, r, 0, Biquad(Band::High, 3000, 0.7), 0.0002, 0.002, 0.5);  // the click before the thump
    addModes(b, 0, {{1800, 1, 0.008}, {2650, 0.6, 0.006}}, 0.3);
    softClip(b, 1.4);
    addReverb(b, 0.3, 0.5, 0.3, 2500);
    fadeOut(b, 0.08);
    return b;
}

Buf cowMoo(Rng& r) {
    // A 150 Hz saw through a moving mouth: closed "mm", opening "oo", closing and sagging at the end.
    Buf b(frames(1.5));
    Osc o;
    Biquad f1, f2, lp(Band::Low, 2500, 0.7);
    // Keeps a reference to r and draws from it as it runs, so it shares one random stream with the
    // breath noise below.
    Drift jitter(r, 8);
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = seconds(i);
        double hz;
        // The three segments meet at 150 Hz and 142 Hz, so the pitch has no steps. Change one end
        // and its neighbour must follow; the last one bottoms out at 102 Hz at 1.35 s.
        if (t < 0.3) hz = 110 + 40 * (t / 0.3);
        else if (t < 0.9) hz = 150 - 8 * ((t - 0.3) / 0.6);
        else hz = 142 - 40 * std::min(1.0, (t - 0.9) / 0.45);
        hz *= 1 + 0.012 * std::sin(2 * kPi * 5 * t) + 0.006 * jitter();
        // The product of two ramps: it opens by 0.35 s, stays at 1 until 0.9 s and is closed again
        // at 1.4 s. It moves both formants and, further down, halves the level when shut.
        double open = std::clamp(t / 0.35, 0.0, 1.0) * std::clamp((1.4 - t) / 0.5, 0.0, 1.0);
        f1.set(Band::Pass, 300 + 350 * open, 3);
        f2.set(Band::Pass, 900 + 300 * open, 5);
        double src = o.saw(hz) + 0.08 * r.bi();
        double v = f1(src) + 0.35 * f2(src);
        b[i] = lp(v) * gate(t, 0.15, 1.0, 0.33) * (0.5 + 0.5 * open);
    }
    addReverb(b, 0.4, 0.5, 0.3);
    fadeOut(b, 0.05);
    return b;
}

Buf lionRoar(Rng& r) {
    // 90 Hz saw and breath noise, growled by fast irregular amplitude modulation, through an open "aah".
    Buf b(frames(1.8));
    Osc o, sub;
    Biquad f1, f2, f3, nb;
    Drift jitter(r, 12), rough(r, 40);
    double amPh = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = seconds(i);
        // Rises from 70 to 110 Hz in the first quarter second, then sinks to 60 Hz by 1.55 s and
        // stays there.
        double hz = t < 0.25 ? 70 + 40 * (t / 0.25) : 110 - 50 * std::min(1.0, (t - 0.25) / 1.3);
        hz *= 1 + 0.03 * jitter();
        // The growl rate wanders between 20 and 32 Hz; summing the phase keeps the modulation
        // continuous while it does.
        amPh += (26 + 6 * rough()) / kRate;
        double am = 1 - 0.6 * (0.5 + 0.5 * std::sin(2 * kPi * amPh));
        double open = std::clamp(t / 0.3, 0.0, 1.0);
        f1.set(Band::Pass, 250 + 200 * open, 2);
        f2.set(Band::Pass, 600 + 250 * open, 3);
        f3.set(Band::Pass, 1500 + 200 * open, 4);
        nb.set(Band::Pass, 650, 0.8);
        double src = o.saw(hz);
        double v = f1(src) + 0.6 * f2(src) + 0.25 * f3(src) + 0.45 * nb(r.bi());
        double env = std::min(1.0, t / 0.12) * std::exp(-std::max(0.0, t - 0.4) / 0.45);
        // The sub tone bypasses am, which dips to 0.4, so the low end holds steady under the
        // growl.
        b[i] = env * (am * v + 0.3 * sub.sine(hz * 0.5));
    }
    softClip(b, 2.0);
    addReverb(b, 0.5, 0.5, 0.35);
    fadeOut(b, 0.2);
    return b;
}

Buf deerBleat(Rng& r) {
    // A 700 Hz nasal saw with a fast bleating vibrato and matching tremolo.
    Buf b(frames(0.65));
    Osc o;
    Biquad f1, f2, lp(Band::Low, 5000, 0.7), hp(Band::High, 300, 0.7);
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = seconds(i);
        double base = t < 0.06 ? 620 + 100 * (t / 0.06) : 720 - 120 * std::clamp((t - 0.3) / 0.3, 0.0, 1.0);
        // One sine drives both pitch (3.5 percent each way) and level (0.44 to 1), so the highest
        // pitch is also the loudest point.
        double vib = std::sin(2 * kPi * 11 * t);
        double hz = base * (1 + 0.035 * vib);
        f1.set(Band::Pass, 1100, 4);
        f2.set(Band::Pass, 2400, 6);
        double src = o.saw(hz) + 0.05 * r.bi();
        // Some unfiltered source is mixed back in, keeping harmonics that the two narrow bands
        // would remove.
        double v = f1(src) + 0.6 * f2(src) + 0.25 * src;
        b[i] = lp(hp(v)) * gate(t, 0.03, 0.45, 0.15) * (0.72 + 0.28 * vib);
    }
    addReverb(b, 0.4, 0.5, 0.25);
    fadeOut(b, 0.03);
    return b;
}

Buf explosion(Rng& r) {
    Buf b(frames(2.2));
    // Blast: a sharp crack, a deep falling boom, then debris patter and a long rolling tail.
    addNoise(b, r, 0, Biquad(Band::Low, 5000, 0.7), 0.0003, 0.012, 1.0);
    // The long boom glides slowly, still near 51 Hz after 0.25 s; the second thump adds a shorter,
    // higher punch 10 ms later.
    addThump(b, 0, 90, 28, 0.25, 0.35, 1.0);
    addThump(b, 0.01, 160, 55, 0.08, 0.12, 0.6);
    addNoise(b, r, 0.005, Biquad(Band::Low, 700, 0.7), 0.002, 0.45, 0.9);
    addNoise(b, r, 0.02, Biquad(Band::Pass, 260, 0.9), 0.01, 0.8, 0.5);
    for (int g = 0; g < 40; ++g) {
        // Debris falls between 0.25 and 1.55 s, denser early on: a draw of 0.5 gives about 0.68 s.
        double t0 = 0.25 + 1.3 * std::pow(r.uni(), 1.6);
        double amp = r.range(0.1, 0.35) * std::exp(-(t0 - 0.25) / 0.7);
        addNoise(b, r, t0, Biquad(Band::Pass, r.range(900, 3200), 1.4), 0.0005, r.range(0.004, 0.015), amp);
    }
    // The layers can add up to more than 1, so they are squeezed back into range before the reverb
    // is added.
    softClip(b, 1.8);
    addReverb(b, 0.85, 0.5, 0.45, 1800);
    fadeOut(b, 0.4);
    return b;
}

Buf thunder(Rng& r) {
    Buf b(frames(3.5));
    // A near strike: the crack of the channel, then rumble rolling in from farther parts of it.
    addNoise(b, r, 0, Biquad(Band::High, 1800, 0.7), 0.001, 0.05, 0.7);
    addNoise(b, r, 0.01, Biquad(Band::Low, 900, 0.7), 0.004, 0.25, 0.8);
    for (int g = 0; g < 9; ++g) {
        // The spacing is drawn anew for each g, so rolls may overlap or swap order. The first is
        // fixed at 0.15 s and the last starts by 3.35 s, inside the buffer.
        double t0 = 0.15 + g * r.range(0.18, 0.4);
        double amp = r.range(0.35, 0.8) * std::exp(-t0 / 1.6);
        addNoise(b, r, t0, Biquad(Band::Low, r.range(120, 260), 0.8), r.range(0.05, 0.15), r.range(0.3, 0.7),
                 amp);
    }
    addThump(b, 0, 70, 35, 0.4, 0.6, 0.5);
    addReverb(b, 0.9, 0.6, 0.5, 1200);
    // Late rolls can still be sounding when the buffer ends, so this long fade is what keeps the
    // clip from stopping abruptly.
    fadeOut(b, 0.6);
    return b;
}

}  // namespace synth
