#include "platform/render/CaptureWriter.h"

#include <iostream>
#include <string>

#include "platform/render/PngWriter.h"
#include "platform/render/Texture.h"

namespace eng {

CaptureWriter::CaptureWriter() : thread_([this] { Run(); }) {}

CaptureWriter::~CaptureWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void CaptureWriter::Write(std::shared_ptr<const Texture> picture, std::filesystem::path path) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back({std::move(picture), std::move(path)});
    }
    wake_.notify_one();
}

void CaptureWriter::Flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

std::filesystem::path CaptureWriter::lastWritten() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lastWritten_;
}

void CaptureWriter::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        // Stopping still writes what was asked for: a screenshot taken just before quitting counts.
        if (jobs_.empty()) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        std::string error;
        const bool ok = WritePng(*job.picture, job.path, error);
        // One line in one write, so that it does not interleave with the frame thread's output.
        if (!ok) std::cerr << ("Capture: " + error + "\n") << std::flush;
        job.picture.reset();
        lock.lock();
        lastWritten_ = ok ? job.path : std::filesystem::path{};
        busy_ = false;
        if (jobs_.empty()) done_.notify_all();
    }
}

}  // namespace eng
