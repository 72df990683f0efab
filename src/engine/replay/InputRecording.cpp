/*
 * Writes recordings as lines of text and reads them back, checking the fields on the way in.
 * toText puts out headers, frames, digests and summary, leaves out what did not change, and closes
 * with the frame count and a checksum. fromText verifies that closing line first, then the format,
 * and feeds the remaining lines to Reader, which rebuilds the omitted frames from carried values.
 * save and load wrap the two in file access. Writer and reader must agree on tags, field order and
 * escaping, so a change to one needs the matching change in the other.
 */
#include "engine/replay/InputRecording.h"

#include "engine/replay/Fnv1a.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

namespace engine {
namespace {

// 2,097,152 frames, about 9.7 hours at 60 a second. Unchanged frames take no text, so a tiny file
// can ask for a huge count; this bounds what fillTo allocates.
constexpr std::uint64_t kMaxFrames = std::uint64_t{1} << 21;
constexpr int kMaxFinger = 1023;
constexpr float kMaxCoordinate = 1e7f;
constexpr float kMaxFrameSeconds = 60.0f;
constexpr std::size_t kMaxDigestLength = 64;
constexpr std::string_view kEnd = "end ";

// ASCII letters, digits, '-' and '_', whatever the locale. A header name must hold no space,
// because the reader ends it at the first one.
bool validName(std::string_view name) {
    return !name.empty() && name.size() <= InputRecording::kMaxNameLength &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '_';
           });
}

// Key and pad names are printed text: spaces inside, no control characters.
bool validKeyName(std::string_view name) {
    // The cast matters where char is signed: without it, bytes from 0x80 up, as in UTF-8 names,
    // would compare as negative and be refused.
    return !name.empty() && name.size() <= InputRecording::kMaxNameLength &&
           std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x20; }) &&
           name.front() != ' ' && name.back() != ' ';
}

// Keeps a value on one line, as the format is split at newlines. The backslash is doubled so that
// a real newline (written as backslash, n) and a backslash followed by an n (written as two
// backslashes, n) stay distinct.
std::string escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    return out;
}

// The inverse of escape. A sequence escape never writes, or a lone backslash at the end, gives
// none rather than a guess.
std::optional<std::string> unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps onto the character after the backslash; the loop's own increment then moves past
        // it.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

// Without a precision, to_chars writes the shortest text that from_chars reads back as the very
// same value, so a replay gets the recorded floats bit for bit. It ignores the locale, and 64
// characters are ample for the integers, floats and doubles passed here.
template <typename T>
void appendNumber(std::string& out, T value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// The words of one line, read left to right.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) {}

    // Takes exactly one space along with the word, so two spaces in a row yield an empty word,
    // which number() refuses. The views point into the caller's line and are valid only as long as
    // it is.
    std::string_view word() {
        const std::size_t space = rest_.find(' ');
        std::string_view w = rest_.substr(0, space);
        rest_ = space == std::string_view::npos ? std::string_view{} : rest_.substr(space + 1);
        return w;
    }
    // Everything left, spaces included. Names with spaces stay whole this way, which is why a name
    // is the last field on its line.
    std::string_view rest() {
        std::string_view r = rest_;
        rest_ = {};
        return r;
    }
    bool done() const { return rest_.empty(); }

    // The whole word must be the number: "12x" gives none, as does a value too large for T.
    template <typename T>
    std::optional<T> number() {
        const std::string_view w = word();
        T value{};
        if (w.empty()) return std::nullopt;
        auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
        if (ec != std::errc{} || end != w.data() + w.size()) return std::nullopt;
        // from_chars accepts "inf" and "nan", which would slip through range checks or spoil later
        // arithmetic.
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(value)) return std::nullopt;
        }
        return value;
    }
    std::optional<Vec2> point() {
        auto x = number<float>();
        auto y = number<float>();
        if (!x || !y || std::fabs(*x) > kMaxCoordinate || std::fabs(*y) > kMaxCoordinate) return std::nullopt;
        return Vec2{*x, *y};
    }

