// gensounds: synthesises the game's sound effects as 16-bit mono PCM WAV files.
//
//   usage: gensounds OUTDIR
//
// Output is fully deterministic: all randomness comes from fixed-seed xorshift.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <numbers>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kPeak = 0.7079;  // -3 dBFS

// xorshift32 with a fixed seed.
class Rng {
public:
    // A zero state stays zero under every shift-and-xor step, so a zero seed is replaced by a
    // fixed nonzero one.
    explicit Rng(std::uint32_t seed) : s_(seed != 0 ? seed : 0x9E3779B9u) {}
    // The three shift-xor steps (13, 17, 5) update the state in place, so the whole sequence
    // follows from the seed and the order of calls.
    std::uint32_t next()
    {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    // Keeps the top 24 bits of the state and divides by 2^24, so the result never reaches 1: the
    // largest state, 0xFFFFFFFF, gives 16777215/16777216.
    double uniform() { return static_cast<double>(next() >> 8) / 16777216.0; }  // [0, 1)
    double bipolar() { return uniform() * 2.0 - 1.0; }                          // [-1, 1)
    // A linear map of uniform(), so lo can be returned but hi never is.
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint32_t s_;
};

// Zeroed mono samples in doubles that the sound makers add into; finish() later scales them to
// 16-bit.
struct Buffer {
    int rate;
    std::vector<double> x;
    // Length is seconds times rate, rounded: 0.16 s at 22050 Hz gives 3528 samples.
    Buffer(int r, double seconds)
        : rate(r), x(static_cast<std::size_t>(std::lround(seconds * r)), 0.0) {}
    double seconds() const { return static_cast<double>(x.size()) / rate; }
    // Maps a time to a sample index clamped to [0, size], so event windows that start before zero
    // or run past the end stay inside the vector; callers use it as an exclusive end.
    std::size_t at(double t) const
    {
        return std::min(x.size(), static_cast<std::size_t>(std::max(0.0, t) * rate));
    }
};

// RBJ cookbook biquad.
struct Biquad {
    enum Kind { LowPass, HighPass, BandPass };
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    // The cutoff is clamped to 0.45 of the rate to keep w below pi; a 2500 Hz filter at 22050 Hz
    // gets w of about 0.712 rad.
    Biquad(Kind kind, double freq, double q, int rate)
    {
        const double w = kTwoPi * std::min(freq, 0.45 * rate) / rate;
        const double c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        switch (kind) {
        case LowPass: b0 = (1 - c) / 2; b1 = 1 - c; b2 = (1 - c) / 2; break;
        case HighPass: b0 = (1 + c) / 2; b1 = -(1 + c); b2 = (1 + c) / 2; break;
        case BandPass: b0 = alpha; b1 = 0; b2 = -alpha; break;
        }
        // Dividing everything by a0 lets operator() run the difference equation without a leading
        // coefficient.
        b0 /= a0; b1 /= a0; b2 /= a0;
        a1 = -2.0 * c / a0;
        a2 = (1.0 - alpha) / a0;
    }
    // Keeps the last two inputs and outputs, so each instance must be fed its samples in order; a
    // freshly built filter starts from silence.
    double operator()(double in)
    {
        const double out = b0 * in + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1; x1 = in; y2 = y1; y1 = out;
        return out;
    }
};

// Raised-cosine attack, exponential decay, fade to zero over the last quarter (at most 150 ms).
double envelope(double t, double dur, double attack, double tau)
{
    // Silent outside the note, so callers may sum over a wider window.
    if (t < 0.0 || t >= dur)
        return 0.0;
    double e = t < attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack) : 1.0;
    // Decay is timed from the end of the attack: with tau 0.35 s the level is e^-1, about 0.37,
    // 0.35 s after the peak.
    e *= std::exp(-std::max(0.0, t - attack) / tau);
    // For a 0.16 s note the release is 0.04 s; from 0.6 s upward it stays 0.15 s.
    const double release = std::min(0.15, dur * 0.25);
    if (dur - t < release)
        e *= 0.5 - 0.5 * std::cos(std::numbers::pi * (dur - t) / release);
    return e;
}

