// Writes every sound of the game into a folder as 16-bit WAV, plus sounds.json describing them.
//
//   sound-synth <out-dir>
//
// Output is deterministic: each sound draws from its own fixed random stream, so re-running gives
// byte-identical files. Effects are levelled to the same short-term weighted loudness, capped by a peak
// ceiling; music is levelled on its overall RMS.
#include <sndfile.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "sounds.hpp"

using namespace synth;

namespace {

// Decibels here are relative to a sample value of 1.0, so -14 dB is an amplitude of about 0.2.
constexpr double kEffectLoudDb = -14.0;  // loudest 100 ms of an effect
constexpr double kMusicRmsDb = -18.0;    // whole loop; the music voice also plays at 0.4 by default
// Overrides both targets above: a sound with sharp peaks stays quieter than its target. At -1 dB
// the highest sample is about 0.891, or 29204 in the 16-bit file.
constexpr double kCeilingDb = -1.0;

// The values index the kinds array in main, so the order here and there must match. Fx and Gun are
// levelled alike; only Music takes the RMS path.
enum class Kind { Fx, Gun, Music };

// One catalogue entry. The name is also the WAV file name and the key of the random stream, so
// renaming an entry can change its noise as well as its file.
struct Sound {
    std::string name;
    Kind kind;
    std::string purpose;
    bool loop;
    std::function<Buf(Rng&)> make;
    // Must match the interleaving of the buffer that make returns, since measuring, writing and
    // the frame count all divide by it.
    int channels = 1;
};

std::vector<Sound> catalogue() {
    std::vector<Sound> s = {
        {"ButtonClick", Kind::Fx, "FX.ButtonClick (0), voice buttonClick: any menu, dialog, pause, objective or level-end button", false, buttonClick},
        {"LevelFail", Kind::Fx, "FX.LevelFail (1), voice levelFail: the level-fail screen is shown", false, levelFail},
        {"LevelComplete", Kind::Fx, "FX.LevelComplete (2), voice levelComplete: the level-complete screen is shown", false, levelComplete},
        {"Scratch", Kind::Fx, "FX.Scratch (3), voice scratch: ScratchHandler.PlayScratchSound, stopped by StopFX", false, scratch},
        {"Alert", Kind::Fx, "FX.Alert (4), voice alert: a shot hits scenery (miss); its 1.2 s length is the music pause after a miss", false, alert},
        {"HeadShot", Kind::Fx, "FX.HeadShot (5), voice headShot: a hit judged a head shot", false, headShot},
        {"BodyShot", Kind::Fx, "FX.BodyShot (6), voice bodyShot: a hit judged a body shot", false, bodyShot},
        {"GlassBreak", Kind::Fx, "FX.GlassBreak (7), voice glassBreak: the player is killed by the enemy sniper or an animal", false, glassBreak},
        {"DialogBox", Kind::Fx, "FX.DialogBox (8), voice dialogBox: PlaySound.PlayLevelSound (dialog pop)", false, dialogBox},
        {"Fire", Kind::Fx, "FX.Fire (9), voice fire: the bullet-time shot begins", false, bulletTimeShot},
        {"SlowMo", Kind::Fx, "FX.SlowMo (10), voice slowMo: the bullet-time trail starts", false, slowMo},
        {"Stamp", Kind::Fx, "FX.Stamp (11), voice stampSound: PlaySound.PlayStampSound", false, stamp},
        {"CowHit", Kind::Fx, "FX.CowHit (12), HitSounds[0]: death of an animal with hit sound 0 (cow moo)", false, cowMoo},
        {"Tiger_LionHit", Kind::Fx, "FX.Tiger_LionHit (13), HitSounds[1]: death of an animal with hit sound 1 (tiger or lion roar)", false, lionRoar},
        {"DeerHit", Kind::Fx, "FX.DeerHit (14), HitSounds[2]: death of an animal with hit sound 2 (deer bleat)", false, deerBleat},
        {"Explosion", Kind::Fx, "blast of an explosive object (barrel, gas bottle, jeep, drone, bomb vest): its own audio source", false, explosion},
        {"Thunder", Kind::Fx, "thunder of a lightning strike on the storm level: the strike's own audio source", false, thunder},
    };
    for (int g = 1; g <= 8; ++g) {
        std::string what = g <= 5 ? "sniper rifle" : "assault rifle";
        // The lambda copies g because it runs long after this loop has ended. gunFire takes the
        // 1-based number, while the store index in the text is one lower.
        s.push_back({"Fire_Gun" + std::to_string(g), Kind::Gun,
                     "fireSnd of gun " + std::to_string(g) + " (store index " + std::to_string(g - 1) + ", " + what + ")",
                     false, [g](Rng& r) { return gunFire(g, r); }});
    }
    s.push_back({"Reload", Kind::Gun, "reloadSnd: magazine out and in, bolt cycled (also each round-by-round pass)", false, gunReload});
    s.push_back({"ReloadLast", Kind::Gun, "reloadLastSnd: the last round-by-round pass, round in and bolt closed", false, gunReloadLast});
    s.push_back({"EmptyClick", Kind::Gun, "noammoSnd: dry-fire click on an empty gun; also the fire-mode and flashlight click", false, gunEmptyClick});
    s.push_back({"Ready", Kind::Gun, "readySnd: the gun is drawn and readied", false, gunReady});
    // The music builders return interleaved left and right samples, hence the explicit 2.
    s.push_back({"MainMenu", Kind::Music, "Music.MainMenu (0), voice mainMenu: menu music, seamless loop", true, menuMusic, 2});
    s.push_back({"GamePlay", Kind::Music, "Music.GamePlay (1), voice gamePlay: gameplay music, seamless loop", true, gameplayMusic, 2});
    return s;
}

// Linear amplitudes, not decibels; all stay zero for an empty buffer.
struct Level {
    double peak = 0, rms = 0, loud = 0;
};

// Peak and RMS as written; loudness through a K-style weighting (low cut, presence lift) over the loudest
// 100 ms window, so a bass-heavy boom is not levelled louder than it sounds.
Level measure(const Buf& s, int channels) {
    Level lv;
    std::size_t n = s.size() / channels;
    if (n == 0) return lv;
    std::vector<double> energy(n, 0.0);
    double total = 0;
    for (int c = 0; c < channels; ++c) {
        // Built anew for each channel, so the filter history of the left never leaks into the
        // right.
        Biquad low(Band::High, 60, 0.5), presence(Band::HighShelf, 1500, 0.707, 4.0);
        for (std::size_t i = 0; i < n; ++i) {
            double v = s[i * channels + c], k = presence(low(v));
            lv.peak = std::max(lv.peak, std::abs(v));
            total += v * v;
            // Channels add into the same frame, and the division by w * channels below averages
            // them again, so equal left and right read the same as one mono channel.
            energy[i] += k * k;
        }
    }
    lv.rms = std::sqrt(total / static_cast<double>(s.size()));
    // A sound shorter than 100 ms is measured over its whole length, not padded with silence that
    // would lower the result.
    std::size_t w = std::min(n, frames(0.1));
    double sum = 0, best = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sum += energy[i];
        // Running sum: with w = 3, frame 3 enters as frame 0 leaves. Sums count only from i = w -
        // 1, when the window is first full.
        if (i >= w) sum -= energy[i - w];
        if (i + 1 >= w) best = std::max(best, sum);
    }
    lv.loud = std::sqrt(best / static_cast<double>(w * channels));
    return lv;
}

