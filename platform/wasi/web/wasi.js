// The four WASI preview1 imports that kestrav.wasm uses, enough to run it as one command line
// runs one process: its arguments, standard output and standard error caught as bytes, and its
// exit status.

const ERRNO_SUCCESS = 0;
const ERRNO_BADF = 8;
const STANDARD_OUTPUT = 1;
const STANDARD_ERROR = 2;

// Thrown by proc_exit to end the run where the program ends it.
class Exit {
  constructor(status) {
    this.status = status;
  }
}

// The pieces a stream was written in, as one array.
function concatenate(pieces) {
  const whole = new Uint8Array(pieces.reduce((total, piece) => total + piece.length, 0));
  let at = 0;
  for (const piece of pieces) {
    whole.set(piece, at);
    at += piece.length;
  }
  return whole;
}

// Runs the compiled module once, in a new instance, with the arguments given (the first is the
// program's name). Returns { status, stdout, stderr }, the streams as Uint8Arrays.
export function runCommand(module, args) {
  const encoded = args.map((argument) => new TextEncoder().encode(argument + "\0"));
  const streams = { [STANDARD_OUTPUT]: [], [STANDARD_ERROR]: [] };
  let memory = null;
  const view = () => new DataView(memory.buffer);
  const bytes = () => new Uint8Array(memory.buffer);

  const imports = {
    args_sizes_get(count, size) {
      view().setUint32(count, encoded.length, true);
      view().setUint32(size, encoded.reduce((total, argument) => total + argument.length, 0), true);
      return ERRNO_SUCCESS;
    },
    args_get(pointers, buffer) {
      for (const [index, argument] of encoded.entries()) {
        view().setUint32(pointers + 4 * index, buffer, true);
        bytes().set(argument, buffer);
        buffer += argument.length;
      }
      return ERRNO_SUCCESS;
    },
    fd_write(fd, vectors, count, written) {
      if (!(fd in streams)) {
        return ERRNO_BADF;
      }
      let total = 0;
      for (let index = 0; index < count; ++index) {
        const start = view().getUint32(vectors + 8 * index, true);
        const length = view().getUint32(vectors + 8 * index + 4, true);
        streams[fd].push(bytes().slice(start, start + length));
        total += length;
      }
      view().setUint32(written, total, true);
      return ERRNO_SUCCESS;
    },
    proc_exit(status) {
      throw new Exit(status);
    },
  };

  const instance = new WebAssembly.Instance(module, { wasi_snapshot_preview1: imports });
  memory = instance.exports.memory;
  let status = 0;
  try {
    instance.exports._start();
  } catch (error) {
    if (!(error instanceof Exit)) {
      throw error;
    }
    status = error.status;
  }
  return {
    status,
    stdout: concatenate(streams[STANDARD_OUTPUT]),
    stderr: concatenate(streams[STANDARD_ERROR]),
  };
}
