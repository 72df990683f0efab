// Gunshots and gun handling.
//
// A shot is a supersonic crack (N-wave plus bright noise), the muzzle blast (low-passed noise), a ringing
// body band and a falling low boom, saturated together; then the tail: terrain echoes that grow duller
// with distance, a rolling low rumble and a room. Each gun gets its own mix so they can be told apart.
#include "sounds.hpp"

namespace synth {

namespace {

struct Echo {
    double delay, gain, lowHz;
};

struct Gun {
    double length;
    double crack, crackHz, crackTau, nWave;  // supersonic crack: bright noise tick and N-wave
    double blast, blastHz, blastTau;          // muzzle blast
    double boomFrom, boomTo, boom, boomTau;   // falling low boom
    double bodyHz, bodyQ, body;               // ringing band that gives each gun its colour
    double drive;
    std::vector<Echo> echoes;
    double room, wet;
    double rumble, rumbleTau, rumbleHz;       // rolling low tail over the terrain
};

// Filtered white noise with roughly the same level whatever the bandwidth.
double bandScale(double bandwidthHz) { return std::sqrt(kRate * 0.5 / bandwidthHz); }

Buf shoot(const Gun& g, Rng& r) {
    Buf dry(frames(g.length)), crack(dry.size());
    Biquad hp1(Band::High, g.crackHz, 0.7), hp2(Band::High, g.crackHz, 0.7);
    Biquad lp1(Band::Low, g.blastHz, 0.7), lp2(Band::Low, g.blastHz, 0.7);
    Biquad body(Band::Pass, g.bodyHz, g.bodyQ);
    const double blastScale = bandScale(g.blastHz), bodyScale = bandScale(g.bodyHz / g.bodyQ);
    Osc boom;
    const std::size_t nWaveLen = frames(0.0009);
    for (std::size_t i = 0; i < dry.size(); ++i) {
        double t = seconds(i);
        crack[i] = g.crack * attackDecay(t, 0.0001, g.crackTau) * hp2(hp1(r.bi()));
        if (i < nWaveLen) crack[i] += g.nWave * (1.0 - 2.0 * static_cast<double>(i) / nWaveLen);
        double noise = attackDecay(t, 0.0004, g.blastTau) * r.bi();
        double hz = g.boomTo + (g.boomFrom - g.boomTo) * std::exp(-t / 0.03);
        double low = g.boom * attackDecay(t, 0.0015, g.boomTau) * boom.sine(hz);
        dry[i] = g.blast * blastScale * lp2(lp1(noise)) + g.body * bodyScale * body(noise) + low;
    }
    softClip(dry, g.drive);  // the blast saturates; the crack stays on top, unsquashed
    for (std::size_t i = 0; i < dry.size(); ++i) dry[i] += crack[i];

    Buf out = dry;
    for (const Echo& e : g.echoes) {
        Biquad a(Band::Low, e.lowHz, 0.7), b(Band::Low, e.lowHz, 0.7);
        std::size_t d = frames(e.delay);
        for (std::size_t i = 0; i + d < out.size(); ++i) out[i + d] += e.gain * b(a(dry[i]));
    }
    Drift flutter(r, 5);
    Biquad rl1(Band::Low, g.rumbleHz, 0.7), rl2(Band::Low, g.rumbleHz, 0.7);
    const double rumbleScale = bandScale(g.rumbleHz);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = seconds(i);
        double env = attackDecay(t, 0.03, g.rumbleTau) * (0.6 + 0.4 * flutter());
        out[i] += g.rumble * rumbleScale * env * rl2(rl1(r.bi()));
    }
    addReverb(out, g.room, 0.45, g.wet, 3500);
    fadeOut(out, std::min(0.3, g.length * 0.2));
    return out;
}

// Guns 1-5: sniper rifles from light to anti-materiel; 6-8: assault rifles, short and tight.
const Gun kGuns[8] = {
    {.length = 2.3, .crack = 1.1, .crackHz = 3500, .crackTau = 0.0030, .nWave = 0.8,
     .blast = 0.55, .blastHz = 1800, .blastTau = 0.028, .boomFrom = 150, .boomTo = 72, .boom = 0.6, .boomTau = 0.064,
     .bodyHz = 620, .bodyQ = 3.0, .body = 0.25, .drive = 1.15,
     .echoes = {{0.13, 0.30, 1500}, {0.38, 0.20, 1000}, {0.71, 0.12, 700}, {1.10, 0.07, 500}},
     .room = 0.75, .wet = 0.35, .rumble = 0.10, .rumbleTau = 0.45, .rumbleHz = 180},
    {.length = 2.6, .crack = 1.25, .crackHz = 3000, .crackTau = 0.0035, .nWave = 0.9,
     .blast = 0.6, .blastHz = 1500, .blastTau = 0.035, .boomFrom = 130, .boomTo = 64, .boom = 0.7, .boomTau = 0.08,
     .bodyHz = 430, .bodyQ = 2.5, .body = 0.3, .drive = 1.18,
     .echoes = {{0.16, 0.34, 1300}, {0.45, 0.22, 900}, {0.82, 0.13, 600}, {1.30, 0.07, 400}},
     .room = 0.80, .wet = 0.35, .rumble = 0.12, .rumbleTau = 0.55, .rumbleHz = 160},
    {.length = 2.9, .crack = 1.5, .crackHz = 2600, .crackTau = 0.0040, .nWave = 1.19,
     .blast = 0.65, .blastHz = 1300, .blastTau = 0.045, .boomFrom = 115, .boomTo = 56, .boom = 0.8, .boomTau = 0.096,
     .bodyHz = 340, .bodyQ = 2.0, .body = 0.3, .drive = 1.24,
     .echoes = {{0.20, 0.36, 1200}, {0.55, 0.26, 800}, {0.95, 0.16, 550}, {1.50, 0.09, 380}},
     .room = 0.85, .wet = 0.4, .rumble = 0.14, .rumbleTau = 0.7, .rumbleHz = 140},
    {.length = 2.7, .crack = 1.65, .crackHz = 4200, .crackTau = 0.0030, .nWave = 0.99,
     .blast = 0.5, .blastHz = 2200, .blastTau = 0.028, .boomFrom = 140, .boomTo = 66, .boom = 0.6, .boomTau = 0.072,
     .bodyHz = 900, .bodyQ = 6.0, .body = 0.35, .drive = 1.15,
     .echoes = {{0.09, 0.25, 2000}, {0.50, 0.38, 1100}, {0.98, 0.26, 800}, {1.50, 0.16, 600}, {2.00, 0.09, 450}},
     .room = 0.70, .wet = 0.3, .rumble = 0.08, .rumbleTau = 0.45, .rumbleHz = 200},
    {.length = 3.2, .crack = 1.5, .crackHz = 2200, .crackTau = 0.0050, .nWave = 1.32,
     .blast = 0.75, .blastHz = 1000, .blastTau = 0.063, .boomFrom = 95, .boomTo = 44, .boom = 0.9, .boomTau = 0.128,
     .bodyHz = 250, .bodyQ = 1.8, .body = 0.35, .drive = 1.3,
     .echoes = {{0.22, 0.40, 1000}, {0.60, 0.28, 700}, {1.05, 0.19, 500}, {1.70, 0.11, 350}},
     .room = 0.90, .wet = 0.45, .rumble = 0.18, .rumbleTau = 0.9, .rumbleHz = 120},
    {.length = 0.75, .crack = 1.05, .crackHz = 2500, .crackTau = 0.0025, .nWave = 0,
     .blast = 0.65, .blastHz = 2000, .blastTau = 0.021, .boomFrom = 170, .boomTo = 95, .boom = 0.55, .boomTau = 0.04,
     .bodyHz = 520, .bodyQ = 3.0, .body = 0.35, .drive = 1.18,
     .echoes = {{0.07, 0.20, 1800}, {0.19, 0.09, 1200}},
     .room = 0.55, .wet = 0.3, .rumble = 0.05, .rumbleTau = 0.12, .rumbleHz = 220},
    {.length = 0.65, .crack = 0.95, .crackHz = 4000, .crackTau = 0.0020, .nWave = 0.4,
     .blast = 0.8, .blastHz = 2600, .blastTau = 0.017, .boomFrom = 200, .boomTo = 110, .boom = 0.55, .boomTau = 0.032,
     .bodyHz = 820, .bodyQ = 4.0, .body = 0.3, .drive = 1.15,
     .echoes = {{0.06, 0.18, 2200}, {0.15, 0.09, 1500}},
     .room = 0.50, .wet = 0.25, .rumble = 0.04, .rumbleTau = 0.1, .rumbleHz = 250},
    {.length = 0.9, .crack = 1.35, .crackHz = 3000, .crackTau = 0.0030, .nWave = 0.66,
     .blast = 0.65, .blastHz = 1600, .blastTau = 0.028, .boomFrom = 150, .boomTo = 80, .boom = 0.6, .boomTau = 0.048,
     .bodyHz = 450, .bodyQ = 2.5, .body = 0.35, .drive = 1.21,
     .echoes = {{0.08, 0.22, 1500}, {0.22, 0.12, 1000}, {0.40, 0.06, 700}},
     .room = 0.60, .wet = 0.3, .rumble = 0.06, .rumbleTau = 0.18, .rumbleHz = 180},
};

// A small steel part snapping home: a tick exciting a few inharmonic modes, with a knock of the receiver.
void addClick(Buf& b, Rng& r, double t0, double gain, double baseHz, double knockHz = 260) {
    addNoise(b, r, t0, Biquad(Band::High, 1500, 0.7), 0.0001, 0.0012, gain);
    static const double kRatios[] = {1.0, 1.47, 2.09, 2.56, 3.43};
    std::vector<Mode> modes;
    for (int k = 0; k < 5; ++k)
        modes.push_back({baseHz * kRatios[k] * (1 + 0.03 * r.bi()), 1.0 / (1 + 0.5 * k), r.range(0.008, 0.03)});
    addModes(b, t0, modes, 0.35 * gain);
    addThump(b, t0, knockHz * 1.3, knockHz, 0.01, 0.018, 0.5 * gain);
}

// Metal sliding on metal: band-passed noise sweeping with the motion, with a rough friction grain.
void addSlide(Buf& b, Rng& r, double t0, double dur, double fromHz, double toHz, double gain) {
    Biquad bp;
    Drift grain(r, 90);
    std::size_t start = frames(t0), len = frames(dur);
    for (std::size_t i = 0; i < len && start + i < b.size(); ++i) {
        double u = static_cast<double>(i) / len;
        bp.set(Band::Pass, fromHz * std::pow(toHz / fromHz, u), 1.8);
        b[start + i] += gain * std::pow(std::sin(kPi * u), 0.7) * (0.6 + 0.4 * grain()) * bp(r.bi());
    }
}

void finishHandling(Buf& b) {
    softClip(b, 2.0);  // clicks are all peak; rounding them off lets them sit as loud as the rest
    addReverb(b, 0.3, 0.5, 0.25, 5000);
    fadeOut(b, 0.05);
}

}  // namespace

