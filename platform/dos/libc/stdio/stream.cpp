// Standard output and standard error: buffered text streams that keep their error flag.

#include "stream.h"

#include "dos.h"

#include <cerrno>

namespace {

// The buffers start empty, in the BSS.
char output_buffer[STREAM_BUFFER_SIZE];
char error_buffer[STREAM_BUFFER_SIZE];
// The initialisers are constants, so the streams are ready without a constructor having to run
// before main.
FILE output_stream{dos::STANDARD_OUTPUT, false, 0, output_buffer};
FILE error_stream{dos::STANDARD_ERROR, false, 0, error_buffer};

void put_byte(FILE &stream, char c) {
    if (stream.used == STREAM_BUFFER_SIZE) {
        // The result can be ignored: drain keeps a failure in the stream's flag and empties the
        // buffer either way, so there is room for c.
        dos::drain(stream);
    }
    stream.buffer[stream.used++] = c;
}

} // namespace

namespace dos {

void put(FILE &stream, char c) {
    if (c == '\n') {
        put_byte(stream, '\r');
    }
    put_byte(stream, c);
}

bool drain(FILE &stream) {
    const WriteResult result = write(stream.handle, stream.buffer, stream.used);
    const bool whole = result.error == 0 && result.written == stream.used;
    if (!whole) {
        stream.failed = true;
        // A short write brings no code of its own: 512 bytes asked, 300 written and error 0
        // becomes ERROR_DISK_FULL.
        errno = result.error != 0 ? result.error : ERROR_DISK_FULL;
    }
    stream.used = 0;
    return whole;
}

int finish(FILE &stream, bool failed_before, std::size_t count) {
    if (&stream == &error_stream && stream.used != 0) {
        drain(stream);
    }
    return stream.failed && !failed_before ? EOF : static_cast<int>(count);
}

} // namespace dos

extern "C" {

FILE *stdout = &output_stream;
FILE *stderr = &error_stream;

int fflush(FILE *stream) {
    // An empty buffer succeeds without calling DOS, for which a write of zero bytes would set the
    // file's length to its current position.
    return stream->used == 0 || dos::drain(*stream) ? 0 : EOF;
}

int ferror(FILE *stream) {
    return stream->failed ? 1 : 0;
}

} // extern "C"
