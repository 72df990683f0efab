// Small, deterministic building blocks for the sound generator: noise, oscillators, filters, envelopes,
// a Freeverb-style room and helpers for mono buffers. Everything runs in double precision at one rate.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace synth {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Buf = std::vector<double>;

inline std::size_t frames(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kRate)); }
inline double dbToGain(double db) { return std::pow(10.0, db / 20.0); }
inline double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// splitmix64: the standard library's distributions differ between implementations, this does not.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : s_(seed) {}
    static Rng named(std::string_view name) {
        std::uint64_t h = 1469598103934665603ull;  // FNV-1a: each sound gets its own stream, order-independent
        for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return Rng(h);
    }
    std::uint64_t next() {
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uni() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double bi() { return uni() * 2.0 - 1.0; }
    double range(double a, double b) { return a + (b - a) * uni(); }

private:
    std::uint64_t s_;
};

// Band-limited oscillators (polyBLEP), so sweeps and high notes do not alias into hiss.
inline double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

struct Osc {
    double ph = 0.0;
    void advance(double hz) {
        ph += hz / kRate;
        ph -= std::floor(ph);
    }
    double sine(double hz) {
        double v = std::sin(2.0 * kPi * ph);
        advance(hz);
        return v;
    }
    double saw(double hz) {
        double dt = hz / kRate;
        double v = 2.0 * ph - 1.0 - polyBlep(ph, dt);
        advance(hz);
        return v;
    }
    double square(double hz) {
        double dt = hz / kRate;
        double v = ph < 0.5 ? 1.0 : -1.0;
        v += polyBlep(ph, dt);
        double p2 = ph + 0.5;
        v -= polyBlep(p2 - std::floor(p2), dt);
        advance(hz);
        return v;
    }
};

enum class Band { Low, High, Pass, Peak, HighShelf };

