// midigen: turns a tune written as text into a Standard MIDI File.
//
//   midigen SOURCE.txt OUT.mid
//
// The source is a few directives and sections of notes, one instrument a line:
//
//   tempo 92                      quarter notes a minute
//   meter 4                       beats to a bar
//   swing 0.62                    where the off-beat eighth falls (0.5 = straight)
//   instrument keys channel 0 program 4 velocity 70
//   section A 4                   a section of 4 bars
//   keys [F3 A3 C4 E4]:1.5 r:0.5 ... | ...
//   end
//   song intro A A B A outro
//
// A note is a pitch (C4 is middle C, sharps '#', flats 'b'), a drum name, or
// a chord in brackets, then ':' and its length in beats (2, 0.5, 1/3), and an
// optional '@velocity'. 'r' is a rest. '{ ... }*N' repeats. '|' marks a bar
// line and must fall on one, so a miscounted bar is caught where it happens.
// Each instrument's line in a section must fill the section exactly.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A beat is 480 ticks, so an eighth is 240 and a triplet eighth 160. The same value is written as
// the division in the file header.
constexpr int kTicksPerBeat = 480;

// Errors carry their source line. Checks made after the whole file is read pass 0, as no single
// line is to blame.
struct SourceError : std::runtime_error {
    SourceError(int line, const std::string& what)
        : std::runtime_error("line " + std::to_string(line) + ": " + what) {}
};

// Declared by an 'instrument' line. Parts refer to it by name, and each one becomes its own track.
struct Instrument {
    std::string name;
    int channel = 0;
    int program = -1;  // -1: leave the channel's default (drums)
    int velocity = 80;
};

// One step of a part: a rest, a single pitch or a chord. All pitches of a chord sound for the same
// number of beats.
struct Note {
    std::vector<int> pitches;  // empty for a rest
    double beats = 0;
    int velocity = -1;  // -1: the instrument's own
};

// parts maps an instrument name to its notes. An instrument with no line in the section is silent
// through it.
struct Section {
    int bars = 0;
    int line = 0;
    std::map<std::string, std::vector<Note>> parts;
};

// The defaults hold when the source has no tempo, meter, swing or title line.
struct Tune {
    double tempo = 100;
    int meter = 4;
    double swing = 0.5;
    std::string title = "Kyrvo";
    std::vector<Instrument> instruments;
    std::map<std::string, Section> sections;
    std::vector<std::string> song;
};

std::string Beats(double beats) {
    std::ostringstream out;
    out << beats;
    return out.str();
}

// Names match exactly and case-sensitively. -1 tells ParsePitch to read the text as a note name
// instead.
int DrumPitch(const std::string& name) {
    static const std::map<std::string, int> kDrums = {
        {"kick", 36}, {"rim", 37},    {"snare", 38},  {"clap", 39}, {"hh", 42},
        {"phh", 44},  {"ohh", 46},    {"crash", 49},  {"ride", 51}, {"bell", 53},
        {"tamb", 54}, {"cabasa", 69}, {"shaker", 70}, {"clave", 75}};
    auto it = kDrums.find(name);
    return it == kDrums.end() ? -1 : it->second;
}

// "C4" -> 60, "Bb1" -> 34, "F#3" -> 54; a drum name -> its General MIDI key.
int ParsePitch(const std::string& text, int line) {
    if (int drum = DrumPitch(text); drum >= 0) return drum;
    // Gives the semitones above C for each letter, indexed from 'A'. Octaves start at C, so B4 is
    // one semitone below C5.
    static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G')
        throw SourceError(line, "not a pitch: " + text);
    int pitch = kSteps[text[0] - 'A'];
    size_t i = 1;
    // Any run of '#' and 'b' is allowed, and each moves one semitone, so Ebb3 gives 4 - 2 = 2 and
    // lands on the same key as D3.
    for (; i < text.size() && (text[i] == '#' || text[i] == 'b'); ++i)
        pitch += text[i] == '#' ? 1 : -1;
    if (i == text.size()) throw SourceError(line, "pitch without octave: " + text);
    int octave = 0;
    try {
        size_t used = 0;
        octave = std::stoi(text.substr(i), &used);
        // The whole rest of the text must be the octave, so "C4x" is refused rather than read as
        // C4.
        if (used != text.size() - i) throw std::invalid_argument(text);
    } catch (const std::exception&) {
        throw SourceError(line, "bad octave in " + text);
    }
    // stoi accepts a sign, so "C-1" gives (-1 + 1) * 12 + 0 = 0, the lowest key. G9 gives 127;
    // anything higher is refused below.
    int midi = (octave + 1) * 12 + pitch;
    if (midi < 0 || midi > 127) throw SourceError(line, "pitch out of range: " + text);
    return midi;
}