// 0 at or before a, 1 at or after b, and a cubic with flat ends between; a and b must differ.
double smoothstep(double a, double b, double t)
{
    const double u = std::clamp((t - a) / (b - a), 0.0, 1.0);
    return u * u * (3.0 - 2.0 * u);
}

using Partials = std::initializer_list<std::pair<double, double>>;  // (ratio, gain)

// A decaying tone; upper partials die away faster, partials above Nyquist are skipped.
void tone(Buffer& b, double start, double dur, double freq, double amp, double attack,
          double tau, Partials partials = {{1.0, 1.0}})
{
    const std::size_t i0 = b.at(start), i1 = b.at(start + dur);
    for (const auto& [ratio, gain] : partials) {
        const double f = freq * ratio;
        // At 22050 Hz the limit is 9922.5 Hz, so kBell's 5.4 partial on 2093 Hz (about 11302 Hz)
        // is left out.
        if (f > 0.45 * b.rate)
            continue;
        // Decay shrinks with the square root of the ratio: a fourth partial fades in half the time
        // of the fundamental.
        const double ptau = tau / std::sqrt(ratio);
        for (std::size_t i = i0; i < i1; ++i) {
            // Time restarts at zero at the tone's start, so envelope and sine phase are relative
            // to it.
            const double t = static_cast<double>(i - i0) / b.rate;
            b.x[i] += amp * gain * envelope(t, dur, attack, ptau) * std::sin(kTwoPi * f * t);
        }
    }
}

// A filtered white-noise burst.
void noise(Buffer& b, Rng& rng, double start, double dur, double amp, double attack, double tau,
           Biquad filter)
{
    const std::size_t i0 = b.at(start), i1 = b.at(start + dur);
    for (std::size_t i = i0; i < i1; ++i) {
        const double t = static_cast<double>(i - i0) / b.rate;
        // One noise value is drawn per sample, so every burst moves the generator on and changes
        // what later bursts in the same effect draw.
        b.x[i] += amp * envelope(t, dur, attack, tau) * filter(rng.bipolar());
    }
}

// Piecewise-linear curve through (u, value) keys, u ascending.
double curve(std::initializer_list<std::pair<double, double>> keys, double u)
{
    // Keys must not be empty; before the first key the first value holds, after the last key the
    // last value holds.
    auto prev = *keys.begin();
    if (u <= prev.first)
        return prev.second;
    for (const auto& k : keys) {
        if (u <= k.first)
            return prev.second + (k.second - prev.second) * (u - prev.first) / (k.first - prev.first);
        prev = k;
    }
    return prev.second;
}

// ---- the sounds -----------------------------------------------------------

constexpr Partials kChime = {{1.0, 1.0}, {2.0, 0.3}, {3.0, 0.08}, {4.0, 0.04}};
// The 1.004 partial beside the fundamental beats slowly against it, at 0.4 % of the note's
// frequency.
constexpr Partials kBell = {{1.0, 1.0}, {1.004, 0.5}, {2.76, 0.35}, {5.4, 0.12}};
constexpr Partials kPluck = {{1.0, 1.0}, {2.0, 0.4}, {3.0, 0.2}, {4.0, 0.1}};

// Three notes 0.16 s apart, each ringing until the buffer ends.
void makeNotify(Buffer& b, Rng&)
{
    const double end = b.seconds();
    tone(b, 0.00, end, 783.99, 0.8, 0.006, 0.35, kChime);   // G5
    tone(b, 0.16, end - 0.16, 1046.50, 0.8, 0.006, 0.35, kChime);  // C6
    tone(b, 0.32, end - 0.32, 1318.51, 1.0, 0.006, 0.50, kChime);  // E6
}

