#pragma once
// A small synthesiser: band-limited square and saw, triangle, sine and noise
// voices with pitch sweeps and envelopes that always end at silence, mixed
// into a mono buffer that can wrap around (so a music loop is seamless).
#include <cstdint>
#include <vector>

namespace gen {

enum class Wave { Square, Triangle, Saw, Sine, Noise };

struct Voice {
    Wave wave = Wave::Square;
    double start = 0, length = 0.1;  // seconds
    double freq = 440, freqEnd = 0;  // Hz; freqEnd 0: no sweep (sweeps are exponential)
    double volume = 0.5;
    double attack = 0.002, release = 0.02;  // linear ramps at both ends, seconds
    double decay = 0;                       // exponential decay rate per second (0: flat)
    double duty = 0.5;                      // square only
    double vibratoHz = 0, vibratoCents = 0;
};

class Synth {
public:
    Synth(int rate, double seconds, bool wrap = false);
    // Adds a voice centred on zero: it adds no offset to the sound.
    void Add(const Voice& v);
    // 16-bit PCM at a master gain; samples beyond full scale are softly limited.
    std::vector<int16_t> ToPcm(double gain = 1) const;

private:
    int rate_;
    bool wrap_;
    std::vector<double> buf_;
    uint32_t noise_ = 0x7FFF;  // LFSR state carried across voices, for repeatable noise
};

// Frequency of a note name such as "A4", "C#5", "Bb3"; 0 for a rest or a bad name.
double NoteHz(const char* name);

}  // namespace gen
