#include "platform/pulse_output.h"

#include <dlfcn.h>
#include <pulse/simple.h>

#include <cstdint>
#include <string>

namespace tavora {
namespace {

// The client library's soname; the program does not link against it.
constexpr const char* kLibrary = "libpulse-simple.so.0";
// The server keeps at most this much of a sound queued ahead of what is
// heard, which is also the longest a sound cut short can still be heard.
constexpr uint32_t kQueuedMilliseconds = 100;

// The few calls of the simple API the stream makes, looked up by name.
struct PulseApi {
    decltype(&pa_simple_new) open = nullptr;
    decltype(&pa_simple_write) write = nullptr;
    decltype(&pa_simple_flush) flush = nullptr;
    decltype(&pa_simple_free) close = nullptr;

    bool load() {
        // The library is never unloaded: its own threads may still run while
        // the program ends, and loading it again would be no cheaper.
        void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            return false;
        }
        open = reinterpret_cast<decltype(open)>(dlsym(library, "pa_simple_new"));
        write = reinterpret_cast<decltype(write)>(dlsym(library, "pa_simple_write"));
        flush = reinterpret_cast<decltype(flush)>(dlsym(library, "pa_simple_flush"));
        close = reinterpret_cast<decltype(close)>(dlsym(library, "pa_simple_free"));
        return open != nullptr && write != nullptr && flush != nullptr && close != nullptr;
    }
};

class PulseOutput : public AudioOutput {
public:
    explicit PulseOutput(const char* applicationName) : m_name(applicationName) {}
    ~PulseOutput() override {
        if (m_stream != nullptr) {
            m_api.close(m_stream);
        }
    }

    bool open(const PcmFormat& format) override {
        if (m_stream != nullptr || !m_api.load()) {
            return false;
        }
        pa_sample_spec sampleFormat{};
        sampleFormat.format = format.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
        sampleFormat.rate = static_cast<uint32_t>(format.sampleRate);
        sampleFormat.channels = static_cast<uint8_t>(format.channels);
        const auto frameBytes = static_cast<uint32_t>(format.bytesPerFrame());
        pa_buffer_attr buffer{};
        buffer.maxlength = UINT32_MAX;
        buffer.tlength = sampleFormat.rate * kQueuedMilliseconds / 1000 * frameBytes;
        // Playing starts with the first frame: a short sound is not held
        // back waiting for more.
        buffer.prebuf = frameBytes;
        buffer.minreq = UINT32_MAX;
        buffer.fragsize = UINT32_MAX;
        int error = 0;
        m_stream = m_api.open(nullptr, m_name.c_str(), PA_STREAM_PLAYBACK, nullptr, "Sounds",
                              &sampleFormat, nullptr, &buffer, &error);
        return m_stream != nullptr;
    }

    bool write(const char* data, size_t size) override {
        int error = 0;
        return m_stream != nullptr && m_api.write(m_stream, data, size, &error) == 0;
    }

    void discard() override {
        int error = 0;
        if (m_stream != nullptr) {
            m_api.flush(m_stream, &error);
        }
    }

private:
    std::string m_name;
    PulseApi m_api;
    pa_simple* m_stream = nullptr;
};

}  // namespace

std::unique_ptr<AudioOutput> makePulseOutput(const char* applicationName) {
    return std::make_unique<PulseOutput>(applicationName);
}

}  // namespace tavora
