// Standard output and standard error: buffered text streams that keep their error flag.

#include "stream.h"

#include "dos.h"

#include <cerrno>

namespace {

// Static storage starts both streams zeroed: nothing held and no failure.
dos::Stream output_stream;
dos::Stream error_stream;

std::uint16_t handle_of(const dos::Stream &stream) {
    // A Stream doesn't store its handle, so its address decides; any stream but error_stream goes
    // to standard output.
    return &stream == &error_stream ? dos::STANDARD_ERROR : dos::STANDARD_OUTPUT;
}

void put_byte(dos::Stream &stream, char c) {
    if (stream.used == dos::STREAM_BUFFER_SIZE) {
        drain(stream);
    }
    stream.buffer[stream.used++] = c;
}

} // namespace

namespace dos {

Stream &stream_of(FILE *file) {
    // The cast holds only while file is the first member of Stream and the pointer came from a
    // Stream, as stdout and stderr do.
    return *reinterpret_cast<Stream *>(file);
}

void put(Stream &stream, char c) {
    if (c == '\n') {
        // The pair may be split between two writes: with 511 bytes held, the carriage return fills
        // the buffer and the line feed starts the next one.
        put_byte(stream, '\r');
    }
    put_byte(stream, c);
}

bool drain(Stream &stream) {
    const WriteResult result = write(handle_of(stream), stream.buffer, stream.used);
    const bool whole = result.error == 0 && result.written == stream.used;
    if (!whole) {
        stream.failed = true;
        errno = result.error != 0 ? result.error : ERROR_DISK_FULL;
    }
    // The buffer is emptied even after a failure, since put_byte stores its character straight
    // after; bytes DOS didn't take are dropped.
    stream.used = 0;
    return whole;
}

int finish(Stream &stream, bool failed_before, std::size_t count) {
    if (&stream == &error_stream && stream.used != 0) {
        drain(stream);
    }
    return stream.failed && !failed_before ? EOF : static_cast<int>(count);
}

} // namespace dos

extern "C" {

FILE *stdout = &output_stream.file;
FILE *stderr = &error_stream.file;

int fflush(FILE *file) {
    dos::Stream &stream = dos::stream_of(file);
    return stream.used == 0 || dos::drain(stream) ? 0 : EOF;
}

int ferror(FILE *file) noexcept {
    return dos::stream_of(file).failed ? 1 : 0;
}

} // extern "C"
