#pragma once
// A stand-in for the game until its core lands: a test picture, a tone and a
// stored record prove the chain from a host through the platform. Delete it
// (and tests/scenarios/StandInTest.cpp) once the real entry script calls Main.
#include <memory>

#include "platform/Host.h"

namespace lumora {

class StandIn {
public:
    static constexpr const char* kRecord = "lumora-standin";

    // Builds the picture, plays the tone, writes the record and subscribes to
    // the platform's events, which keep the stand-in alive.
    static void Start(pf::Mode mode);

    explicit StandIn(pf::Mode mode);
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

private:
    void Tick();
    void PlayTone();
    void CountRun();

    pf::Mode mode_;
    pf::Bitmap background_;
    pf::BitmapNode backgroundNode_;
    pf::Shape box_;
    pf::SoundData tone_;
    long ticks_ = 0;
};

}  // namespace lumora
