/*
 * Frames each message as a fixed head (body size, stream, kind) followed by its body, and turns
 * open requests and stream states into bodies and back. send gathers head and body into one
 * sendmsg; receive reads the head, checks its size, then reads exactly that many body bytes. Each
 * encoder and its decoder must keep their fields in the same order.
 */
#include "platform/player/wire.h"

#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>

namespace kyrvo::player {

namespace {

// The head of every message.
struct Head {
    std::uint32_t size;
    std::uint32_t stream;
    Kind kind;
};

// Advances through the caller's iovecs as sendmsg takes them. With parts of 12, 0 and 20 bytes and
// 15 sent, the first and the empty second are dropped, and the third then starts 3 bytes in with
// 17 left.
bool sendAll(int socket, iovec* parts, int count) {
    while (count > 0) {
        msghdr m{};
        m.msg_iov = parts;
        m.msg_iovlen = static_cast<std::size_t>(count);
        const ssize_t sent = sendmsg(socket, &m, MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        auto left = static_cast<std::size_t>(sent);
        while (count > 0 && left >= parts->iov_len) {
            left -= parts->iov_len;
            ++parts;
            --count;
        }
        if (count > 0) {
            parts->iov_base = static_cast<char*>(parts->iov_base) + left;
            parts->iov_len -= left;
        }
    }
    return true;
}

bool readAll(int socket, void* into, std::size_t size) {
    auto* at = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t got = read(socket, at, size);
        if (got < 0 && errno == EINTR) continue;
        // A read of 0 means the other end closed partway, so it fails like any error other than
        // EINTR.
        if (got <= 0) return false;
        at += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

}  // namespace

bool send(int socket, Kind kind, std::uint32_t stream, const void* body, std::size_t size) {
    return send(socket, kind, stream, std::string(), body, size);
}

bool send(int socket, Kind kind, std::uint32_t stream, const std::string& head, const void* rest,
          std::size_t size) {
    // Checked before the head is built, so an oversized message puts nothing on the socket and its
    // size always fits the head's uint32.
    if (head.size() + size > kLongestBody) return false;
    Head h{static_cast<std::uint32_t>(head.size() + size), stream, kind};
    iovec parts[3] = {{&h, sizeof h},
                      {const_cast<char*>(head.data()), head.size()},
                      {const_cast<void*>(rest), size}};
    return sendAll(socket, parts, 3);
}

bool receive(int socket, Message& message) {
    Head h{};
    // Refused before resizing, so a bad head never makes the body allocate more than kLongestBody.
    if (!readAll(socket, &h, sizeof h) || h.size > kLongestBody) return false;
    message.kind = h.kind;
    message.stream = h.stream;
    message.body.resize(h.size);
    return readAll(socket, message.body.data(), h.size);
}

std::string encode(const OpenRequest& r) {
    // The sink's length goes ahead of the sink because sink and path follow each other as raw
    // bytes with nothing between them.
    return Body()
        .put<std::uint8_t>(r.video ? 1 : 0)
        .put<std::uint64_t>(r.window)
        .put<double>(r.scale)
        .put<std::uint8_t>(r.frames ? 1 : 0)
        .put<std::uint8_t>(r.sinkSet ? 1 : 0)
        .put<std::uint32_t>(static_cast<std::uint32_t>(r.sink.size()))
        .put(r.sink)
        .put(r.path)
        .bytes();
}

OpenRequest decodeOpen(const std::string& body) {
    Fields f(body);
    OpenRequest r;
    r.video = f.get<std::uint8_t>() != 0;
    r.window = f.get<std::uint64_t>();
    r.scale = f.get<double>();
    r.frames = f.get<std::uint8_t>() != 0;
    r.sinkSet = f.get<std::uint8_t>() != 0;
    const std::uint32_t sinkLength = f.get<std::uint32_t>();
    const std::string rest = f.rest();
    // With 10 bytes left and a sinkLength of 4, sink takes the first 4 and path the other 6. A
    // length past the end gives a shorter sink and an empty path.
    r.sink = rest.substr(0, sinkLength);
    r.path = rest.substr(r.sink.size());
    return r;
}

std::string encode(const StreamState& s) {
    return Body()
        .put<std::int32_t>(static_cast<std::int32_t>(s.status))
        .put<std::uint8_t>(s.playing ? 1 : 0)
        .put<std::int64_t>(s.duration)
        .put<std::int64_t>(s.position)
        .put<std::int32_t>(s.width)
        .put<std::int32_t>(s.height)
        .put<std::uint8_t>(s.drawn ? 1 : 0)
        .put(s.error)
        .bytes();
}

StreamState decodeState(const std::string& body) {
    Fields f(body);
    StreamState s;
    s.status = static_cast<media::Status>(f.get<std::int32_t>());
    s.playing = f.get<std::uint8_t>() != 0;
    s.duration = f.get<std::int64_t>();
    s.position = f.get<std::int64_t>();
    s.width = f.get<std::int32_t>();
    s.height = f.get<std::int32_t>();
    s.drawn = f.get<std::uint8_t>() != 0;
    // error takes every byte after the fixed fields, which is why encode puts it last.
    s.error = f.rest();
    return s;
}

}  // namespace kyrvo::player
