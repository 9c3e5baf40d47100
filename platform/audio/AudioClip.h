#pragma once
// A sound held in memory: 16-bit PCM samples, interleaved when stereo. Clips are made by
// content at start-up (synthesised) and shared: every source and voice playing one keeps it
// alive.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
public:
    // Null when channels is not 1 or 2, the frequency is not positive, or the sample count
    // is not a whole number of frames.
    static std::shared_ptr<const AudioClip> Create(std::string name, std::vector<int16_t> samples, int channels,
                                                   int frequency);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Frames (samples per channel).
    int64_t frames() const { return static_cast<int64_t>(data_.size()) / channels_; }
    // Seconds at pitch 1.
    float length() const { return static_cast<float>(static_cast<double>(frames()) / frequency_); }
    const std::vector<int16_t>& data() const { return data_; }

    AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency)
        : name_(std::move(name)), data_(std::move(samples)), channels_(channels), frequency_(frequency) {}

private:
    std::string name_;
    std::vector<int16_t> data_;
    int channels_;
    int frequency_;
};

}  // namespace eng