private:
    std::string_view rest_;
};

// One line per event: the tag, then its numbers, then the name if it has one. Finger 1 going down
// at (10, 20) is written "t+ 1 10 20". readEvent takes the fields in this same order.
void writeEvent(std::string& out, const InputEvent& e) {
    using Kind = InputEvent::Kind;
    auto point = [&out](Vec2 p) {
        out += ' ';
        appendNumber(out, p.x);
        out += ' ';
        appendNumber(out, p.y);
    };
    auto touch = [&](const char* tag) {
        out += tag;
        out += ' ';
        appendNumber(out, e.finger);
        point(e.position);
    };
    switch (e.kind) {
        case Kind::KeyDown:
            out += "k+ " + e.name;
            break;
        case Kind::KeyUp:
            out += "k- " + e.name;
            break;
        case Kind::MouseMove:
            out += "m";
            point(e.position);
            point(e.delta);
            break;
        case Kind::Wheel:
            out += "w ";
            appendNumber(out, e.value);
            break;
        case Kind::PadAxis:
            out += "p ";
            appendNumber(out, e.value);
            out += ' ' + e.name;
            break;
        case Kind::TouchDown:
            touch("t+");
            break;
        case Kind::TouchMove:
            touch("t~");
            break;
        case Kind::TouchUp:
            touch("t-");
            break;
    }
    out += '\n';
}

// One event line; none when the line is not one (its tag is unknown or a field does not read).
std::optional<InputEvent> readEvent(std::string_view tag, Words& words) {
    using Kind = InputEvent::Kind;
    if (tag == "k+" || tag == "k-") {
        const std::string_view name = words.rest();
        if (!validKeyName(name)) return std::nullopt;
        return InputEvent::key(std::string(name), tag == "k+");
    }
    if (tag == "m") {
        auto position = words.point();
        auto delta = words.point();
        if (!position || !delta || !words.done()) return std::nullopt;
        return InputEvent::mouseMove(*position, *delta);
    }
    if (tag == "w") {
        auto notches = words.number<float>();
        if (!notches || !words.done() || std::fabs(*notches) > kMaxCoordinate) return std::nullopt;
        return InputEvent::wheel(*notches);
    }
    if (tag == "p") {
        // The value comes before the name, since rest() leaves nothing behind it.
        auto value = words.number<float>();
        const std::string_view name = words.rest();
        if (!value || std::fabs(*value) > 1.0f || !validKeyName(name)) return std::nullopt;
        return InputEvent::padAxis(std::string(name), *value);
    }
    // KeyDown stands here for "no touch tag": the key tags have already returned above, so it
    // cannot be a real result.
    const Kind kind = tag == "t+"   ? Kind::TouchDown
                      : tag == "t~" ? Kind::TouchMove
                      : tag == "t-" ? Kind::TouchUp
                                    : Kind::KeyDown;
    if (kind == Kind::KeyDown) return std::nullopt;
    auto finger = words.number<int>();
    auto position = words.point();
    if (!finger || *finger < 0 || *finger > kMaxFinger || !position || !words.done()) return std::nullopt;
    return InputEvent::touch(kind, *finger, *position);
}

// Builds the recording one line at a time. A step that returns false has put its reason in
// `error`, and fromText then gives up, so a half-read recording is never handed out.
struct Reader {
    InputRecording recording;
    std::string error;
    std::uint64_t lineNumber = 0;
    // The frame being read, 0 before the first; what frames without a block of their own carry over.
    std::uint64_t frame = 0;
    RecordedFrame carry;
    // What the current frame has already been given; a second d, a or s line in one frame is
    // refused. startFrame clears them.
    bool seenDt = false, seenAudio = false, seenScreen = false;