void makeCash(Buffer& b, Rng& rng)
{
    // drawer clunk
    noise(b, rng, 0.000, 0.07, 0.9, 0.001, 0.012, {Biquad::LowPass, 900, 0.7, b.rate});
    tone(b, 0.000, 0.09, 110, 0.7, 0.002, 0.025);
    noise(b, rng, 0.045, 0.03, 0.4, 0.0005, 0.005, {Biquad::BandPass, 2500, 1.5, b.rate});
    // bell
    const double end = b.seconds();
    tone(b, 0.09, end - 0.09, 1567.98, 0.8, 0.002, 0.18, kBell);  // G6
    tone(b, 0.10, end - 0.10, 2093.00, 0.6, 0.002, 0.16, kBell);  // C7
}

void makeApplause(Buffer& b, Rng& rng)
{
    const double len = b.seconds();
    // The crowd swells over the first 0.7 s and dies out between 1.9 s and 0.1 s before the end;
    // at 3.7 s long that is 1.9 to 3.6 s.
    auto density = [len](double t) {
        return smoothstep(0.0, 0.7, t) * (1.0 - smoothstep(1.9, len - 0.1, t));
    };
    // Claps arrive as a thinned Poisson process following the crowd's density.
    constexpr double maxRate = 180.0;
    for (double t = 0.0;; ) {
        // Exponential gaps with a mean of 1/180 s; 1 - uniform() lies in (0, 1], so the log never
        // sees zero.
        t += -std::log(1.0 - rng.uniform()) / maxRate;
        if (t >= len)
            break;
        const double d = density(t);
        // Thinning: a candidate clap survives with probability equal to the current density.
        if (rng.uniform() >= d)
            continue;
        const Biquad body{Biquad::BandPass, rng.range(800, 2600), rng.range(0.8, 1.6), b.rate};
        // Louder claps where the crowd is denser: the scale runs from 0.6 to 1.0 with density.
        noise(b, rng, t, 0.05, rng.range(0.3, 1.0) * (0.6 + 0.4 * d), 0.0005,
              rng.range(0.005, 0.012), body);
    }
    // soft room bed
    Biquad room{Biquad::LowPass, 1800, 0.7, b.rate};
    for (std::size_t i = 0; i < b.x.size(); ++i)
        b.x[i] += 0.08 * density(static_cast<double>(i) / b.rate) * room(rng.bipolar());
}

void makeBim(Buffer& b, Rng&)
{
    tone(b, 0.0, b.seconds(), 233.08, 1.0, 0.006, 0.12,
         {{1.0, 1.0}, {2.0, 0.25}, {3.0, 0.3}, {5.0, 0.12}});
}

void makeCheats(Buffer& b, Rng&)
{
    const double end = b.seconds();
    const double notes[] = {523.25, 659.26, 783.99, 1046.50};  // C5 E5 G5 C6
    for (int n = 0; n < 4; ++n) {
        const double start = 0.09 * n;
        // The top note decays slower (0.3 s against 0.12 s) so the arpeggio ends ringing.
        tone(b, start, end - start, notes[n], 0.7 + 0.1 * n, 0.004, n == 3 ? 0.3 : 0.12, kPluck);
    }
}

void makeType(Buffer& b, Rng& rng)
{
    // A key clack layers a high click, a pitched band of noise, a low thump and a late high tick.
    auto clack = [&](double t, double pitch) {
        noise(b, rng, t, 0.03, 0.6, 0.0003, 0.0025, {Biquad::HighPass, 2000, 0.7, b.rate});
        noise(b, rng, t, 0.04, 0.5, 0.0005, 0.008, {Biquad::BandPass, 1200 * pitch, 4.0, b.rate});
        tone(b, t, 0.05, 180 * pitch, 0.5, 0.001, 0.010);
        noise(b, rng, t + 0.035, 0.02, 0.25, 0.0003, 0.002, {Biquad::HighPass, 2500, 0.7, b.rate});
    };
    clack(0.015, 1.0);
    // The second key sits 12 % higher and 0.15 s later.
    clack(0.165, 1.12);
}