// A length is a decimal or a fraction, e.g. "1/3" gives 0.333. Each side must be used up whole,
// and a zero denominator fails before dividing.
double ParseBeats(const std::string& text, int line) {
    try {
        size_t used = 0;
        double value;
        if (auto slash = text.find('/'); slash != std::string::npos) {
            double num = std::stod(text.substr(0, slash), &used);
            if (used != slash) throw std::invalid_argument(text);
            double den = std::stod(text.substr(slash + 1), &used);
            if (used != text.size() - slash - 1 || den == 0) throw std::invalid_argument(text);
            value = num / den;
        } else {
            value = std::stod(text, &used);
            if (used != text.size()) throw std::invalid_argument(text);
        }
        // Written as !(value > 0) so that zero, negative and NaN lengths are all refused.
        if (!(value > 0)) throw std::invalid_argument(text);
        return value;
    } catch (const std::exception&) {
        throw SourceError(line, "bad length: " + text);
    }
}

// Splits a part line into tokens, keeping "[...]:len" chords in one piece.
std::vector<std::string> Tokenise(const std::string& text, int line) {
    std::vector<std::string> tokens;
    std::string current;
    // Whitespace splits tokens only outside brackets, so "[F3 A3 C4]:1.5" stays one token for the
    // chord parser.
    int depth = 0;
    for (char c : text) {
        if (c == '[') ++depth;
        if (c == ']' && --depth < 0) throw SourceError(line, "']' without '['");
        if (std::isspace(static_cast<unsigned char>(c)) && depth == 0) {
            if (!current.empty()) tokens.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (depth != 0) throw SourceError(line, "'[' without ']'");
    if (!current.empty()) tokens.push_back(current);
    return tokens;
}

// Parses tokens[pos..] up to a closing '}' (inside a repeat) or the end.
// Checks every bar line against the running count of beats.
void ParseNotes(const std::vector<std::string>& tokens, size_t& pos, int meter, int line,
                double& beat, std::vector<Note>& out, bool in_group) {
    // beat counts from the start of the section, not of this line or group, so bar lines are
    // checked against the part's whole length so far.
    while (pos < tokens.size()) {
        const std::string tok = tokens[pos++];
        if (tok == "|") {
            // With meter 4, a '|' after 6 beats gives 1.5 bars and fails. The tolerance absorbs
            // rounding from lengths like 1/3.
            double bars = beat / meter;
            if (std::abs(bars - std::round(bars)) > 1e-6)
                throw SourceError(line, "bar line at beat " + Beats(beat) + ", not on a bar");
            continue;
        }
        if (tok == "{") {
            std::vector<Note> group;
            double group_start = beat;
            // The recursive call consumes the closing token, so tokens[pos - 1] is the '}' or
            // '}*N' that ended the group. By then beat has advanced by one pass.
            ParseNotes(tokens, pos, meter, line, beat, group, true);
            const std::string& close = tokens[pos - 1];
            int times = 1;
            // A bare '}' plays once. A count stoi cannot read becomes 0 and is refused below.
            if (close.rfind("}*", 0) == 0) {
                try {
                    times = std::stoi(close.substr(2));
                } catch (const std::exception&) {
                    times = 0;
                }
            }
            if (times < 1) throw SourceError(line, "bad repeat '" + close + "'");
            // Bar lines inside a group are checked during the first pass only; later passes just
            // shift beat. A 2-beat group starting at beat 2 with *3 leaves beat at 2 + 2 * 3 = 8.
            double group_beats = beat - group_start;
            for (int t = 0; t < times; ++t) out.insert(out.end(), group.begin(), group.end());
            beat = group_start + group_beats * times;
            continue;
        }
        // Returns with pos just past the closing token, which the '{' branch relies on.
        if (tok == "}" || tok.rfind("}*", 0) == 0) {
            if (!in_group) throw SourceError(line, "'}' without '{'");
            return;
        }
        // The last ':' splits the token, so a chord keeps its spaces and pitches in head. A token
        // that starts with ':' has no pitch and is refused.
        auto colon = tok.rfind(':');
        if (colon == std::string::npos || colon == 0)
            throw SourceError(line, "note without ':length': " + tok);
        Note note;
        std::string head = tok.substr(0, colon);
        std::string tail = tok.substr(colon + 1);
        if (auto at = tail.find('@'); at != std::string::npos) {
            try {
                note.velocity = std::stoi(tail.substr(at + 1));
            } catch (const std::exception&) {
                // An unreadable velocity becomes -2, so the range check below refuses it and names
                // the token.
                note.velocity = -2;
            }
            if (note.velocity < 1 || note.velocity > 127)
                throw SourceError(line, "bad velocity in " + tok);
            tail = tail.substr(0, at);
        }
        note.beats = ParseBeats(tail, line);
        if (head != "r") {
            // head cannot be empty here, since a colon at position 0 was refused above.
            if (head.front() == '[') {
                if (head.back() != ']') throw SourceError(line, "bad chord: " + tok);
                std::istringstream chord(head.substr(1, head.size() - 2));
                for (std::string p; chord >> p;) note.pitches.push_back(ParsePitch(p, line));
                if (note.pitches.empty()) throw SourceError(line, "empty chord: " + tok);
            } else {
                note.pitches.push_back(ParsePitch(head, line));
            }
        }
        // Rests advance the beat like notes, so they count toward bar lines and toward the
        // section's length.
        beat += note.beats;
        out.push_back(note);
    }
    if (in_group) throw SourceError(line, "'{' without '}'");
}

// Reads the source one line at a time. Outside a section each line is a directive; inside one,
// each line up to 'end' is an instrument's part. Song entries are checked against the sections
// only once the whole file has been read.
Tune ParseTune(std::istream& in) {
    Tune tune;
    // Points into tune.sections. std::map nodes do not move when others are inserted, so the
    // pointer stays valid until 'end' clears it.
    Section* open = nullptr;
    std::string open_name;
    std::string raw;
    for (int line = 1; std::getline(in, raw); ++line) {
        // A '#' between a letter and a digit is a sharp and is kept, so "keys F#3:1 # lead" loses
        // only "# lead".
        if (auto hash = raw.find('#'); hash != std::string::npos) {
            // '#' starts a comment unless it is a sharp inside a pitch (F#3).
            while (hash != std::string::npos && hash > 0 &&
                   std::isalpha(static_cast<unsigned char>(raw[hash - 1])) &&
                   hash + 1 < raw.size() && std::isdigit(static_cast<unsigned char>(raw[hash + 1])))
                hash = raw.find('#', hash + 1);
            if (hash != std::string::npos) raw.erase(hash);
        }
        std::istringstream words(raw);
        std::string key;
        if (!(words >> key)) continue;

        // Inside a section every word but 'end' must name a declared instrument, so directives
        // such as tempo are refused there.
        if (open) {
            if (key == "end") {
                // Each part given in the section must add up to exactly bars * meter beats; 4 bars
                // in meter 4 want 16.
                for (auto& [name, notes] : open->parts) {
                    double beats = 0;
                    for (const Note& n : notes) beats += n.beats;
                    double want = static_cast<double>(open->bars) * tune.meter;
                    if (std::abs(beats - want) > 1e-6)
                        throw SourceError(line, "section " + open_name + ": " + name + " has " +
                                                    Beats(beats) + " beats, wants " + Beats(want));
                }
                open = nullptr;
                continue;
            }
            auto inst = std::find_if(tune.instruments.begin(), tune.instruments.end(),
                                     [&](const Instrument& i) { return i.name == key; });
            if (inst == tune.instruments.end())
                throw SourceError(line, "unknown instrument " + key);
            std::string rest;
            std::getline(words, rest);
            // One instrument may have several lines in a section. Notes are appended and beat
            // resumes from the part's total, so bar lines keep counting across lines.
            std::vector<Note>& part = open->parts[key];
            double beat = 0;
            for (const Note& n : part) beat += n.beats;
            auto tokens = Tokenise(rest, line);
            size_t pos = 0;
            ParseNotes(tokens, pos, tune.meter, line, beat, part, false);
            continue;
        }

        if (key == "tempo") {
            // A directive given twice keeps the last value read.
            if (!(words >> tune.tempo) || tune.tempo < 20 || tune.tempo > 300)
                throw SourceError(line, "bad tempo");
        } else if (key == "meter") {
            if (!(words >> tune.meter) || tune.meter < 1 || tune.meter > 12)
                throw SourceError(line, "bad meter");
        } else if (key == "swing") {
            if (!(words >> tune.swing) || tune.swing < 0.5 || tune.swing > 0.8)
                throw SourceError(line, "bad swing");
        } else if (key == "title") {
            // The title is the rest of the line with leading spaces dropped, so it may contain
            // spaces.
            std::getline(words >> std::ws, tune.title);
        } else if (key == "instrument") {
            Instrument inst;
            if (!(words >> inst.name)) throw SourceError(line, "instrument without a name");
            // Attributes come as name-value pairs in any order, and a repeated one overrides the
            // earlier value.
            for (std::string attr; words >> attr;) {
                int value;
                if (!(words >> value)) throw SourceError(line, attr + " without a value");
                if (attr == "channel" && value >= 0 && value < 16)
                    inst.channel = value;
                else if (attr == "program" && value >= 0 && value < 128)
                    inst.program = value;
                else if (attr == "velocity" && value > 0 && value < 128)
                    inst.velocity = value;
                else
                    throw SourceError(line, "bad " + attr + " " + std::to_string(value));
            }
            tune.instruments.push_back(inst);
        } else if (key == "section") {
            Section section;
            section.line = line;
            // open_name stays the open section's name for the messages given at 'end' and at the
            // end of input.
            if (!(words >> open_name >> section.bars) || section.bars < 1)
                throw SourceError(line, "section NAME BARS");
            if (tune.sections.count(open_name))
                throw SourceError(line, "section " + open_name + " twice");
            // The section is copied into the map and open points at that copy, so the parts are
            // filled into the stored section.
            open = &(tune.sections[open_name] = section);
        } else if (key == "song") {
            // Several song lines append to one play order, and a section may be named any number
            // of times.
            for (std::string s; words >> s;) tune.song.push_back(s);
        } else {
            throw SourceError(line, "unknown directive " + key);
        }
    }
    if (open) throw SourceError(0, "section " + open_name + " has no 'end'");
    if (tune.song.empty()) throw SourceError(0, "no 'song' line");
    for (const std::string& s : tune.song)
        if (!tune.sections.count(s)) throw SourceError(0, "song plays unknown section " + s);
    return tune;
}

// Straight notation, swung playback: the second eighth of each beat moves to
// 'swing' of the beat, and everything between moves with it.
double Swing(double beat, double swing) {
    // The first half of a beat is stretched over [0, swing) and the second half squeezed into
    // [swing, 1). With swing 0.62, 2.25 becomes 2.31, 2.5 becomes 2.62 and 2.75 becomes 2.81; with
    // 0.5 every beat maps to itself.
    double whole = std::floor(beat);
    double frac = beat - whole;
    double moved = frac < 0.5 ? frac / 0.5 * swing : swing + (frac - 0.5) / 0.5 * (1 - swing);
    return whole + moved;
}

// bytes is the raw message that follows the delta time. order breaks ties on one tick: 0 for
// note-offs and setup events, 1 for note-ons, 2 for the song-end marker.
struct Event {
    uint32_t tick;
    int order;  // note-offs before note-ons on the same tick
    std::vector<uint8_t> bytes;
};

// Writes MIDI's variable-length number: 7-bit groups, most significant first, with the high bit
// set on all but the last. 480 is 3 * 128 + 96, written 0x83 0x60; five bytes hold any 32-bit
// value.
void PutVarLen(std::vector<uint8_t>& out, uint32_t value) {
    uint8_t buf[5];
    int n = 0;
    buf[n++] = value & 0x7f;
    while (value >>= 7) buf[n++] = 0x80 | (value & 0x7f);
    while (n) out.push_back(buf[--n]);
}

void PutBE(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back((value >> (8 * i)) & 0xff);
}

// Sorts by tick, then by order, with stable_sort keeping insertion order among equals. Each event
// is written after its delta from the one before. After sorting, last equals the final event's
// tick, so end-of-track follows with a delta of zero.
std::vector<uint8_t> TrackChunk(std::vector<Event> events) {
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<uint8_t> data;
    uint32_t now = 0;
    uint32_t last = events.empty() ? 0 : events.back().tick;
    for (const Event& e : events) {
        PutVarLen(data, e.tick - now);
        now = e.tick;
        data.insert(data.end(), e.bytes.begin(), e.bytes.end());
    }
    PutVarLen(data, last - now);
    data.insert(data.end(), {0xff, 0x2f, 0x00});
    // A track chunk is "MTrk", a 4-byte big-endian data length, then the data.
    std::vector<uint8_t> chunk = {'M', 'T', 'r', 'k'};
    PutBE(chunk, static_cast<uint32_t>(data.size()), 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    return chunk;
}

// Builds a meta event: 0xFF, the type, a variable-length size, then the text bytes. It is called
// here with type 0x03, the track name.
Event Meta(uint32_t tick, uint8_t type, const std::string& text) {
    Event e{tick, 0, {0xff, type}};
    PutVarLen(e.bytes, static_cast<uint32_t>(text.size()));
    e.bytes.insert(e.bytes.end(), text.begin(), text.end());
    return e;
}

std::vector<uint8_t> WriteSmf(const Tune& tune) {
    // Swing is applied in beats before scaling to ticks, so both note starts and note ends are
    // swung.
    auto ticks = [&](double beat) {
        return static_cast<uint32_t>(std::lround(Swing(beat, tune.swing) * kTicksPerBeat));
    };

    std::vector<std::vector<uint8_t>> tracks;
    // The tempo meta wants microseconds per quarter; tempo 92 gives 60,000,000 / 92, about
    // 652,174.
    uint32_t micros = static_cast<uint32_t>(std::lround(60'000'000.0 / tune.tempo));
    std::vector<Event> conductor = {Meta(0, 0x03, tune.title)};
    conductor.push_back(
        {0, 0, {0xff, 0x51, 0x03, uint8_t(micros >> 16), uint8_t(micros >> 8), uint8_t(micros)}});
    // Time-signature meta: meter over 2^2 = 4, 24 MIDI clocks per click, and 8 thirty-second notes
    // per quarter.
    conductor.push_back({0, 0, {0xff, 0x58, 0x04, uint8_t(tune.meter), 2, 24, 8}});
    double song_beats = 0;
    // The song's length in beats is the sum of bars * meter over each played section. at() finds
    // every name, since ParseTune checked them.
    for (const std::string& s : tune.song) song_beats += tune.sections.at(s).bars * tune.meter;
    // Every track runs to the end of the last bar (an empty marker there), so a
    // player does not cut the final chord's ring short.
    const Event song_end{ticks(song_beats), 2, {0xff, 0x06, 0x00}};
    conductor.push_back(song_end);
    tracks.push_back(TrackChunk(conductor));

    // Every instrument becomes its own track in declaration order, even one with no notes, and
    // each track ends on the same song_end.
    for (const Instrument& inst : tune.instruments) {
        std::vector<Event> events = {Meta(0, 0x03, inst.name)};
        uint8_t ch = static_cast<uint8_t>(inst.channel);
        // Without a program, no program change is sent, and the channel keeps its default sound.
        if (inst.program >= 0)
            events.push_back({0, 0, {uint8_t(0xc0 | ch), uint8_t(inst.program)}});
        double start = 0;
        for (const std::string& s : tune.song) {
            const Section& sec = tune.sections.at(s);
            // A section with no part for this instrument leaves silence, but start below still
            // moves past it.
            if (auto it = sec.parts.find(inst.name); it != sec.parts.end()) {
                double beat = start;
                for (const Note& n : it->second) {
                    if (!n.pitches.empty()) {
                        uint32_t on = ticks(beat);
                        // A hair of air before the next note keeps repeated notes apart.
                        uint32_t off = std::max(on + 1, ticks(beat + n.beats) - 10);
                        uint8_t vel =
                            static_cast<uint8_t>(n.velocity > 0 ? n.velocity : inst.velocity);
                        for (int p : n.pitches) {
                            // Note-ons get order 1 and offs order 0, so when a note ends on the
                            // tick where the same key starts again, its off is written first. Offs
                            // use release velocity 64.
                            events.push_back({on, 1, {uint8_t(0x90 | ch), uint8_t(p), vel}});
                            events.push_back({off, 0, {uint8_t(0x80 | ch), uint8_t(p), 64}});
                        }
                    }
                    beat += n.beats;
                }
            }
            // start moves by the section's full length whether or not this instrument played in
            // it.
            start += sec.bars * tune.meter;
        }
        events.push_back(song_end);
        tracks.push_back(TrackChunk(events));
    }

    // The header chunk is "MThd", length 6 and format 1 (several tracks played together), then the
    // track count and ticks per beat.
    std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    PutBE(file, static_cast<uint32_t>(tracks.size()), 2);
    PutBE(file, kTicksPerBeat, 2);
    for (const auto& t : tracks) file.insert(file.end(), t.begin(), t.end());
    return file;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: midigen SOURCE.txt OUT.mid\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "midigen: cannot read " << argv[1] << "\n";
        return 1;
    }
    try {
        // Parsing and writing happen in memory before any file is opened, so a source error leaves
        // no output.
        Tune tune = ParseTune(in);
        std::vector<uint8_t> bytes = WriteSmf(tune);
        // The bytes go to OUT.mid.part first and are renamed to OUT.mid only after the write
        // succeeds.
        std::string tmp = std::string(argv[2]) + ".part";
        {
            std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
            if (!out) throw std::runtime_error(std::string("cannot write ") + tmp);
        }
        if (std::rename(tmp.c_str(), argv[2]) != 0)
            throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception& e) {
        // SourceError messages already begin with "line N: ", so the output names both file and
        // line.
        std::cerr << "midigen: " << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