    bool fail(std::string_view what) {
        error = fmt::format("line {}: {}", lineNumber, what);
        return false;
    }

    // Grows the list to `frames` entries, each new one with the carried frame time and audio
    // clock, no events and no screen size. It does nothing when the list is already that long.
    bool fillTo(std::uint64_t frames) {
        if (frames > kMaxFrames) return fail("more frames than a replay may hold");
        auto& all = recording.frames();
        while (all.size() < frames) {
            RecordedFrame next;
            next.dt = carry.dt;
            next.audioTime = carry.audioTime;
            all.push_back(std::move(next));
        }
        return true;
    }

    bool startFrame(Words& words) {
        auto number = words.number<std::uint64_t>();
        // `frame` starts at 0, so this refuses frame 0 as well as a repeated or falling number.
        if (!number || !words.done() || *number <= frame) return fail("frame numbers must rise");
        if (!recording.checkpoints().empty() || !recording.summary.empty())
            return fail("a frame after the digests");
        // The gap first: after frame 1, "f 4" adds frames 2 and 3 here as copies of frame 1's
        // timing, and frame 4 itself below.
        if (!fillTo(*number - 1)) return false;
        frame = *number;
        seenDt = seenAudio = seenScreen = false;
        if (!fillTo(frame)) return false;
        return true;
    }

    // Frame numbers count from 1, the list from 0. Growing the list can move its frames, so the
    // pointer is good only for the line in hand.
    RecordedFrame* current() { return frame == 0 ? nullptr : &recording.frames()[frame - 1]; }

    bool line(std::string_view text) {
        Words words(text);
        const std::string_view tag = words.word();
        if (tag == "h") {
            if (frame != 0) return fail("a header after the first frame");
            const std::string_view name = words.word();
            auto value = unescape(words.rest());
            if (!validName(name) || !value) return fail("a header line that does not read");
            // setHeader would quietly replace the first value.
            if (recording.header(name)) return fail(fmt::format("header '{}' given twice", name));
            recording.setHeader(std::string(name), std::move(*value));
            return true;
        }
        if (tag == "f") return startFrame(words);
        if (tag == "c") {
            auto at = words.number<std::uint64_t>();
            const std::string_view digest = words.rest();
            const auto& marks = recording.checkpoints();
            // Digest frames must rise strictly. Whether they lie within the recording is checked
            // in fromText, against the count on the end line.
            if (!at || *at == 0 || (!marks.empty() && *at <= marks.back().frame) || digest.empty() ||
                digest.size() > kMaxDigestLength || !validName(digest)) {
                return fail("a digest line that does not read");
            }
            recording.checkpoints().push_back({*at, std::string(digest)});
            return true;
        }
        if (tag == "x") {
            auto summary = unescape(words.rest());
            // An empty summary counts as none, just as toText writes no line for one.
            if (!summary || !recording.summary.empty()) return fail("a summary line that does not read");
            recording.summary = std::move(*summary);
            return true;
        }
        // The tags from here on describe a frame, so one must be open and no digest may have come
        // yet.
        RecordedFrame* f = current();
        if (!f || !recording.checkpoints().empty()) return fail("input outside a frame");
        if (tag == "d") {
            auto dt = words.number<float>();
            if (seenDt || !dt || *dt < 0 || *dt > kMaxFrameSeconds || !words.done())
                return fail("a frame time that does not read");
            seenDt = true;
            // Kept for this frame and carried to the following ones until another d line.
            f->dt = carry.dt = *dt;
            return true;
        }
        if (tag == "a") {
            auto audio = words.number<double>();
            // The clock need only be finite; it may stand still or run backwards.
            if (seenAudio || !audio || !words.done()) return fail("an audio clock that does not read");
            seenAudio = true;
            f->audioTime = carry.audioTime = *audio;
            return true;
        }
        if (tag == "s") {
            auto w = words.number<int>();
            auto h = words.number<int>();
            auto inside = [](const std::optional<int>& v) {
                return v && *v > 0 && *v <= InputRecording::kMaxScreenSide;
            };
            if (seenScreen || !inside(w) || !inside(h) || !words.done())
                return fail("a screen size that does not read");
            seenScreen = true;
            // Not carried: a frame without an s line keeps its size unset, which stands for
            // "unchanged".
            f->screen = RecordedFrame::Size{*w, *h};
            return true;
        }
        auto event = readEvent(tag, words);
        // At most eight characters are quoted, so a long run of nonsense does not fill the
        // message.
        if (!event) return fail(fmt::format("'{}' is no input this format knows", tag.substr(0, 8)));
        if (f->events.size() >= InputRecording::kMaxEventsPerFrame) return fail("too many events in one frame");
        f->events.push_back(std::move(*event));
        return true;
    }
};

}  // namespace

