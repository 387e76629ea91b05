#pragma once
// The desktop host (SDL2): a resizable window showing the stage letterboxed,
// the mixer on the audio device, keyboard, mouse and touch as platform events,
// storage files in the user's data folder and xdg-open as the browser.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Host.h"
#include "platform/InputDelivery.h"
#include "platform/Letterbox.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace pf {

class SdlHost : public Host {
public:
    explicit SdlHost(const HostOptions& options = {});
    ~SdlHost() override;
    long frames = -1;  // ticks to run; -1: until the game exits or the window closes

    // Exit status 1 with a one-line message when there is no display or the data folder is in use.
    int Run(const std::function<void()>& start) override;

private:
    std::string OpenWindow();  // empty, or why no window could be opened
    void OpenAudio();
    void Handle(const SDL_Event& e);
    void RunTick();
    void Present();
    Letterbox Fit() const;
    bool ToStage(double windowX, double windowY, double& x, double& y) const;

    HostOptions options_;
    std::unique_ptr<BrowserBackend> browser_;
    std::unique_ptr<WebView> webView_;
    InputDelivery input_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    uint32_t audio_ = 0;
    Bitmap frame_;
    bool phone_ = false;
    bool running_ = false;
    bool minimised_ = false;
    bool keepAwake_ = false;
    bool fingerDown_ = false;
    int64_t finger_ = 0;  // the primary finger while one is down
};

}  // namespace pf