Buf gunFire(int gun, Rng& r) { return shoot(kGuns[std::clamp(gun, 1, 8) - 1], r); }

Buf bulletTimeShot(Rng& r) {
    // The winning shot: heavier than any gun, a 60 Hz boom and a long tail inside 1.5 s.
    const Gun shot{.length = 1.5, .crack = 1.5, .crackHz = 2800, .crackTau = 0.004, .nWave = 1.19,
                   .blast = 0.7, .blastHz = 1200, .blastTau = 0.049, .boomFrom = 120, .boomTo = 60, .boom = 0.9,
                   .boomTau = 0.12, .bodyHz = 380, .bodyQ = 2.0, .body = 0.3, .drive = 1.24,
                   .echoes = {{0.18, 0.32, 1100}, {0.50, 0.2, 750}, {0.90, 0.11, 500}},
                   .room = 0.9, .wet = 0.5, .rumble = 0.14, .rumbleTau = 0.45, .rumbleHz = 140};
    return shoot(shot, r);
}

Buf gunReload(Rng& r) {
    Buf b(frames(1.7));
    addClick(b, r, 0.05, 0.7, 2600, 300);       // magazine catch
    addSlide(b, r, 0.10, 0.18, 2200, 1400, 0.5);  // magazine out
    addClick(b, r, 0.30, 0.5, 1800, 220);
    addSlide(b, r, 0.75, 0.16, 1300, 2300, 0.5);  // new magazine in
    addClick(b, r, 0.93, 1.0, 2000, 180);         // seated
    addClick(b, r, 0.955, 0.6, 3000, 320);
    addClick(b, r, 1.20, 0.5, 3200, 300);         // bolt handle
    addSlide(b, r, 1.22, 0.12, 2500, 1600, 0.6);  // bolt back
    addClick(b, r, 1.36, 0.7, 2400, 260);
    addSlide(b, r, 1.45, 0.06, 1600, 2600, 0.6);  // bolt home
    addClick(b, r, 1.51, 1.0, 2100, 200);
    addClick(b, r, 1.53, 0.4, 3600, 340);
    finishHandling(b);
    return b;
}

