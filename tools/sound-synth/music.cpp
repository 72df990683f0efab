// The two music loops.
//
// Notes are written into circular stereo buses whose length is the loop, so a release that runs past the
// end lands at the start. The echo and the room then run over the loop twice and only the second pass is
// kept: their state at the loop start is exactly what the loop's own end leaves behind, so the file
// repeats without a seam and its loop points are its first and last frame.
#include "sounds.hpp"

namespace synth {

namespace {

struct Pan {  // equal-power, -1 left .. 1 right
    double l, r;
    Pan(double p) {
        double a = (std::clamp(p, -1.0, 1.0) + 1) * kPi / 4;
        l = std::cos(a);
        r = std::sin(a);
    }
};

struct Bus {
    std::size_t n;
    Buf l, r;
    explicit Bus(std::size_t frames) : n(frames), l(frames, 0.0), r(frames, 0.0) {}
    void add(std::size_t i, double v, Pan p) {
        i %= n;
        l[i] += v * p.l;
        r[i] += v * p.r;
    }
};

struct Mix {
    Bus dry, room, echo;  // straight out, reverb send, echo send
    Rng& rng;
    Mix(std::size_t n, Rng& r) : dry(n), room(n), echo(n), rng(r) {}
    void out(std::size_t i, double v, Pan pan, double toRoom, double toEcho = 0) {
        dry.add(i, v, pan);
        if (toRoom) room.add(i, v * toRoom, pan);
        if (toEcho) echo.add(i, v * toEcho, pan);
    }
};

// Warm pad: three detuned saws spread across the field, through a slowly breathing low-pass.
void pad(Mix& m, std::size_t at, double dur, double note, double vel, double pan, double bright, double attack,
         double release, double trem = 0) {
    const double detune[3] = {-0.09, 0.0, 0.085}, spread[3] = {-0.45, 0.0, 0.45};
    for (int v = 0; v < 3; ++v) {
        Osc o;
        Biquad lp;
        Pan where(pan + spread[v]);
        double hz = midiHz(note + detune[v]), lfo0 = m.rng.uni();
        std::size_t len = frames(dur + release);
        for (std::size_t i = 0; i < len; ++i) {
            double t = seconds(i);
            if (i % 32 == 0) lp.set(Band::Low, bright * (1 + 0.35 * std::sin(2 * kPi * (0.13 * t + lfo0))), 0.8);
            double env = gate(t, attack, std::max(0.0, dur - attack), release);
            if (trem) env *= 1 - trem * (0.5 + 0.5 * std::sin(2 * kPi * 5.5 * t + v));
            m.out(at + i, vel * env * lp(o.saw(hz)) / 3, where, 0.55);
        }
    }
}

// Soft electric-piano bell: phase modulation whose index dies away faster than the tone.
void bell(Mix& m, std::size_t at, double note, double vel, Pan pan, double tau = 0.9) {
    Osc car, mod;
    double hz = midiHz(note);
    std::size_t len = frames(tau * 6);
    for (std::size_t i = 0; i < len; ++i) {
        double t = seconds(i);
        double idx = 1.3 * std::exp(-t / 0.25);
        double v = std::sin(2 * kPi * car.ph + idx * mod.sine(hz));
        car.advance(hz);
        m.out(at + i, vel * attackDecay(t, 0.003, tau) * v, pan, 0.4, 0.35);
    }
}

void bass(Mix& m, std::size_t at, double dur, double note, double vel) {
    Osc o1, o2;
    Biquad lp(Band::Low, 320, 0.7);
    double hz = midiHz(note);
    std::size_t len = frames(dur + 0.6);
    for (std::size_t i = 0; i < len; ++i) {
        double t = seconds(i);
        double v = o1.sine(hz) + 0.25 * lp(o2.saw(hz));
        m.out(at + i, vel * gate(t, 0.12, dur, 0.6) * v, 0, 0.08);
    }
}

// Pitched drum: a falling sine with a breath of low noise on the stroke.
void drum(Mix& m, std::size_t at, double from, double to, double drop, double tau, double vel, Pan pan,
          double toRoom) {
    Osc o;
    Biquad lp(Band::Low, 350, 0.7);
    std::size_t len = frames(tau * 7);
    for (std::size_t i = 0; i < len; ++i) {
        double t = seconds(i);
        double v = attackDecay(t, 0.002, tau) * o.sine(to + (from - to) * std::exp(-t / drop));
        v += 0.6 * attackDecay(t, 0.001, 0.025) * lp(m.rng.bi());
        m.out(at + i, vel * v, pan, toRoom);
    }
}

void hat(Mix& m, std::size_t at, double vel, Pan pan) {
    Biquad hp1(Band::High, 7000, 0.7), hp2(Band::High, 7000, 0.7);
    std::size_t len = frames(0.1);
    for (std::size_t i = 0; i < len; ++i)
        m.out(at + i, vel * attackDecay(seconds(i), 0.0005, 0.012) * hp2(hp1(m.rng.bi())), pan, 0.15);
}

void rim(Mix& m, std::size_t at, double vel, Pan pan) {
    Buf b(frames(0.12));
    addModes(b, 0, {{1700, 1, 0.02}, {820, 0.6, 0.03}}, 1);
    addNoise(b, m.rng, 0, Biquad(Band::Pass, 2200, 1.2), 0.0003, 0.006, 1.2);
    for (std::size_t i = 0; i < b.size(); ++i) m.out(at + i, vel * b[i], pan, 0.3);
}

// Tight pulse bass: saw and square under a plucked filter, accented by velocity.
void pulse(Mix& m, std::size_t at, double dur, double note, double vel) {
    Osc o1, o2;
    Biquad lp;
    double hz = midiHz(note);
    std::size_t len = frames(dur + 0.05);
    for (std::size_t i = 0; i < len; ++i) {
        double t = seconds(i);
        if (i % 16 == 0) lp.set(Band::Low, 160 + 1500 * vel * std::exp(-t / 0.06), 2.0);
        double v = o1.saw(hz) + 0.5 * o2.square(hz * 0.5);
        m.out(at + i, vel * gate(t, 0.003, dur * 0.7, 0.04) * lp(v), 0, 0.1);
    }
}

void pluck(Mix& m, std::size_t at, double note, double vel, Pan pan) {
    Osc o;
    Biquad lp;
    double hz = midiHz(note);
    std::size_t len = frames(1.2);
    for (std::size_t i = 0; i < len; ++i) {
        double t = seconds(i);
        if (i % 16 == 0) lp.set(Band::Low, 600 + 4000 * std::exp(-t / 0.05), 1.0);
        m.out(at + i, vel * attackDecay(t, 0.002, 0.22) * lp(o.saw(hz)), pan, 0.35, 0.35);
    }
}

// Echo (ping-pong, darkened in its feedback) and room, run over the loop twice; returns interleaved L R.
Buf finish(Mix& m, std::size_t echoDelay, double echoFeedback, double roomSize, double roomWet) {
    const std::size_t n = m.dry.n;
    Buf dl(echoDelay, 0.0), dr(echoDelay, 0.0);
    std::size_t di = 0;
    OnePole darkL(2500), darkR(2500);
    Reverb rvL(roomSize, 0.5, 0), rvR(roomSize, 0.5, 23);
    Buf out(2 * n);
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < n; ++i) {
            double in = 0.5 * (m.echo.l[i] + m.echo.r[i]);
            double el = dl[di], er = dr[di];
            dl[di] = in + darkR(er) * echoFeedback;
            dr[di] = darkL(el) * echoFeedback;
            if (++di == echoDelay) di = 0;
            double send = 0.5 * (m.room.l[i] + m.room.r[i]) + 0.3 * (el + er);
            double wl = rvL(send + 0.3 * m.room.l[i]), wr = rvR(send + 0.3 * m.room.r[i]);
            if (pass == 1) {
                out[2 * i] = m.dry.l[i] + el + roomWet * wl;
                out[2 * i + 1] = m.dry.r[i] + er + roomWet * wr;
            }
        }
    }
    return out;
}

}  // namespace