// A known name gets its new value in place and keeps its position, so the order of the header
// lines stays stable.
void InputRecording::setHeader(const std::string& name, std::string value) {
    for (auto& [key, held] : headers_) {
        if (key == name) {
            held = std::move(value);
            return;
        }
    }
    headers_.emplace_back(name, std::move(value));
}

// Points at the held value, which a later setHeader may replace; null when there is no such
// header.
const std::string* InputRecording::header(std::string_view name) const {
    for (const auto& [key, value] : headers_) {
        if (key == name) return &value;
    }
    return nullptr;
}

std::string InputRecording::toText() const {
    std::string out = fmt::format("{} {}\n", kMagic, kFormat);
    for (const auto& [name, value] : headers_) out += "h " + name + " " + escape(value) + "\n";
    // Empty at first, so frame 1 always states its frame time.
    std::optional<float> lastDt;
    double lastAudio = 0;
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const RecordedFrame& f = frames_[i];
        const bool dt = !lastDt || f.dt != *lastDt;
        const bool audio = f.audioTime != lastAudio;
        // A frame that adds nothing gets no block. With a steady audio clock at 0, no events and
        // no sizes, frame times 0.5, 0.5, 0.25 give "f 1", "d 0.5", "f 3", "d 0.25"; the reader
        // fills in frame 2.
        if (!dt && !audio && !f.screen && f.events.empty()) continue;
        out += "f ";
        appendNumber(out, i + 1);
        out += '\n';
        if (dt) {
            out += "d ";
            appendNumber(out, f.dt);
            out += '\n';
        }
        if (audio) {
            out += "a ";
            appendNumber(out, f.audioTime);
            out += '\n';
        }
        if (f.screen) out += fmt::format("s {} {}\n", f.screen->width, f.screen->height);
        for (const InputEvent& e : f.events) writeEvent(out, e);
        lastDt = f.dt;
        lastAudio = f.audioTime;
    }
    // Digests go after all frames, as the reader refuses a frame once it has seen one.
    for (const Checkpoint& c : checkpoints_) out += fmt::format("c {} {}\n", c.frame, c.digest);
    if (!summary.empty()) out += "x " + escape(summary) + "\n";
    // Covers every line so far, including the newline just before the end line; fromText hashes
    // the same span.
    const std::string checksum = Fnv1a().add(out).hex();
    // The count is needed because unchanged frames at the end have left no trace above.
    out += fmt::format("{}{} {}\n", kEnd, frames_.size(), checksum);
    return out;
}

