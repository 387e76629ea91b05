/*
 * Shows a test picture, plays a tone and counts its runs in a stored record. Start builds one
 * shared object and hooks it to the platform's events: ticks move the box, clicks repeat the tone
 * and Escape exits.
 */
#include "entry/StandIn.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/Keys.h"

namespace lumora {

namespace {
// A quarter second of 880 Hz with a short fade at both ends, so it never clicks.
pf::SoundData MakeTone() {
    pf::SoundData tone;
    tone.sampleRate = 44100;
    tone.channels = 1;
    const int frames = tone.sampleRate / 4, fade = tone.sampleRate / 100;
    tone.samples.resize(frames);
    for (int i = 0; i < frames; ++i) {
        // With 11025 samples and a fade of 441, this rises from 0 at the first sample to 1 at i =
        // 441 and is back at 0 on the last.
        double envelope = std::min({1.0, double(i) / fade, double(frames - 1 - i) / fade});
        double s = std::sin(2 * std::numbers::pi * 880 * i / tone.sampleRate);
        tone.samples[i] = int16_t(std::lround(s * envelope * 12000));
    }
    return tone;
}
}  // namespace

StandIn::StandIn(pf::Mode mode) : mode_(mode), tone_(MakeTone()) {
    pf::Stage& stage = pf::Get().stage;
    background_ = pf::Bitmap(stage.stageWidth, stage.stageHeight, 0xFF1E3A5F);
    // A lighter band across the middle, so a frame shows where the stage is.
    background_.FillRect({0, stage.stageHeight / 2 - 40, stage.stageWidth, 80}, 0xFF3C6E9F);
    backgroundNode_.bitmap = &background_;
    box_.AddRect({0, 0, 80, 80, true, 0xF0C040, 0.9, 4, 0xFFFFFF, 1});
    box_.y = stage.stageHeight / 2.0 - 40;
    // The stage is given the addresses of members, so this object must stay in place while they
    // are on it. The box is added second to lie over the background.
    stage.AddChild(&backgroundNode_);
    stage.AddChild(&box_);
}

void StandIn::Start(pf::Mode mode) {
    pf::Platform& p = pf::Get();
    auto self = std::make_shared<StandIn>(mode);
    p.system.SetKeepAwake(true);
    p.system.SetTouchMode(pf::TouchMode::Gesture);
    p.events.onTick = [self](double, double) { self->Tick(); };
    p.events.onClick = [self](double, double) { self->PlayTone(); };
    p.events.onKeyDown = [](int code) {
        if (code == pf::key::Escape) pf::Get().system.Exit();
    };
    self->PlayTone();
    self->CountRun();
}

void StandIn::Tick() {
    // The box crosses the stage once every four seconds.
    const double travel = pf::Get().stage.stageWidth - 80;
    // At 24 ticks a second a crossing takes 96 ticks: tick 48 puts the box halfway and tick 96
    // wraps it to 0.
    box_.x = std::fmod(ticks_ * travel / (4 * pf::kTicksPerSecond), travel);
    ++ticks_;
}

void StandIn::PlayTone() {
    pf::Platform& p = pf::Get();
    p.mixer.Play(&tone_, 0, 1, 0.5);
    p.trace.Line("sound", "0");
}

void StandIn::CountRun() {
    auto record = pf::StorageRecord::Open(kRecord);
    if (!record) return;
    // Text that is not a number reads as 0, so the count then starts at 1.
    long runs = std::strtol(record->Get("runs").c_str(), nullptr, 10);
    record->Set("runs", std::to_string(runs + 1));
    record->Set("mode", std::to_string(int(mode_)));
    record->Flush();
}

}  // namespace lumora