// One "nyam": a voiced n-a-m with moving formants, plus a little chewing noise.
void nyam(Buffer& b, Rng& rng, double start, double len, double f0)
{
    const std::size_t i0 = b.at(start), i1 = b.at(start + len);
    double phase = 0.0;
    for (std::size_t i = i0; i < i1; ++i) {
        // Progress through the syllable from 0 to 1, which drives the pitch, formant and level
        // curves below.
        const double u = static_cast<double>(i - i0) / static_cast<double>(i1 - i0);
        const double f = f0 * (1.0 + 0.12 * std::sin(std::numbers::pi * u));
        const double f1 = curve({{0.15, 280}, {0.3, 750}, {0.65, 750}, {0.8, 250}}, u);
        const double f2 = curve({{0.15, 1500}, {0.3, 1200}, {0.65, 1200}, {0.8, 900}}, u);
        const double amp = curve({{0, 0}, {0.08, 0.5}, {0.25, 1.0}, {0.65, 0.9}, {0.8, 0.45}, {1, 0}}, u);
        // Phase is summed in cycles rather than taken as f*t, so the gliding pitch does not jump
        // the waveform.
        phase += f / b.rate;
        double s = 0.0;
        // With f = 150 Hz this sums 26 harmonics, since the 27th, at 4050 Hz, passes 4000.
        for (int k = 1; k * f < 4000.0; ++k) {
            const double h = k * f;
            // Each harmonic is weighted by Gaussian bumps around the two moving formants, plus a
            // 0.02 floor so none falls silent.
            const double g = std::exp(-std::pow((h - f1) / 120.0, 2))
                           + 0.5 * std::exp(-std::pow((h - f2) / 180.0, 2)) + 0.02;
            s += g / std::sqrt(k) * std::sin(kTwoPi * k * phase);
        }
        b.x[i] += 0.5 * amp * s;
    }
    // Chewing noise at the start, middle and end of the syllable.
    noise(b, rng, start, 0.08, 0.25, 0.003, 0.020, {Biquad::LowPass, 1500, 0.7, b.rate});
    noise(b, rng, start + 0.15, 0.05, 0.12, 0.002, 0.010, {Biquad::BandPass, 2500, 1.2, b.rate});
    noise(b, rng, start + 0.30, 0.08, 0.25, 0.003, 0.020, {Biquad::LowPass, 1500, 0.7, b.rate});
}

void makeNiam(Buffer& b, Rng& rng)
{
    nyam(b, rng, 0.04, 0.45, 150);
    // The second syllable is later, longer and lower.
    nyam(b, rng, 0.62, 0.50, 135);
}

void makeCommand(Buffer& b, Rng& rng)
{
    noise(b, rng, 0.003, 0.010, 0.7, 0.0002, 0.0012, {Biquad::HighPass, 3000, 0.7, b.rate});
    tone(b, 0.003, 0.040, 2400, 0.5, 0.0005, 0.005);
    tone(b, 0.003, 0.060, 900, 0.35, 0.0005, 0.012);
}

void makeCar(Buffer& b, Rng& rng)
{
    const double len = b.seconds();
    Biquad rumble{Biquad::LowPass, 300, 0.7, b.rate};
    double phase = 0.0;
    for (std::size_t i = 0; i < b.x.size(); ++i) {
        const double t = static_cast<double>(i) / b.rate;
        // Revs climb between 0.15 and 1.2 s, taking the firing frequency from 38 to 120 Hz.
        const double rev = smoothstep(0.15, 1.2, t);
        const double f = 38.0 + 82.0 * rev;  // firing frequency
        phase += f / b.rate;
        // low-passed sawtooth plus a half-rate thump
        double s = 0.4 * std::sin(std::numbers::pi * phase);
        for (int k = 1; k <= 40 && k * f < 3500.0; ++k)
            s += std::sin(kTwoPi * k * phase) / (k * (1.0 + std::pow(k * f / 900.0, 2)));
        const double pulse = 0.5 + 0.5 * std::sin(kTwoPi * phase);
        // The rumble noise swells and fades with each firing cycle.
        s += 0.6 * (0.6 + 0.4 * pulse) * rumble(rng.bipolar());
        const double env = smoothstep(0.0, 0.08, t) * (1.0 - smoothstep(len - 0.3, len, t));
        b.x[i] += (0.6 + 0.4 * rev) * env * s;
    }
}

