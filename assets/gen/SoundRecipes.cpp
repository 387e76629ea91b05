/*
 * Builds the game's sound effects and three looping songs as 16-bit samples, entirely from
 * synthesised voices. An effect is a short list of voices, made by Tone or Arpeggio, adjusted
 * where needed and mixed by Render. A song is a Song record that RenderSong reads twice: once
 * along the melody text, then bar by bar for chords and drums, all into one Synth. Times are in
 * seconds and pitches in Hz throughout, while melody lengths count sixteenths. No state is kept
 * between calls.
 */
#include "SoundRecipes.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Synth.h"

namespace gen {

namespace {

// The length is given apart from the voices and does not grow with them, so a recipe that gains a
// later voice needs a larger value. The effects below leave a little room after the last voice:
// SoundGold's ends at 0.37 of 0.4 seconds.
std::vector<int16_t> Render(int rate, double seconds, const std::vector<Voice>& voices, double gain = 1) {
    Synth s(rate, seconds);
    for (const Voice& v : voices) s.Add(v);
    return s.ToPcm(gain);
}

// Sets the common fields and leaves the rest at Voice's defaults; callers change duty, vibrato or
// attack on the returned copy. Held notes pass 0 as f1.
Voice Tone(Wave w, double start, double length, double f0, double f1, double vol, double decay = 0) {
    Voice v;
    v.wave = w, v.start = start, v.length = length, v.freq = f0, v.freqEnd = f1, v.volume = vol, v.decay = decay;
    // A third of the length, capped at 40 ms from 0.12 seconds up: a 0.03 second hat gets 0.01, a
    // 0.3 second note 0.04.
    v.release = std::min(0.04, length / 3);
    return v;
}

// Notes one after another, each `step` seconds long.
std::vector<Voice> Arpeggio(Wave w, double start, double step, const std::vector<const char*>& notes, double vol, double duty = 0.5) {
    std::vector<Voice> out;
    for (size_t i = 0; i < notes.size(); ++i) {
        // At 1.8 steps long, a note still sounds for 0.8 of a step under the next one. With a step
        // of 0.05 it lasts 0.09 seconds, so the final note ends 0.8 of a step after the sequence
        // proper.
        Voice v = Tone(w, start + i * step, step * 1.8, NoteHz(notes[i]), 0, vol, 6);
        v.duty = duty;
        out.push_back(v);
    }
    return out;
}

// The first list is taken by value, so appending leaves the caller's own list as it was.
std::vector<Voice> Join(std::vector<Voice> a, const std::vector<Voice>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---- music -----------------------------------------------------------------

struct Chord {
    double root;  // Hz at octave 3
    bool minor;
};

// Reads a letter, an optional # or b, then an optional m. "Dm" gives D3 and minor, "Bb" gives Bb3
// and major; anything after that is ignored. The name must not be empty.
Chord ParseChord(const std::string& name) {
    std::string note = name.substr(0, name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1);
    bool minor = name.size() > note.size() && name[note.size()] == 'm';
    return {NoteHz((note + "3").c_str()), minor};
}

// Equal temperament: 12 semitones double the frequency, and 7 multiply it by about 1.498, a fifth.
double Semis(double f, int n) { return f * std::pow(2.0, n / 12.0); }

struct Song {
    int bpm;
    // Fixes both the loop's length and the total the melody must reach, 16 sixteenths a bar.
    int bars;
    // Must not be empty; a list shorter than the song repeats from its start.
    std::vector<std::string> chords;  // one per bar
    std::string melody;               // "A4:2 r:2 ..." in sixteenths
    Wave lead;
    double leadVolume;
    int style;  // 0 battle (driving), 1 menu (light), 2 staff roll (warm)
};

std::vector<int16_t> RenderSong(int rate, const Song& song) {
    // Four beats to the bar are assumed. At 147 bpm a beat is about 0.408 seconds, a sixteenth
    // 0.102 and a bar 1.633, so 12 bars last about 19.6 seconds.
    const double beat = 60.0 / song.bpm, sixteenth = beat / 4, bar = beat * 4;
    Synth s(rate, bar * song.bars, true);  // notes ringing past the end wrap to the start
    // Melody.
    std::istringstream in(song.melody);
    std::string token;
    int at = 0;
    while (in >> token) {
        size_t colon = token.find(':');
        // Lengths are whole sixteenths. A token such as "A4" with no colon reaches stoi whole,
        // which throws.
        int len = std::stoi(token.substr(colon + 1));
        std::string note = token.substr(0, colon);
        if (note != "r") {
            // Sounding for 95% of the slot leaves a small gap, so repeated notes stay apart.
            Voice v = Tone(song.lead, at * sixteenth, len * sixteenth * 0.95, NoteHz(note.c_str()), 0, song.leadVolume, 1.2);
            v.duty = song.style == 0 ? 0.25 : 0.5;
            // Only notes of six sixteenths or more get vibrato; shorter ones have a depth of 0.
            v.vibratoHz = 5.5, v.vibratoCents = len >= 6 ? 12 : 0;
            s.Add(v);
        }
        // Rests advance the position too, which is how they make silence.
        at += len;
    }
    // Catches a mistyped length, which would shift every later note against the chords. Twelve
    // bars need exactly 192 sixteenths, and both too few and too many throw.
    if (at != song.bars * 16) throw std::runtime_error("melody length does not fill the bars");
    // Chords: bass, accompaniment, drums.
    for (int b = 0; b < song.bars; ++b) {
        Chord ch = ParseChord(song.chords[size_t(b) % song.chords.size()]);
        double t0 = b * bar;
        // Root, third and fifth: the third is 3 semitones up for minor and 4 for major, so Am
        // gives A, C, E and C gives C, E, G.
        double tones[3] = {ch.root, Semis(ch.root, ch.minor ? 3 : 4), Semis(ch.root, 7)};
        if (song.style == 0) {
            // Eighth-note bass, jumping between the root an octave down on even steps and the root
            // itself on odd ones.
            for (int e = 0; e < 8; ++e)
                s.Add(Tone(Wave::Square, t0 + e * beat / 2, beat / 2 * 0.8, (e % 2 ? tones[0] : tones[0] / 2), 0, 0.17, 3));
            // Three tones over sixteen steps shift against the beat: step 15 lands on the root,
            // and the next bar starts on its own root again.
            for (int q = 0; q < 16; ++q) {
                Voice v = Tone(Wave::Square, t0 + q * sixteenth, sixteenth * 0.9, tones[q % 3] * 2, 0, 0.05, 8);
                v.duty = 0.125;
                s.Add(v);
            }
        } else if (song.style == 1) {
            // The bass alternates root and fifth, both an octave down.
            for (int q = 0; q < 4; ++q) s.Add(Tone(Wave::Triangle, t0 + q * beat, beat * 0.9, q % 2 ? tones[2] / 2 : tones[0] / 2, 0, 0.32, 2));
            // Indexes into tones: up the triad and back down, twice a bar.
            const int order[8] = {0, 1, 2, 1, 0, 1, 2, 1};
            for (int e = 0; e < 8; ++e) {
                Voice v = Tone(Wave::Square, t0 + e * beat / 2, beat / 2 * 0.9, tones[order[e]] * 2, 0, 0.05, 5);
                v.duty = 0.25;
                s.Add(v);
            }
        } else {
            for (int h = 0; h < 2; ++h) s.Add(Tone(Wave::Triangle, t0 + h * 2 * beat, 2 * beat * 0.95, tones[0] / 2, 0, 0.34, 0.6));
            for (double f : tones) {
                Voice pad = Tone(Wave::Square, t0, bar * 0.97, f * 2, 0, 0.035, 0.3);
                // Replaces Tone's release, which is at most 0.04, so the held chord swells in and
                // fades instead of clicking on.
                pad.attack = 0.08, pad.release = 0.1;
                s.Add(pad);
            }
        }
        for (int q = 0; q < 4; ++q) {
            double t = t0 + q * beat;
            // Counting q from 0, style 0 and style 2 kick on 0 and 2, style 1 on 0 alone. The
            // snare takes 1 and 3, except in style 1, which has none.
            bool kick = song.style == 0 ? q % 2 == 0 : q == 0 || (song.style == 2 && q == 2);
            bool snare = song.style != 1 && q % 2 == 1;
            if (kick) s.Add(Tone(Wave::Sine, t, 0.14, 150, 45, 0.55, 8));
            if (snare) s.Add(Tone(Wave::Noise, t, 0.12, 6000, 3000, 0.2, 18));
            // Style 0 gets a hat on both halves of the beat, eight a bar; the others only on the
            // off-beat, four a bar.
            for (int e = 0; e < 2; ++e)
                if (song.style == 0 || e == 1) s.Add(Tone(Wave::Noise, t + e * beat / 2, 0.03, 16000, 0, 0.06, 60));
        }
    }
    return s.ToPcm(0.8);
}

}  // namespace

// ---- effects -----------------------------------------------------------------

std::vector<int16_t> SoundGold(int rate) {
    Voice a = Tone(Wave::Square, 0, 0.07, NoteHz("B5"), 0, 0.3);
    // Starts exactly where the first note stops, and its decay lets it ring away.
    Voice b = Tone(Wave::Square, 0.07, 0.3, NoteHz("E6"), 0, 0.3, 7);
    a.duty = b.duty = 0.25;
    return Render(rate, 0.4, {a, b});
}

std::vector<int16_t> SoundPoison(int rate) {
    Voice v = Tone(Wave::Triangle, 0, 0.35, 600, 180, 0.5, 3);
    v.vibratoHz = 18, v.vibratoCents = 80;
    return Render(rate, 0.4, {v, Tone(Wave::Noise, 0, 0.2, 900, 300, 0.12, 10)});
}

std::vector<int16_t> SoundShield(int rate) {
    Voice v = Tone(Wave::Square, 0, 0.3, 300, 900, 0.25, 4);
    v.duty = 0.25;
    // The second voice enters at 900, the pitch the first is climbing to, and carries the rise on
    // to 1400.
    return Render(rate, 0.35, {v, Tone(Wave::Triangle, 0.05, 0.25, 900, 1400, 0.25, 6)});
}

std::vector<int16_t> SoundShot(int rate) {
    Voice v = Tone(Wave::Square, 0, 0.08, 900, 300, 0.3, 20);
    v.duty = 0.25;
    return Render(rate, 0.1, {v});
}

std::vector<int16_t> SoundDamage(int rate) {
    return Render(rate, 0.08, {Tone(Wave::Noise, 0, 0.06, 5000, 1500, 0.3, 35), Tone(Wave::Square, 0, 0.07, 220, 110, 0.2, 25)});
}

std::vector<int16_t> SoundBigExplosion(int rate) {
    return Render(rate, 1.0, {Tone(Wave::Noise, 0, 0.95, 1500, 120, 0.55, 3.2), Tone(Wave::Sine, 0, 0.5, 120, 35, 0.6, 5),
                              Tone(Wave::Noise, 0.08, 0.6, 700, 100, 0.3, 4)});
}

std::vector<int16_t> SoundLaserLong(int rate) {
    Voice a = Tone(Wave::Saw, 0, 1.0, 880, 620, 0.28, 0.8);
    a.vibratoHz = 14, a.vibratoCents = 40;
    // Exactly an octave above the first voice at both ends of the glide, so the two must be
    // retuned together.
    Voice b = Tone(Wave::Square, 0, 1.0, 1760, 1240, 0.08, 0.8);
    b.duty = 0.125;
    return Render(rate, 1.05, {a, b});
}

std::vector<int16_t> SoundBigShot(int rate) {
    return Render(rate, 0.4, {Tone(Wave::Triangle, 0, 0.35, 420, 90, 0.55, 3), Tone(Wave::Noise, 0, 0.2, 2500, 500, 0.2, 12)});
}

std::vector<int16_t> SoundShot2(int rate) {
    // The second, lower shot starts 0.01 seconds before the first ends, so there is no gap between
    // them.
    Voice a = Tone(Wave::Square, 0, 0.07, 1200, 500, 0.25, 20), b = Tone(Wave::Square, 0.06, 0.07, 1000, 420, 0.2, 20);
    a.duty = b.duty = 0.25;
    return Render(rate, 0.15, {a, b});
}

std::vector<int16_t> SoundExplosion(int rate) {
    return Render(rate, 0.28, {Tone(Wave::Noise, 0, 0.26, 3000, 400, 0.5, 9), Tone(Wave::Square, 0, 0.15, 160, 60, 0.2, 12)});
}

std::vector<int16_t> SoundInvoke(int rate) {
    auto v = Arpeggio(Wave::Square, 0, 0.05, {"C5", "E5", "G5", "C6", "E6", "G6"}, 0.22, 0.25);
    v.push_back(Tone(Wave::Triangle, 0, 0.45, 400, 1600, 0.2, 3));
    return Render(rate, 0.5, v);
}

std::vector<int16_t> SoundHeal(int rate) {
    return Render(rate, 0.65, Arpeggio(Wave::Triangle, 0, 0.09, {"C5", "E5", "G5", "C6", "E6"}, 0.4));
}

std::vector<int16_t> SoundStorm(int rate) {
    // A rising sweep and a falling one overlap from 0.3 to 0.9 seconds.
    Voice a = Tone(Wave::Noise, 0, 0.9, 1500, 7000, 0.35, 1.5), b = Tone(Wave::Noise, 0.3, 0.6, 7000, 900, 0.25, 2);
    a.attack = 0.15;
    return Render(rate, 0.95, {a, b});
}

std::vector<int16_t> SoundCure(int rate) {
    return Render(rate, 0.45, Arpeggio(Wave::Square, 0, 0.06, {"G5", "B5", "D6", "G6"}, 0.22, 0.25));
}

std::vector<int16_t> SoundInvulnerable(int rate) {
    Voice a = Tone(Wave::Square, 0, 0.12, 2400, 2300, 0.15, 30), b = Tone(Wave::Square, 0, 0.1, 3100, 3000, 0.1, 35);
    a.duty = b.duty = 0.125;
    return Render(rate, 0.13, {a, b});
}

std::vector<int16_t> SoundMine(int rate) {
    // The notes wait 0.08 seconds so that the noise burst is heard first.
    auto v = Arpeggio(Wave::Triangle, 0.08, 0.04, {"A6", "E6", "C7", "G6"}, 0.18);
    v.push_back(Tone(Wave::Noise, 0, 0.22, 4000, 800, 0.45, 12));
    return Render(rate, 0.35, v);
}

std::vector<int16_t> SoundLaserShort(int rate) {
    return Render(rate, 0.17, {Tone(Wave::Saw, 0, 0.15, 1500, 800, 0.3, 10)});
}

std::vector<int16_t> SoundSelect(int rate) {
    Voice a = Tone(Wave::Square, 0, 0.05, NoteHz("E6"), 0, 0.25), b = Tone(Wave::Square, 0.05, 0.09, NoteHz("B6"), 0, 0.25, 15);
    a.duty = b.duty = 0.25;
    return Render(rate, 0.15, {a, b});
}

std::vector<int16_t> SoundWhite(int rate) {
    // Noise and sine rise together, the sine by three octaves from 300 to 2400, before a high note
    // enters at 0.4.
    Voice a = Tone(Wave::Noise, 0, 0.7, 800, 9000, 0.3, 2), b = Tone(Wave::Sine, 0, 0.6, 300, 2400, 0.3, 2.5);
    a.attack = 0.2;
    return Render(rate, 0.75, {a, b, Tone(Wave::Triangle, 0.4, 0.3, NoteHz("C7"), 0, 0.2, 8)});
}

std::vector<int16_t> SoundHoly(int rate) {
    Voice a = Tone(Wave::Triangle, 0, 0.4, NoteHz("C6"), 0, 0.3, 4), b = Tone(Wave::Triangle, 0, 0.4, NoteHz("G6"), 0, 0.25, 4);
    a.vibratoHz = b.vibratoHz = 9, a.vibratoCents = b.vibratoCents = 25;
    return Render(rate, 0.42, {a, b, Tone(Wave::Noise, 0, 0.1, 9000, 4000, 0.08, 20)});
}

std::vector<int16_t> SoundStar(int rate) {
    auto v = Arpeggio(Wave::Square, 0, 0.06, {"E7", "B6", "G6", "E6", "B5", "G5", "E5"}, 0.18, 0.125);
    return Render(rate, 0.6, Join(v, {Tone(Wave::Noise, 0, 0.4, 12000, 6000, 0.06, 5)}));
}

std::vector<int16_t> SoundCube(int rate) {
    auto v = Arpeggio(Wave::Square, 0.02, 0.035, {"C7", "G6", "E7", "A6", "D7", "F6"}, 0.15, 0.125);
    v.push_back(Tone(Wave::Noise, 0, 0.3, 9000, 2000, 0.35, 9));
    v.push_back(Tone(Wave::Triangle, 0, 0.5, 1800, 300, 0.25, 4));
    return Render(rate, 0.6, v);
}

// ---- music -------------------------------------------------------------------

std::vector<int16_t> MusicBattle(int rate) {
    // One string literal per bar, each adding up to 16. The space ending a literal matters:
    // without it "C5:2" and "A4:4" join as "C5:2A4:4", stoi reads just the 2, and the length check
    // throws.
    Song song{147, 12, {"Am", "F", "G", "Am", "Am", "F", "G", "E", "F", "G", "Am", "E"},
              "A4:2 C5:2 E5:4 D5:2 C5:2 B4:2 C5:2 "
              "A4:4 F4:2 A4:2 C5:4 A4:4 "
              "B4:2 D5:2 G5:4 F5:2 E5:2 D5:4 "
              "E5:6 r:2 A4:4 r:4 "
              "A5:2 G5:2 E5:2 C5:2 D5:2 E5:2 C5:2 A4:2 "
              "F5:4 E5:2 D5:2 C5:4 A4:4 "
              "G4:2 B4:2 D5:2 G5:2 F5:2 D5:2 B4:2 D5:2 "
              "E5:4 G#5:4 B5:4 r:4 "
              "C6:4 A5:4 F5:4 A5:4 "
              "B5:4 G5:4 D5:4 G5:4 "
              "A5:2 E5:2 C5:2 E5:2 A5:4 G5:2 E5:2 "
              "G#5:4 E5:4 B4:4 E5:2 G#4:2",
              Wave::Square, 0.2, 0};
    return RenderSong(rate, song);
}

std::vector<int16_t> MusicMenu(int rate) {
    // Eight bars, 128 sixteenths, about 18.3 seconds; the four-chord sequence is played twice.
    Song song{105, 8, {"C", "Am", "F", "G", "C", "Am", "F", "G"},
              "E5:4 G5:4 C6:4 G5:4 "
              "A5:6 G5:2 E5:8 "
              "F5:4 A5:4 G5:4 F5:4 "
              "E5:4 D5:4 B4:4 D5:4 "
              "C5:4 E5:4 G5:6 A5:2 "
              "G5:4 E5:4 C5:8 "
              "A4:4 C5:4 F5:4 E5:2 D5:2 "
              "D5:8 B4:4 G4:4",
              Wave::Triangle, 0.42, 1};
    return RenderSong(rate, song);
}

std::vector<int16_t> MusicStaff(int rate) {
    // Twelve bars at 126 bpm, about 22.9 seconds. Style 2 puts held chords under the melody.
    Song song{126, 12, {"F", "C", "Dm", "Bb", "F", "C", "Bb", "C", "Dm", "Bb", "C", "F"},
              "A4:4 C5:4 F5:6 E5:2 "
              "E5:4 D5:4 C5:8 "
              "D5:4 F5:4 A5:6 G5:2 "
              "F5:4 D5:4 Bb4:8 "
              "A4:4 C5:4 F5:4 A5:4 "
              "G5:6 F5:2 E5:8 "
              "D5:4 F5:4 Bb5:4 A5:4 "
              "G5:8 r:4 C5:4 "
              "F5:4 E5:2 D5:2 A5:8 "
              "G5:4 F5:2 D5:2 Bb4:8 "
              "C5:4 E5:4 G5:4 Bb5:4 "
              "A5:8 C5:4 F4:4",
              Wave::Triangle, 0.4, 2};
    return RenderSong(rate, song);
}

}  // namespace gen
