// midiinfo: reads a Standard MIDI File the way a player would and reports
// what it found, so the asset checks can tell a playable tune from a broken
// one without a synthesiser.
//
//   midiinfo FILE.mid
//
// Prints "format F tracks N notes K seconds S channels C..." and exits 0, or
// names the first fault and exits 1. Faults: a bad header or chunk, an event
// running past its chunk, a track without end-of-track, a note switched on
// and never off (it would hang in the synthesiser), no notes at all.

#include <cstdint>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// main catches only this type, printing its message and exiting 1.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A cursor over data[begin, end) that throws a Fault rather than read past end, so reads within a
// track cannot run into the next chunk. It holds a reference, so the vector must outlive it.
class Reader {
  public:
    Reader(const std::vector<uint8_t>& data, size_t begin, size_t end)
        : data_(data), pos_(begin), end_(end) {}
    bool AtEnd() const { return pos_ >= end_; }
    size_t Pos() const { return pos_; }
    uint8_t Byte() {
        if (pos_ >= end_)
            throw Fault("event runs past the end of its chunk at byte " + std::to_string(pos_));
        return data_[pos_++];
    }
    // Reads n bytes as a big-endian unsigned value; n is at most 4 here.
    uint32_t BE(int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = (v << 8) | Byte();
        return v;
    }
    // Decodes at most four bytes (28 bits); 0x83 0x60 gives 3 * 128 + 96 = 480. A fourth byte with
    // its high bit set is a fault.
    uint32_t VarLen() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            uint8_t b = Byte();
            v = (v << 7) | (b & 0x7f);
            if (!(b & 0x80)) return v;
        }
        throw Fault("variable-length number longer than four bytes at byte " +
                    std::to_string(pos_));
    }
    void Skip(uint32_t n) {
        // Compares n with the bytes left rather than computing pos_ + n, so a huge n cannot wrap
        // around.
        if (n > end_ - pos_)
            throw Fault("data runs past the end of its chunk at byte " + std::to_string(pos_));
        pos_ += n;
    }

  private:
    const std::vector<uint8_t>& data_;
    size_t pos_;
    size_t end_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: midiinfo FILE.mid\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "midiinfo: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());

    try {
        Reader head(data, 0, data.size());
        // 0x4d546864 is "MThd" read big-endian.
        if (head.BE(4) != 0x4d546864) throw Fault("no MThd header");
        if (head.BE(4) != 6) throw Fault("MThd length is not 6");
        uint32_t format = head.BE(2);
        uint32_t ntracks = head.BE(2);
        uint32_t division = head.BE(2);
        if (format > 2) throw Fault("unknown format " + std::to_string(format));
        // A set top bit means SMPTE timing, which the seconds sum below cannot use. Zero would
        // divide by zero there.
        if (division == 0 || (division & 0x8000))
            throw Fault("division is not ticks per quarter note");

        // One map serves the whole file, keyed by absolute tick. Tempo events from every track
        // land here, a later one at the same tick replaces the earlier, and 500000 (120 per
        // minute) holds until the first.
        std::map<uint64_t, uint32_t> tempo = {{0, 500000}};  // tick -> microseconds per quarter
        uint64_t last_tick = 0;
        long notes = 0;
        std::set<int> channels;
        size_t pos = head.Pos();
        for (uint32_t t = 0; t < ntracks; ++t) {
            // chunk may read up to the end of the file, but only to fetch the header. r is then
            // limited to this track's stated length.
            Reader chunk(data, pos, data.size());
            if (chunk.BE(4) != 0x4d54726b)
                throw Fault("track " + std::to_string(t) + ": no MTrk chunk");
            uint32_t length = chunk.BE(4);
            if (length > data.size() - chunk.Pos())
                throw Fault("track " + std::to_string(t) + " is cut short");
            Reader r(data, chunk.Pos(), chunk.Pos() + length);
            pos = chunk.Pos() + length;

            uint64_t tick = 0;
            // Holds the last channel status for running status, reset to 0 in every track.
            uint8_t status = 0;
            bool ended = false;
            // Counted per track, so a note must be switched off in the same track that switched it
            // on.
            std::map<int, int> sounding;  // channel*128+key -> open note-ons
            while (!r.AtEnd()) {
                if (ended)
                    throw Fault("track " + std::to_string(t) + ": events after end-of-track");
                tick += r.VarLen();
                uint8_t b = r.Byte();
                if (b == 0xff) {
                    uint8_t type = r.Byte();
                    uint32_t len = r.VarLen();
                    if (type == 0x51) {
                        if (len != 3) throw Fault("tempo event of length " + std::to_string(len));
                        uint32_t us = r.BE(3);
                        if (us == 0) throw Fault("zero tempo");
                        tempo[tick] = us;
                    } else {
                        r.Skip(len);
                    }
                    // Any further event in the same chunk is refused on the next turn of the loop.
                    if (type == 0x2f) ended = true;
                    continue;
                }
                // System exclusive data is skipped by its stated length.
                if (b == 0xf0 || b == 0xf7) {
                    r.Skip(r.VarLen());
                    continue;
                }
                uint8_t first;
                // A byte below 0x80 is the first data byte of a message that reuses the previous
                // status.
                if (b & 0x80) {
                    status = b;
                    first = r.Byte();
                } else {
                    if (!status)
                        throw Fault("track " + std::to_string(t) +
                                    ": running status with no status");
                    first = b;
                }
                uint8_t kind = status & 0xf0;
                int ch = status & 0x0f;
                // Program change and channel pressure carry one data byte; the other channel
                // messages carry two.
                uint8_t second = (kind == 0xc0 || kind == 0xd0) ? 0 : r.Byte();
                if ((first | second) & 0x80)
                    throw Fault("data byte above 127 in track " + std::to_string(t));
                // A note-on with velocity 0 counts as a note-off, as in the MIDI standard.
                if (kind == 0x90 && second > 0) {
                    ++sounding[ch * 128 + first];
                    ++notes;
                    channels.insert(ch);
                } else if (kind == 0x80 || (kind == 0x90 && second == 0)) {
                    if (--sounding[ch * 128 + first] < 0)
                        throw Fault("note-off without note-on, channel " + std::to_string(ch) +
                                    " key " + std::to_string(first));
                }
            }
            if (!ended) throw Fault("track " + std::to_string(t) + " has no end-of-track");
            for (const auto& [key, open] : sounding)
                if (open > 0)
                    throw Fault("note left sounding, channel " + std::to_string(key / 128) +
                                " key " + std::to_string(key % 128));
            // The file's length is its longest track, in ticks.
            if (tick > last_tick) last_tick = tick;
        }
        // The header's track count must use up the file exactly.
        if (pos != data.size()) throw Fault("bytes after the last track");
        if (notes == 0) throw Fault("no notes");

        // Sums each stretch of ticks at the tempo in force. With division 480, 500000 until tick
        // 960 and 652174 after, and last_tick 1920: 960 * 500000 / 480 / 1e6 = 1.0 s, plus 960 *
        // 652174 / 480 / 1e6, about 1.30 s, printed as 2.30.
        double seconds = 0;
        uint64_t at = 0;
        uint32_t us = 500000;
        for (const auto& [tick, value] : tempo) {
            // Tempo changes at or after the last tick add no time and are skipped.
            if (tick >= last_tick) break;
            seconds += double(tick - at) * us / division / 1e6;
            at = tick;
            us = value;
        }
        seconds += double(last_tick - at) * us / division / 1e6;

        std::cout << "format " << format << " tracks " << ntracks << " notes " << notes
                  << " seconds " << std::fixed << std::setprecision(2) << seconds << " channels";
        for (int ch : channels) std::cout << ' ' << ch;
        std::cout << '\n';
    } catch (const Fault& f) {
        std::cerr << "midiinfo: " << argv[1] << ": " << f.what() << "\n";
        return 1;
    }
    return 0;
}