// ---- output ----------------------------------------------------------------

// Scale to the target peak and make sure both ends are at rest.
std::vector<std::int16_t> finish(const Buffer& b)
{
    double peak = 0.0;
    for (double v : b.x)
        peak = std::max(peak, std::abs(v));
    // A silent buffer gets gain zero, avoiding a division by zero.
    const double gain = peak > 0.0 ? kPeak / peak : 0.0;
    // Edge fades last rate/500 samples (44 at 22050 Hz by integer division), at most half the
    // buffer.
    const std::size_t n = b.x.size(), fade = std::min(n / 2, static_cast<std::size_t>(b.rate / 500));
    std::vector<std::int16_t> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        double v = b.x[i] * gain;
        // Distance to the nearer end, so both ends fade the same way.
        const std::size_t edge = std::min(i, n - 1 - i);
        if (edge < fade)
            v *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(edge) / fade);
        // Clamped to plus or minus 32767, so -32768 is never written.
        out[i] = static_cast<std::int16_t>(std::clamp(std::lround(v * 32767.0), -32767L, 32767L));
    }
    return out;
}

// Little-endian, as WAV requires.
void put16(std::string& s, std::uint32_t v)
{
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}

void put32(std::string& s, std::uint32_t v)
{
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

bool writeWav(const std::filesystem::path& path, int rate, const std::vector<std::int16_t>& pcm)
{
    const auto bytes = static_cast<std::uint32_t>(pcm.size() * 2);
    const auto r = static_cast<std::uint32_t>(rate);
    std::string d;
    d.reserve(44 + bytes);
    d += "RIFF";
    // The RIFF size counts everything after this field: 36 header bytes plus the data.
    put32(d, 36 + bytes);
    d += "WAVEfmt ";
    put32(d, 16);     // fmt chunk size
    put16(d, 1);      // PCM
    put16(d, 1);      // mono
    put32(d, r);
    put32(d, r * 2);  // byte rate
    put16(d, 2);      // block align
    put16(d, 16);     // bits per sample
    d += "data";
    put32(d, bytes);
    for (std::int16_t v : pcm)
        put16(d, static_cast<std::uint16_t>(v));

    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(d.data(), static_cast<std::streamsize>(d.size()));
    f.close();
    // Checked after close so that failures while flushing also count.
    return !f.fail();
}

struct Effect {
    const char* file;
    int rate;
    double seconds;
    std::uint32_t seed;
    void (*make)(Buffer&, Rng&);
};

// Each effect has its own seed and generator, so adding or reordering entries leaves the other
// files unchanged.
constexpr Effect kEffects[] = {
    {"Notify.wav", 22050, 1.70, 0x1001, makeNotify},
    {"Cash.wav", 22050, 0.80, 0x1002, makeCash},
    {"Applause.wav", 22050, 3.70, 0x1003, makeApplause},
    {"Bim.wav", 22050, 0.16, 0x1004, makeBim},
    {"Cheats.wav", 22050, 0.70, 0x1005, makeCheats},
    {"Type.wav", 22050, 0.30, 0x1006, makeType},
    {"Niam.wav", 22050, 1.25, 0x1007, makeNiam},
    {"Command.wav", 44100, 0.12, 0x1008, makeCommand},
    {"Car.wav", 22050, 1.50, 0x1009, makeCar},
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    // The error is not checked here; a directory that cannot be made shows up as failed writes
    // below.
    std::filesystem::create_directories(dir, ec);

    int status = 0;
    for (const Effect& e : kEffects) {
        Buffer b(e.rate, e.seconds);
        Rng rng(e.seed);
        e.make(b, rng);
        // A failed file is reported and remembered, and the remaining effects are still written.
        if (!writeWav(dir / e.file, e.rate, finish(b))) {
            std::fprintf(stderr, "gensounds: cannot write %s\n", (dir / e.file).string().c_str());
            status = 1;
        }
    }
    // 0 when every file was written, 1 when any write failed; 2 is kept for bad usage.
    return status;
}
