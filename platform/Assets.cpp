// Placeholder: the pack reader replaces this.
#include "platform/Assets.h"

namespace pf {
struct Assets::Impl {};
Assets::Assets() : impl_(std::make_unique<Impl>()) {}
Assets::~Assets() = default;
Assets& Assets::Embedded() {
    static Assets a;
    return a;
}
const std::vector<uint8_t>* Assets::Find(const std::string&) const { return nullptr; }
bool Assets::DecodeImage(const std::string&, Bitmap& out) const {
    out = Bitmap();
    return false;
}
const SoundData* Assets::Sound(const std::string&) const { return nullptr; }
const ClipSymbol* Assets::Clip(const std::string&) const { return nullptr; }
const Font* Assets::GetFont(const std::string&) const { return nullptr; }
std::vector<std::string> Assets::Names() const { return {}; }
}  // namespace pf
