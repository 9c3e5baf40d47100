/*
 * Builds a shared clip only from samples that form whole frames.
 */
#include "platform/audio/AudioClip.h"

namespace eng {

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, std::vector<int16_t> samples, int channels,
                                                   int frequency) {
    // Channels are tested first, so the modulo can't divide by zero.
    if ((channels != 1 && channels != 2) || frequency <= 0 || samples.size() % static_cast<size_t>(channels) != 0)
        return nullptr;
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), channels, frequency);
}

}  // namespace eng