std::optional<InputRecording> InputRecording::fromText(std::string_view text, std::string& error) {
    if (text.size() > kMaxFileBytes) {
        error = "the file is larger than any replay";
        return std::nullopt;
    }
    const std::string magic = fmt::format("{} ", kMagic);
    if (!text.starts_with(magic)) {
        error = "this is not a Ridgeline replay";
        return std::nullopt;
    }
    // The end line closes the file: without it the file was cut short; with it, the checksum tells
    // whether anything before it changed.
    const std::size_t endAt = text.rfind(std::string("\n") + std::string(kEnd));
    if (endAt == std::string_view::npos || text.back() != '\n') {
        error = "the replay is cut short: its last line is missing (was the game stopped while writing it?)";
        return std::nullopt;
    }
    // Up to and including the newline before the end line, as toText hashed it.
    const std::string_view body = text.substr(0, endAt + 1);
    // What lies between "end " and the final newline. With endAt 100 in a text of 130 characters
    // it starts at 105 and takes 24, stopping before the newline at 129.
    Words closing(text.substr(endAt + 1 + kEnd.size(), text.size() - endAt - 2 - kEnd.size()));
    auto frames = closing.number<std::uint64_t>();
    const std::string_view checksum = closing.rest();
    if (!frames || checksum != Fnv1a().add(body).hex()) {
        error = "the replay is damaged: its checksum does not match what it holds";
        return std::nullopt;
    }
    Reader reader;
    std::size_t start = 0;
    bool first = true;
    while (start < body.size()) {
        // Always found, as body ends with a newline.
        const std::size_t end = body.find('\n', start);
        const std::string_view line = body.substr(start, end - start);
        start = end + 1;
        ++reader.lineNumber;
        if (first) {
            first = false;
            Words words(line);
            words.word();
            auto format = words.number<int>();
            if (!format || !words.done() || *format != kFormat) {
                error = fmt::format("the replay is of format {}; this game reads format {}",
                                    std::string(line.substr(magic.size(), 8)), kFormat);
                return std::nullopt;
            }
            continue;
        }
        if (!reader.line(line)) {
            error = "the replay does not read: " + reader.error;
            return std::nullopt;
        }
    }
    // Counts the end line, so that an error from fillTo below names it.
    ++reader.lineNumber;
    if (*frames < reader.frame) {
        error = "the replay does not read: it ends before its last frame";
        return std::nullopt;
    }
    // Restores the unchanged frames after the last block.
    if (!reader.fillTo(*frames)) {
        error = "the replay does not read: " + reader.error;
        return std::nullopt;
    }
    for (const Checkpoint& c : reader.recording.checkpoints()) {
        if (c.frame > *frames) {
            error = "the replay does not read: a digest after its last frame";
            return std::nullopt;
        }
    }
    // The move is spelled out because a member of a local is not moved implicitly; without it the
    // whole recording would be copied.
    return std::move(reader.recording);
}

bool InputRecording::save(const std::filesystem::path& file, std::string& error) const {
    std::error_code ec;
    // The error code is not looked at here: if the directory is missing, opening the file below
    // fails and is reported.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Written beside, then moved over: a crash while writing never leaves half a replay under the name.
    std::filesystem::path partial = file;
    partial += ".partial";
    {
        // Binary, since translated newlines would no longer match the checksum when load reads the
        // bytes as they are.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        const std::string text = toText();
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closed before the test because buffered data may only reach the disk now, and a full
        // disk shows only then. It also has to be closed before the rename.
        out.close();
        if (!out) {
            error = fmt::format("cannot write {}", partial.string());
            std::filesystem::remove(partial, ec);
            return false;
        }
    }
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        error = fmt::format("cannot write {}: {}", file.string(), ec.message());
        return false;
    }
    return true;
}

std::optional<InputRecording> InputRecording::load(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    // Asked before reading, so that an oversized file is never pulled into memory.
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = fmt::format("cannot read {}: {}", file.string(), ec.message());
        return std::nullopt;
    }
    if (size > kMaxFileBytes) {
        error = fmt::format("{} is larger than any replay", file.string());
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that did not open has its fail bit set but not its end bit, and is caught here.
    if (!in.good() && !in.eof()) {
        error = fmt::format("cannot read {}", file.string());
        return std::nullopt;
    }
    auto recording = fromText(text, error);
    if (!recording) error = file.filename().string() + ": " + error;
    return recording;
}

}  // namespace engine