Buf menuMusic(Rng& r) {
    // D minor, 120 bpm, sixteen bars (32 s): two bars per chord, pads, a low drum and a few bells.
    const std::size_t beat = kRate / 2, bar = 4 * beat;
    struct Chord {
        std::vector<double> pad;
        double bass;
    };
    const Chord chords[8] = {{{62, 65, 69}, 38},     {{58, 62, 65, 69}, 34}, {{60, 65, 69}, 41},
                             {{60, 64, 67, 74}, 36}, {{62, 65, 69}, 38},     {{62, 67, 70}, 43},
                             {{62, 65, 70}, 46},     {{61, 64, 69}, 45}};
    Mix m(16 * bar, r);
    for (int c = 0; c < 8; ++c) {
        const Chord& ch = chords[c];
        std::size_t at = c * 2 * bar;
        for (std::size_t k = 0; k < ch.pad.size(); ++k)
            pad(m, at, 4.0, ch.pad[k], 0.2, -0.3 + 0.6 * k / (ch.pad.size() - 1.0), 1100, 1.2, 1.8);
        bass(m, at, 3.6, ch.bass, 0.35);
        // Bells on chord tones an octave up: falling in the first half, rising in the second.
        std::vector<double> up = {ch.pad[0] + 12, ch.pad[1] + 12, ch.pad[2] + 12};
        if (c < 4) {
            const double when[] = {0, 1.5, 3, 6};
            const int which[] = {2, 1, 0, 1};
            for (int k = 0; k < 4; ++k) bell(m, at + frames(when[k] * 0.5), up[which[k]], 0.14, k % 2 ? 0.35 : -0.35);
        } else {
            const double when[] = {0, 1.5, 3, 4.5, 6};
            const int which[] = {0, 1, 2, 1, 2};
            for (int k = 0; k < 5; ++k)
                bell(m, at + frames(when[k] * 0.5), up[which[k]] + (k == 4 ? 12 : 0), 0.12, k % 2 ? 0.35 : -0.35);
        }
    }
    for (int b = 0; b < 16; ++b) {
        drum(m, b * bar, 90, 48, 0.04, 0.35, 0.5, 0, 0.3);
        if (b % 2 == 1) drum(m, b * bar + 7 * beat / 2, 90, 50, 0.04, 0.3, 0.2, 0, 0.3);
    }
    return finish(m, 3 * beat, 0.45, 0.88, 0.9);
}

