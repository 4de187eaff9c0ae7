/*
 * Checks that a recorded session survives being turned into bytes and back, that idle frames pack
 * tightly, and that damaged bytes are refused with a telling reason. Sample builds a session full
 * of awkward values, and Describe turns sessions into text so that two can be compared with one
 * string equality. The refusal cases start from a good encoding and change a copy. Damage meant
 * for the operation decoder must go through Sealed, or the length and checksum checks would refuse
 * it first.
 */
#include "Platform/Host/SessionFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace Platform;

namespace
{
// Everything a session holds, as text: equal texts, equal sessions (floats written by their bits).
std::string Describe(const Session& s)
{
    // Copies the raw bits into a zeroed 64-bit integer, so a float fills four bytes and a double
    // eight. Decimal text from std::to_string keeps six places and would hide small differences.
    const auto bits = [](auto v)
    {
        uint64_t b = 0;
        std::memcpy(&b, &v, sizeof(v));
        return std::to_string(b);
    };
    std::string out = s.gameVersion + " seed " + std::to_string(s.seed) + " screen " +
                      std::to_string(s.screenWidth) + "x" + std::to_string(s.screenHeight) + "\n";
    for (const auto& [name, value] : s.flags)
        out += "flag " + name + "=" + value + "\n";
    // The iterator pair keeps zero bytes, such as the first byte of elo.dat in Sample; a C string
    // would stop there.
    for (const Session::File& f : s.files)
        out += "file " + f.name + " " + std::string(f.bytes.begin(), f.bytes.end()) + "\n";
    for (const SessionFrame& f : s.frames)
    {
        out += "frame " + bits(f.frameTime);
        if (f.screen)
            out += " screen " + std::to_string(f.screen->width) + "x" + std::to_string(f.screen->height);
        for (const PointerEvent& e : f.events)
            out += " e" + std::to_string(int(e.phase)) + ":" + std::to_string(e.pointerId) + "@" +
                   bits(e.position.x) + "," + bits(e.position.y);
        for (const Sdk::SdkOutcome o : f.outcomes)
            out += " o" + std::to_string(int(o));
        out += "\n";
    }
    return out;
}

SessionFrame Frame(double time, std::vector<PointerEvent> events = {},
                   std::vector<Sdk::SdkOutcome> outcomes = {})
{
    // The screen stays unset, which means no resize in this frame; Sample sets it by hand where it
    // wants one.
    SessionFrame f;
    f.frameTime = time;
    f.events = std::move(events);
    f.outcomes = std::move(outcomes);
    return f;
}

Session Sample()
{
    Session s;
    s.gameVersion = "1.2.3";
    // Above 2147483647, so a seed passed through a signed 32-bit value would show.
    s.seed = 4000000000u;
    s.screenWidth = 540;
    s.screenHeight = 960;
    s.flags = {{"--cohort", "Curves"}, {"--sdk-video", "closed"}};
    s.files = {{"elo.dat", {0, 1, 2, 255}}, {"settings.json", {'{', '}'}}, {"empty.bytes", {}}};
    s.frames.push_back(Frame(1.0 / 60.0));
    s.frames.push_back(Frame(1.0 / 60.0));
    s.frames.push_back(Frame(1.0 / 60.0, {{0, PointerPhase::Down, {270.f, 480.f}}}));
    // 0.016667 is close to 1/60 but a different double, so rounding frame times or treating near
    // ones as equal would fail the comparison.
    s.frames.push_back(
        Frame(0.016667, {{0, PointerPhase::Move, {270.25f, 481.f}}}, {Sdk::SdkOutcome::InitFinished}));
    s.frames.push_back(Frame(0.0, {}, {Sdk::SdkOutcome::VideoLoaded, Sdk::SdkOutcome::VideoWatched}));
    // A negative pointer id, and an x that is the nearest float below 540, so rounding to the edge
    // is noticed.
    SessionFrame resized = Frame(0.2, {{-7, PointerPhase::Up, {539.99994f, 0.f}}});
    resized.screen = SessionFrame::ScreenSize{1080, 1920};
    s.frames.push_back(resized);
    // After the resize the events are on the new screen.
    s.frames.push_back(Frame(0.2,
                             {{123456789, PointerPhase::Down, {1079.5f, 1e-6f}},
                              {123456789, PointerPhase::Up, {0.1f, 1919.9999f}}},
                             {Sdk::SdkOutcome::VideoClosed, Sdk::SdkOutcome::ConsentApplies,
                              Sdk::SdkOutcome::ConsentDoesNotApply}));
    for (int i = 0; i < 50; ++i)
        s.frames.push_back(Frame(0.2));
    return s;
}

// CRC-32 as zlib computes it, bit by bit, to seal hand-changed payloads.
uint32_t Crc32(const uint8_t* p, size_t n)
{
    // Starting from all ones and inverting at the end are part of the standard CRC-32. Empty input
    // gives 0.
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i)
    {
        crc ^= p[i];
        // 0 minus the low bit is a mask: all ones when the bit is 1, zero when it is 0. The
        // polynomial is thus mixed in just when a 1 is shifted out.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// `bytes` with its length and checksum made to fit its payload again.
std::vector<uint8_t> Sealed(std::vector<uint8_t> bytes)
{
    // The header takes 18 bytes, so `bytes` must hold at least that many or the subtraction wraps
    // round.
    const uint32_t length = uint32_t(bytes.size() - 18);
    const uint32_t crc = Crc32(bytes.data() + 18, length);
    // Both numbers are stored lowest byte first, length at 10 to 13 and checksum at 14 to 17. A
    // length of 300 becomes 2C 01 00 00.
    for (int i = 0; i < 4; ++i)
    {
        bytes[10 + i] = uint8_t(length >> (8 * i));
        bytes[14 + i] = uint8_t(crc >> (8 * i));
    }
    return bytes;
}
} // namespace

TEST(SessionFile, ASessionComesBackExactlyFromItsBytes)
{
    const Session sample = Sample();
    const Result<Session> back = SessionFile::Decode(SessionFile::Encode(sample));
    ASSERT_TRUE(back) << back.Error();
    EXPECT_EQ(Describe(back.Value()), Describe(sample));
}

TEST(SessionFile, EveryPointerPositionOnTheScreenComesBackToTheSamePixel)
{
    // At x = 540 the y below would be 1260 - 1242 = 18, so the sweep of about 1460 events stays on
    // the screen.
    Session s;
    s.screenWidth = 540;
    s.screenHeight = 1260;
    SessionFrame frame = Frame(1.0 / 60.0);
    // A sweep of positions a finger script makes: awkward fractions of pixels over the whole screen.
    for (float x = 0.f; x < 540.f; x += 0.37f)
        frame.events.push_back({1, PointerPhase::Move, {x, 1260.f - x * 2.3f}});
    s.frames.push_back(frame);
    const Result<Session> back = SessionFile::Decode(SessionFile::Encode(s));
    ASSERT_TRUE(back) << back.Error();
    ASSERT_EQ(back.Value().frames.size(), 1u);
    const auto& events = back.Value().frames[0].events;
    ASSERT_EQ(events.size(), frame.events.size());
    // The assertion stops at the first mismatch instead of printing one failure per event.
    for (size_t i = 0; i < events.size(); ++i)
        ASSERT_EQ(events[i].position, frame.events[i].position) << "event " << i;
}

TEST(SessionFile, FramesWithNothingNewCostACountNotAFrameEach)
{
    Session s;
    s.screenWidth = 540;
    s.screenHeight = 960;
    for (int i = 0; i < 3600; ++i)
        s.frames.push_back(Frame(1.0 / 60.0));
    const std::vector<uint8_t> bytes = SessionFile::Encode(s);
    // The 18-byte header counts too, leaving at most 45 bytes for 3600 frames, far less than one
    // byte each.
    EXPECT_LT(bytes.size(), 64u);
    const Result<Session> back = SessionFile::Decode(bytes);
    ASSERT_TRUE(back) << back.Error();
    EXPECT_EQ(back.Value().frames.size(), 3600u);
}

TEST(SessionFile, BytesThatAreNotAWholeRecordingAreRefusedWithTheReason)
{
    const std::vector<uint8_t> good = SessionFile::Encode(Sample());
    // Works on a fresh copy, so one case's damage never reaches the next.
    const auto changed = [&](auto change)
    {
        std::vector<uint8_t> b = good;
        change(b);
        return b;
    };
    Session badName = Sample();
    // Encoding accepts this name; the refusal is expected from Decode, which reads names it cannot
    // assume were checked.
    badName.files[0].name = "../elo.dat";
    Session noFrames = Sample();
    noFrames.frames.clear();

    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"nothing", {}, "not a racer recording"},
        {"another kind of file", changed([](auto& b) { b[0] = 'X'; }), "not a racer recording"},
        {"a later format", changed([](auto& b) { b[8] = 2; }), "format 2"},
        {"cut in the payload", changed([](auto& b) { b.resize(b.size() - 1); }), "truncated"},
        {"cut in half", changed([](auto& b) { b.resize(b.size() / 2); }), "truncated"},
        {"only the header", changed([](auto& b) { b.resize(18); }), "truncated"},
        {"cut in the header", changed([](auto& b) { b.resize(12); }), "not a racer recording"},
        {"bytes after the end", changed([](auto& b) { b.push_back(0); }), "after the recording's end"},
        {"a changed byte", changed([](auto& b) { b[b.size() / 2] ^= 0x10; }), "checksum"},
        {"an unknown operation", Sealed(changed([](auto& b) { b.push_back(0xF0); })), "unknown operation"},
        {"more frames than announced",
         Sealed(changed(
             [](auto& b) {
                 // The sample's announced frames are already complete here, so what these two
                 // bytes add goes over the count.
                 b.insert(b.end(), {0x40, 0x01});
             })),
         "too many frames"},
        {"a value cut short", Sealed(changed([](auto& b) { b.push_back(0x20); })), "ends inside a value"},
        {"a file name that leaves the folder", SessionFile::Encode(badName), "plain name"},
        {"an event before any frame",
         Sealed(
             [&]
             {
                 std::vector<uint8_t> b = SessionFile::Encode(noFrames);
                 // The leading 0x20 alone is the value cut short above. With nine bytes after it
                 // the value is complete, and decoding gets as far as finding no frame to put it
                 // in.
                 b.insert(b.end(), {0x20, 0x00, 0, 0, 0, 0, 0, 0, 0, 0});
                 return b;
             }()),
         "outside a frame"},
    };
    for (const Case& c : cases)
    {
        const Result<Session> read = SessionFile::Decode(c.bytes);
        // Stops here on success, since there would be no error text to read. The reason is matched
        // as a part of the message, so the wording around it may change.
        ASSERT_FALSE(read) << c.what;
        EXPECT_NE(read.Error().find(c.reason), std::string::npos) << c.what << ": " << read.Error();
    }
}
