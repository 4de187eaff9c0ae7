/*
 * Turns a Session into a compact byte stream and back. Encode writes the start data and then the
 * frames as one-byte operations with operands, and puts a header with the payload's length and
 * checksum in front; Decode checks that header first and then replays the operations through a
 * Reader. Both sides carry the same running state (screen size, last frame time, last
 * whole-microsecond time) and must update it at the same points, or later values decode wrongly.
 * Decode returns either a whole Session or the first error.
 */
#include "Platform/Host/SessionFile.h"

#include "Platform/Storage/AppFiles.h"

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

namespace Platform::SessionFile
{
namespace
{
// The bits of `from` read as a `To` (std::bit_cast, which the web build's library lacks).
template <class To, class From> To SameBits(const From& from)
{
    // Copying the bytes avoids the undefined behaviour of a pointer cast, and needs both types to
    // be equally large.
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

constexpr std::string_view Magic = "RACERREC";
// Magic, format version, payload length and payload checksum: 18 bytes in all.
constexpr size_t HeaderSize = 8 + 2 + 4 + 4;

// Operation bytes: the high nibble is the kind, the low one its details.
constexpr uint8_t OpFrame = 0x10;        // | FrameScreen | FrameTimeExact or FrameTimeMicros
constexpr uint8_t FrameScreen = 0x1;     // varint width, varint height follow
constexpr uint8_t FrameTimeExact = 0x2;  // the frame time as 8 bytes
constexpr uint8_t FrameTimeMicros = 0x4; // whole microseconds, zigzag change from the last ones
constexpr uint8_t OpEvent = 0x20;        // | phase | EventPixels; zigzag finger, two 4-byte floats
constexpr uint8_t EventPixels = 0x4;
constexpr uint8_t OpOutcome = 0x30;     // | outcome
constexpr uint8_t OpQuietFrames = 0x40; // varint count of frames with nothing new

// Upper bounds that Decode enforces on what it reads. MaxFrameTime is in seconds and also limits
// which times Micros accepts.
constexpr size_t MaxText = 4096;
constexpr size_t MaxFlags = 64;
constexpr size_t MaxFiles = 256;
constexpr size_t MaxEventsPerFrame = 4096;
constexpr uint64_t MaxFrames = 100'000'000;
constexpr int MaxScreenSide = 16384;
constexpr double MaxFrameTime = 1000.0;

// The standard reflected CRC-32, with the initial and final inversion. The table is built once, on
// the first call.
uint32_t Crc32(std::span<const uint8_t> bytes)
{
    static const std::array<uint32_t, 256> table = []
    {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i)
        {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (const uint8_t b : bytes)
        crc = table[(crc ^ b) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// A frame time that is a whole number of microseconds (the window's clock) is stored as one.
std::optional<int64_t> Micros(double seconds)
{
    const double scaled = std::round(seconds * 1e6);
    // Written as a negated range test so that a NaN is refused as well; the cast below then stays
    // within range.
    if (!(scaled >= 0.0 && scaled <= MaxFrameTime * 1e6))
        return std::nullopt;
    const auto micros = static_cast<int64_t>(scaled);
    // Only a time that survives the round trip exactly qualifies: 0.016667 becomes 16667 and comes
    // back equal, while 1.0 / 60 also rounds to 16667 but differs and has to be stored as a
    // double.
    if (static_cast<double>(micros) / 1e6 != seconds)
        return std::nullopt;
    return micros;
}

float FromFraction(float fraction, int side)
{
    return fraction * static_cast<float>(side);
}

// The fraction of `side` that gives `pixels` back, when one near pixels / side does.
std::optional<float> ToFraction(float pixels, int side)
{
    // The division can round to a neighbour of the needed float, so up to four adjacent values are
    // tried with the same multiplication the decoder uses. 270 pixels of 540 gives 0.5 and matches
    // at once.
    float fraction = pixels / static_cast<float>(side);
    for (int step = 0; step < 4; ++step)
    {
        if (FromFraction(fraction, side) == pixels)
            return fraction;
        fraction = std::nextafter(fraction, FromFraction(fraction, side) < pixels ? 2.f : -2.f);
    }
    return std::nullopt;
}

// Appends values to a growing byte buffer. Fixed-size integers go low byte first on any machine,
// and the Reader's methods mirror these one for one.
class Writer
{
public:
    void U8(uint8_t v) { m_bytes.push_back(v); }
    void U32(uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            U8(static_cast<uint8_t>(v >> (8 * i)));
    }
    void U64(uint64_t v)
    {
        for (int i = 0; i < 8; ++i)
            U8(static_cast<uint8_t>(v >> (8 * i)));
    }
    // Seven bits per byte, lowest group first, with the top bit set while more follow: 300 is
    // written as 0xAC 0x02.
    void Varint(uint64_t v)
    {
        while (v >= 0x80)
        {
            U8(static_cast<uint8_t>(v | 0x80));
            v >>= 7;
        }
        U8(static_cast<uint8_t>(v));
    }
    // Zigzag folds the sign into the lowest bit so that small negative numbers stay short: -1
    // becomes 1, 1 becomes 2 and -3 becomes 5.
    void Signed(int64_t v) { Varint((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63)); }
    void F32(float v) { U32(SameBits<uint32_t>(v)); }
    void F64(double v) { U64(SameBits<uint64_t>(v)); }
    void Bytes(std::span<const uint8_t> bytes)
    {
        Varint(bytes.size());
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    }
    void Text(const std::string& text)
    {
        Bytes({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    }
    std::vector<uint8_t>& Out() { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

// Reads with every length checked; the first failure is kept and every later read gives zeros.
class Reader
{
public:
    explicit Reader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

    bool Ok() const { return m_error.empty(); }
    const std::string& Error() const { return m_error; }
    bool AtEnd() const { return m_at >= m_bytes.size(); }
    // Keeps the first reason only, so callers may report a follow-up failure without hiding the
    // original one.
    void Fail(const std::string& why)
    {
        if (m_error.empty())
            m_error = why;
    }

    uint8_t U8()
    {
        // After any failure this returns 0 without advancing. A zero byte also ends a varint, so
        // the methods built on this one finish normally and callers need only test Ok() now and
        // then.
        if (!Ok() || m_at >= m_bytes.size())
        {
            Fail("garbled: ends inside a value");
            return 0;
        }
        return m_bytes[m_at++];
    }
    uint32_t U32()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<uint32_t>(U8()) << (8 * i);
        return v;
    }
    uint64_t U64()
    {
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i)
            v |= static_cast<uint64_t>(U8()) << (8 * i);
        return v;
    }
    uint64_t Varint()
    {
        uint64_t v = 0;
        // At most ten bytes are taken, at shifts 0 to 63; a continuation bit on the tenth is an
        // error.
        for (int shift = 0; shift < 64; shift += 7)
        {
            const uint8_t b = U8();
            v |= static_cast<uint64_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0)
                return v;
        }
        Fail("garbled: a number too long");
        return 0;
    }
    int64_t Signed()
    {
        const uint64_t v = Varint();
        // Undoes the zigzag: 5 gives 2 ^ -1 = -3.
        return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1);
    }
    uint64_t Count(uint64_t max, const char* what)
    {
        const uint64_t n = Varint();
        if (n > max)
        {
            Fail(std::string("garbled: too many ") + what);
            return 0;
        }
        return n;
    }
    float F32() { return SameBits<float>(U32()); }
    double F64() { return SameBits<double>(U64()); }
    std::vector<uint8_t> Bytes(uint64_t max, const char* what)
    {
        const uint64_t n = Count(max, what);
        // The length is compared with the bytes left before anything is allocated. m_at never
        // passes the end, so the subtraction cannot wrap.
        if (!Ok() || n > m_bytes.size() - m_at)
        {
            Fail(std::string("garbled: ") + what + " longer than the file");
            return {};
        }
        std::vector<uint8_t> out(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_at),
                                 m_bytes.begin() + static_cast<std::ptrdiff_t>(m_at + n));
        m_at += n;
        return out;
    }
    std::string Text(const char* what)
    {
        const std::vector<uint8_t> bytes = Bytes(MaxText, what);
        return {bytes.begin(), bytes.end()};
    }
    int Side()
    {
        const uint64_t v = Varint();
        if (v < 1 || v > MaxScreenSide)
        {
            Fail("garbled: a screen size out of range");
            // A failed read yields 1 rather than 0, so the result is a valid side even before the
            // caller looks at Ok().
            return 1;
        }
        return static_cast<int>(v);
    }

private:
    std::span<const uint8_t> m_bytes;
    size_t m_at = 0;
    std::string m_error;
};

// The frame-time bit of a frame's operation: none when the time is the last frame's.
uint8_t FrameTimeBit(double frameTime, double lastTime)
{
    // An unchanged time costs no operand; the decoder repeats the one it holds.
    if (frameTime == lastTime)
        return 0;
    return Micros(frameTime) ? FrameTimeMicros : FrameTimeExact;
}

void WriteEvent(Writer& w, const PointerEvent& event, int width, int height)
{
    const auto x = ToFraction(event.position.x, width);
    const auto y = ToFraction(event.position.y, height);
    // One bit describes both coordinates, so if either axis has no exact fraction, both are stored
    // as raw pixels.
    const bool pixels = !x || !y;
    w.U8(static_cast<uint8_t>(OpEvent | static_cast<uint8_t>(event.phase) | (pixels ? EventPixels : 0)));
    w.Signed(event.pointerId);
    w.F32(pixels ? event.position.x : *x);
    w.F32(pixels ? event.position.y : *y);
}
} // namespace

// The order of the fields written here is the format: Decode reads them in the same order, so a
// change on one side needs the same change on the other.
std::vector<uint8_t> Encode(const Session& session)
{
    Writer payload;
    payload.Text(session.gameVersion);
    payload.U32(session.seed);
    payload.Varint(static_cast<uint64_t>(session.screenWidth));
    payload.Varint(static_cast<uint64_t>(session.screenHeight));
    payload.Varint(session.flags.size());
    for (const auto& [name, value] : session.flags)
    {
        payload.Text(name);
        payload.Text(value);
    }
    payload.Varint(session.files.size());
    for (const Session::File& file : session.files)
    {
        payload.Text(file.name);
        payload.Bytes(file.bytes);
    }
    payload.Varint(session.frames.size());

    int width = session.screenWidth;
    int height = session.screenHeight;
    // No valid frame time is negative, so the first frame is never taken for a repeat and always
    // states its time.
    double lastTime = -1.0;
    int64_t lastMicros = 0;
    uint64_t quiet = 0;
    const auto flushQuiet = [&]
    {
        if (quiet == 0)
            return;
        payload.U8(OpQuietFrames);
        payload.Varint(quiet);
        quiet = 0;
    };
    for (const SessionFrame& frame : session.frames)
    {
        // Frames that add nothing are only counted. Three such frames in a row become two bytes,
        // OpQuietFrames and 3.
        if (!frame.screen && frame.frameTime == lastTime && frame.events.empty() && frame.outcomes.empty())
        {
            ++quiet;
            continue;
        }
        // The pending run must go out before this frame's operation, or the frames would change
        // order.
        flushQuiet();
        uint8_t op = OpFrame;
        if (frame.screen)
            op |= FrameScreen;
        op |= FrameTimeBit(frame.frameTime, lastTime);
        payload.U8(op);
        if (frame.screen)
        {
            payload.Varint(static_cast<uint64_t>(frame.screen->width));
            payload.Varint(static_cast<uint64_t>(frame.screen->height));
        }
        if (op & FrameTimeMicros)
        {
            // FrameTimeBit sets this bit only when Micros has a value, so the dereference holds. A
            // step from 16667 to 16683 is stored as 16, which takes one byte.
            const int64_t micros = *Micros(frame.frameTime);
            payload.Signed(micros - lastMicros);
            // Changed only here: an exact time in between leaves it alone, and the decoder's own
            // microsecond count behaves the same way.
            lastMicros = micros;
        }
        else if (op & FrameTimeExact)
            payload.F64(frame.frameTime);
        lastTime = frame.frameTime;
        for (const PointerEvent& event : frame.events)
            WriteEvent(payload, event, width, height);
        for (const Sdk::SdkOutcome outcome : frame.outcomes)
            payload.U8(static_cast<uint8_t>(OpOutcome | static_cast<uint8_t>(outcome)));
        // The events were queued on the screen before the frame's new size.
        if (frame.screen)
        {
            width = frame.screen->width;
            height = frame.screen->height;
        }
    }
    // A recording that ends in quiet frames still has its last run pending here.
    flushQuiet();

    Writer file;
    for (const char c : Magic)
        file.U8(static_cast<uint8_t>(c));
    file.U8(static_cast<uint8_t>(FormatVersion & 0xFF));
    file.U8(static_cast<uint8_t>(FormatVersion >> 8));
    file.U32(static_cast<uint32_t>(payload.Out().size()));
    // The checksum covers the payload alone, not the header fields before it.
    file.U32(Crc32(payload.Out()));
    file.Out().insert(file.Out().end(), payload.Out().begin(), payload.Out().end());
    // Out() returns a reference, so without the move the whole buffer would be copied.
    return std::move(file.Out());
}

Result<Session> Decode(std::span<const uint8_t> bytes)
{
    // The size test comes first because the comparison and the header reads below rely on those
    // bytes being there.
    if (bytes.size() < HeaderSize || std::memcmp(bytes.data(), Magic.data(), Magic.size()) != 0)
        return Result<Session>::Fail("not a racer recording");
    Reader header(bytes.subspan(Magic.size(), HeaderSize - Magic.size()));
    const uint16_t format = static_cast<uint16_t>(header.U8() | (header.U8() << 8));
    const uint32_t length = header.U32();
    const uint32_t crc = header.U32();
    // Tested before the length and checksum, so a recording of another format is reported as that
    // and not as damage.
    if (format != FormatVersion)
        return Result<Session>::Fail("a recording of format " + std::to_string(format) +
                                     "; this racer reads format " + std::to_string(FormatVersion));
    const std::span<const uint8_t> body = bytes.subspan(HeaderSize);
    if (body.size() < length)
        return Result<Session>::Fail("truncated: " + std::to_string(body.size()) + " of " +
                                     std::to_string(length) + " bytes");
    if (body.size() > length)
        return Result<Session>::Fail("garbled: " + std::to_string(body.size() - length) +
                                     " bytes after the recording's end");
    if (Crc32(body) != crc)
        return Result<Session>::Fail("garbled: the checksum does not match");

    Reader r(body);
    Session s;
    s.gameVersion = r.Text("version");
    s.seed = r.U32();
    s.screenWidth = r.Side();
    s.screenHeight = r.Side();
    const uint64_t flags = r.Count(MaxFlags, "flags");
    // Testing Ok() in each loop stops at the first failure instead of adding empty entries up to
    // the announced count.
    for (uint64_t i = 0; i < flags && r.Ok(); ++i)
    {
        std::string name = r.Text("flag");
        std::string value = r.Text("flag value");
        s.flags.emplace_back(std::move(name), std::move(value));
    }
    const uint64_t files = r.Count(MaxFiles, "files");
    for (uint64_t i = 0; i < files && r.Ok(); ++i)
    {
        Session::File file;
        file.name = r.Text("file name");
        file.bytes = r.Bytes(length, "file");
        // The names become paths in the data folder: only plain names of it.
        if (r.Ok() && !AppFiles::IsPlainFileName(file.name))
            r.Fail("garbled: a file name that is not a plain name");
        s.files.push_back(std::move(file));
    }
    // The announced total is a limit while the operations are read and must be met exactly at the
    // end.
    const uint64_t frames = r.Count(MaxFrames, "frames");

    int width = s.screenWidth;
    int height = s.screenHeight;
    double frameTime = 0.0;
    int64_t micros = 0;
    // A frame's new screen size holds from the frame after it: its own events came before.
    const auto settle = [&]
    {
        if (!s.frames.empty() && s.frames.back().screen)
        {
            width = s.frames.back().screen->width;
            height = s.frames.back().screen->height;
        }
    };
    while (r.Ok() && !r.AtEnd())
    {
        const uint8_t op = r.U8();
        const uint8_t kind = op & 0xF0;
        const uint8_t details = op & 0x0F;
        if (kind == OpQuietFrames && details == 0)
        {
            // Has to run before new frames are added, while the last element is still the frame
            // whose size change is to take effect.
            settle();
            // A run may not exceed the frames still due: with 10 announced and 7 decoded, at most
            // 3. The min keeps the unsigned subtraction from wrapping.
            const uint64_t n = r.Count(frames - std::min<uint64_t>(frames, s.frames.size()), "frames");
            if (n == 0)
                r.Fail("garbled: an empty run of frames");
            SessionFrame quiet;
            quiet.frameTime = frameTime;
            // Each frame of the run repeats the current time, with no size change, events or
            // outcomes.
            s.frames.insert(s.frames.end(), static_cast<size_t>(n), quiet);
        }
        else if (kind == OpFrame && details < 8 &&
                 (details & (FrameTimeExact | FrameTimeMicros)) != (FrameTimeExact | FrameTimeMicros))
        {
            // A failure here does not leave the loop at once; the rest of the pass is harmless
            // because the loop condition then ends it and the Session is discarded.
            if (s.frames.size() >= frames)
                r.Fail("garbled: more frames than announced");
            settle();
            SessionFrame frame;
            if (details & FrameScreen)
            {
                const int w = r.Side();
                frame.screen = SessionFrame::ScreenSize{w, r.Side()};
            }
            if (details & FrameTimeMicros)
            {
                // The stored value is a change, so it is added to the last whole-microsecond time,
                // even if frames with exact times came in between.
                micros += r.Signed();
                if (micros < 0 || micros > static_cast<int64_t>(MaxFrameTime * 1e6))
                    r.Fail("garbled: a frame time out of range");
                frameTime = static_cast<double>(micros) / 1e6;
            }
            else if (details & FrameTimeExact)
            {
                frameTime = r.F64();
                // The negated form also refuses a NaN, which would pass a plain out-of-range
                // comparison.
                if (!(frameTime >= 0.0 && frameTime <= MaxFrameTime))
                    r.Fail("garbled: a frame time out of range");
            }
            frame.frameTime = frameTime;
            s.frames.push_back(std::move(frame));
        }
        else if (kind == OpEvent && (details & 0x3) <= static_cast<uint8_t>(PointerPhase::Up) && details < 8)
        {
            // An event belongs to the latest frame, so one must exist. The break matters: carrying
            // on would call back() on an empty vector. A frame already holding the maximum number
            // of events ends here too.
            if (s.frames.empty() || s.frames.back().events.size() >= MaxEventsPerFrame)
            {
                r.Fail("garbled: a pointer event outside a frame");
                break;
            }
            PointerEvent event;
            event.phase = static_cast<PointerPhase>(details & 0x3);
            const int64_t finger = r.Signed();
            // The id is read as 64 bits and must fit an int before the cast below.
            if (finger < INT32_MIN || finger > INT32_MAX)
                r.Fail("garbled: a finger id out of range");
            event.pointerId = static_cast<int>(finger);
            const float x = r.F32();
            const float y = r.F32();
            if (!std::isfinite(x) || !std::isfinite(y))
                r.Fail("garbled: a pointer position that is not a number");
            const bool pixels = (details & EventPixels) != 0;
            // Fractions are scaled by the size in force before this frame's own change, as in
            // Encode: 0.5 on a width of 540 gives 270.
            event.position =
                pixels ? Vector2(x, y) : Vector2(FromFraction(x, width), FromFraction(y, height));
            s.frames.back().events.push_back(event);
        }
        else if (kind == OpOutcome && details < Sdk::SdkOutcomeCount)
        {
            if (s.frames.empty())
            {
                r.Fail("garbled: an SDK outcome outside a frame");
                break;
            }
            s.frames.back().outcomes.push_back(static_cast<Sdk::SdkOutcome>(details));
        }
        else
            r.Fail("garbled: an unknown operation");
    }
    // Catches a payload that ends cleanly between operations but holds too few frames.
    if (r.Ok() && s.frames.size() != frames)
        r.Fail("garbled: " + std::to_string(s.frames.size()) + " frames of " + std::to_string(frames));
    // Any failure drops everything decoded so far; a partial Session is never returned.
    if (!r.Ok())
        return Result<Session>::Fail(r.Error());
    return Result<Session>::Ok(std::move(s));
}
} // namespace Platform::SessionFile
