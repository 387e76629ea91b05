#pragma once
// Names each step of the start-up and of the tick as it runs, so a test can
// compare the order the program really follows with the order it promises.
#include <functional>
#include <string_view>

class StepLog {
public:
    static void SetSink(std::function<void(std::string_view)> sink) { Sink() = std::move(sink); }
    static void Mark(std::string_view step) {
        if (Sink()) Sink()(step);
    }

private:
    static std::function<void(std::string_view)>& Sink() {
        static std::function<void(std::string_view)> sink;
        return sink;
    }
};