// RBJ biquad, transposed direct form II. Pass is the constant 0 dB peak band-pass; shelves use q 0.707.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
    Biquad() = default;
    Biquad(Band type, double hz, double q, double gainDb = 0.0) { set(type, hz, q, gainDb); }
    void set(Band type, double hz, double q, double gainDb = 0.0) {
        hz = std::clamp(hz, 10.0, kRate * 0.45);
        double w = 2.0 * kPi * hz / kRate, c = std::cos(w), s = std::sin(w), al = s / (2.0 * q);
        double a0 = 1.0 + al;
        switch (type) {
        case Band::Low: b0 = (1 - c) / 2; b1 = 1 - c; b2 = (1 - c) / 2; a1 = -2 * c; a2 = 1 - al; break;
        case Band::High: b0 = (1 + c) / 2; b1 = -(1 + c); b2 = (1 + c) / 2; a1 = -2 * c; a2 = 1 - al; break;
        case Band::Pass: b0 = al; b1 = 0; b2 = -al; a1 = -2 * c; a2 = 1 - al; break;
        case Band::Peak: {
            double A = std::pow(10.0, gainDb / 40.0);
            b0 = 1 + al * A; b1 = -2 * c; b2 = 1 - al * A; a0 = 1 + al / A; a1 = -2 * c; a2 = 1 - al / A;
            break;
        }
        case Band::HighShelf: {
            double A = std::pow(10.0, gainDb / 40.0), sa = 2 * std::sqrt(A) * al;
            b0 = A * ((A + 1) + (A - 1) * c + sa); b1 = -2 * A * ((A - 1) + (A + 1) * c);
            b2 = A * ((A + 1) + (A - 1) * c - sa); a0 = (A + 1) - (A - 1) * c + sa;
            a1 = 2 * ((A - 1) - (A + 1) * c); a2 = (A + 1) - (A - 1) * c - sa;
            break;
        }
        }
        b0 /= a0; b1 /= a0; b2 /= a0; a1 /= a0; a2 /= a0;
    }
    double operator()(double x) {
        double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

struct OnePole {  // gentle smoothing low-pass
    double a = 0, y = 0;
    explicit OnePole(double hz = 1000) { set(hz); }
    void set(double hz) { a = std::exp(-2.0 * kPi * hz / kRate); }
    double operator()(double x) { return y = x + a * (y - x); }
};

// Slowly wandering random value in -1..1 (smoothly joined random points), for jitter, rumble and grain.
class Drift {
public:
    Drift(Rng& r, double hz) : rng_(r), step_(hz / kRate), a_(r.bi()), b_(r.bi()) {}
    double operator()() {
        double v = a_ + (b_ - a_) * (0.5 - 0.5 * std::cos(kPi * pos_));
        pos_ += step_;
        if (pos_ >= 1.0) {
            pos_ -= 1.0;
            a_ = b_;
            b_ = rng_.bi();
        }
        return v;
    }

private:
    Rng& rng_;
    double step_, a_, b_, pos_ = 0;
};

// Linear attack, then exponential decay with time constant tau.
inline double attackDecay(double t, double attack, double tau) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

// Attack, hold at full level, then release to zero over `release`; smooth raised-cosine edges.
inline double gate(double t, double attack, double hold, double release) {
    if (t < 0) return 0;
    if (t < attack) return 0.5 - 0.5 * std::cos(kPi * t / attack);
    t -= attack;
    if (t < hold) return 1;
    t -= hold;
    if (t < release) return 0.5 + 0.5 * std::cos(kPi * t / release);
    return 0;
}

// Freeverb: eight damped combs into four allpasses. `spread` offsets the delay lines of a second channel.
class Reverb {
public:
    Reverb(double room, double damp, int spread = 0, double size = 1.0) {
        static const int kComb[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        static const int kAll[4] = {556, 441, 341, 225};
        for (int i = 0; i < 8; ++i) comb_[i].buf.assign(static_cast<std::size_t>((kComb[i] + spread) * size), 0.0);
        for (int i = 0; i < 4; ++i) all_[i].buf.assign(static_cast<std::size_t>((kAll[i] + spread) * size), 0.0);
        fb_ = room * 0.28 + 0.7;
        damp_ = damp * 0.4;
    }
    double operator()(double x) {
        double in = x * 0.015, out = 0;
        for (auto& c : comb_) {
            double o = c.buf[c.i];
            c.store = o * (1 - damp_) + c.store * damp_;
            c.buf[c.i] = in + c.store * fb_;
            if (++c.i == c.buf.size()) c.i = 0;
            out += o;
        }
        for (auto& a : all_) {
            double bo = a.buf[a.i];
            a.buf[a.i] = out + bo * 0.5;
            if (++a.i == a.buf.size()) a.i = 0;
            out = bo - out;
        }
        return out;
    }

private:
    struct Line {
        std::vector<double> buf;
        std::size_t i = 0;
        double store = 0;
    };
    Line comb_[8], all_[4];
    double fb_, damp_;
};

// ---- mono buffer helpers ----

inline void addReverb(Buf& b, double room, double damp, double wet, double preLowHz = 6000) {
    Reverb rv(room, damp);
    Biquad pre(Band::Low, preLowHz, 0.7);
    for (double& s : b) s += wet * rv(pre(s));
}

inline void fadeOut(Buf& b, double seconds) {
    std::size_t n = std::min(b.size(), frames(seconds));
    for (std::size_t i = 0; i < n; ++i) {
        double g = static_cast<double>(i) / static_cast<double>(n);
        b[b.size() - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * g);
    }
}

inline void softClip(Buf& b, double drive) {
    double norm = 1.0 / std::tanh(drive);
    for (double& s : b) s = std::tanh(s * drive) * norm;
}

// Decaying sine modes: bells, pings, metal, glass. Each starts at phase zero so onsets do not click.
struct Mode {
    double hz, amp, tau;
};

inline void addModes(Buf& b, double t0, const std::vector<Mode>& modes, double gain) {
    std::size_t start = frames(t0);
    for (const Mode& m : modes) {
        if (m.hz >= kRate * 0.45) continue;
        std::size_t len = frames(m.tau * 9.0);  // about -80 dB
        double w = 2.0 * kPi * m.hz / kRate, k = std::exp(-1.0 / (m.tau * kRate));
        double env = gain * m.amp;
        for (std::size_t i = 0; i < len && start + i < b.size(); ++i) {
            b[start + i] += env * std::sin(w * static_cast<double>(i));
            env *= k;
        }
    }
}

inline double seconds(std::size_t i) { return static_cast<double>(i) / kRate; }

// Noise shaped by a filter and an attack/decay envelope, added at t0.
inline void addNoise(Buf& b, Rng& r, double t0, Biquad f, double attack, double tau, double gain, double maxLen = 10) {
    std::size_t start = frames(t0), len = frames(std::min(maxLen, attack + tau * 9));
    for (std::size_t i = 0; i < len && start + i < b.size(); ++i)
        b[start + i] += gain * attackDecay(seconds(i), attack, tau) * f(r.bi());
}

// A sine whose pitch falls from f0 towards f1: the body of thumps and drums.
inline void addThump(Buf& b, double t0, double f0, double f1, double drop, double tau, double gain) {
    std::size_t start = frames(t0), len = frames(tau * 9);
    Osc o;
    for (std::size_t i = 0; i < len && start + i < b.size(); ++i) {
        double t = seconds(i);
        b[start + i] += gain * attackDecay(t, 0.001, tau) * o.sine(f1 + (f0 - f1) * std::exp(-t / drop));
    }
}

}  // namespace synth
