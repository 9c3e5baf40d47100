#pragma once
// Writes captured pictures to PNG files on a thread of its own, so that the frame that took a
// screenshot pays for reading the picture back and not for compressing and writing it (which
// takes many frames' time for a large picture). Jobs are written in the order they came; a file
// that cannot be written is reported on stderr in one line. The destructor writes what is still
// waiting before it returns.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

namespace eng {

class Texture;

class CaptureWriter {
public:
    CaptureWriter();
    ~CaptureWriter();
    CaptureWriter(const CaptureWriter&) = delete;
    CaptureWriter& operator=(const CaptureWriter&) = delete;

    // The picture must not change while the writer holds it (it keeps a reference).
    void Write(std::shared_ptr<const Texture> picture, std::filesystem::path path);
    // Waits until every job so far is written (or has failed).
    void Flush();
    // After Flush: the path of the last job when it was written, else empty.
    std::filesystem::path lastWritten() const;

private:
    struct Job {
        std::shared_ptr<const Texture> picture;
        std::filesystem::path path;
    };
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stop_ = false;
    std::filesystem::path lastWritten_;
    std::thread thread_;
};

}  // namespace eng