Buf gunReloadLast(Rng& r) {
    Buf b(frames(0.9));
    addSlide(b, r, 0.04, 0.08, 2000, 3000, 0.4);  // last round pushed in
    addClick(b, r, 0.12, 0.6, 2800, 320);
    addSlide(b, r, 0.35, 0.07, 1600, 2600, 0.6);  // bolt forward
    addClick(b, r, 0.43, 1.0, 2100, 200);
    addClick(b, r, 0.46, 0.5, 3500, 340);
    addClick(b, r, 0.62, 0.5, 2500, 240);         // handle down, locked
    finishHandling(b);
    return b;
}

Buf gunEmptyClick(Rng& r) {
    Buf b(frames(0.15));
    addClick(b, r, 0.003, 0.8, 3300, 400);
    addClick(b, r, 0.012, 0.25, 5000, 500);
    fadeOut(b, 0.03);
    return b;
}

Buf gunReady(Rng& r) {
    Buf b(frames(0.85));
    // Cloth and sling as the gun comes up.
    Biquad bp(Band::Pass, 900, 0.7);
    Drift rustle(r, 25);
    for (std::size_t i = 0; i < frames(0.28); ++i) {
        double u = seconds(i) / 0.28;
        b[i] += 0.35 * std::sin(kPi * u) * std::max(0.0, rustle()) * bp(r.bi());
    }
    addClick(b, r, 0.30, 0.6, 2700, 300);
    addSlide(b, r, 0.32, 0.11, 2400, 1500, 0.55);
    addClick(b, r, 0.45, 0.6, 2300, 260);
    addSlide(b, r, 0.52, 0.06, 1500, 2500, 0.55);
    addClick(b, r, 0.585, 1.0, 2000, 190);
    addClick(b, r, 0.60, 0.4, 3600, 340);
    finishHandling(b);
    return b;
}

}  // namespace synth
