/*
 * Supplies an embedded pack that holds nothing: null data, size 0.
 */
#include "platform/Assets.h"
namespace pf {
PackBytes EmbeddedPack() { return {nullptr, 0}; }
}