// Silence reads as -200 because the logarithm of zero is not finite.
double db(double g) { return g > 0 ? 20 * std::log10(g) : -200.0; }

bool writeWav(const std::filesystem::path& file, const Buf& s, int channels) {
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(file.string().c_str(), SFM_WRITE, &info);
    if (!f) {
        // With no handle to ask, the null argument fetches the error of the failed open.
        std::fprintf(stderr, "cannot write %s: %s\n", file.string().c_str(), sf_strerror(nullptr));
        return false;
    }
    std::vector<short> pcm(s.size());
    // Clamping comes before the narrowing to short, so an overshoot flattens at the limit instead
    // of wrapping to the opposite sign.
    for (std::size_t i = 0; i < s.size(); ++i)
        pcm[i] = static_cast<short>(std::clamp(std::lround(s[i] * 32767.0), -32768l, 32767l));
    // This call counts single samples, not frames, so it is compared with the full buffer size.
    bool ok = sf_write_short(f, pcm.data(), static_cast<sf_count_t>(pcm.size())) == static_cast<sf_count_t>(pcm.size());
    sf_close(f);
    return ok;
}

std::string jsonText(const std::string& s) {
    std::string o = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') o += '\\';
        o += c;
    }
    return o + "\"";
}

}  // namespace

// Returns 2 for wrong usage and 1 at the first WAV that fails. The JSON is written last, so after
// such a failure the earlier WAVs exist without an updated description.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <out-dir>\n", argv[0]);
        return 2;
    }
    std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    const char* kinds[] = {"fx", "gun", "music"};

    std::string json = "{\n  \"sampleRate\": " + std::to_string(kRate) + ",\n  \"sounds\": [\n";
    std::printf("%-14s %7s %3s %8s %8s %8s\n", "name", "seconds", "ch", "peak dB", "rms dB", "loud dB");
    auto list = catalogue();
    for (std::size_t k = 0; k < list.size(); ++k) {
        const Sound& snd = list[k];
        // A fresh stream keyed by name alone: adding or reordering entries leaves the other sounds
        // as they were.
        Rng rng = Rng::named(snd.name);
        Buf s = snd.make(rng);
        Level lv = measure(s, snd.channels);
        double gain = snd.kind == Kind::Music ? dbToGain(kMusicRmsDb) / lv.rms : dbToGain(kEffectLoudDb) / lv.loud;
        // Example: loudness 0.1 asks for a gain of about 2, but a peak of 0.6 allows only 0.891 /
        // 0.6 = 1.49, so the effect ends near -16.6 dB.
        gain = std::min(gain, dbToGain(kCeilingDb) / lv.peak);
        for (double& v : s) v *= gain;
        // Measured again so that the table shows the levels after gain, including effects held
        // back by the ceiling.
        lv = measure(s, snd.channels);
        std::size_t n = s.size() / snd.channels;
        double secs = static_cast<double>(n) / kRate;
        std::string file = snd.name + ".wav";
        if (!writeWav(dir / file, s, snd.channels)) return 1;
        std::printf("%-14s %7.3f %3d %8.1f %8.1f %8.1f\n", snd.name.c_str(), secs, snd.channels, db(lv.peak),
                    db(lv.rms), db(lv.loud));

        char len[32];
        std::snprintf(len, sizeof len, "%.4f", secs);
        // loopEnd equals the frame count, one past the last frame index. The comma is left out
        // after the final entry, as JSON allows no trailing one.
        json += "    {\"name\": " + jsonText(snd.name) + ", \"file\": " + jsonText(file) + ", \"kind\": \"" +
                kinds[static_cast<int>(snd.kind)] + "\", \"for\": " + jsonText(snd.purpose) + ", \"seconds\": " + len +
                ", \"frames\": " + std::to_string(n) + ", \"channels\": " + std::to_string(snd.channels) +
                ", \"loop\": " + (snd.loop ? "true, \"loopStart\": 0, \"loopEnd\": " + std::to_string(n) : "false") + "}" + (k + 1 < list.size() ? "," : "") + "\n";
    }
    json += "  ]\n}\n";
    // Binary mode keeps plain newlines on every platform, so the bytes do not depend on where the
    // tool runs.
    std::ofstream(dir / "sounds.json", std::ios::binary) << json;
    return 0;
}