Buf gameplayMusic(Rng& r) {
    // E minor, 90 bpm, eight bars (21.3 s): a driving pulse bass, trembling strings, an off-beat pluck
    // figure and tight drums, with a tom fill leading back into the top.
    const std::size_t beat = kRate * 60 / 90, bar = 4 * beat, eighth = beat / 2;
    struct Chord {
        std::vector<double> pad;
        double bass;
        double motif[4];
    };
    const Chord chords[4] = {{{64, 67, 71}, 40, {71, 72, 71, 67}},
                             {{64, 67, 72}, 36, {72, 71, 67, 64}},
                             {{64, 69, 72}, 33, {72, 76, 72, 69}},
                             {{63, 66, 71}, 35, {71, 75, 78, 75}}};
    const double oct[8] = {0, 0, 12, 0, 0, 12, 0, 0}, acc[8] = {1, 0.55, 0.8, 0.55, 0.9, 0.55, 0.8, 0.6};
    Mix m(8 * bar, r);
    for (int c = 0; c < 4; ++c) {
        const Chord& ch = chords[c];
        std::size_t at = c * 2 * bar;
        for (std::size_t k = 0; k < ch.pad.size(); ++k)
            pad(m, at, 2 * 4 * 60.0 / 90, ch.pad[k], 0.22, -0.4 + 0.4 * k, 1400, 0.6, 1.2, 0.25);
        for (int b = 0; b < 2; ++b) {
            std::size_t barAt = at + b * bar;
            for (int e = 0; e < 8; ++e) pulse(m, barAt + e * eighth, 0.3, ch.bass + oct[e], 0.26 * acc[e]);
            for (int q = 0; q < 4; ++q)
                pluck(m, barAt + q * beat + eighth, ch.motif[q] + (b == 1 && q == 3 ? 12 : 0), 0.1, q % 2 ? 0.4 : -0.4);
        }
        if (c >= 2) pad(m, at, 2 * 4 * 60.0 / 90, ch.pad[2] + 12, 0.09, 0.2, 2200, 1.0, 1.0, 0.3);
    }
    for (int b = 0; b < 8; ++b) {
        std::size_t at = b * bar;
        drum(m, at, 120, 48, 0.025, 0.18, 0.45, 0, 0.1);
        drum(m, at + 2 * beat, 120, 48, 0.025, 0.18, 0.38, 0, 0.1);
        if (b % 4 == 3 && b != 7) drum(m, at + 11 * beat / 4, 120, 48, 0.025, 0.15, 0.3, 0, 0.1);
        rim(m, at + beat, 0.12, 0.15);
        rim(m, at + 3 * beat, 0.12, 0.15);
        for (int e = 1; e < 8; e += 2) hat(m, at + e * eighth, 0.12, 0.3);
        hat(m, at + 15 * beat / 4, 0.05, 0.3);
        if (b == 7) {
            const double toms[4] = {170, 150, 130, 110};
            for (int k = 0; k < 4; ++k) drum(m, at + 3 * beat + k * beat / 4, toms[k] * 1.4, toms[k], 0.03, 0.2, 0.3, -0.3 + 0.2 * k, 0.3);
        }
    }
    return finish(m, 3 * eighth, 0.35, 0.7, 0.6);
}

}  // namespace synth
