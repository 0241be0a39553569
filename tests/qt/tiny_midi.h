#pragma once
// Short sound files made on the spot for the media tests.

#include <QByteArray>

namespace kyrvo::qttest {

// A one-track MIDI file: `notes` piano notes of half a second each.
inline QByteArray tinyMidi(int notes = 8) {
    QByteArray track;
    auto note = [&](char key) {
        track.append("\x00\x90", 2).append(key).append('\x60');      // note on now
        track.append("\x83\x60\x80", 3).append(key).append('\x40');  // off 480 ticks later
    };
    for (int i = 0; i < notes; ++i) note(static_cast<char>(60 + i));
    track.append("\x00\xff\x2f\x00", 4);
    QByteArray file("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xe0", 14);
    file.append("MTrk", 4);
    const quint32 n = static_cast<quint32>(track.size());
    file.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
    return file.append(track);
}

}  // namespace kyrvo::qttest
