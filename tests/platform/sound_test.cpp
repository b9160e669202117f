/*
 * Tests three things: readWave on RIFF/WAVE bytes built here chunk by chunk, SoundPlayer driving a
 * fake AudioOutput, and BuiltinSound pointed at a PULSE_SERVER address where no server listens.
 * The byte builders nest: chunk wraps a body with its tag and stated size, formatChunk builds the
 * "fmt " body, and wave adds the RIFF header. Every FakeOutput a player makes shares one
 * ServerLog, whose mutex and condition variable are where the test and the player's thread meet.
 * Writes can be held to stand for a slow or hung server. CapturedOutput redirects stdout and
 * stderr so the last test can check that nothing was printed.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <QFile>
#include <QTemporaryFile>
#include <QtEndian>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "look/builtin_resources.h"
#include "platform/builtin_sound.h"
#include "platform/sound_player.h"
#include "platform/wave_sound.h"

namespace tavora {
namespace {

using namespace std::chrono_literals;

// ---- Reading WAVE files -------------------------------------------------------

QByteArray little16(int value) {
    // The cast to uint16_t keeps only the low 16 bits, and the low byte comes first: 22050
    // (0x5622) becomes the bytes 0x22, 0x56.
    QByteArray bytes(2, '\0');
    qToLittleEndian<uint16_t>(static_cast<uint16_t>(value), bytes.data());
    return bytes;
}

QByteArray little32(uint32_t value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian<uint32_t>(value, bytes.data());
    return bytes;
}

// The stated size may differ from the body, so a chunk can claim more bytes than the file holds.
// No pad byte is added here, so the claim is the only size the reader sees.
QByteArray chunk(const char* tag, const QByteArray& body, uint32_t statedSize) {
    return QByteArray(tag, 4) + little32(statedSize) + body;
}

QByteArray chunk(const char* tag, const QByteArray& body) {
    QByteArray bytes = chunk(tag, body, static_cast<uint32_t>(body.size()));
    // RIFF chunks start on even offsets: "abc" is stated as 3 but takes 4 bytes, so a reader that
    // ignores the pad lands one byte short of the next tag.
    if (body.size() % 2 != 0) {
        bytes += '\0';  // the pad byte of an odd-sized chunk
    }
    return bytes;
}

// Builds the 16-byte PCM body: tag, channels, rate, byte rate, block align, bits. The byte rate is
// derived as rate × blockAlign, for example 22050 × 2 = 44100. blockAlign is taken apart from
// channels and bits so a case can make them disagree.
QByteArray formatChunk(int tag, int channels, uint32_t rate, int bits, int blockAlign) {
    return chunk("fmt ", little16(tag) + little16(channels) + little32(rate) +
                             little32(rate * static_cast<uint32_t>(blockAlign)) +
                             little16(blockAlign) + little16(bits));
}

QByteArray wave(const QByteArray& chunks) {
    // The RIFF size counts "WAVE" and the chunks but not the 8 bytes of "RIFF" and the size
    // itself.
    return "RIFF" + little32(static_cast<uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

// kMonoFormat is 24 bytes: the 8-byte chunk head, then the 16-byte body. "format cut short" takes
// mid(8, 10) of it, the first 10 bytes of that body.
const QByteArray kMonoFormat = formatChunk(1, 1, 22050, 16, 2);
// These six bytes make three frames as 16-bit mono, or three as 8-bit stereo.
const QByteArray kSixSamples("\x01\x02\x03\x04\x05\x06", 6);

// In "data longer than the file", 5 bytes are present under a stated 1000; a 16-bit mono frame is
// 2 bytes, so only 4 bytes (two whole frames) come back. A stated size of 0xFFFFFFFF must still
// yield just the six bytes that are there, and an empty data chunk is a valid sound with no
// samples.
TEST(WaveReading, ReadsPcmAndSkipsWhatItDoesNotNeed) {
    const struct Case {
        const char* name;
        QByteArray file;
        PcmFormat format;
        QByteArray samples;
    } cases[] = {
        {"mono 16-bit",
         wave(kMonoFormat + chunk("data", kSixSamples)),
         {22050, 1, 16},
         kSixSamples},
        {"stereo 8-bit",
         wave(formatChunk(1, 2, 8000, 8, 2) + chunk("data", kSixSamples)),
         {8000, 2, 8},
         kSixSamples},
        {"other chunks, odd-sized, before and between",
         wave(chunk("LIST", "abc") + kMonoFormat + chunk("fact", "x") + chunk("data", kSixSamples)),
         {22050, 1, 16},
         kSixSamples},
        {"data before format",
         wave(chunk("data", kSixSamples) + kMonoFormat),
         {22050, 1, 16},
         kSixSamples},
        {"data longer than the file: the whole frames there",
         wave(kMonoFormat + chunk("data", kSixSamples.left(5), 1000)),
         {22050, 1, 16},
         kSixSamples.left(4)},
        {"data of a size near 4 GiB",
         wave(kMonoFormat + chunk("data", kSixSamples, 0xFFFFFFFFu)),
         {22050, 1, 16},
         kSixSamples},
        {"no samples", wave(kMonoFormat + chunk("data", {})), {22050, 1, 16}, {}},
    };
    for (const Case& c : cases) {
        QString error;
        const std::optional<PcmSound> sound = readWave(c.file, error);
        // An ASSERT inside the loop ends the whole test at the first case that fails to read; the
        // case name and the reader's error say which.
        ASSERT_TRUE(sound) << c.name << ": " << error.toStdString();
        EXPECT_EQ(sound->format, c.format) << c.name;
        EXPECT_EQ(sound->samples, c.samples) << c.name;
    }
}

// Every case must be refused, and each refusal must also fill in the error text. "no RIFF" and "no
// WAVE" overwrite the tag at bytes 0–3 and the form type at bytes 8–11. "cut in its head" keeps 10
// bytes, fewer than the 12-byte header. In the last case, a block align of 4 does not match one
// 16-bit channel, which needs 2.
TEST(WaveReading, RefusesWhatIsNotPlainPcm) {
    const QByteArray data = chunk("data", kSixSamples);
    const struct Case {
        const char* name;
        QByteArray file;
    } cases[] = {
        {"empty", {}},
        {"no RIFF", "RIFX" + wave(kMonoFormat + data).mid(4)},
        {"no WAVE", wave(kMonoFormat + data).replace(8, 4, "AVI ")},
        {"cut in its head", wave(kMonoFormat + data).left(10)},
        {"no format", wave(data)},
        {"no data", wave(kMonoFormat)},
        {"format cut short", wave(chunk("fmt ", kMonoFormat.mid(8, 10)) + data)},
        {"compressed", wave(formatChunk(2, 1, 22050, 16, 2) + data)},
        {"24-bit", wave(formatChunk(1, 1, 22050, 24, 3) + data)},
        {"six channels", wave(formatChunk(1, 6, 22050, 16, 12) + data)},
        {"no channel", wave(formatChunk(1, 0, 22050, 16, 0) + data)},
        {"rate of zero", wave(formatChunk(1, 1, 0, 16, 2) + data)},
        {"rate too high", wave(formatChunk(1, 1, 400000, 16, 2) + data)},
        {"frame size that is not the format's", wave(formatChunk(1, 1, 22050, 16, 4) + data)},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(readWave(c.file, error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
    }
}

TEST(WaveReading, TheBuiltInSoundsAreMonoSixteenBitAt22050) {
    for (const char* name : {"upadl", "runda", "koniec", "zle"}) {
        // These are the real resource files, so this checks what ships rather than bytes built
        // here; more than 1000 bytes rules out an empty data chunk.
        QFile file(builtinSoundPath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        QString error;
        const std::optional<PcmSound> sound = readWave(file.readAll(), error);
        ASSERT_TRUE(sound) << name << ": " << error.toStdString();
        EXPECT_EQ(sound->format, (PcmFormat{22050, 1, 16})) << name;
        EXPECT_GT(sound->samples.size(), 1000) << name;
    }
}

// ---- Playing ---------------------------------------------------------------------

// What the fake sound server saw, shared with the test; writes can be held
// to stand for a server that plays (or hangs).
struct ServerLog {
    std::mutex mutex;
    std::condition_variable changed;
    // Appended in order by the player's thread through FakeOutput and read by the test under the
    // mutex.
    std::vector<std::string> events;  // "open RATE", "write N", "discard", "close"
    QByteArray heard;                 // everything written, in order
    // Each refused open decrements this; at zero, opens succeed. A refused open logs nothing.
    int opensToRefuse = 0;
    // Counts down per failed write, checked only after any hold ends.
    int writesToFail = 0;
    bool holdWrites = false;
    // Incremented when a write starts waiting, so the test knows the player's thread is inside
    // write.
    int writesHeld = 0;

    void add(std::string event) {
        std::lock_guard lock(mutex);
        events.push_back(std::move(event));
        // Wakes waitFor so it checks its condition again.
        changed.notify_all();
    }
    // Waits until `done` holds, for at most two seconds.
    template <typename Done>
    bool waitFor(Done done) {
        std::unique_lock lock(mutex);
        // The condition runs with the mutex held, so it may read fields directly; the result is
        // false if two seconds pass first.
        return changed.wait_for(lock, 2s, [&] { return done(*this); });
    }
    void release() {
        std::lock_guard lock(mutex);
        // Also wakes writes waiting in FakeOutput::write, not only waitFor.
        holdWrites = false;
        changed.notify_all();
    }
    std::vector<std::string> snapshot() {
        std::lock_guard lock(mutex);
        return events;
    }
};

class FakeOutput : public AudioOutput {
public:
    explicit FakeOutput(std::shared_ptr<ServerLog> log) : m_log(std::move(log)) {}
    // Logs "close" only for an output that opened, so a refused open leaves no "close" behind.
    ~FakeOutput() override {
        if (m_open) {
            m_log->add("close");
        }
    }

    bool open(const PcmFormat& format) override {
        {
            std::lock_guard lock(m_log->mutex);
            if (m_log->opensToRefuse > 0) {
                --m_log->opensToRefuse;
                return false;
            }
        }
        m_log->add("open " + std::to_string(format.sampleRate));
        m_open = true;
        return true;
    }
    bool write(const char* data, size_t size) override {
        // One lock spans the whole write; wait gives the mutex up while held, so the test can call
        // release.
        std::unique_lock lock(m_log->mutex);
        if (m_log->holdWrites) {
            ++m_log->writesHeld;
            m_log->changed.notify_all();
            m_log->changed.wait(lock, [this] { return !m_log->holdWrites; });
        }
        // A failed write records no event and no bytes, so "heard" holds only what was accepted.
        if (m_log->writesToFail > 0) {
            --m_log->writesToFail;
            return false;
        }
        // Pushed directly, not through add, because the mutex is already held here.
        m_log->events.push_back("write " + std::to_string(size));
        m_log->heard.append(data, static_cast<qsizetype>(size));
        m_log->changed.notify_all();
        return true;
    }
    void discard() override { m_log->add("discard"); }

private:
    std::shared_ptr<ServerLog> m_log;
    bool m_open = false;
};

// Sounds of 1000 frames (2000 bytes) each, every byte the sound's number.
std::vector<PcmSound> numberedSounds(int count, int rate = 8000) {
    std::vector<PcmSound> sounds;
    for (int i = 0; i < count; ++i) {
        // 16-bit mono: 1000 frames × 2 bytes = 2000 bytes, all 'a' for sound 0, 'b' for sound 1.
        sounds.push_back({{rate, 1, 16}, QByteArray(2000, static_cast<char>('a' + i))});
    }
    return sounds;
}

SoundPlayer::OutputMaker fakeServer(const std::shared_ptr<ServerLog>& log) {
    // Every output the player makes shares this log, so reopened streams add to one event list.
    return [log] { return std::make_unique<FakeOutput>(log); };
}

// Waits until the player is in the state, for at most two seconds.
template <typename Player>
bool reaches(const Player& player, typename Player::State state) {
    // 400 tries × 5 ms gives the two-second bound.
    for (int i = 0; i < 400 && player.state() != state; ++i) {
        std::this_thread::sleep_for(5ms);
    }
    return player.state() == state;
}

TEST(SoundPlayer, PlaysASoundWholeInOrder) {
    auto log = std::make_shared<ServerLog>();
    SoundPlayer player(numberedSounds(2), fakeServer(log));
    // Pending holds before any play or prepare.
    EXPECT_EQ(player.state(), SoundPlayer::State::Pending);
    player.play(1);
    ASSERT_TRUE(log->waitFor([](ServerLog& l) { return l.heard.size() == 2000; }));
    EXPECT_EQ(log->heard, QByteArray(2000, 'b'));
    const std::vector<std::string> events = log->snapshot();
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0], "open 8000");
    EXPECT_EQ(events[1], "discard");
    // 20 ms at 8000 frames a second: 160 frames, 320 bytes a piece.
    EXPECT_EQ(events[2], "write 320");
    EXPECT_EQ(player.state(), SoundPlayer::State::Ready);
}

TEST(SoundPlayer, ANewSoundCutsShortTheOnePlaying) {
    auto log = std::make_shared<ServerLog>();
    SoundPlayer player(numberedSounds(2), fakeServer(log));
    // Held from the start: the first 320-byte piece of 'a' stays inside write while the second
    // sound is asked for.
    log->holdWrites = true;
    player.play(0);
    ASSERT_TRUE(log->waitFor([](ServerLog& l) { return l.writesHeld == 1; }));
    player.play(1);
    log->release();
    ASSERT_TRUE(log->waitFor([](ServerLog& l) { return l.heard.endsWith(QByteArray(2000, 'b')); }));
    // Of the first sound no more than the piece on its way when the second
    // was asked for; what was queued of it is dropped before the second.
    EXPECT_EQ(log->heard, QByteArray(320, 'a') + QByteArray(2000, 'b'));
    const std::vector<std::string> events = log->snapshot();
    // One discard comes before the first sound; the second drops what was queued of 'a' before
    // 'b'. Both sounds share a format, so the stream is opened once.
    EXPECT_EQ(std::count(events.begin(), events.end(), "discard"), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "open 8000"), 1);
}

TEST(SoundPlayer, AskingNeverWaitsForAHungServerAndTheEndDoesNotHang) {
    auto log = std::make_shared<ServerLog>();
    log->holdWrites = true;  // the server takes nothing, ever
    const auto begin = std::chrono::steady_clock::now();
    {
        SoundPlayer player(numberedSounds(2), fakeServer(log));
        player.play(0);
        // The player's thread is now stuck in write; each play below must return anyway.
        ASSERT_TRUE(log->waitFor([](ServerLog& l) { return l.writesHeld == 1; }));
        for (int i = 0; i < 100; ++i) {
            player.play(static_cast<size_t>(i % 2));
        }
    }
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 1500ms);
    // The thread left behind still ends once the server lets go.
    log->release();
}

TEST(SoundPlayer, WithoutAServerItIsSilentAndTriesAgainLater) {
    auto log = std::make_shared<ServerLog>();
    log->opensToRefuse = 1;
    // The third argument is the wait before opening again after a refusal.
    SoundPlayer player(numberedSounds(1), fakeServer(log), 100ms);
    // prepare opens without playing; the one refused open turns the state Silent.
    player.prepare();
    ASSERT_TRUE(reaches(player, SoundPlayer::State::Silent));
    // Too soon to try again: the sound is dropped.
    player.play(0);
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(log->snapshot().empty());
    // By now 150 ms have passed since the refusal, more than the 100 ms wait, so this play opens
    // again.
    std::this_thread::sleep_for(100ms);
    player.play(0);
    ASSERT_TRUE(log->waitFor([](ServerLog& l) { return l.heard.size() == 2000; }));
    EXPECT_EQ(player.state(), SoundPlayer::State::Ready);
}

TEST(SoundPlayer, AStreamLostWhilePlayingIsOpenedAgainForTheNextSound) {
    auto log = std::make_shared<ServerLog>();
    log->writesToFail = 1;
    // With a wait of 0 ms the next play may reopen at once.
    SoundPlayer player(numberedSounds(2), fakeServer(log), 0ms);
    player.play(0);
    // The failed write records nothing, so the third event after "open 8000" and "discard" is the
    // lost stream's "close".
    ASSERT_TRUE(log->waitFor([](ServerLog& l) { return l.events.size() >= 3; }));
    EXPECT_TRUE(reaches(player, SoundPlayer::State::Silent));
    player.play(1);
    ASSERT_TRUE(log->waitFor([](ServerLog& l) { return l.heard.size() == 2000; }));
    // Nothing of sound 0 was heard: its only write failed.
    EXPECT_EQ(log->heard, QByteArray(2000, 'b'));
    const std::vector<std::string> events = log->snapshot();
    EXPECT_EQ(std::count(events.begin(), events.end(), "open 8000"), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "close"), 1);
}

// Sounds at 8000 and 11025 frames a second cannot share a stream: the second play closes the first
// and opens one of its own.
TEST(SoundPlayer, ASoundOfAnotherFormatGetsAStreamOfItsOwn) {
    auto log = std::make_shared<ServerLog>();
    std::vector<PcmSound> sounds = numberedSounds(1, 8000);
    sounds.push_back(numberedSounds(1, 11025).front());
    SoundPlayer player(std::move(sounds), fakeServer(log));
    player.play(0);
    ASSERT_TRUE(log->waitFor([](ServerLog& l) { return l.heard.size() == 2000; }));
    player.play(1);
    ASSERT_TRUE(log->waitFor([](ServerLog& l) { return l.heard.size() == 4000; }));
    const std::vector<std::string> events = log->snapshot();
    EXPECT_EQ(events.front(), "open 8000");
    EXPECT_NE(std::find(events.begin(), events.end(), "close"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "open 11025"), events.end());
}

TEST(SoundPlayer, ASoundOutsideTheSetOrWithoutSamplesPlaysNothing) {
    auto log = std::make_shared<ServerLog>();
    std::vector<PcmSound> sounds = numberedSounds(1);
    // Index 1 has no samples and 7 is outside the set; both are dropped, and the play of 0 after
    // them still sounds.
    sounds.push_back(PcmSound{});
    SoundPlayer player(std::move(sounds), fakeServer(log));
    player.play(1);
    player.play(7);
    player.play(0);
    ASSERT_TRUE(log->waitFor([](ServerLog& l) { return l.heard.size() == 2000; }));
    EXPECT_EQ(log->heard, QByteArray(2000, 'a'));
}

// ---- The built-in sounds without a sound server -----------------------------------

// Everything the process writes to stderr and stdout while it lives.
class CapturedOutput {
public:
    CapturedOutput() {
        // QTemporaryFile::open creates the file whose descriptor stdout and stderr are pointed at.
        m_file.open();
        // Flushing first keeps text buffered before the capture out of the file.
        std::fflush(stdout);
        std::fflush(stderr);
        // Copies of the original descriptors let stop put them back.
        m_savedOut = dup(STDOUT_FILENO);
        m_savedErr = dup(STDERR_FILENO);
        dup2(m_file.handle(), STDOUT_FILENO);
        dup2(m_file.handle(), STDERR_FILENO);
    }
    QByteArray stop() {
        // Flushing before the descriptors are restored makes buffered output reach the file.
        std::fflush(stdout);
        std::fflush(stderr);
        dup2(m_savedOut, STDOUT_FILENO);
        dup2(m_savedErr, STDERR_FILENO);
        close(m_savedOut);
        close(m_savedErr);
        // A fresh QFile reads the file from its start, whatever position the shared descriptor has
        // reached.
        QFile read(m_file.fileName());
        read.open(QIODevice::ReadOnly);
        return read.readAll();
    }

private:
    QTemporaryFile m_file;
    int m_savedOut = -1;
    int m_savedErr = -1;
};

TEST(BuiltinSound, WithoutAServerNothingIsHeardNothingWaitsAndNothingIsPrinted) {
    // A server address where there is none: no server of the machine running
    // the tests is reached, and none is started.
    const QByteArray oldServer = qgetenv("PULSE_SERVER");
    // Reaching no server must not print anything or block the caller.
    qputenv("PULSE_SERVER", "unix:/nonexistent/tavora-test/native");
    CapturedOutput output;
    const auto begin = std::chrono::steady_clock::now();
    {
        BuiltinSound sound;
        EXPECT_EQ(sound.state(), BuiltinSound::State::Pending);
        sound.play(SoundId::PieceLanded);
        sound.play(SoundId::BoardSolved);
        // Both plays must return quickly even though the connection is failing behind them.
        EXPECT_LT(std::chrono::steady_clock::now() - begin, 200ms);
        // reaches works here too, since BuiltinSound has state() and a State type.
        EXPECT_TRUE(reaches(sound, BuiltinSound::State::Silent));
        sound.play(SoundId::PieceLanded);
    }
    // Capture stops only after the sound is destroyed, so anything printed while it shuts down
    // counts too.
    const QByteArray printed = output.stop();
    EXPECT_TRUE(printed.isEmpty()) << printed.toStdString();
    // isNull tells an unset variable from one set to empty, so the environment is put back as it
    // was.
    if (oldServer.isNull()) {
        qunsetenv("PULSE_SERVER");
    } else {
        qputenv("PULSE_SERVER", oldServer);
    }
}

}  // namespace
}  // namespace tavora
